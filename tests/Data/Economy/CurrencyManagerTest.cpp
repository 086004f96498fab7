/*
 * Checks the balances kept by CurrencyManager: loading them from a map, granting and paying. Each
 * test works on managers of its own, so only the static set of known codes is shared. Results are
 * read through GetAmount, which gives 0 for a code that has no entry.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/Resource.h"

namespace {

TEST(CurrencyManagerTest, InitializeOverwritesNamedCodesAndKeepsTheRest) {
    CurrencyManager currencies;
    const std::map<std::string, std::int32_t> first{{"DI", 3}, {"CO", 10}};
    currencies.InitializeCurrencies(&first);
    const std::map<std::string, std::int32_t> second{{"CO", 50}};
    currencies.InitializeCurrencies(&second);
    // A null map is accepted and leaves the balances as they are.
    currencies.InitializeCurrencies(nullptr);
    EXPECT_EQ(currencies.GetAmount("DI"), 3);
    EXPECT_EQ(currencies.GetAmount("CO"), 50);
    EXPECT_EQ(currencies.GetTotalCurrencyDirect("CO"), 50);
    EXPECT_EQ(currencies.GetAmount("H1"), 0);
}

TEST(CurrencyManagerTest, GrantCreatesTheCodeAndSaturates) {
    CurrencyManager currencies;
    EXPECT_TRUE(currencies.GrantCurrency(Resource(ResType::Currency, 2, "H2")));
    EXPECT_TRUE(currencies.DoesCurrencyExist("H2"));
    EXPECT_EQ(currencies.GetAmount("H2"), 2);
    // Adding the largest value to the 2 already held would overflow, so the balance stops at the
    // maximum instead of wrapping to a negative number.
    currencies.GrantCurrency(Resource(ResType::Currency, std::numeric_limits<std::int32_t>::max(), "H2"));
    EXPECT_EQ(currencies.GetAmount("H2"), std::numeric_limits<std::int32_t>::max());
}

TEST(CurrencyManagerTest, PayNeedsTheWholeAmount) {
    struct Case {
        std::int32_t balance;
        std::int32_t price;
        bool paid;
        std::int32_t after;
    };
    // A negative price is refused, since subtracting -5 from 10 would raise the balance to 15.
    const Case cases[] = {{9, 10, false, 9}, {10, 10, true, 0}, {10, 0, true, 10}, {10, -5, false, 10}, {-5, 1, false, -5}};
    for (const auto& c : cases) {
        CurrencyManager currencies;
        currencies["CO"] = c.balance;
        EXPECT_EQ(currencies.PayCurrency(Resource(ResType::Currency, c.price, "CO")), c.paid) << c.price;
        EXPECT_EQ(currencies.GetAmount("CO"), c.after) << c.price;
    }
    CurrencyManager empty;
    EXPECT_FALSE(empty.PayCurrency(Resource(ResType::Currency, 1, "DI")));
    // GetAmount would give 0 either way, so only this check shows that a refused payment creates
    // no entry.
    EXPECT_FALSE(empty.DoesCurrencyExist("DI"));
}

TEST(CurrencyManagerTest, KnownCodes) {
    // Together with the loop, the size makes the match exact: an added code fails here, a missing
    // one below.
    EXPECT_EQ(CurrencyManager::g_KnowCurrencies.size(), 7u);
    for (const char* code : {"CO", "DI", "H1", "H2", "H3", "H4", "H5"}) {
        EXPECT_TRUE(CurrencyManager::g_KnowCurrencies.contains(code)) << code;
    }
}

}  // namespace

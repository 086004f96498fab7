/*
 * Keeps currency balances in the map the class itself derives from. Grants create an entry when
 * needed, while reads and payments never do, so DoesCurrencyExist stays true to what was loaded or
 * granted.
 */
#include "Data/Economy/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/Resource.h"

const std::set<std::string, std::less<>> CurrencyManager::g_KnowCurrencies = {"CO", "DI", "H1", "H2",
                                                                               "H3", "H4", "H5"};

void CurrencyManager::InitializeCurrencies(const std::map<std::string, std::int32_t>* currencies) {
    if (!currencies) {
        return;
    }
    for (const auto& [code, amount] : *currencies) {
        insert_or_assign(code, amount);
    }
}

std::int32_t CurrencyManager::GetAmount(std::string_view code) const {
    // find is used because operator[] would add an entry for every code asked about.
    const auto found = find(code);
    return found == end() ? 0 : found->second;
}

// Balances saturate instead of wrapping: a huge reward must not turn a rich player's balance negative.
bool CurrencyManager::GrantCurrency(const Resource& resource) {
    auto [entry, added] = try_emplace(resource.ID(), 0);
    // Summed in 64 bits first: 2147483600 plus 100 is 2147483700, which is stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(entry->second) + resource.Amount;
    entry->second = ClampToInt32(sum);
    return true;
}

bool CurrencyManager::PayCurrency(const Resource& resource) {
    // Subtracting a negative price would raise the balance: 10 minus -5 is 15.
    if (resource.Amount < 0) {
        return false;
    }
    const auto found = find(resource.ID());
    const std::int32_t balance = found == end() ? 0 : found->second;
    if (balance < resource.Amount) {
        return false;
    }
    // A code without an entry gets here only when the price is 0; the payment succeeds and adds
    // nothing to the map.
    if (found != end()) {
        found->second = balance - resource.Amount;
    }
    return true;
}

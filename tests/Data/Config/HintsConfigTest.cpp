/*
 * Checks how a hint's price is chosen from its ordered price list, and how the title data reads
 * and keeps the hint records. The choice depends on state outside the configuration: the player's
 * currencies, whether a rewarded ad is ready and the player's segments. The tests set that state
 * and ask the same configuration again, so prices are worked out at each call and not when the
 * text is parsed.
 */
#include "Data/Config/HintsConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/RewardedAdPayment.h"
#include "Data/HookCleared.h"
#include "Platform/Json/Serial.h"

namespace {

class HintsConfigTest : public EconomyTest {
protected:
    HookCleared<std::function<bool()>> adReady_{RewardedAdPayment::ReadySource()};

    // Turns a price into "ID amount" for comparing, with "none" for a null price so that a missing
    // one fails readably instead of crashing.
    static std::string Named(const ResourcePtr& price) {
        return price ? price->ID() + " " + std::to_string(price->Amount) : "none";
    }
    void SetCoins(std::int32_t coins) { (*User().Currency)["CO"] = coins; }
    void SetAdLoaded(bool loaded) {
        // The flag is captured by copy because the hook is called after this function has
        // returned.
        RewardedAdPayment::ReadySource() = [loaded] { return loaded; };
    }
};

// One state of the player, and the price that should then be active.
struct ActivePriceCase {
    const char* name;
    std::int32_t hintItems;
    bool adLoaded;
    std::int32_t coins;
    const char* expected;
};

// The first payable entry wins; with nothing payable the last entry is shown.
TEST_F(HintsConfigTest, TheFirstPayablePriceIsActiveElseTheLast) {
    const auto config =
        serial::FromText<HintConfig>(R"({"featureId":"hints_hint1","prices":[{"H1":1},{"AD":"hint_ad"},{"CO":50}]})");
    // The rows take away one way to pay at a time. 50 coins just cover the price and 49 fall one
    // short, yet both show CO 50: the first because it is payable, the second because it is last.
    // The ad price goes by its own name, hint_ad, with an amount of 1.
    const std::vector<ActivePriceCase> cases = {
        {"a hint item held", 1, true, 500, "H1 1"},
        {"no item, an ad loaded", 0, true, 500, "hint_ad 1"},
        {"no item, no ad, coins enough", 0, false, 50, "CO 50"},
        {"nothing payable: the last entry", 0, false, 49, "CO 50"},
    };
    for (const auto& c : cases) {
        (*User().Currency)["H1"] = c.hintItems;
        SetCoins(c.coins);
        SetAdLoaded(c.adLoaded);
        EXPECT_EQ(Named(config.GetActivePrice()), c.expected) << c.name;
    }
    // Asked after the last row, with no hint item held, this still gives the item price, so it
    // doesn't depend on what the player can pay.
    EXPECT_EQ(Named(config.GetHintCurencyPrice()), "H1 1");
}

TEST_F(HintsConfigTest, AnEmptyOrItemlessPriceListGivesNoPrice) {
    const auto empty = serial::FromText<HintConfig>(R"({"featureId":"f"})");
    EXPECT_EQ(empty.GetActivePrice(), nullptr);
    EXPECT_EQ(empty.GetHintCurencyPrice(), nullptr);
    // The list has a null entry and a coin price but no hint item, so there is a price to show and
    // no item price.
    const auto coinsOnly = serial::FromText<HintConfig>(R"({"prices":[null,{"CO":5}]})");
    EXPECT_EQ(coinsOnly.GetHintCurencyPrice(), nullptr);
    // With no coins nothing is payable, so the fallback to the last entry has to cope with the
    // null one too.
    SetCoins(0);
    EXPECT_EQ(Named(coinsOnly.GetActivePrice()), "CO 5") << "a null entry is passed over";
}

// Each price is a per-segment value: the player's segment picks its own price.
TEST_F(HintsConfigTest, APriceFollowsThePlayersSegment) {
    const auto config =
        serial::FromText<HintConfig>(R"({"prices":[{"value":{"CO":50},"segments":{"whale":{"CO":20}}}]})");
    // Enough coins for both prices, so only the segment can change the answer.
    SetCoins(1000);
    EXPECT_EQ(Named(config.GetActivePrice()), "CO 50");
    // The configuration isn't read again; the new segment counts from the next call.
    PlayFabSegments::UserSegments() = {"whale"};
    EXPECT_EQ(Named(config.GetActivePrice()), "CO 20");
    // The segments are shared by the whole process, so they are emptied for the tests that follow.
    PlayFabSegments::UserSegments().clear();
}

TEST_F(HintsConfigTest, TheTitleDataReadsOneRecordPerHintType) {
    TitleDataManager titleData;
    titleData.InitializeTitleData(nullptr,
                                  {{"hintsConfig", R"({"oneHint":{"featureId":"hints_hint1","prices":[{"H1":1}]},
                                                       "undoHint":{"featureId":"hints_hint5"}})"}},
                                  nullptr);
    ASSERT_NE(titleData.FindHintConfig(HintConfig::One), nullptr);
    EXPECT_EQ(titleData.FindHintConfig(HintConfig::One)->featureId, "hints_hint1");
    EXPECT_EQ(titleData.FindHintConfig(HintConfig::Undo)->featureId, "hints_hint5");
    // A hint type without a record gives null, so callers have to check before using it.
    EXPECT_EQ(titleData.FindHintConfig(HintConfig::Friend), nullptr);
    EXPECT_EQ(titleData.HintsConfig().size(), 2U);
}

// Malformed prices never reach a button: the hint configuration read before stays.
TEST_F(HintsConfigTest, MalformedHintPricesKeepTheConfigurationReadBefore) {
    // The faults sit at different depths: the whole text, a record, a field, and the value,
    // experiments, segments or nesting of a price.
    const std::vector<std::string> malformed = {
        R"([1, 2])",
        R"({"oneHint": 3})",
        R"({"oneHint": {"featureId": ["a"]}})",
        R"({"oneHint": {"prices": [{"value": {"CO": "many"}}]}})",
        R"({"oneHint": {"prices": [{"value": {"CO": 5}, "experiments": 5}]}})",
        R"({"oneHint": {"prices": [{"segments": [1]}]}})",
        R"({"oneHint": {"prices": [[{"CO": 5}]]}})",
    };
    for (const std::string& text : malformed) {
        // A new manager for each text, so the record found afterwards can only come from this
        // round's good read.
        TitleDataManager titleData;
        titleData.InitializeTitleData(nullptr, {{"hintsConfig", R"({"oneHint":{"featureId":"f","prices":[{"H1":1}]}})"}},
                                      nullptr);
        // The second read brings the malformed text, which must leave the first one's record
        // untouched.
        titleData.InitializeTitleData(nullptr, {{"hintsConfig", text}}, nullptr);
        const auto one = titleData.FindHintConfig(HintConfig::One);
        ASSERT_NE(one, nullptr) << text;
        EXPECT_EQ(one->featureId, "f") << text;
        // Counting the prices shows that the old list was neither emptied nor added to.
        ASSERT_EQ(one->prices.size(), 1U) << text;
        EXPECT_EQ(Named(one->prices[0].Value()), "H1 1") << text;
    }
}

TEST(HintConfigMapsTest, ItemsAndLetterPowerIndicesOfTheHintTypes) {
    EXPECT_EQ(HintConfig::HintItemOf("oneHint"), "H1");
    EXPECT_EQ(HintConfig::HintItemOf("pinPointHint"), "H2");
    EXPECT_EQ(HintConfig::HintItemOf("undoHint"), "H5");
    // An unmapped type gives an empty item name here, and -1 as its letter power index below. The
    // two maps differ: pinPointHint has an item but no index.
    EXPECT_EQ(HintConfig::HintItemOf("friendHint"), "");
    EXPECT_EQ(HintConfig::LetterPowerIndexOf("oneHint"), 0);
    EXPECT_EQ(HintConfig::LetterPowerIndexOf("multiHint"), 1);
    EXPECT_EQ(HintConfig::LetterPowerIndexOf("wordHint"), 2);
    EXPECT_EQ(HintConfig::LetterPowerIndexOf("pinPointHint"), -1);
}

}  // namespace

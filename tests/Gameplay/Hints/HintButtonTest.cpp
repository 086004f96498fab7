/*
 * Checks how a hint button chooses a price, runs its hint and settles the payment afterwards. A
 * press goes through UI__DoHint, which picks the price and may play an ad first; the hint's report
 * then arrives in HintDone, which charges or not and logs "hint_used". The results are read from
 * the player's currency, the prices handed to the level, the level state and the analytics log.
 * Button loads a fresh level each time, but currency, log and request queue carry over, so loops
 * over cases set, mark or clear them.
 */
#include "Gameplay/Hints/HintButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Data/Config/HintsConfig.h"
#include "Data/Economy/CurrencyManager.h"
#include "Gameplay/Hints/HintEvents.h"
#include "Gameplay/Hints/HintsFixture.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/QueuedPlayFabRequest.h"

namespace {

// The one-tile hint of the edge case: a hint item first, then an ad, then 50 coins.
constexpr const char* kHintsConfig =
    R"({"oneHint":{"featureId":"hints_hint1","prices":[{"H1":1},{"AD":"hint_ad"},{"CO":50}]},
        "pinPointHint":{"featureId":"hints_hint2","prices":[{"AD":"hint_ad"},{"H2":1}]},
        "undoHint":{"featureId":"hints_hint5","prices":[{"CO":0}]}})";

class HintButtonTest : public HintsTest {
protected:
    std::unique_ptr<HintButton> button_;
    int coinShopRequests_ = 0;
    engine::Event<>::Token coinShopToken_ = 0;

    void SetUp() override {
        HintsTest::SetUp();
        // The price lists have to be in place before a button starts, since they decide its badges
        // and whether it shows at all.
        Manager().TitleData().InitializeTitleData(nullptr, {{"hintsConfig", kHintsConfig}}, nullptr);
        coinShopToken_ = HintEvents::CoinShopRequested().Subscribe([this] { ++coinShopRequests_; });
    }
    void TearDown() override {
        // The handler captures this fixture, so a subscription left behind would call into a
        // destroyed object.
        HintEvents::CoinShopRequested().Unsubscribe(coinShopToken_);
        // Released while the word hints it was started with still exist; the base tear-down
        // destroys them.
        button_.reset();
        HintsTest::TearDown();
    }

    HintButton& Button(const std::string& hintType) {
        // Play replaces both play_ and hints_, so the level's records begin empty. Changes to
        // play_ therefore have to follow this call, and a reference returned by an earlier call is
        // no longer valid.
        Play(kCatTop);
        button_ = std::make_unique<HintButton>(hintType);
        button_->m_HintSpawner = HintButton::Position{0, -500};
        button_->Start(&play_, hints_.get());
        return *button_;
    }

    // Sets the balances outright instead of adding to them, and leaves "H2" alone. It has nothing
    // to do with holding the button down.
    void Hold(std::int32_t hints, std::int32_t coins) {
        (*User().Currency)["H1"] = hints;
        (*User().Currency)["CO"] = coins;
    }
    std::int32_t Held(const char* id) { return User().Currency->GetAmount(id); }

    // The parameters of the last "hint_used" event among those logged from `from` on; empty when none was.
    static sdk::analytics::Parameters LastHintUsed(std::size_t from = 0) {
        const auto& events = sdk::analytics::LoggedEvents();
        // Counts down with i one past the entry looked at, so the unsigned index cannot wrap below
        // zero and an empty range goes straight to the empty result.
        for (std::size_t i = events.size(); i > from; --i) {
            if (events[i - 1].name == "hint_used") {
                return events[i - 1].parameters;
            }
        }
        return {};
    }
    // A missing key and a missing event both give "", which is how a case expects that nothing was
    // logged. Amounts such as "coins_spend" are logged as text too; std::get would throw for
    // another type.
    static std::string Text(const sdk::analytics::Parameters& data, const char* key) {
        const auto found = data.find(key);
        return found == data.end() ? "" : std::get<std::string>(found->second);
    }
    // The "grantItemsToUser" calls queued, each as the JSON of its rewards.
    static std::vector<std::string> DeviceGrantsSent() {
        std::vector<std::string> grants;
        for (const auto& request : PlayFabRequestQueue::Instance().Requests()) {
            if (request->Name == "grantItemsToUser") {
                grants.push_back(request->Params.value("rewards", serial::Doc()).dump());
            }
        }
        return grants;
    }
};

struct PriceChoiceCase {
    const char* name;
    std::int32_t hintItems;
    bool adLoaded;
    std::int32_t coins;
    bool revealed;
    std::int32_t hintItemsAfter;
    std::int32_t coinsAfter;
    std::vector<std::string> batchPrices;
    int coinShopRequests;
    const char* hintType;
};

TEST_F(HintButtonTest, ThePriceChoiceDecidesHowTheHintIsPaid) {
    // Prices are tried in configured order. An ad adds one "H1" that the hint uses up at once, so
    // the balance is 0 again, the type is "decrease" and no price reaches the level. Without item
    // or ad, 60 coins pay the 50 and leave 10, while 49 pay nothing and ask for the coin shop.
    const std::vector<PriceChoiceCase> cases = {
        {"a hint item", 2, true, 500, true, 1, 500, {"H1 1"}, 0, "decrease"},
        {"an ad for the item", 0, true, 500, true, 0, 500, {}, 0, "decrease"},
        {"coins", 0, false, 60, true, 0, 10, {"CO 50"}, 0, "co"},
        {"too few coins: the coin shop", 0, false, 49, false, 0, 49, {}, 1, ""},
    };
    for (const auto& c : cases) {
        coinShopRequests_ = 0;
        // The log grows from case to case; searching from this mark keeps an earlier case's event
        // from answering for one that logs none.
        const std::size_t eventsBefore = sdk::analytics::LoggedEvents().size();
        Hold(c.hintItems, c.coins);
        sdk::ads::RewardedAdsTesting::SetLoaded(c.adLoaded);
        Button("oneHint").UI__DoHint();
        // Gives a rewarded ad time to finish, since the hint behind it runs only afterwards.
        host_.Frames(3);
        EXPECT_EQ(play_.revealed.size(), c.revealed ? 1U : 0U) << c.name;
        EXPECT_EQ(Held("H1"), c.hintItemsAfter) << c.name;
        EXPECT_EQ(Held("CO"), c.coinsAfter) << c.name;
        EXPECT_EQ(play_.prices, c.batchPrices) << c.name;
        EXPECT_EQ(coinShopRequests_, c.coinShopRequests) << c.name;
        EXPECT_EQ(Text(LastHintUsed(eventsBefore), "hint_type"), c.hintType) << c.name;
        EXPECT_EQ(play_.state.hintsUsed, c.revealed ? 1 : 0) << c.name;
        // The state counts coins alone: 60 - 10 = 50 for the coin case, and 0 when an item paid.
        EXPECT_EQ(play_.state.coinsSpent, c.coinsAfter < c.coins ? c.coins - c.coinsAfter : 0) << c.name;
        EXPECT_TRUE(DeviceGrantsSent().empty()) << c.name;
    }
}

TEST_F(HintButtonTest, TheBadgesFollowTheActivePrice) {
    Hold(3, 0);
    sdk::ads::RewardedAdsTesting::SetLoaded(false);
    HintButton& button = Button("oneHint");
    EXPECT_TRUE(button.HintsBadgeShown);
    EXPECT_EQ(button.NumHints, "3");
    EXPECT_FALSE(button.CoinsBadgeShown || button.AdBadgeShown);
    // Changing the balance does not redraw the badges by itself here; Start set them the first
    // time, and UpdateHints is called after each later change.
    Hold(0, 0);
    button.UpdateHints();
    EXPECT_TRUE(button.CoinsBadgeShown) << "nothing payable: the last price shows";
    EXPECT_EQ(button.NumCoins, "50");
    EXPECT_FALSE(button.HintsBadgeShown);
    sdk::ads::RewardedAdsTesting::SetLoaded(true);
    button.UpdateHints();
    EXPECT_TRUE(button.AdBadgeShown);
    EXPECT_FALSE(button.CoinsBadgeShown);
    // Button replaces button_, which ends the life of the object behind `button`, so this check
    // has to stay last.
    EXPECT_FALSE(Button("friendHint").Shown) << "a hint type without configuration hides its button";
}

// An absent list means the hint ended without a result, an empty one that it revealed nothing. An
// empty list is free for a hint that uses tiles but normal for an undo, so usesTiles has to tell
// the two apart.
struct ChargeCase {
    const char* name;
    std::optional<std::vector<int>> tiles;
    bool usesTiles;
    bool executed;
    bool charged;
    const char* hintType;
};

// Only a hint that did something costs anything: a tile hint that revealed tiles, or a hint of another
// kind that ran.
TEST_F(HintButtonTest, AHintIsChargedOnlyWhenItTookEffect) {
    const std::vector<ChargeCase> cases = {
        {"revealed a tile", std::vector<int>{2}, true, true, true, "co"},
        {"found no tile to reveal", std::vector<int>{}, true, true, false, "no_hint"},
        {"closed before a tap", std::nullopt, true, false, false, "hint_cancelled"},
        {"an undo that ran", std::vector<int>{}, false, true, true, "co"},
        {"a share that failed", std::vector<int>{}, false, false, false, "hint_cancelled"},
    };
    for (const auto& c : cases) {
        Hold(0, 100);
        HintButton& button = Button("oneHint");
        // HintDone is called directly, past the press that would have chosen a price, so the price
        // is set by hand.
        button.m_CurrentPrice = Resource::Make(ResType::Currency, 50, "CO");
        button.HintDone(c.tiles, c.usesTiles, c.executed);
        EXPECT_EQ(Held("CO"), c.charged ? 50 : 100) << c.name;
        EXPECT_EQ(play_.prices.size(), c.charged ? 1U : 0U) << c.name;
        EXPECT_EQ(play_.state.hintsUsed, c.charged ? 1 : 0) << c.name;
        // Uncharged outcomes are logged as well, with amounts of "0", so the newest event belongs
        // to the current case.
        const auto data = LastHintUsed();
        EXPECT_EQ(Text(data, "hint_type"), c.hintType) << c.name;
        EXPECT_EQ(Text(data, "hint_kind"), "oneHint") << c.name;
        EXPECT_EQ(Text(data, "coins_spend"), c.charged ? "50" : "0") << c.name;
        EXPECT_EQ(Text(data, "hints_used"), c.charged ? "1" : "0") << c.name;
        // The price is dropped after every outcome, so it cannot be charged a second time by a
        // later report.
        EXPECT_EQ(button.m_CurrentPrice, nullptr) << c.name;
    }
}

TEST_F(HintButtonTest, AFreeHintIsCountedAndCostsNothing) {
    Hold(0, 10);
    // The configured price is 0 coins: the hint is paid for at once and counts as used, but no
    // price of 0 is handed to the level.
    Button("undoHint").UI__DoHint();
    EXPECT_EQ(play_.combosRestored, 1);
    EXPECT_EQ(Text(LastHintUsed(), "hint_type"), "free");
    EXPECT_EQ(play_.state.hintsUsed, 1);
    EXPECT_TRUE(play_.prices.empty());
    EXPECT_EQ(Held("CO"), 10);
}

struct AdGrantCase {
    const char* name;
    const char* hintType;
    // What happens while the ad plays or before the hint ends.
    std::function<void()> meanwhile;
    std::int32_t hintItemsAfter;
    bool grantSent;
};

// The ad buys a hint item on the device. When no hint uses it, the player keeps it, and the backend must be
// told of it as well; when a hint uses it, the item is gone again and the backend hears of neither.
TEST_F(HintButtonTest, AnItemBoughtWithAnAdIsKeptOnTheDeviceAndTheBackendAlikeWhenUnused) {
    // The second case acts while the ad is still playing, so the hint starts outside play, reveals
    // nothing and the item stays: 0 + 1 = 1. The third lets three frames pass first, because the
    // pin-point hint can be closed only once the ad has ended and opened it.
    const std::vector<AdGrantCase> cases = {
        {"the hint revealed a tile", "oneHint", [] {}, 0, false},
        {"the level stopped playing during the ad: nothing revealed", "oneHint", [this] { play_.playing = false; }, 1,
         true},
        {"the pin-point hint was closed", "pinPointHint",
         [this] {
             host_.Frames(3);
             hints_->DeactivatePinpointHint();
         },
         1, true},
    };
    for (const auto& c : cases) {
        // Grants are counted over the whole queue, so those of the previous case have to go.
        PlayFabRequestQueue::Instance().ClearQueue();
        Hold(0, 0);
        (*User().Currency)["H2"] = 0;
        Button(c.hintType).UI__DoHint();
        // Has to follow Button, whose fresh level would set playing back to true.
        c.meanwhile();
        host_.Frames(3);
        const char* item = std::string(c.hintType) == "oneHint" ? "H1" : "H2";
        EXPECT_EQ(Held(item), c.hintItemsAfter) << c.name;
        EXPECT_TRUE(play_.prices.empty()) << c.name << ": the backend is not charged for what it never granted";
        const auto grants = DeviceGrantsSent();
        EXPECT_EQ(grants.size(), c.grantSent ? 1U : 0U) << c.name;
        if (c.grantSent && !grants.empty()) {
            // The doubled braces are fmt escapes; for "H1" the expected text is [{"H1":1}].
            EXPECT_EQ(grants.front(), fmt::format(R"([{{"{}":1}}])", item)) << c.name;
        }
    }
}

TEST_F(HintButtonTest, WithHoldToDeployOnlyAHeldPressRunsTheHintOnce) {
    engine::PlayerPrefs::SetInt("HoldToDeployHint", 1);
    Hold(5, 0);
    HintButton& button = Button("oneHint");
    button.UI__DoHint();
    EXPECT_TRUE(play_.revealed.empty()) << "a plain click does nothing";
    button.OnPointerDown();
    // Three steps of 0.25 s are exactly 0.75 s, short of the time needed, while the scale and the
    // overlay already show the progress.
    for (int frame = 0; frame < 3; ++frame) {
        button.Update(0.25f);
    }
    EXPECT_TRUE(play_.revealed.empty()) << "held 0.75 s";
    EXPECT_FLOAT_EQ(button.Scale, 1.225f);
    EXPECT_FLOAT_EQ(button.OverlayFill, 0.9375f);
    // Twenty more steps bring the press to 5.75 s. Four items would still be left to pay with, so
    // a hint that fired again would show as a second reveal.
    for (int frame = 0; frame < 20; ++frame) {
        button.Update(0.25f);
    }
    EXPECT_EQ(play_.revealed.size(), 1U) << "once, however long the finger stays";
    button.OnPointerUp();
    EXPECT_FLOAT_EQ(button.Scale, 1);
    EXPECT_FLOAT_EQ(button.OverlayFill, 0);
    engine::PlayerPrefs::DeleteKey("HoldToDeployHint");
}

TEST_F(HintButtonTest, AButtonMissingAPieceRunsNoHintAndChargesNothing) {
    Hold(5, 0);
    HintButton& button = Button("oneHint");
    button.m_HintSpawner.reset();
    button.UI__DoHint();
    EXPECT_TRUE(play_.revealed.empty());
    EXPECT_EQ(Held("H1"), 5);
    const auto& events = sdk::analytics::LoggedEvents();
    // Stops the test here if the log is empty, because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "assert");
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at("message")), "m_HintSpawner missing!");
}

TEST_F(HintButtonTest, AHintThatCannotBePlacedNowCostsNothing) {
    Hold(5, 0);
    HintButton& button = Button("oneHint");
    // With every tile revealed the press is turned away before a price is taken. That differs from
    // a hint that ran and found no tile, which costs nothing either but is logged as "no_hint".
    for (const auto& tile : mission_->GetAllActiveGridTiles()) {
        tile->SetCharacterPlayed(false);
    }
    const std::size_t eventsBefore = sdk::analytics::LoggedEvents().size();
    button.UI__DoHint();
    EXPECT_EQ(Held("H1"), 5);
    EXPECT_TRUE(play_.revealed.empty());
    EXPECT_EQ(sdk::analytics::LoggedEvents().size(), eventsBefore) << "no hint ran, so none is reported";
}

}  // namespace

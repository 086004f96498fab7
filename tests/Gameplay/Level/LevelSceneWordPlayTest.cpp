// The game's level scene on a signed-in device, played with pointer events only: a word traced to its tiles,
// coins and batch, hints bought from their button, and the words handed to the backend on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Data/Economy/CurrencyManager.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Effects/LevelCoinCounter.h"
#include "Gameplay/Level/LevelSceneFixture.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Platform/UI/Button.h"

namespace {

// A fixture that measures relative to a starting point: the calls already sent are counted before
// the level opens, and the helpers look only at those after it. Coins are watched twice, as the
// balance in Coins() and as the coins whose flight to the counter has ended.
class LevelSceneWordPlayTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        Unlock({ComboMeter::kFeatureId, "hints_hint1"}, 200);
        // Taken before Play(), so calls made while the level opens count too.
        sentBefore_ = Sent().size();
        coinsToCounter_ = CurrencyCounters::FlyEnded().Subscribe([this](const std::string& id, int amount) {
            // Other currencies add 0, so only CO flights are summed.
            coinsAtCounter_ += id == "CO" ? amount : 0;
        });
        Play();
    }
    void TearDown() override {
        // The handler captures this fixture, so it must leave the shared event before the fixture
        // is destroyed.
        CurrencyCounters::FlyEnded().Unsubscribe(coinsToCounter_);
        LevelSceneTest::TearDown();
    }

    std::int64_t Coins() { return User().Currency->GetAmount("CO"); }
    int HiddenTiles() const { return static_cast<int>(mission_->GetAllUnplayedTiles().size()); }
    std::size_t SentCount(const std::string& function) const {
        std::size_t count = 0;
        for (std::size_t i = sentBefore_; i < Sent().size(); ++i) {
            count += Sent()[i].FunctionName == function ? 1 : 0;
        }
        return count;
    }

    // The amount of the currency the calls since the start paid for.
    std::int64_t PricesSent(const std::string& currency) const {
        // Each entry of a call's "prices" is an object keyed by currency. A currency it lacks adds
        // 0, and calls without prices are skipped, so two hints at 50 CO give 100.
        std::int64_t amount = 0;
        for (std::size_t i = sentBefore_; i < Sent().size(); ++i) {
            const nlohmann::json& params = Sent()[i].FunctionParameter;
            if (!params.contains("prices")) {
                continue;
            }
            for (const auto& price : params["prices"]) {
                amount += price.value(currency, std::int64_t{0});
            }
        }
        return amount;
    }

    std::size_t sentBefore_ = 0;
    int coinsAtCounter_ = 0;
    engine::Event<const std::string&, int>::Token coinsToCounter_ = 0;
};

TEST_F(LevelSceneWordPlayTest, AWordTracedAndAHintBoughtReachTheBackendOnceOnLeaving) {
    const std::int64_t coinsBefore = Coins();
    const int hiddenBefore = HiddenTiles();
    Trace("cat");

    EXPECT_TRUE(mission_->HasMadeWord("cat"));
    // The crossing words "cat" and "top" share the t and fill five tiles; "cat" reveals three,
    // which leaves two for the hints.
    EXPECT_EQ(HiddenTiles(), hiddenBefore - 3) << "the word's tiles are revealed";
    EXPECT_EQ(Coins(), coinsBefore + 1) << "a puzzle word's coin without a streak";
    EXPECT_EQ(task_->levelState->coinsEarned, 1);
    ASSERT_EQ(Words().WordsMadeBatch().WordsMade().size(), 1u);
    EXPECT_EQ(Words().WordsMadeBatch().WordsMade()[0]->word, "cat");
    EXPECT_EQ(Words().WordsMadeBatch().ComboCountForScore(), 1);
    EXPECT_EQ(Words().ComboMeter().CurrentComboCount(), 1) << "the combo gauge moved";
    // The balance has already changed by now; only the coin's flight and the letters' flight need
    // this time.
    host_.Advance(3.0f);
    EXPECT_EQ(coinsAtCounter_, 1) << "the frame's coin flew to the counter";
    EXPECT_TRUE(Words().m_WordFrame->m_Letters.empty()) << "the frame's letters flew to their tiles";

    // Two hints reveal the last two tiles and are paid; a third has nothing to reveal and costs nothing.
    ui::Button* hint = HintButton("oneHint");
    ASSERT_NE(hint, nullptr);
    Tap(*hint);
    Tap(*hint);
    EXPECT_EQ(HiddenTiles(), 0);
    // One coin earned and two hints at 50 paid: the balance ends 99 below where it began.
    EXPECT_EQ(Coins(), coinsBefore + 1 - 100);
    Tap(*hint);
    EXPECT_EQ(Coins(), coinsBefore + 1 - 100);
    // The third tap leaves no trace either: the counter, the batch's prices and its hints all stay
    // at two.
    EXPECT_EQ(task_->levelState->hintsUsed, 2);
    EXPECT_EQ(Words().WordsMadeBatch().Prices().size(), 2u);
    EXPECT_EQ(Words().WordsMadeBatch().Hints().size(), 2u);

    controller_->CacheLevelProgress();
    Drain();
    EXPECT_EQ(SentCount("storeWordsMade"), 1u);
    EXPECT_EQ(PricesSent("CO"), 100);
    // This holds only if the backend received both the earned coin and the 100 paid.
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), Coins()) << "the device and the backend agree on the coins";
    controller_->CacheLevelProgress();
    Drain();
    EXPECT_EQ(SentCount("storeWordsMade"), 1u) << "an unchanged batch is not sent again";
}

}  // namespace

/*
 * Drives the combo meter through growing, broken and restored streaks and checks its gauge, coins,
 * reported levels, undo button and tutorial. The fixture gives the player the combo feature and
 * records the reported levels and tutorial requests in lists, which the tests compare and
 * sometimes clear midway. The title data decides between the three-level and the single meter, so
 * it is set before a meter is built. The gauge moves by animation: a test changes the streak, lets
 * time pass with Wait and only then reads the fills.
 */
#include "Gameplay/Combo/ComboMeter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/GameplayTutorials.h"

namespace {

// A player with the combos unlocked, on the three-level meter unless a test chooses the single one.
class ComboMeterTest : public BackendEconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddToCatalog(Item(ComboMeter::kFeatureId, "Feature"));
        Give(ComboMeter::kFeatureId);
        // The events are reached through static functions and these handlers hold the fixture's
        // pointer, so TearDown has to unsubscribe both before the fixture goes away.
        levelsToken_ = ComboMeter::ComboChanged().Subscribe([this](ComboLevel level) { levels_.push_back(level); });
        tutorialToken_ = GameplayTutorials::Requested().Subscribe(
            [this](const std::string& id, int steps, const GameplayTutorials::Done& done) {
                // Kept as id and step count in one string: a request for "combo2" with 3 steps is
                // stored as "combo2/3".
                tutorials_.push_back(id + "/" + std::to_string(steps));
                // The request's callback is kept, not called, so that a test decides when the
                // tutorial ends.
                finishTutorial_ = done;
            });
    }
    void TearDown() override {
        ComboMeter::ComboChanged().Unsubscribe(levelsToken_);
        GameplayTutorials::Requested().Unsubscribe(tutorialToken_);
        // This hook outlives the fixture too; left set, it would tell the next test that a
        // tutorial is showing.
        GameplayTutorials::AnyActive() = nullptr;
        EconomyTest::TearDown();
    }

    // The undo hint's configuration names its feature, which the player has.
    void UnlockUndoHint() {
        Manager().TitleData().InitializeTitleData(
            nullptr, {{"hintsConfig", R"({"undoHint":{"featureId":"hints_hint5","prices":[{"CO":0}]}})"}}, nullptr);
        AddToCatalog(Item("hints_hint5", "Feature"));
        Give("hints_hint5");
    }

    void UseSingleMeter() {
        // The configuration comes first and a new meter after it, because the fixture's own meter
        // was built without it. The new meter starts from an empty streak, while levels_ keeps
        // what was recorded so far.
        Manager().OnTitleDataReceived(nullptr, {{"configValues", R"({"singleComboMeter":true})"}}, nullptr);
        meter_ = std::make_unique<ComboMeter>();
    }

    // The streak grows word by word, as word play shows it after each correct word.
    void MakeWords(int count) {
        for (int word = 0; word < count; ++word) {
            // Counts on from the present streak, one word at a time: MakeWords(3) at streak 3
            // shows 4, 5 and 6, so no level on the way is skipped.
            meter_->UpdateComboMeter(meter_->CurrentComboCount() + 1);
        }
    }

    // A wrong word after the streak: word play shows the streak of 0, then empties the meter.
    void BreakStreak() {
        // The order gives the reports their order: first the drop from the old level, then the
        // empty meter from Reset.
        meter_->UpdateComboMeter(0);
        meter_->Reset(true);
    }

    void Wait(float seconds) { host_.Advance(seconds); }

    // Built together with the fixture, before SetUp has given the player the combo feature.
    std::unique_ptr<ComboMeter> meter_ = std::make_unique<ComboMeter>();
    std::vector<ComboLevel> levels_;
    std::vector<std::string> tutorials_;
    GameplayTutorials::Done finishTutorial_;

private:
    engine::Event<ComboLevel>::Token levelsToken_ = 0;
    engine::Event<const std::string&, int, const GameplayTutorials::Done&>::Token tutorialToken_ = 0;
};

struct CoinCase {
    bool single;
    int streak;
    WordResult result;
    // What the word pays by itself; comboCoins is what the streak adds on top.
    int wordCoins;
    int comboCoins;
};

TEST_F(ComboMeterTest, CoinsByMeterStreakAndWord) {
    // On the three-level meter a new word pays 1, and the streak adds 1 from three words and 2
    // from six. On the single meter a puzzle word pays only the combo's 1, from streak 5 on and no
    // more at 12, while a bonus word pays 1 and gets nothing from the combo. A repeated or bad
    // word pays nothing at any streak.
    const std::vector<CoinCase> cases = {
        {false, 6, WordResult::PuzzleWord, 1, 2}, {false, 6, WordResult::BonusWord, 1, 2},
        {false, 3, WordResult::PuzzleWord, 1, 1}, {false, 2, WordResult::PuzzleWord, 1, 0},
        {false, 9, WordResult::AlreadyMade, 0, 0}, {true, 5, WordResult::PuzzleWord, 0, 1},
        {true, 5, WordResult::BonusWord, 1, 0},    {true, 4, WordResult::PuzzleWord, 0, 0},
        {true, 12, WordResult::PuzzleWord, 0, 1},  {true, 7, WordResult::BadWord, 0, 0},
    };
    for (const CoinCase& c : cases) {
        // The coin functions are static and follow the title data in force, so each case sets it
        // anew; the empty object brings back the three-level meter after a single case.
        Manager().OnTitleDataReceived(
            nullptr, {{"configValues", c.single ? R"({"singleComboMeter":true})" : R"({})"}}, nullptr);
        SCOPED_TRACE(std::string(c.single ? "single" : "three-level") + " streak " + std::to_string(c.streak));
        EXPECT_EQ(ComboMeter::GetCoinsForWordMade(c.result), c.wordCoins);
        EXPECT_EQ(ComboMeter::GetCoinsForCombo(c.streak, c.result), c.comboCoins);
    }
}

TEST_F(ComboMeterTest, LevelsOfAStreakStopAtTheMeterTop) {
    EXPECT_EQ(ComboMeter::GetComboLevelForCount(2), 0);
    EXPECT_EQ(ComboMeter::GetComboLevelForCount(3), 1);
    // A streak of 40 is far past the 6 words of the top level and still gives 2, so the level can
    // never run past what the meter can show.
    EXPECT_EQ(ComboMeter::GetComboLevelForCount(40), 2);
    EXPECT_EQ(ComboMeter::GetComboCountForLevel(2), 6);
    UseSingleMeter();
    EXPECT_EQ(ComboMeter::GetComboLevelForCount(4), 0);
    EXPECT_EQ(ComboMeter::GetComboLevelForCount(40), 1);
    EXPECT_EQ(ComboMeter::GetComboCountForLevel(1), 5);
}

TEST_F(ComboMeterTest, ThreeLevelGaugeFillsGreenThenRainbowThenOnlyFlashes) {
    meter_->Reset(false);
    EXPECT_TRUE(meter_->MultiplierShown);
    EXPECT_FALSE(meter_->CoinShown);
    EXPECT_EQ(meter_->BackgroundSprite, "m_MeterEmpty_3");
    // Fill of the green ring after the first, second and third word; the third fills it and
    // completes level 1.
    const std::vector<float> green = {0.275f, 0.525f, 1.0f};
    for (float fraction : green) {
        MakeWords(1);
        // Long enough for the fill to reach its end, so the exact amounts can be compared.
        Wait(1.1f);
        EXPECT_FLOAT_EQ(meter_->FillGreen.amount, fraction);
        EXPECT_FLOAT_EQ(meter_->FillRainbow.amount, 0.0f);
    }
    EXPECT_EQ(meter_->UndoHintSprite, "m_UndoHintCombo2") << "the third word changes the undo button";
    EXPECT_EQ(meter_->MultiplierText, "2x");
    MakeWords(3);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(meter_->FillRainbow.amount, 1.0f);
    EXPECT_FLOAT_EQ(meter_->RainbowFxAlpha, 1.0f);
    EXPECT_EQ(meter_->UndoHintSprite, "m_UndoHintCombo3");
    EXPECT_EQ(meter_->TrailLevel, 2);
    EXPECT_EQ(meter_->MultiplierText, "3x");

    MakeWords(1);
    // The glow is read while it is lit and again a second later, when it must have faded. The
    // rainbow itself is already full and stays at 1.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(meter_->FillRainbowGlow.color.g, 1.0f) << "word 7 flashes the rainbow glow";
    Wait(1.0f);
    EXPECT_FLOAT_EQ(meter_->FillRainbowGlow.color.g, 0.0f);
    EXPECT_FLOAT_EQ(meter_->FillRainbow.amount, 1.0f);
    // Level0 comes from Reset, Level1 from word 3 and Level2 from word 6. Words that do not change
    // the level, the seventh among them, report nothing.
    EXPECT_EQ(levels_, (std::vector<ComboLevel>{ComboLevel::Level0, ComboLevel::Level1, ComboLevel::Level2}));
}

TEST_F(ComboMeterTest, SingleMeterCompletesAtTheFifthWordAndReportsTheTopLevelToo) {
    UseSingleMeter();
    meter_->Reset(false);
    EXPECT_TRUE(meter_->CoinShown);
    EXPECT_FALSE(meter_->MultiplierShown);
    MakeWords(4);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(meter_->FillGreen.amount, 0.664f);
    // Forgets the reports so far, so that the list below holds only what the fifth word causes.
    levels_.clear();
    MakeWords(1);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(meter_->FillGreen.amount, 1.0f);
    EXPECT_FLOAT_EQ(meter_->FillRainbow.amount, 1.0f);
    EXPECT_FLOAT_EQ(meter_->RainbowFxAlpha, 1.0f);
    EXPECT_EQ(levels_, (std::vector<ComboLevel>{ComboLevel::Level1, ComboLevel::Level2}));
}

struct BreakCase {
    bool single;
    int streak;
    std::vector<ComboLevel> reported;
};

TEST_F(ComboMeterTest, ABrokenStreakReportsItsDropAndTheEmptyMeter) {
    // From streak 4 the drop out of level 1 reports Level0 and the reset reports it again. Streak
    // 2 never left level 0, so only the reset reports. The single meter has a Level2 between the
    // two.
    const std::vector<BreakCase> cases = {
        {false, 4, {ComboLevel::Level0, ComboLevel::Level0}},
        {false, 2, {ComboLevel::Level0}},
        {true, 5, {ComboLevel::Level0, ComboLevel::Level2, ComboLevel::Level0}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(std::string(c.single ? "single" : "three-level") + " streak " + std::to_string(c.streak));
        Manager().OnTitleDataReceived(
            nullptr, {{"configValues", c.single ? R"({"singleComboMeter":true})" : R"({})"}}, nullptr);
        // A new meter for each case takes up the configuration just set and carries no streak over
        // from the case before.
        meter_ = std::make_unique<ComboMeter>();
        MakeWords(c.streak);
        levels_.clear();
        BreakStreak();
        EXPECT_EQ(levels_, c.reported);
        Wait(1.1f);
        EXPECT_FLOAT_EQ(meter_->FillGreen.amount, 0.0f);
        EXPECT_FLOAT_EQ(meter_->FillRainbow.amount, 0.0f);
        EXPECT_EQ(meter_->CurrentComboCount(), 0);
    }
}

TEST_F(ComboMeterTest, UndoAfterABrokenStreakOfFourShowsFourAgain) {
    UnlockUndoHint();
    WordsToSend batch;
    for (int word = 0; word < 4; ++word) {
        // The batch counts the streak only while the meter is in use, so ShouldShow is passed with
        // each word. Batch and meter keep separate counts, which the undo has to bring back
        // together.
        batch.AddCorrectWord(std::make_shared<WordMadeAt>(), meter_->ShouldShow());
        meter_->UpdateComboMeter(batch.ComboCountForScore());
    }
    ASSERT_TRUE(batch.MakeMistake());
    meter_->ShowUndoHint();
    BreakStreak();
    Wait(1.1f);
    EXPECT_TRUE(meter_->UndoHintShown);

    // The undo hint, as word play runs it.
    batch.RestoreCombo();
    // The batch has its 4 back already; the meter restores its own count and is then shown the
    // batch's, so both must end at 4.
    meter_->RestoreLastCombo();
    meter_->UpdateComboMeter(meter_->CurrentComboCount());
    meter_->UpdateComboMeter(batch.ComboCountForScore());
    Wait(1.1f);
    EXPECT_FALSE(meter_->UndoHintShown);
    EXPECT_EQ(meter_->CurrentComboCount(), 4);
    EXPECT_FLOAT_EQ(meter_->FillGreen.amount, 1.0f);
    // Streak 4 is a full green ring plus the first step of the rainbow, which is as large as the
    // first green step.
    EXPECT_FLOAT_EQ(meter_->FillRainbow.amount, 0.275f);
    EXPECT_EQ(meter_->MultiplierText, "2x");
}

TEST_F(ComboMeterTest, TheUndoButtonNeedsTheUnlockedHintAndAMeterInUse) {
    meter_->ShowUndoHint();
    EXPECT_FALSE(meter_->UndoHintShown) << "without a hint configuration the hint is locked";
    UnlockUndoHint();
    meter_->ForceDisabled = true;
    meter_->ShowUndoHint();
    EXPECT_FALSE(meter_->UndoHintShown);
    meter_->ForceDisabled = false;
    meter_->ShowUndoHint();
    EXPECT_TRUE(meter_->UndoHintShown);
}

TEST_F(ComboMeterTest, AForceDisabledMeterNeitherMovesNorGrowsTheStreak) {
    meter_->ForceDisabled = true;
    WordsToSend batch;
    batch.AddCorrectWord(std::make_shared<WordMadeAt>(), meter_->ShouldShow());
    // The streak of 5 has to be ignored entirely: no count, no fill, no report and no tutorial
    // request.
    meter_->UpdateComboMeter(5);
    Wait(1.1f);
    EXPECT_EQ(batch.ComboCountForScore(), 0);
    EXPECT_EQ(meter_->CurrentComboCount(), 0);
    EXPECT_FLOAT_EQ(meter_->FillGreen.amount, 0.0f);
    EXPECT_TRUE(levels_.empty());
    EXPECT_TRUE(tutorials_.empty());
}

TEST_F(ComboMeterTest, TheFirstComboTutorialIsAskedForUntilItIsDone) {
    GameplayTutorials::AnyActive() = [] { return true; };
    MakeWords(3);
    EXPECT_TRUE(tutorials_.empty()) << "another tutorial is showing";
    GameplayTutorials::AnyActive() = nullptr;
    // The request missed at word 3 is made up for at word 4, so it does not hang on reaching the
    // level at exactly that word.
    MakeWords(1);
    ASSERT_EQ(tutorials_, std::vector<std::string>{"combo2/3"});
    finishTutorial_();
    EXPECT_TRUE(GameplayTutorials::IsDone("combo2"));
    // These words take the streak to 7 and through level 2, but the finished tutorial is not asked
    // for again.
    MakeWords(3);
    EXPECT_EQ(tutorials_.size(), 1u);

    UseSingleMeter();
    User().Features->SetSeen(ComboMeter::kFeatureId);
    MakeWords(5);
    EXPECT_EQ(tutorials_.size(), 1u) << "a player who has seen the combos gets no tutorial";
}

TEST_F(ComboMeterTest, TheGaugeSlidesOutAndIsDeactivatedAtTheEnd) {
    meter_->Show(true, false);
    EXPECT_TRUE(meter_->Active);
    EXPECT_FLOAT_EQ(meter_->AnchoredX, 0.0f);
    meter_->Show(false, true);
    // After 0.2 seconds the gauge is still sliding and must stay active, or it would vanish
    // midway; after 0.4 it has arrived and is switched off.
    Wait(0.2f);
    EXPECT_TRUE(meter_->Active);
    Wait(0.2f);
    EXPECT_FALSE(meter_->Active);
    EXPECT_FLOAT_EQ(meter_->AnchoredX, ComboMeter::kHiddenX);
}

TEST_F(ComboMeterTest, AMeterDestroyedMidAnimationLeavesNoTweenBehind) {
    MakeWords(6);
    meter_->Reset(true);
    // The meter goes while its animations are still running. A tween that still pointed at it
    // would touch freed memory during the Wait below, so getting to the end is the whole check.
    meter_.reset();
    Wait(2.0f);
    SUCCEED();
}

}  // namespace

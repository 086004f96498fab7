/*
 * Feeds typed characters to a KeyboardPlay on the first level of a booted game and checks which
 * puzzle words get made, what is left of the typed word, and what is clicked or logged. SetUp runs
 * the game to a playing level and keeps its words. Play hands the text over and then alternates
 * keys_.BeforeFrame() with one game frame, which gives a trace time to run. The tests read the
 * outcome through Made, keys_.word() and the log.
 */
#include "KeyboardPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "PointerDriver.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"
#include "RingWord.h"

namespace {

// The booted game's first level, played with the keys as the window hands them on.
class KeyboardPlayTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        level_ = RunUntilALevelPlays();
        ASSERT_NE(level_, nullptr);
        PointerDriver::EnsureEventSystem();
        words_ = level_->CurrentMission()->GetAllWordsInPuzzle();
        // The test of two words entered together reads words_[1], so one word is not enough.
        ASSERT_GE(words_.size(), 2u);
    }

    void Play(const std::string& typed, int frames = 30) {
        // The text goes in between the first BeforeFrame and the first game frame. With the
        // default of 30, that frame is followed by 29 more pairs of BeforeFrame and frame.
        keys_.BeforeFrame();
        keys_.Type(typed);
        Frames(1);
        for (int frame = 1; frame < frames; ++frame) {
            keys_.BeforeFrame();
            Frames(1);
        }
    }

    bool Made(const std::string& word) const { return level_->CurrentMission()->HasMadeWord(word); }

    KeyboardPlay keys_;
    LevelManager* level_ = nullptr;
    std::vector<std::string> words_;
};

TEST_F(KeyboardPlayTest, EnterTracesTheTypedWordAndBackspaceDropsALetter) {
    const std::string& word = words_.front();
    // For the word "cat" this types "cq", Backspace, "at", which must leave "cat".
    Play(word.substr(0, 1) + "q\b" + word.substr(1));
    EXPECT_EQ(keys_.word(), word) << "nothing is traced before Enter";
    EXPECT_FALSE(Made(word));

    Play("\n");
    EXPECT_TRUE(Made(word));
    EXPECT_EQ(keys_.word(), "");
}

TEST_F(KeyboardPlayTest, WordsEnteredWhileATraceIsUnderWayFollowInTheirOrder) {
    // Both words and both Enters arrive before a single frame has run, so the second has to wait
    // for the first; the run is doubled to 60 frames to fit two traces.
    Play(words_[0] + "\n" + words_[1] + "\n", 60);
    EXPECT_TRUE(Made(words_[0]));
    EXPECT_TRUE(Made(words_[1]));
}

TEST_F(KeyboardPlayTest, AWordTheRingCannotSpellIsToldAndNothingIsPressed) {
    int pressed = 0;
    // Play is not used here because the mouse button has to be sampled after every frame, or a
    // short press would go unseen.
    for (int frame = 0; frame < 30; ++frame) {
        keys_.BeforeFrame();
        if (frame == 0) {
            // Enter and Backspace come first on an empty word; the log must still name exactly
            // "qqq".
            keys_.Type("\n\b\bqqq\n");
        }
        Frames(1);
        pressed += engine::Input::GetMouseButton(0) ? 1 : 0;
    }
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(Logged(engine::LogType::Log, "typed qqq: the ring's letters " + RingWord::Letters() +
                                                 " cannot spell it"));
}

// The player's own mouse comes first: a word entered while it is held down is traced once it is let go.
TEST_F(KeyboardPlayTest, AWordWaitsWhileThePlayersMouseIsHeld) {
    engine::Input::SetMousePosition({1.0f, 1.0f});
    engine::Input::PressMouseButton(0);
    Play(words_.front() + "\n");
    EXPECT_FALSE(Made(words_.front()));

    engine::Input::ReleaseMouseButton(0);
    // Types nothing and just runs 30 more frames, so the word made now is the one entered during
    // the hold.
    Play("");
    EXPECT_TRUE(Made(words_.front()));
}

TEST_F(KeyboardPlayTest, TheSpaceBarPressesTheShuffleButtonOnlyWhileItIsShown) {
    struct Case {
        const char* what;
        bool shown;
        int clicks;
    };
    LevelSideButton* side = level_->m_ShuffleButton.Get();
    ASSERT_NE(side, nullptr);
    int clicks = 0;
    side->m_Button->onClick().AddListener([&clicks] { ++clicks; });
    for (const Case& shuffle : {Case{"shown", true, 1}, Case{"hidden", false, 0}}) {
        SCOPED_TRACE(shuffle.what);
        side->SetActive(shuffle.shown);
        // The listener's count runs on through both cases, so each case compares its own
        // difference.
        const int before = clicks;
        Play(" ");
        EXPECT_EQ(clicks - before, shuffle.clicks);
        EXPECT_EQ(Logged(engine::LogType::Log, "space bar: the shuffle button is not shown"), !shuffle.shown);
    }
}

// With the redeem panel's field focused, the keys type into it (Backspace included) and trace nothing.
TEST_F(KeyboardPlayTest, KeysGoToTheFocusedFieldInsteadOfTheRing) {
    UIController* hub = UIController::Instance();
    hub->UI__ShowSettingsTab();
    Advance(0.5F);
    SettingsView* view = hub->SettingsTab()->m_view.Get();
    view->ShowRedeemPanel();
    Advance(0.5F);
    // The "x" is taken back by Backspace and Enter adds no text, so the field must hold exactly
    // the word.
    Play(words_.front() + "x\b\n");
    EXPECT_EQ(view->m_RedeemInputfield->text(), words_.front());
    EXPECT_EQ(keys_.word(), "");
    EXPECT_FALSE(Made(words_.front()));
}

}  // namespace

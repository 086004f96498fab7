/*
 * Drives AutoWordHints frame by frame against a recording letter ring and checks when the hand,
 * the letter blinks, the swipe tutorial and the solver act. Start loads a puzzle and builds the
 * automatic hints on the level, the ring and the word hints; a test then sets their public fields
 * or the ring's state, lets time pass and reads what the ring recorded. Time has to reach the
 * host, the word hints and the automatic hints, and Play with a frame count feeds all three.
 * Calling host_.Advance alone moves a running hand along without asking for a new hint.
 */
#include "Gameplay/Hints/AutoWordHints.h"

#include <gtest/gtest.h>

#include "Gameplay/Hints/HintRing.h"
#include "Gameplay/Hints/HintsFixture.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "UI/UIController.h"

namespace {

// A ring of orbs one slot = 100 units apart, recording what the automatic hints did with it.
class FakeRing : public HintRing {
public:
    std::string letters = "tcaop";
    int touched = 0;
    std::optional<char> lastTouched;
    bool dragging = false;
    std::vector<std::pair<int, float>> blinks;
    // Holds the slots added since the last ResetTrail, which empties it, so its size can be
    // compared with the length of one word.
    std::vector<int> trail;
    int trailResets = 0;
    bool trailFollowsPointer = true;
    std::vector<SwipeTutorialLayout> tutorialViews;
    int tutorialViewsHidden = 0;
    std::vector<std::vector<int>> submitted;

    std::string SlotLetters() const override { return letters; }
    Position OrbAnchoredPosition(int slot) const override { return {100.0f * static_cast<float>(slot), 0}; }
    void BlinkOrb(int slot, float delay) override { blinks.emplace_back(slot, delay); }
    int TouchedOrbCount() const override { return touched; }
    std::optional<char> LastTouchedLetter() const override { return lastTouched; }
    bool IsDragging() const override { return dragging; }
    void TrailFollowsPointer(bool follow) override { trailFollowsPointer = follow; }
    void ResetTrail(bool) override {
        ++trailResets;
        trail.clear();
    }
    void AddOrbToTrail(int slot) override { trail.push_back(slot); }
    void TrailOpenLineTo(Position) override {}
    void ShowSwipeTutorialView(const SwipeTutorialLayout& layout) override { tutorialViews.push_back(layout); }
    void HideSwipeTutorialView() override { ++tutorialViewsHidden; }
    void SubmitTracedWord(const std::vector<int>& slots) override { submitted.push_back(slots); }
};

// The crossword of "cat" and "top" as the very first level of the game.
constexpr const char* kFirstLevel =
    R"({"id":"story_intro_1","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})";

class AutoWordHintsTest : public HintsTest {
protected:
    FakeRing ring_;
    std::unique_ptr<AutoWordHints> auto_;
    UIController* hub_ = nullptr;

    void SetUp() override {
        HintsTest::SetUp();
        hub_ = UIController::CreateInstance();
    }
    void TearDown() override {
        // The automatic hints go first because they were built on *hints_, which the base
        // tear-down destroys.
        auto_.reset();
        HintsTest::TearDown();
    }

    AutoWordHints& Start(const char* level) {
        // Play replaces hints_, so the automatic hints built on the old object have to be gone
        // before it runs.
        auto_.reset();
        Play(level);
        auto_ = std::make_unique<AutoWordHints>(play_, ring_, *hints_, 3);
        return *auto_;
    }

    // Frames of `seconds` each, the automatic hints checked every frame as the word controller does.
    void Play(int frames, float seconds) {
        // The clocks move before the check, so a 20 s wait is already over for the check in the
        // 20th one-second frame. This overload would hide the base class's Play(level), which
        // Start needs; the using-declaration below keeps both callable.
        for (int i = 0; i < frames; ++i) {
            host_.Advance(seconds);
            hints_->AdvanceTime(seconds);
            auto_->CheckWordHints(seconds);
        }
    }
    using HintsTest::Play;
};

TEST_F(AutoWordHintsTest, TheFirstLevelSwipesAWordAtOnceWithTheSwipeTutorial) {
    AutoWordHints& hints = Start(kFirstLevel);
    // One 16 ms frame is enough: on this level the hand does not sit out the waits that the blink
    // and the plain hand have.
    hints.CheckWordHints(0.016f);
    EXPECT_TRUE(hints.m_Hand.shown);
    EXPECT_TRUE(hub_->IsOnboardingActive(AutoWordHints::SwipeTutorialID));
    ASSERT_EQ(ring_.tutorialViews.size(), 1U);
    EXPECT_FLOAT_EQ(ring_.tutorialViews[0].dialogAnchoredY, 1079);
    EXPECT_EQ(hints.m_Hand.parent, AutoWordHints::TempHandContainer) << "the hand draws above the tutorial cover";
    EXPECT_FALSE(ring_.trailFollowsPointer);
    // Either puzzle word may be chosen, so the later checks compare with this copy instead of a
    // fixed word.
    const std::string word = hints.m_WordForHint;
    ASSERT_TRUE(word == "cat" || word == "top") << word << ": only puzzle words while the tutorial shows";

    host_.Advance(10);
    EXPECT_FALSE(hints.m_Hand.shown) << "the run ended without single-letter taps";
    EXPECT_EQ(ring_.trail.size(), word.size()) << "the trail followed the hand over every letter";

    hints.HideSwipeDragOnboarding();
    EXPECT_FALSE(hub_->IsOnboardingActive());
    EXPECT_EQ(hints.m_Hand.parent, AutoWordHints::LetterOrbArea);
    EXPECT_EQ(ring_.tutorialViewsHidden, 1);
}

TEST_F(AutoWordHintsTest, TheHandRepeatsWhileSingleLetterTapsGoOn) {
    AutoWordHints& hints = Start(kFirstLevel);
    // With two single-letter words counted, a finished run is followed by another one, and the
    // count stays at 2. Two touched orbs end the repetition and take the count down to 1.
    hints.m_NumOneLetterWordsMade = 2;
    hints.CheckWordHints(0.016f);
    host_.Advance(4.5f);
    EXPECT_TRUE(hints.m_Hand.shown) << "the next run started at once";
    EXPECT_EQ(hints.m_NumOneLetterWordsMade, 2);
    ring_.touched = 2;
    host_.Advance(10);
    EXPECT_FALSE(hints.m_Hand.shown) << "two orbs touched: the hand stops";
    EXPECT_EQ(hints.m_NumOneLetterWordsMade, 1);
    EXPECT_TRUE(ring_.trailFollowsPointer);
}

TEST_F(AutoWordHintsTest, OnlyOneTutorialRunsAtATime) {
    // The other tutorial has to be active before the first check, which would otherwise start the
    // swipe tutorial on this level.
    hub_->SetOnboardingActive(true, "hint_tutorial");
    AutoWordHints& hints = Start(kFirstLevel);
    hints.CheckWordHints(0.016f);
    EXPECT_TRUE(hints.m_Hand.shown);
    EXPECT_TRUE(hub_->IsOnboardingActive("hint_tutorial"));
    EXPECT_TRUE(ring_.tutorialViews.empty()) << "the swipe tutorial waits for the other one";
    hints.HideSwipeDragOnboarding();
    EXPECT_TRUE(hub_->IsOnboardingActive("hint_tutorial")) << "ending the swipe tutorial leaves the other";
}

TEST_F(AutoWordHintsTest, TheBlinkWaitsAfterAWordThenAfterEachBlink) {
    AutoWordHints& hints = Start(kCatTop);
    hints.m_TimeUntilLastLetterFlowHint = AutoWordHints::BlinkWaitAfterWord;
    // Frames 1 to 19 bring the wait to 19 s and must stay silent; the next one reaches 20 s and
    // blinks.
    Play(19, 1);
    EXPECT_TRUE(ring_.blinks.empty());
    Play(1, 1);
    ASSERT_FALSE(ring_.blinks.empty()) << "20 s after the word";
    const std::size_t letters = hints.m_WordForHint.size();
    ASSERT_EQ(ring_.blinks.size(), letters);
    for (std::size_t i = 0; i < letters; ++i) {
        // One check hands the ring all the blinks of the word, spaced by their delays: 0, 0.45 and
        // 0.9 s for three letters.
        EXPECT_FLOAT_EQ(ring_.blinks[i].second, 0.45f * static_cast<float>(i));
        EXPECT_EQ(std::tolower(ring_.letters[static_cast<std::size_t>(ring_.blinks[i].first)]), hints.m_WordForHint[i]);
    }
    Play(7, 1);
    EXPECT_EQ(ring_.blinks.size(), letters);
    // Two waits have to be over together: 8 s since the last blink and 6 s since the last touch.
    // One more frame completes the first but leaves the touch 1 s old; five further frames make
    // that 6 s, 13 s after the blink.
    hints.m_TimeSinceLastLetter = 0;
    Play(1, 1);
    EXPECT_EQ(ring_.blinks.size(), letters) << "8 s passed, but a letter was touched 1 s ago";
    Play(5, 1);
    EXPECT_EQ(ring_.blinks.size(), 2 * letters) << "then 6 s without a touch";
}

TEST_F(AutoWordHintsTest, TheHintWordFollowsTheLastTouchedLetter) {
    AutoWordHints& hints = Start(kCatTop);
    // Begins with a word that fits the first touched letter, to show that a fitting word is kept
    // and that only the 't' brings a new one.
    hints.m_WordForHint = "cat";
    ring_.lastTouched = 'c';
    EXPECT_TRUE(hints.CacheWordForHint(true));
    EXPECT_EQ(hints.m_WordForHint, "cat");
    ring_.lastTouched = 't';
    EXPECT_TRUE(hints.CacheWordForHint(true));
    EXPECT_EQ(hints.m_WordForHint, "top") << "the puzzle word that starts with the touched letter";
}

struct OrbCase {
    const char* ring;
    const char* word;
    std::vector<int> slots;
};

TEST_F(AutoWordHintsTest, RepeatedLettersUseDifferentOrbsAndMissingOnesAreSkipped) {
    // For "tot" on "ttoa" the first t takes slot 0, the o slot 2, and the second t slot 1 because
    // slot 0 is already used. The e of "toe" has no orb, so {0, 2} is submitted without it.
    // Upper-case orbs match the lower-case word.
    const std::vector<OrbCase> cases = {
        {"ttoa", "tot", {0, 2, 1}},
        {"ttoa", "toe", {0, 2}},
        {"TCAOP", "cat", {1, 2, 0}},
    };
    AutoWordHints& hints = Start(kCatTop);
    for (const auto& c : cases) {
        ring_.letters = c.ring;
        // The ring keeps adding to its record, so it is emptied for the count of one submission to
        // hold in each case.
        ring_.submitted.clear();
        hints.AutoSolveWord(c.word);
        ASSERT_EQ(ring_.submitted.size(), 1U);
        EXPECT_EQ(ring_.submitted[0], c.slots) << c.ring << " " << c.word;
    }
}

TEST_F(AutoWordHintsTest, AfterAWrongWordOnASolvedBoardTheHandShowsAWord) {
    AutoWordHints& hints = Start(kCatTop);
    // Puts the letter blink 100 s away, so the wait after the submission alone decides when a hint
    // comes.
    hints.m_TimeUntilLastLetterFlowHint = 100;
    for (const auto& tile : mission_->GetAllActiveGridTiles()) {
        tile->SetCharacterPlayed(false);
    }
    hints.m_LastWordResult = WordResult::DoesntExist;
    // Starting at 5 s, the two half-second frames end at 5.5 s and 6 s; the hand appears at the
    // second.
    hints_->SetTimeSinceLastSubmit(5);
    Play(1, 0.5f);
    EXPECT_FALSE(hints.m_Hand.shown) << "5.5 s since the submission";
    Play(1, 0.5f);
    EXPECT_TRUE(hints.m_Hand.shown);
    EXPECT_TRUE(ring_.tutorialViews.empty()) << "no tutorial for the plain hand";

    ring_.dragging = true;
    // Taken while the hand is still running, so letters it added to the trail later would show up
    // as a larger size.
    const std::size_t trailBefore = ring_.trail.size();
    host_.Advance(10);
    EXPECT_EQ(ring_.trail.size(), trailBefore) << "a drag leaves the trail to the player";
}

TEST_F(AutoWordHintsTest, AHandRunOverAWordWithLettersTheRingLacksStillEnds) {
    AutoWordHints& hints = Start(kCatTop);
    ring_.letters = "tca";
    hints.m_WordForHint = "top";
    hints.DoHintHandAnimation(false);
    EXPECT_TRUE(hints.m_Hand.shown);
    // The t at slot 0 joins the trail inside the call itself, before time passes; o and p have no
    // orb and add nothing.
    EXPECT_EQ(ring_.trail, std::vector<int>({0}));
    host_.Advance(3);
    EXPECT_FALSE(hints.m_Hand.shown) << "a hand left showing would stop every later automatic hint";
}

TEST_F(AutoWordHintsTest, TheHandStaysAwayWhenThePlayerTurnedItOff) {
    // The preference is stored outside the fixture, so it is deleted at the end. The checks in
    // between are EXPECTs because a failing ASSERT would return before the deletion and leave the
    // hand off for later tests.
    engine::PlayerPrefs::SetInt("DontShowHintHand", 1);
    AutoWordHints& hints = Start(kFirstLevel);
    hints.CheckWordHints(0.016f);
    EXPECT_FALSE(hints.m_Hand.shown);
    EXPECT_TRUE(ring_.trailFollowsPointer);
    engine::PlayerPrefs::DeleteKey("DontShowHintHand");
}

TEST_F(AutoWordHintsTest, TheSolverSubmitsAtMostEveryThirdFrameAndWaitsForOtherTutorials) {
    Manager().CurrentServerSettings().autoSolve = true;
    AutoWordHints& hints = Start(kCatTop);
    hints.BuildAutoSolveWordlist();
    const std::size_t words = hints.m_WordsForAutoSolve.size();
    ASSERT_GE(words, 2U);
    for (int frame = 0; frame < 9; ++frame) {
        // The solver spaces its submissions by host frames, so a frame has to pass before each
        // check: nine frames give 9 / 3 = 3 submissions.
        host_.Frames(1);
        hints.CheckAutoSolve();
    }
    EXPECT_EQ(ring_.submitted.size(), 3U);
    hub_->SetOnboardingActive(true, "hint_tutorial");
    for (int frame = 0; frame < 9; ++frame) {
        host_.Frames(1);
        hints.CheckAutoSolve();
    }
    EXPECT_EQ(ring_.submitted.size(), 3U) << "another tutorial is showing";
    Manager().CurrentServerSettings().autoSolve = false;
}

}  // namespace

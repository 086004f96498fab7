/*
 * Drives the letter ring step by step with the pointer and looks at the touched letters, the orbs,
 * the frame and the trail between the steps. Press leaves the finger down on the last letter,
 * MoveTo slides it on, and Up lifts it, which submits the word. Other tests change the conditions
 * around the gesture: a control over the ring, blocked input, a paused level, a cancel, or a saved
 * state to restore. The word manager sees input frame by frame, so a gesture needs a frame between
 * press and lift to count.
 */
#include <gtest/gtest.h>

#include "Gameplay/Words/WordRingFixture.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

namespace {

TEST_F(WordRingTest, TracedWordThroughThePointerIsSubmittedWhenTheFingerLifts) {
    StartLevel();
    Press("cat");
    EXPECT_EQ(Touched(), "cat");
    EXPECT_EQ(frame_->PlayerWord(), "CAT");
    EXPECT_TRUE(OrbOf('c')->IsTouched());
    Up();

    EXPECT_EQ(BatchWords(), std::vector<std::string>{"cat"});
    EXPECT_TRUE(mission_->HasMadeWord("cat"));
    EXPECT_TRUE(words_->TouchedLetters().empty());
    EXPECT_FALSE(OrbOf('c')->IsTouched());
    ASSERT_NE(words_->m_Context, nullptr);
    // wordMade can be dereferenced because the word was accepted, as the checks above show.
    const WordMadeAt& made = *words_->m_Context->wordMade;
    const std::vector<int32_t> orbs{OrbOf('c')->LetterSetIndex, OrbOf('a')->LetterSetIndex, OrbOf('t')->LetterSetIndex};
    EXPECT_EQ(made.orbs, orbs);
    // Listed in the order traced, not in the order of the ring: c is at 1, a at 2 and t at 0.
    EXPECT_EQ(made.orbs, (std::vector<int32_t>{1, 2, 0}));  // positions in the level's letters "tcaop"
    EXPECT_EQ(made.shuffles, 1);
}

TEST_F(WordRingTest, SlidingBackOverThePreviousOrbRemovesTheLastLetterAndOlderOrbsDoNothing) {
    StartLevel();
    Press("cat");
    // Returning to the last orb but one takes the newest letter off; the orb returned to stays
    // touched.
    MoveTo(ScreenPointOf(*OrbOf('a')));
    EXPECT_EQ(Touched(), "ca");
    EXPECT_EQ(frame_->PlayerWord(), "CA");
    EXPECT_FALSE(OrbOf('t')->IsTouched());

    MoveTo(ScreenPointOf(*OrbOf('t')));
    MoveTo(ScreenPointOf(*OrbOf('c')));  // two back: an older touched orb
    EXPECT_EQ(Touched(), "cat");
    MoveTo(ScreenPointOf(*OrbOf('t')));  // the last orb again: never added twice
    EXPECT_EQ(Touched(), "cat");
    Up();
    EXPECT_EQ(BatchWords(), std::vector<std::string>{"cat"});
}

TEST_F(WordRingTest, TheTouchRadiusIsInCanvasUnits) {
    StartLevel();
    host_.Advance(0.2f);
    // The orb entering the game is released at its scale for five letters.
    LetterOrb& orb = *OrbOf('c');
    // Fatal, because the pixel distances below are worked out from this radius of 88.
    ASSERT_FLOAT_EQ(orb.Radius, 80.0f * 1.1f);
    // The canvas is drawn at half size: 88 units are 44 pixels.
    const engine::Vector2 centre = ScreenPointOf(orb);
    // 45 pixels are 90 canvas units, just outside the radius of 88; 43 pixels are 86, just inside.
    // The finger is already down when it slides in, and that is enough to touch the orb.
    Down(centre + engine::Vector2{45, 0});
    EXPECT_EQ(Touched(), "");
    MoveTo(centre + engine::Vector2{43, 0});
    EXPECT_EQ(Touched(), "c");
}

TEST_F(WordRingTest, AControlOfTheUILayerOverTheRingTakesTheTouch) {
    StartLevel();
    const engine::Vector2 point = ScreenPointOf(*OrbOf('c'));
    auto* rect = engine::GameObject::Create("Button")->AddComponent<ui::RectTransform>();
    rect->SetParent(canvas_->transform(), false);
    rect->SetSizeDelta({200, 200});
    rect->SetPosition(engine::Vector3(point));
    rect->gameObject()->AddComponent<ui::Image>();
    rect->gameObject()->AddComponent<ui::Button>();
    // The layer alone decides who gets the touch: the control keeps its place, picture and button
    // when it moves to layer 0 below.
    rect->gameObject()->SetLayer(5);
    Down(point);
    EXPECT_EQ(Touched(), "");

    rect->gameObject()->SetLayer(0);  // the same picture on another layer lets the ring have it
    // The finger has been down since the blocked press, so a move is enough to pick up the letter.
    MoveTo(point);
    EXPECT_EQ(Touched(), "c");
}

TEST_F(WordRingTest, AWordsMakingTimeCountsOnlyWhileTheLevelPlays) {
    bool playing = true;
    // Captured by reference, so flipping the local pauses and resumes the level without touching
    // the manager.
    words_->Seams.level.IsLevelPlaying = [&playing] { return playing; };
    StartLevel();
    host_.Advance(2.0f);
    playing = false;
    host_.Advance(5.0f);
    playing = true;
    Trace("cat");
    ASSERT_NE(words_->m_Context, nullptr);
    // Two seconds, the frame of the level start and the five frames of the trace.
    EXPECT_NEAR(words_->m_Context->wordMade->makingTimeMs, 2000 + 6 * 1000 / 60, 20);
}

TEST_F(WordRingTest, APressAndReleaseWithinOneFrameIsNotSeen) {
    StartLevel();
    // Goes straight to the engine's input so that no frame runs between press and release. A lift
    // that was seen would leave a context, even with no letters.
    engine::Input::SetMousePosition(ScreenPointOf(*OrbOf('c')));
    engine::Input::PressMouseButton(0);
    engine::Input::ReleaseMouseButton(0);
    host_.Frames(2);
    EXPECT_EQ(words_->m_Context, nullptr);
}

TEST_F(WordRingTest, BlockedInputTouchesNothingButAFinishedMissionStillEnds) {
    bool blocked = true;
    words_->Seams.level.IsInputBlocked = [&blocked] { return blocked; };
    StartLevel();
    Press("cat");
    EXPECT_EQ(Touched(), "");

    // A word whose finger was down when input became blocked is submitted once input is back.
    blocked = false;
    Press("ca");
    blocked = true;
    Up();
    // The lift goes unanswered while input is blocked; the letters wait until the first open frame
    // below.
    EXPECT_EQ(words_->m_Context, nullptr);
    blocked = false;
    host_.Frames(1);
    ASSERT_NE(words_->m_Context, nullptr);
    EXPECT_EQ(words_->m_Context->wordResult, WordResult::TooShort);

    mission_->SetDone();
    blocked = true;
    // One frame is enough to report the finished mission, even though input is blocked.
    host_.Frames(1);
    EXPECT_EQ(missionDone_, 1);
}

TEST_F(WordRingTest, CancellingDropsTheWordAndTellsTheFrame) {
    StartLevel();
    // The return value tells whether the key was used: false with nothing to cancel, true once
    // letters were dropped.
    EXPECT_FALSE(words_->OnEscapePressed());  // nothing touched
    Press("ca");
    // Makes sure there are letters in the frame, or finding it empty later would prove nothing.
    ASSERT_EQ(frame_->m_Letters.size(), 2u);
    EXPECT_TRUE(words_->OnEscapePressed());
    EXPECT_TRUE(frame_->PlayerWord().empty());
    EXPECT_TRUE(frame_->m_Letters.empty()) << "the frame hides its letters";
    EXPECT_TRUE(trail_->m_LinePieces.empty()) << "the trail starts again";
    EXPECT_EQ(Touched(), "");
    EXPECT_FALSE(OrbOf('c')->IsTouched());
}

// The screen is 960 pixels high: from 576 up the orbs shake, from 672 (70 %) the word is cancelled.
TEST_F(WordRingTest, DraggingUpTheScreenShakesTheOrbsAndThenCancelsTheWord) {
    StartLevel();
    Press("ca");
    // 600 lies between the two limits, so the orbs shake but the word is kept. Going back down to
    // 400 stops the shaking, and only 700, above 672, drops the letters.
    MoveTo({20, 600});
    EXPECT_TRUE(OrbOf('c')->IsShaking());
    EXPECT_EQ(Touched(), "ca");
    MoveTo({20, 400});
    EXPECT_FALSE(OrbOf('c')->IsShaking());
    MoveTo({20, 700});
    EXPECT_EQ(Touched(), "");
    EXPECT_TRUE(frame_->PlayerWord().empty());
    EXPECT_TRUE(trail_->m_LinePieces.empty());
    Up();
    ASSERT_NE(words_->m_Context, nullptr);
    EXPECT_EQ(words_->m_Context->wordResult, WordResult::TooShort) << "the lift after a cancel submits no letters";
    EXPECT_EQ(State().wrongWords, 0);
}

TEST_F(WordRingTest, AReplacedTrailNoLongerCancelsTheWord) {
    StartLevel();
    auto* other = LVAddressables::InstantiateGameObject<FingerTrail>("prefabs/FingerTrail", canvas_->transform());
    words_->SetFingerTrail(other);
    Press("ca");
    // The old trail's request must no longer reach the manager once another trail is set, while
    // the new trail's request must.
    trail_->CancelWordRequested();
    EXPECT_EQ(Touched(), "ca");
    other->CancelWordRequested();
    EXPECT_EQ(Touched(), "");
}

TEST_F(WordRingTest, ARestoredLevelKnowsItsMadeWordsAndItsStreak) {
    // The saved state is filled before StartLevel, which restores the streak and the made words
    // from it.
    State().comboCounter = 4;
    auto saved = std::make_shared<WordMadeAt>();
    saved->word = "act";
    State().wordsMade.push_back(saved);
    StartLevel();
    EXPECT_EQ(Streak(), 4);
    EXPECT_EQ(words_->m_AlreadyMadeWords, std::vector<std::string>{"act"});
    EXPECT_EQ(words_->CalcNumWordsMade(), 1);
}

}  // namespace

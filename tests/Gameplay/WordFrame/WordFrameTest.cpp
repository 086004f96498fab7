/*
 * Plays words through a WordFrame on a stepped clock and checks the strip, its letters, the tiles
 * and the coins at chosen moments. A word grows through AddLetter, shrinks through
 * RemoveLastLetter and ends through CorrectWordMade, WrongWordMade, WordCanceled or LevelEnd. Much
 * of what follows is delayed, so the tests advance host_ to just before and just after an expected
 * moment, and the times add up within a test. Coins are followed through the active and dormant
 * lists of score_ and through the counters coinsStarted_ and coinsEnded_.
 */
#include "Gameplay/WordFrame/WordFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Gameplay/Dictionary/WordDefinition.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/FrameAnimation.h"
#include "Gameplay/WordFrame/WordFrameFixture.h"

namespace {

using engine::Vector3;

float LetterX(const ui::Text* letter) { return letter->rectTransform()->anchoredPosition().x; }

// The letters stand 50 apart and centred, at (i - (n - 1) / 2) * 50: three give -50, 0 and 50, two
// give -25 and 25. The strip is 50 wide per letter plus kWidthPadding.
TEST_F(WordFrameTest, TracingLaysEachLetterOnItsCharacter) {
    Trace("cat");
    EXPECT_EQ(frame_->PlayerWord(), "CAT");
    EXPECT_EQ(frame_->m_Word->text(), "CAT");
    ASSERT_EQ(frame_->m_Letters.size(), 3u);
    ui::Text* last = frame_->m_Letters[2].Get();
    EXPECT_EQ(last->gameObject()->name(), "T");
    EXPECT_EQ(last->text(), "T");
    // A new letter starts 100 below its place and transparent. It reaches y 1 and full alpha
    // within the 0.2 s below.
    EXPECT_FLOAT_EQ(last->rectTransform()->anchoredPosition().y, -99) << "rises from below";
    EXPECT_FLOAT_EQ(last->color().a, 0);
    host_.Advance(0.2f);
    const float expectedX[] = {-50, 0, 50};
    for (std::size_t i = 0; i < 3; ++i) {
        const ui::Text* letter = frame_->m_Letters[i].Get();
        EXPECT_FLOAT_EQ(LetterX(letter), expectedX[i]);
        EXPECT_FLOAT_EQ(letter->rectTransform()->anchoredPosition().y, 1);
        EXPECT_FLOAT_EQ(letter->color().a, 1);
        EXPECT_FLOAT_EQ(letter->transform()->localScale().y, 1);
    }
    EXPECT_FLOAT_EQ(StripWidth(), 150 + WordFrame::kWidthPadding);

    // The reference is taken before the removal because m_Letters drops its entry at once, while
    // the letter's object lives on until it has faded. The reference turns false when the object
    // is destroyed.
    const engine::Ref<ui::Text> removed(frame_->m_Letters[2].Get());
    frame_->RemoveLastLetter();
    EXPECT_EQ(frame_->PlayerWord(), "CA");
    EXPECT_EQ(frame_->m_Letters.size(), 2u);
    host_.Advance(0.3f);
    EXPECT_FALSE(removed) << "the taken-back letter fades out and goes";
    EXPECT_FLOAT_EQ(StripWidth(), 100 + WordFrame::kWidthPadding);
    EXPECT_FLOAT_EQ(LetterX(frame_->m_Letters[0].Get()), -25) << "the rest close up on the shorter word";

    frame_->RemoveLastLetter();
    frame_->RemoveLastLetter();
    // Two letters were left, so this third call meets an empty word and has to leave it empty.
    frame_->RemoveLastLetter();
    EXPECT_EQ(frame_->PlayerWord(), "");
    EXPECT_TRUE(frame_->m_Letters.empty());
}

TEST_F(WordFrameTest, LettersBeyondAsciiAndTheLeaningJ) {
    frame_->Reset();
    frame_->AddLetter("é");
    frame_->AddLetter("j");
    EXPECT_EQ(frame_->PlayerWord(), "ÉJ");
    host_.Frames(1);
    ASSERT_EQ(frame_->m_Letters.size(), 2u);
    EXPECT_FLOAT_EQ(LetterX(frame_->m_Letters[0].Get()), -25);
    // The J stands 8 to the right of its slot: the second of two letters belongs at 25 and the J
    // is found at 33.
    EXPECT_FLOAT_EQ(LetterX(frame_->m_Letters[1].Get()), 25 + 8);
    frame_->RemoveLastLetter();
    frame_->RemoveLastLetter();
    // In UTF-8 "É" takes two bytes. Removing a single byte would leave a broken character behind
    // instead of an empty word.
    EXPECT_EQ(frame_->PlayerWord(), "") << "a letter of two bytes goes whole";
}

// Letters of the revealed tiles fly to them one after another; a tile with no letter pending gets none.
// The completed word's coins fly after them, each one counted when it lands.
TEST_F(WordFrameTest, APuzzleWordSendsItsLettersToTheTilesAndItsCoinsToTheCounter) {
    // The frame gets plain pointers to the effect and its sprite, so the shared pointers here keep
    // both alive while the landing plays.
    auto effect = std::make_shared<FrameAnimation>();
    effect->SetName("Landing");
    const auto effectFrame = ui::Sprite::Create("landing0", 10, 10);
    effect->m_Frames.emplace_back(effectFrame.get());
    frame_->m_EndEffect = effect.get();
    LevelContext context = Made("cat", WordResult::PuzzleWord, true);
    // With nothing pending, the middle tile is skipped: "c" and "t" fly, and "t" is the second
    // flight although its tile has index 2.
    context.playedTiles[1]->PendingAnimationCount = 0;
    context.completedWords = {context.playedTiles};
    EXPECT_FLOAT_EQ(frame_->CorrectWordMade(context, 2), 1.0f);
    EXPECT_EQ(Look(), WordFrame::HighlightLook);
    EXPECT_EQ(frame_->PlayerWord(), "");
    EXPECT_TRUE(frame_->m_Squiggles->activeSelf());
    EXPECT_FALSE(frame_->m_Letters[0]->gameObject()->activeSelf()) << "the traced letters give way to the flight";

    host_.Advance(0.35f);
    EXPECT_EQ(coinsStarted_, 2) << "the counter knows at once what is coming";
    // The count drops when the letter sets off, while the label appears at the landing, so for a
    // time the tile has neither a pending letter nor a label.
    EXPECT_EQ(context.playedTiles[0]->PendingAnimationCount, 0);
    EXPECT_FALSE(context.playedTiles[0]->LabelShown);
    host_.Advance(0.5f);  // 0.85 s: the first letter (0.4 s of flight and 0.1 s) has landed
    EXPECT_TRUE(context.playedTiles[0]->LabelShown);
    const engine::Transform* landing = frame_->transform()->Find("FrameAnimator: Landing");
    ASSERT_NE(landing, nullptr) << "the landing effect plays on the tile";
    EXPECT_EQ(landing->position(), frame_->TileLabelPosition(*context.playedTiles[0]));
    EXPECT_FLOAT_EQ(landing->localScale().x, 0.5f);
    EXPECT_FALSE(context.playedTiles[2]->LabelShown) << "the second flight takes 0.1 s longer";
    EXPECT_EQ(Look(), WordFrame::NormalLook) << "the strip hid itself after 0.55 s";
    EXPECT_FLOAT_EQ(StripWidth(), 0);
    EXPECT_FALSE(frame_->m_Squiggles->activeSelf());
    EXPECT_TRUE(frame_->m_Letters.empty());
    // Now at 0.95 s. The letters set off at 0.3 s, so the first lands at 0.3 + 0.4 + 0.1 = 0.8 s
    // and the second at 0.9 s.
    host_.Advance(0.1f);
    EXPECT_TRUE(context.playedTiles[2]->LabelShown);
    EXPECT_FALSE(context.playedTiles[1]->LabelShown) << "no letter was pending for it";

    // Coins leave 0.45 s + 0.1 s per tile after the letters start, 0.28 s apart, and land 1.1 s later.
    host_.Advance(2.1f - 0.95f);
    // At 2.1 s no coin is due yet. The letters start at 0.3 s and the word has three tiles, so the
    // first coin leaves at 0.3 + 0.45 + 0.3 = 1.05 s and lands at 2.15 s. The second follows 0.28
    // s later, at 2.43 s, before the last check at 2.5 s.
    EXPECT_EQ(coinsEnded_, 0);
    host_.Advance(0.1f);
    EXPECT_EQ(coinsEnded_, 1);
    host_.Advance(0.3f);
    EXPECT_EQ(coinsEnded_, 2);
    EXPECT_EQ(score_->m_DormantCoinsList.size(), 2u);
}

// A completed word's coin starts from its last tile and swings out across the word's direction: an across
// word's coin first pulls back along the row, a down word's coin first rises.
TEST_F(WordFrameTest, ACompletedWordsCoinStartsAlongItsDirection) {
    struct Case {
        bool across;
        Vector3 firstOffset;
    };
    const Case cases[] = {{true, Vector3(-100, 0, 0)}, {false, Vector3(0, 100, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.across);
        TileList word = Row("sea");
        if (!c.across) {
            for (std::size_t i = 0; i < word.size(); ++i) {
                // Turns the row into a column by moving each tile one grid step further down,
                // which is how the word's direction becomes down.
                word[i]->LocalPosition = {0, -GridTile::GRID_SIZE * static_cast<float>(i)};
            }
        }
        LevelContext context;
        context.wordMade = MadeWordRecord("sea");
        context.completedWords = {word};
        // Called directly and without letters, so the 0.3 s that CorrectWordMade waits doesn't
        // apply. For three tiles the coin leaves at 0.45 + 0.3 = 0.75 s and is looked at 0.02 s
        // later.
        frame_->MoveLettersToGridPositions(context, {}, 1);
        host_.Advance(0.45f + 0.3f + 0.02f);
        ASSERT_EQ(score_->m_ActiveCoinsList.size(), 1u);
        const Vector3 first = frame_->TileLabelPosition(*word.back()) + c.firstOffset;
        // The coin is already moving when it is read, so it is compared with the first point of
        // its path within a distance and not for equality.
        EXPECT_LE(Vector3::Distance(score_->m_ActiveCoinsList[0]->transform()->position(), first), 15.5f);
        // Lets the coin land, 1.1 s after it left, so that the next case finds exactly one active
        // coin.
        host_.Advance(1.5f);
    }
}

TEST_F(WordFrameTest, WithoutScoreEffectsTheCounterStillCountsEveryCoin) {
    // DestroyImmediate removes the object before the next line runs, so the coins find no score
    // effects to fly with. The counter still has to hear of three starts and three ends, or it
    // would stay short of the coins it was promised.
    engine::Object::DestroyImmediate(score_->gameObject());
    WordFrame::FlyCoinToCurrencyWidget(0.2f, 3, nullptr, Vector3(10, 10, 0), WordFrame::IconFlyType::Vertical);
    EXPECT_EQ(coinsStarted_, 3);
    host_.Advance(1.0f);
    EXPECT_EQ(coinsEnded_, 3);
}

// The bonus word's coins go to the piggy bank letter by letter: 10 coins over 3 letters are 3, 3 and 4.
TEST_F(WordFrameTest, ABonusWordDropsItsCoinsIntoThePiggyBank) {
    auto* piggy = GameObjects::New<ui::RectTransform>("Piggy");
    LevelEffectHooks::PiggyBankIconSource() = [piggy] { return piggy; };
    int buttonCalls = 0;
    int animations = 0;
    const auto button = LevelEffectHooks::PiggyBankButtonWanted().Subscribe([&] { ++buttonCalls; });
    const auto animate = LevelEffectHooks::PiggyBankAnimationWanted().Subscribe([&] { ++animations; });

    const LevelContext context = Made("dog", WordResult::BonusWord, false);
    frame_->CorrectWordMade(context, 10);
    EXPECT_EQ(Look(), WordFrame::BonusLook);
    // Running totals and not batches: 3, then 3 + 3 = 6, then 6 + 4 = 10. The last letter takes
    // the remainder, so no coin is lost to the division.
    const std::size_t expectedInFlight[] = {3, 6, 10};
    // The drops come 0.1 s apart from about 0.3 s on. Reading at 0.31, 0.41 and 0.51 s sees each
    // one just after it happens.
    host_.Advance(0.31f);
    for (const std::size_t inFlight : expectedInFlight) {
        EXPECT_EQ(score_->m_ActiveCoinsList.size(), inFlight);
        host_.Advance(0.1f);
    }
    // The button is asked for once per letter, while the animation below is asked for once per
    // coin.
    EXPECT_EQ(buttonCalls, 3);
    host_.Advance(1.0f);
    EXPECT_TRUE(score_->m_ActiveCoinsList.empty()) << "every coin landed and was put away";
    EXPECT_EQ(animations, 10);
    EXPECT_EQ(coinsStarted_, 0) << "bonus coins do not go to the coin counter";

    LevelEffectHooks::IsStoryFlowSource() = [] { return true; };
    Trace("dog");
    frame_->CorrectWordMade(context, 10);
    // Goes past the 0.3 to 0.5 s in which the drops came before, so an empty list means that none
    // was made.
    host_.Advance(0.8f);
    EXPECT_TRUE(score_->m_ActiveCoinsList.empty()) << "the story flow has no piggy bank";
    EXPECT_EQ(buttonCalls, 3);
    // Both handlers capture local counters by reference and have to be gone before this function
    // returns.
    LevelEffectHooks::PiggyBankButtonWanted().Unsubscribe(button);
    LevelEffectHooks::PiggyBankAnimationWanted().Unsubscribe(animate);
}

TEST_F(WordFrameTest, APuzzleKindCanCollectTheLettersAtItsOwnPoint) {
    auto* point = GameObjects::New<ui::RectTransform>("Collector");
    point->SetPosition(Vector3(-200, 1500, 0));
    point->SetLocalScale(Vector3(2, 2, 2));
    MissionWidget box;
    box.MissionGFXArea.scale = 0.5f;
    frame_->m_MissionWidget = &box;
    auto target = std::make_shared<LetterTarget>();
    target->transform = point;
    std::vector<std::pair<int, float>> arrivals;
    float clock = 0;
    // Stores the letter's index with the clock's value, which the loop below moves on while the
    // letters fly.
    target->OnLetterArrived = [&](int index) { arrivals.emplace_back(index, clock); };

    LevelContext context = Made("sun", WordResult::PuzzleWord, false);
    context.lettersTarget = target;
    frame_->CorrectWordMade(context, 1);
    // The clock is raised after the frame has run, so an arrival is stamped with the time at which
    // its frame began. The tolerance of 0.04 covers that step.
    for (; clock < 1.5f; clock += engine::TestHost::kFrameStep) {
        host_.Frames(1);
    }
    ASSERT_EQ(arrivals.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arrivals[static_cast<std::size_t>(i)].first, i);
        // The three letters are due at 0.75, 0.85 and 0.95 s, in the order of the word.
        EXPECT_NEAR(arrivals[static_cast<std::size_t>(i)].second, 0.3f + 0.25f + 0.1f * static_cast<float>(i) + 0.2f, 0.04f);
    }
    EXPECT_EQ(point->childCount(), 0u) << "the letters are gone once they arrived";
    EXPECT_EQ(coinsStarted_, 1);
    host_.Advance(1.5f);
    EXPECT_EQ(coinsEnded_, 1);
}

TEST_F(WordFrameTest, AWrongWordShakesTheStripThenHidesIt) {
    Trace("xq");
    // The argument is the delay before the strip hides: the letters are still there at 0.4 s and
    // gone at 0.55 s. The word itself is empty at once.
    frame_->WrongWordMade(0.5f);
    EXPECT_EQ(frame_->PlayerWord(), "");
    float lowest = 0;
    float highest = 0;
    // The strip ends where it began, so the shake shows only in the lowest and highest position
    // gathered frame by frame.
    for (int frame = 0; frame < 24; ++frame) {  // 0.4 s: the shake takes 0.38 s
        host_.Frames(1);
        lowest = std::min(lowest, StripX());
        highest = std::max(highest, StripX());
    }
    EXPECT_NEAR(highest, 6, 1.5f);
    EXPECT_NEAR(lowest, -6, 1.5f);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_EQ(frame_->m_Letters.size(), 2u);
    host_.Advance(0.15f);
    EXPECT_TRUE(frame_->m_Letters.empty());
    EXPECT_FLOAT_EQ(StripWidth(), 0);
}

// A new word started while the made one still animates keeps its letters: the new word's reset stops the
// made word's hiding, and hiding waits while a word is traced.
TEST_F(WordFrameTest, ANewWordDuringTheLastOnesAnimationKeepsItsLetters) {
    LevelContext context = Made("cat", WordResult::PuzzleWord, true);
    frame_->CorrectWordMade(context, 0);
    // At 0.2 s the letters of "cat" haven't set off, which happens at 0.3 s, and the strip hasn't
    // hidden, which happens at 0.55 s. The new word therefore begins before both.
    host_.Advance(0.2f);
    Trace("do");
    host_.Advance(1.0f);
    EXPECT_EQ(frame_->PlayerWord(), "DO");
    ASSERT_EQ(frame_->m_Letters.size(), 2u);
    EXPECT_TRUE(frame_->m_Letters[1]->gameObject()->activeSelf());
    EXPECT_TRUE(context.playedTiles[2]->LabelShown) << "the made word's letters still landed";
    // With "DO" still traced this call changes nothing. WordCanceled drops the word first, so
    // there the letters go at once.
    frame_->HideWordFrame();
    EXPECT_EQ(frame_->m_Letters.size(), 2u);
    frame_->WordCanceled();
    EXPECT_TRUE(frame_->m_Letters.empty());
}

TEST_F(WordFrameTest, AWordMadeBeforeFlashesItsTilesOnlyWhenTheyShowIt) {
    struct Case {
        const char* shown;  // the tiles' labels
        bool flashes;
    };
    // The labels have to match the made word in full. "CA" has a tile too few and "CAR" differs in
    // its last letter, so neither flashes.
    const Case cases[] = {{"CAT", true}, {"CA", false}, {"CAR", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        LevelContext context;
        context.wordMade = MadeWordRecord("cat");
        context.playedTiles = Row(c.shown);
        frame_->ShowAlreadyFoundMessage(context);
        host_.Advance(0.2f);
        for (const auto& tile : context.playedTiles) {
            // Compares two booleans, so it fails both when a flash is missing and when one comes
            // uncalled for.
            EXPECT_EQ(tile->SelectedColor[1] < 0.5f, c.flashes);
        }
        host_.Advance(1.0f);
    }
}

TEST_F(WordFrameTest, AWordWithADisplayNameShowsItAboveTheStrip) {
    WordDefinition definition;
    definition.Word = "creme_brulee";
    definition.DisplayName = "Crème brûlée";
    LevelContext context = Made("cremebrulee", WordResult::BonusWord, false);
    context.wordDefinition = definition;
    frame_->CorrectWordMade(context, 0);
    EXPECT_EQ(frame_->m_SpecialCharacterWord->m_LabelText->text(), "");
    // The display name appears after a short delay, so the label is read once right after the call
    // and once 0.12 s later.
    host_.Advance(0.12f);
    EXPECT_EQ(frame_->m_SpecialCharacterWord->m_LabelText->text(), "Crème brûlée");
}

TEST_F(WordFrameTest, ResetAndLevelEndBringTheStripBack) {
    frame_->SetYPosition(420);
    Trace("ab");
    // Five seconds put the hiding far ahead, so it is still waiting when Reset runs at 0.05 s, in
    // the middle of the shake. Reset has to end both and keep the height given to SetYPosition.
    frame_->WrongWordMade(5);
    host_.Advance(0.05f);
    frame_->Reset();
    EXPECT_FLOAT_EQ(StripX(), 0) << "the shake is completed";
    EXPECT_FALSE(tween::Library::IsTweening(WordFrame::kHideWordFrame));
    EXPECT_EQ(frame_->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().y, 420);
    EXPECT_TRUE(frame_->m_Letters.empty());

    Trace("ab");
    frame_->LevelEnd();
    // LevelEnd leaves the letters in place for about a second: they are there at 0.9 s and gone at
    // 1.1 s.
    host_.Advance(0.9f);
    EXPECT_EQ(frame_->m_Letters.size(), 2u);
    host_.Advance(0.2f);
    EXPECT_TRUE(frame_->m_Letters.empty());
    EXPECT_EQ(frame_->PlayerWord(), "");
}

}  // namespace

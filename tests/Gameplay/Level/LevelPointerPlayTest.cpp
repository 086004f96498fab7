#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Level/LevelFixture.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Platform/Engine/Input.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/Lockable.h"

namespace {

// The level scene played by the finger alone: the scene's word controller traces the words from the pointer
// over its orbs, and its batch of words made is joined the way word play joins it, to the ring and to the
// level controller, so a level goes from its start to "finishLevel" with nothing but pointer events.
class LevelPointerPlayTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        play_.reset();
    }
    void TearDown() override {
        LevelWordPlay::Current() = LevelWordPlay{};
        LevelTest::TearDown();
    }

    // The scene opened on the active task and its start sequence run, with the ring up and taking touches.
    LevelManager& PlayActiveLevel() {
        LevelManager& level = OpenScene();
        level.StartGame(ActiveTask(), false, {});
        host_.Advance(2.0f);
        return level;
    }

    static WordManager& Ring() { return *WordManager::Instance(); }

    // The screen point of the first orb showing the letter that the finger has not touched yet.
    static engine::Vector2 PointOf(char letter) {
        const auto& touched = Ring().TouchedLetters();
        for (LetterOrb* orb : Ring().AllLetterOrbs) {
            const bool free = std::find(touched.begin(), touched.end(), orb) == touched.end();
            if (free && orb->Letter == static_cast<char16_t>(letter)) {
                return ui::ScreenCenterOf(*orb->gameObject());
            }
        }
        ADD_FAILURE() << "no free orb shows " << letter;
        return {};
    }

    void Down(engine::Vector2 point) {
        engine::Input::SetMousePosition(point);
        engine::Input::PressMouseButton(0);
        host_.Frames(1);
    }
    void DragTo(engine::Vector2 point) {
        engine::Input::SetMousePosition(point);
        host_.Frames(1);
    }
    void Up() {
        engine::Input::ReleaseMouseButton(0);
        host_.Frames(1);
    }
    // Down on the first letter, a drag over the others, and the finger lifts.
    void Trace(const std::string& word) {
        Down(PointOf(word[0]));
        for (std::size_t i = 1; i < word.size(); ++i) {
            DragTo(PointOf(word[i]));
        }
        Up();
    }

    static std::int32_t Coins() { return (*UserData::Instance().Currency)["CO"]; }
};

TEST_F(LevelPointerPlayTest, ALevelOfTheJourneyIsPlayedToFinishLevelWithThePointerOnly) {
    const std::int32_t distanceBefore = UserData::Instance().Progress->totalDistance();
    LevelManager& level = PlayActiveLevel();
    const auto words = level.CurrentMission()->GetAllWordsInPuzzle();
    ASSERT_FALSE(words.empty());
    ASSERT_EQ(Ring().AllLetterOrbs.size(), level.CurrentMission()->GetLevelLetters().size());

    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        ASSERT_TRUE(level.IsLevelPlaying());
        Trace(word);
        EXPECT_TRUE(level.CurrentMission()->HasMadeWord(word));
        EXPECT_TRUE(Ring().TouchedLetters().empty()) << "the lifted finger submitted the word";
    }
    EXPECT_FALSE(level.IsLevelPlaying());
    EXPECT_EQ(CallsOf("finishLevel"), 1);
    EXPECT_EQ(CallsOf("storeWordsMade"), 0) << "the words ride with the level's finish";
    const auto* played = LastEvent("level_played");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(std::get<std::string>(played->parameters.at("words_created")), std::to_string(words.size()));

    host_.Advance(2.0f);
    EXPECT_TRUE(level.HasLevelEnded());
    Drain();
    const std::int32_t distance = UserData::Instance().Progress->totalDistance();
    const std::int32_t coins = Coins();
    EXPECT_GT(distance, distanceBefore);
    Restart();
    EXPECT_EQ(UserData::Instance().Progress->totalDistance(), distance) << "the backend settled the level";
    EXPECT_EQ(Coins(), coins);
    const auto& state = ActiveTask()->levelState;
    EXPECT_TRUE(state == nullptr || state->wordsMade.empty()) << "a won level never resumes";
}

// The letters' hint powers may give only what the level's hint buttons offer: the ring asks the level.
TEST_F(LevelPointerPlayTest, TheRingOffersTheHintTypesOfTheLevelsMissionType) {
    PlayFabManager::Instance().TitleData().GetMissionType(MissionType::Crossword)->hints = {"oneHint", "wordHint"};
    const LevelManager& level = PlayActiveLevel();
    ASSERT_EQ(level.AvailableHintTypes(), (std::vector<std::string>{"oneHint", "wordHint"})) << "a crossword level";
    EXPECT_EQ(Ring().Hints().AvailableHintTypes(), (std::vector<std::string>{"oneHint", "wordHint"}));
}

TEST_F(LevelPointerPlayTest, SlidingBackOverThePreviousOrbTakesItsLetterOffAndInputWaitsWhilePaused) {
    LevelManager& level = PlayActiveLevel();
    const std::string word = level.CurrentMission()->GetAllWordsInPuzzle().front();
    Down(PointOf(word[0]));
    const engine::Vector2 second = PointOf(word[1]);
    DragTo(second);
    DragTo(PointOf(word[2]));
    EXPECT_EQ(Ring().CurrentWord(), word.substr(0, 3));
    DragTo(second);
    EXPECT_EQ(Ring().CurrentWord(), word.substr(0, 2)) << "back over the previous orb";
    Up();
    EXPECT_FALSE(level.CurrentMission()->HasMadeWord(word));

    auto pause = LevelManager::NewPauseHolder();
    pause->Lock();
    Trace(word);
    EXPECT_FALSE(level.CurrentMission()->HasMadeWord(word)) << "the ring takes no touch while the level is paused";
    pause->Unlock();
    Trace(word);
    EXPECT_TRUE(level.CurrentMission()->HasMadeWord(word));
}

TEST_F(LevelPointerPlayTest, CachingTheProgressNamesTheFirstWordNotTracedForTheReminder) {
    LevelManager& level = PlayActiveLevel();
    const auto words = level.CurrentMission()->GetAllWordsInPuzzle();
    ASSERT_GE(words.size(), 2u);
    ServicesHandler& hub = *ServicesHandler::CreateInstance();
    Trace(words[0]);
    level.CacheLevelProgress();
    EXPECT_EQ(hub.UnplayedLevelWord, words[1]);
}

// A story level's one word of five letters on the ring: never spelt around it, traced by the finger, and the
// story ends with no call to the backend.
TEST_F(LevelPointerPlayTest, AStoryWordIsTracedOnARingThatDoesNotSpellIt) {
    loc::Localization::AddTerms(loc::Localization::CurrentLanguage(),
                                {{"StoryLevels/intro_set", "rtsae"}, {"StoryLevels/intro_word", "stare"}});
    LevelManager& level = OpenScene();
    level.SetStoryLevel("intro", 1.0f);
    level.StartGame(nullptr, false, {});
    host_.Advance(2.0f);
    ASSERT_TRUE(Ring().IsStoryFlow());
    std::string ring;
    for (const LetterOrb* orb : Ring().AllLetterOrbs) {
        ring.push_back(static_cast<char>(orb->Letter));
    }
    ASSERT_EQ(ring.size(), 5u);
    const std::string twice = ring + ring;
    const std::string backwards(twice.rbegin(), twice.rend());
    EXPECT_EQ(twice.find("stare"), std::string::npos) << ring;
    EXPECT_EQ(backwards.find("stare"), std::string::npos) << ring;

    Trace("stare");
    EXPECT_FALSE(level.IsLevelPlaying());
    host_.Advance(5.0f);
    EXPECT_TRUE(level.HasLevelEnded());
    for (const char* call : {"startLevel", "finishLevel", "storeWordsMade"}) {
        EXPECT_EQ(CallsOf(call), 0) << call;
    }
}

class LevelPointerStopTest : public LevelPointerPlayTest, public ::testing::WithParamInterface<LevelStop> {};

// Words traced on the ring are in no call until the level's progress is cached: the stop must cache them,
// and the next run resumes the ring on the arrangement the last word was made on.
TEST_P(LevelPointerStopTest, WordsTracedBeforeTheAppStopsAreResumedOnTheSameRing) {
    LevelManager& level = PlayActiveLevel();
    const auto words = level.CurrentMission()->GetAllWordsInPuzzle();
    ASSERT_GE(words.size(), 3u);
    Trace(words[0]);
    level.ShuffleLetters();
    host_.Advance(1.0f);
    Trace(words[1]);
    const std::string ring = [] {
        std::string letters;
        for (const LetterOrb* orb : Ring().AllLetterOrbs) {
            letters.push_back(static_cast<char>(orb->Letter));
        }
        return letters;
    }();
    GetParam().stop(host_);
    if (GetParam().livesOn) {
        host_.Frames(1);
        Drain();
    }
    EXPECT_EQ(CallsOf("storeWordsMade"), 1) << "the stop sends the words once";
    Restart();
    play_.reset();

    LevelManager& resumed = PlayActiveLevel();
    EXPECT_TRUE(resumed.CurrentMission()->HasMadeWord(words[0]));
    EXPECT_TRUE(resumed.CurrentMission()->HasMadeWord(words[1]));
    EXPECT_EQ(ActiveTask()->levelState->wordsMade.size(), 2u);
    EXPECT_EQ(Ring().m_ShuffleCount, 2) << "the build's shuffle and the one pressed";
    std::string letters;
    for (const LetterOrb* orb : Ring().AllLetterOrbs) {
        letters.push_back(static_cast<char>(orb->Letter));
    }
    EXPECT_EQ(letters, ring);
    EXPECT_EQ(CallsOf("startLevel"), 0) << "the level resumes";
    for (std::size_t i = 2; i < words.size(); ++i) {
        Trace(words[i]);
    }
    EXPECT_EQ(CallsOf("finishLevel"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachStop, LevelPointerStopTest, ::testing::ValuesIn(kLevelStops), LevelStopName);

}  // namespace

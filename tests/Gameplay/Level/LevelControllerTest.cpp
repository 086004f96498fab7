/*
 * Drives the level manager through fresh starts, resumed levels, pauses, failed starts and story
 * levels on a scene whose words are made by a test double. The state hanging on the active task
 * links the steps: a start fills it, made words and play time are cached into it, and a later
 * start either continues it or resets it. Backend calls and analytics events are counted beside
 * the state, because a resumed level and a story level must send fewer of them than a fresh one.
 */
#include <gtest/gtest.h>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Level/LevelFixture.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/Words/WordManager.h"
#include "LetterPowers/LetterPowerConfig.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowers/LetterPowersLetterData.h"
#include "Platform/Ads/InterstitialAds.h"
#include "Platform/Ads/RewardedAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"
#include "Utilities/Lockable.h"

namespace {

using LevelControllerTest = LevelTest;

// The server time is taken before the start, so the state's start time can be bounded from below
// without knowing its exact value. The puzzle's words are stored in the state too, which is what
// lets a later start notice that they have changed.
TEST_F(LevelControllerTest, AFreshLevelCarriesItsStartTimeAndTellsTheBackendOnce) {
    const auto task = ActiveTask();
    ASSERT_NE(task, nullptr);
    const std::int64_t before = PlayFabManager::ServerTime();
    LevelManager& level = StartActiveLevel();
    ASSERT_TRUE(level.IsLevelPlaying());
    ASSERT_NE(task->levelState, nullptr);
    EXPECT_GE(task->levelState->startTime, before) << "the friends summary reports this time as the game's start";
    EXPECT_GT(task->levelState->startTime, 0);
    EXPECT_EQ(task->levelState->timesStarted, 1);
    EXPECT_EQ(task->levelState->allWords, level.CurrentMission()->GetAllWordsInPuzzle());
    EXPECT_EQ(CallsOf("startLevel"), 1);
    EXPECT_EQ(EventsNamed("level_started"), 1);

    // The second start uses the same task, whose state already belongs to this level, so neither
    // the call count nor timesStarted moves from 1.
    level.StartGame(task, false, {});
    EXPECT_EQ(CallsOf("startLevel"), 1) << "a level already started is not started twice";
    EXPECT_EQ(task->levelState->timesStarted, 1);
}

// One ad kind is ready and the other is not, so a single start shows both outcomes: the rewarded
// count must stay where it was and the interstitial count must rise by exactly one.
TEST_F(LevelControllerTest, ALevelStartAsksForTheAdsThatAreNotLoaded) {
    ServicesHandler::SetAdManager(std::make_shared<AdManager>());
    sdk::ads::RewardedAdsTesting::SetInitialized(true);
    sdk::ads::InterstitialAds::Initialize();
    sdk::ads::RewardedAdsTesting::SetLoaded(true);
    sdk::ads::InterstitialAdsTesting::SetLoaded(false);
    // The counts are read after the ad setup and compared as differences, so loads made by the
    // setup itself do not matter.
    const int rewardedLoads = sdk::ads::RewardedAds::LoadCount();
    const int interstitialLoads = sdk::ads::InterstitialAds::LoadCount();

    ASSERT_TRUE(StartActiveLevel().IsLevelPlaying());
    EXPECT_EQ(sdk::ads::RewardedAds::LoadCount(), rewardedLoads) << "a rewarded ad is ready";
    EXPECT_EQ(sdk::ads::InterstitialAds::LoadCount(), interstitialLoads + 1);
}

// The progress has to be cached before the restart, since the word is then restored from the saved
// state and not from the running board. The counts checked at the end belong to the second run
// alone: the first start had already sent its own startLevel, yet zero is expected here.
TEST_F(LevelControllerTest, ASavedStateOfTheSameLevelResumesTheBoardAndSendsNoStartLevel) {
    StartActiveLevel();
    const std::int64_t startTime = ActiveTask()->levelState->startTime;
    ASSERT_EQ(play_->Make("seat"), WordResult::PuzzleWord);
    LevelManager::Instance()->CacheLevelProgress();
    Drain();
    Restart();
    // Moving the clock separates the two starts in time, so an unchanged startTime proves that it
    // was kept and not taken again.
    AdvanceClock();

    LevelManager& level = StartActiveLevel();
    const auto& state = *ActiveTask()->levelState;
    EXPECT_TRUE(level.CurrentMission()->HasMadeWord("seat")) << "the board is restored from the saved words";
    EXPECT_EQ(state.startTime, startTime);
    EXPECT_EQ(state.timesStarted, 2);
    EXPECT_EQ(CallsOf("startLevel"), 0);
    EXPECT_EQ(EventsNamed("level_started"), 1) << "sent for a resumed level too";
}

// The level is started a second time on the same task without a restart, with a hint offer noted
// in the state in between. The state holds just the tile's index, so the flag on the tile has to
// be set again when the board is resumed.
TEST_F(LevelControllerTest, AResumedLevelGivesThePendingRewardedHintItsTileBack) {
    StartActiveLevel();
    ASSERT_EQ(play_->Make("seat"), WordResult::PuzzleWord);
    LevelManager::Instance()->CacheLevelProgress();
    const TileList unplayed = LevelManager::Instance()->CurrentMission()->GetAllUnplayedTiles();
    ASSERT_FALSE(unplayed.empty());
    const int tileIndex = unplayed.back()->TileIndex;
    ActiveTask()->levelState->rvHint = tileIndex;

    LevelManager& level = StartActiveLevel();
    const TileList tiles = level.CurrentMission()->GetAllActiveGridTiles();
    // The tile is looked up by index among the tiles of the resumed mission, not through the
    // pointer taken from the earlier one.
    const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const GridTilePtr& t) { return t->TileIndex == tileIndex; });
    ASSERT_NE(tile, tiles.end());
    EXPECT_TRUE((*tile)->HasRewardedVideoHint) << "the offer waits on the same tile";
    EXPECT_EQ(ActiveTask()->levelState->rvHint, tileIndex);
}

// A state saved for another level, or for the same level with its words in another order, is reset.
TEST_F(LevelControllerTest, AStateOfAnotherLevelOrWordOrderIsResetWithTheCurrentTime) {
    struct Case {
        const char* name;
        bool otherId;
    };
    for (const Case& c : {Case{"another level", true}, Case{"the words in another order", false}}) {
        SCOPED_TRACE(c.name);
        // Each case begins from a restart, so the single startLevel expected below is not added to
        // the one from the previous case.
        Restart();
        const auto task = ActiveTask();
        const std::string levelId = task->FindCurrentLevelData()->id;
        auto saved = std::make_shared<LevelState>(c.otherId ? "another" : levelId);
        // In the second case the level id matches and the order of these words alone makes the
        // state stale. The made word and the start time of 5 are markers: if the state were
        // wrongly kept, seat would be on the board and the time would still be 5.
        saved->allWords = {"seat", "east", "eats", "sate"};
        saved->wordsMade = {std::make_shared<WordMadeAt>()};
        saved->wordsMade[0]->word = "seat";
        saved->startTime = 5;
        task->levelState = saved;

        LevelManager& level = StartActiveLevel();
        EXPECT_EQ(task->levelState->levelId, levelId);
        EXPECT_GT(task->levelState->startTime, 5);
        EXPECT_TRUE(task->levelState->wordsMade.empty());
        EXPECT_FALSE(level.CurrentMission()->HasMadeWord("seat"));
        EXPECT_EQ(CallsOf("startLevel"), 1);
    }
}

TEST_F(LevelControllerTest, GoldenLettersAreRolledOncePerFreshStateAndKeptWithIt) {
    // Sets the chance for golden letters by giving the boost range equal ends, and makes sure that
    // s and e own the power. The level is raised just from zero, so the second call after the
    // restart does not push it higher. The fatal assertion leaves this lambda and not the whole
    // test.
    const auto golden = [](float boost) {
        const auto power = LetterPowersConfig::Power(LetterPower::GoldenLetters);
        ASSERT_NE(power, nullptr);
        power->boost = {boost, boost};
        for (const char letter : {'s', 'e'}) {
            auto data = LetterPowersData::Letter(static_cast<char16_t>(letter));
            if (data->GetPowerLevel(LetterPower::GoldenLetters) == 0) {
                data->IncPowerLevel(LetterPower::GoldenLetters, 1);
            }
        }
    };
    // The power has to be configured before the level starts, because the letters are rolled
    // during the start. With 100 at both ends, the two letters that own the power come out golden
    // without any luck involved.
    golden(100);
    StartActiveLevel();
    ASSERT_TRUE(ActiveTask()->levelState->golden.has_value());
    EXPECT_EQ(*ActiveTask()->levelState->golden, (std::vector<char>{'s', 'e'})) << "each ring letter rolls once, in order";
    EXPECT_EQ(GoldenOrbs(), "es") << "one orb of each golden letter is golden";

    ASSERT_EQ(play_->Make("seat"), WordResult::PuzzleWord);
    LevelManager::Instance()->CacheLevelProgress();
    Drain();
    Restart();
    // With a boost of 0 a new roll would yield no golden letter, so finding s and e again shows
    // that they came from the saved state.
    golden(0);
    StartActiveLevel();
    EXPECT_EQ(*ActiveTask()->levelState->golden, (std::vector<char>{'s', 'e'})) << "a resumed level keeps its letters";
    EXPECT_EQ(GoldenOrbs(), "es");
}

// Opens the conditions one at a time on one running level: first the feature, then the experience,
// then the server's skip setting, and last the level's own progress. Each check differs from the
// one before it by a single change, so a failure points at one condition.
TEST_F(LevelControllerTest, LetterUpgradesShowOnlyBeforeTheLevelIsBegunAndWhenTheRingHasSome) {
    LevelManager& level = StartActiveLevel();
    EXPECT_FALSE(level.ShouldShowLetterPowers()) << "letter powers are locked";
    auto item = std::make_shared<sdk::playfab::ItemInstance>();
    item->ItemId = "default_letterPowers";
    UserData::Instance().Inventory->AddItem(item);
    EXPECT_FALSE(level.ShouldShowLetterPowers()) << "no letter has the experience for an upgrade";
    UserData::Instance().SoftCurrency->GrantCurrency(Resource(ResType::Soft, 100000, "s_xp"));
    EXPECT_TRUE(level.ShouldShowLetterPowers()) << "the ring's s can be upgraded";
    PlayFabManager::Instance().CurrentServerSettings().skipLetterUpgrades = true;
    EXPECT_FALSE(level.ShouldShowLetterPowers());
    // The skip setting is turned off again before the word is made; otherwise the last check would
    // be false for the wrong reason.
    PlayFabManager::Instance().CurrentServerSettings().skipLetterUpgrades = false;
    ASSERT_EQ(play_->Make("seat"), WordResult::PuzzleWord);
    LevelManager::Instance()->CacheLevelProgress();
    EXPECT_FALSE(level.ShouldShowLetterPowers()) << "the level has begun";
}

// Two holders stand for two windows open at once. The level stays paused until the last of them
// unlocks, and the play time in the state must stand still for just as long.
TEST_F(LevelControllerTest, PauseHoldersNestAndPlayTimeStopsWhilePaused) {
    LevelManager& level = StartActiveLevel();
    const auto& state = *ActiveTask()->levelState;
    auto dialog = LevelManager::NewPauseHolder();
    auto shop = LevelManager::NewPauseHolder();

    host_.Advance(1.0f);
    const float played = state.playDuration;
    EXPECT_GT(played, 0.9f);

    // The dialog locks first and also unlocks first, so the holders are released out of stacking
    // order and the pause has to survive it.
    dialog->Lock();
    shop->Lock();
    dialog->Unlock();
    EXPECT_TRUE(LevelManager::IsPaused()) << "the shop still holds the lock";
    EXPECT_TRUE(level.CheckInputBlockActive());
    host_.Advance(1.0f);
    EXPECT_FLOAT_EQ(state.playDuration, played);
    const int shuffles = WordManager::Instance()->m_ShuffleCount;
    level.ShuffleLetters();
    EXPECT_EQ(WordManager::Instance()->m_ShuffleCount, shuffles) << "the shuffle button does nothing while paused";

    shop->Unlock();
    EXPECT_FALSE(LevelManager::IsPaused());
    host_.Advance(1.0f);
    // About one more second is added to the value from before the pause; the second spent paused
    // is not made up for later.
    EXPECT_GT(state.playDuration, played + 0.9f);
    level.ShuffleLetters();
    EXPECT_EQ(WordManager::Instance()->m_ShuffleCount, shuffles + 1);
    EXPECT_EQ(EventsNamed("shuffle_used"), 1);
}

// The duration is reported in whole seconds while the state keeps milliseconds, so 2500 ms reads
// as 2 and is stored as 2500.
TEST_F(LevelControllerTest, PlayTimeIsCountedIntoTheStateAndWithoutAStateStillMovesOn) {
    LevelManager& level = StartActiveLevel();
    AdvanceClock(2500);
    EXPECT_EQ(level.GrabTotalDuration(), 2);
    EXPECT_EQ(ActiveTask()->levelState->elapsedTime, 2500);

    // Without a state the 3000 ms have nowhere to go, but caching still moves the mark from which
    // time is counted. The next 1000 ms therefore give 1 second; had the mark stayed behind, the
    // result would be 4.
    ActiveTask()->levelState = nullptr;
    AdvanceClock(3000);
    level.CacheLevelProgress();
    AdvanceClock(1000);
    EXPECT_EQ(level.GrabTotalDuration(), 1) << "the mark moved at the last count";
}

// Both the passed task and the region's active task are null, so the start has no source for a
// level. It must report an assert event and show a message instead of calling the backend, and the
// UI has to exist beforehand because the message is found among its children.
TEST_F(LevelControllerTest, ALevelWithoutLevelDataIsReportedAndThePlayerToldToLeave) {
    UIController& ui = *UIController::CreateInstance();
    LevelManager& level = OpenScene();
    UserData::Instance().CurrentRegion->ActiveTask = nullptr;
    level.StartGame(nullptr, false, {});

    const auto* assert = LastEvent("assert");
    ASSERT_NE(assert, nullptr);
    EXPECT_NE(std::get<std::string>(assert->parameters.at("message")).find("NO LEVEL DATA FOR THIS LEVEL: "),
              std::string::npos);
    auto* message = ui.gameObject()->GetComponentInChildren<YesNoTab>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->m_Header->text(), "Game Error");
    EXPECT_EQ(message->m_Text->text(), "The game was unable to find a level. Please contact support.");
    // The button is pressed as a player would, and leaving is counted once by the UI controller.
    message->m_Yes->Press();
    EXPECT_EQ(UIController::LevelsQuit(), 1);
    EXPECT_EQ(CallsOf("startLevel"), 0);
}

// The one-word level of a story scene, built from its terms.
TEST_F(LevelControllerTest, AStoryLevelTakesItsWordAndLettersFromItsTerms) {
    struct Case {
        const char* set;
        const char* word;
        const char* letters;
        const char* expectedWord;
    };
    // With both terms present each is used as given. Without a word, the set tsea serves as the
    // word as well; without a set, the word seat supplies the letters.
    for (const Case& c : {Case{"tsea", "seat", "tsea", "seat"}, Case{"tsea", "", "tsea", "tsea"},
                          Case{"", "seat", "seat", "seat"}}) {
        SCOPED_TRACE(std::string(c.set) + "/" + c.word);
        // Both terms are written again for each case under the same keys, an empty text standing
        // for a term that was left out.
        loc::Localization::AddTerms(loc::Localization::CurrentLanguage(),
                                    {{"StoryLevels/intro_set", c.set}, {"StoryLevels/intro_word", c.word}});
        LevelManager& level = OpenScene();
        level.SetStoryLevel("intro", 2.0f);
        EXPECT_EQ(level.CurrentLevel()->letterSet, c.letters);
        EXPECT_EQ(level.CurrentLevel()->missionData->wordList, std::vector<std::string>{c.expectedWord});
    }
}

// A story level needs no task from its caller, so null is passed here and the level set beforehand
// is played. Its end goes through the ending and ended phases like any other, but leaves the
// backend and the level events untouched.
TEST_F(LevelControllerTest, AStoryLevelEndsWithoutAnyCallOrLevelPlayed) {
    loc::Localization::AddTerms(loc::Localization::CurrentLanguage(),
                                {{"StoryLevels/intro_set", "tsea"}, {"StoryLevels/intro_word", "seat"}});
    LevelManager& level = OpenScene();
    level.SetStoryLevel("intro", 1.0f);
    level.StartGame(nullptr, false, {});
    ASSERT_TRUE(level.IsLevelPlaying());
    EXPECT_EQ(level.FlowType(), LevelFlowType::StoryFlow);
    ASSERT_EQ(play_->Make("seat"), WordResult::PuzzleWord);
    EXPECT_TRUE(level.IsLevelEnding());
    // Making the last word only begins the ending; frames have to pass before the level counts as
    // ended.
    host_.Advance(5.0f);
    EXPECT_TRUE(level.HasLevelEnded());
    for (const char* call : {"startLevel", "finishLevel", "friendGame", "storeWordsMade"}) {
        EXPECT_EQ(CallsOf(call), 0) << call;
    }
    EXPECT_EQ(EventsNamed("level_played"), 0);
    EXPECT_EQ(EventsNamed("level_started"), 0);
    // Once the story is over, the current task must again be the region's active one, or later
    // levels would be credited to the wrong task.
    EXPECT_EQ(LevelManager::CurrentTask(), ActiveTask()) << "the dummy story task is gone";
}

TEST_F(LevelControllerTest, TheStoryBoxFramesTheStoryTextAboveThePuzzle) {
    loc::Localization::AddTerms(loc::Localization::CurrentLanguage(),
                                {{"StoryLevels/intro_set", "tsea"},
                                 {"StoryLevels/intro_word", "seat"},
                                 {"StoryLevels/intro", "Grandma left a note on the table: find the {0} to open it"}});
    LevelManager& level = OpenScene();
    level.SetStoryLevel("intro", 1.0f);
    level.StartGame(nullptr, false, {});
    const MissionWidget& box = level.MissionWidget();
    ASSERT_TRUE(box.StoryTextShown);
    // The placeholder in the story text is filled with one dot for each letter of seat, so the
    // word is not given away. The non-breaking spaces and the nobr tags keep the four dots
    // together on one line.
    EXPECT_NE(box.StoryText.find("<nobr>.\u00A0.\u00A0.\u00A0.</nobr>"), std::string::npos);
    EXPECT_TRUE(box.StoryBoxShown);
    const float height = box.StoryTextPreferredHeight();
    EXPECT_GT(height, 1.2f * box.StoryTextFontSize) << "the text takes more than one line";
    EXPECT_FALSE(box.StoryTextCentred);
    // The puzzle area hangs directly below the text, and y falls going down: text at 100 with a
    // height of 60 would put the area at 40. The box takes its position and height from the same
    // two values, so text, box and puzzle stay aligned whatever the number of lines.
    EXPECT_FLOAT_EQ(box.MissionGFXArea.anchoredPosition.second, box.StoryTextY - height);
    EXPECT_FLOAT_EQ(box.StoryBoxY, box.StoryTextY);
    EXPECT_FLOAT_EQ(box.StoryBoxHeight, height);

    const float storyY = box.StoryTextY;
    // The level is restored, set and loaded again on the same widget. If the text position were
    // shifted from where the previous level left it, it would drift with every story played.
    level.Restore();
    level.SetStoryLevel("intro", 1.0f);
    level.Load();
    EXPECT_FLOAT_EQ(box.StoryTextY, storyY) << "a second level starts the text from its resting place";
}

}  // namespace

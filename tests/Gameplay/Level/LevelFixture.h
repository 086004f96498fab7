#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/GameplayScreens.h"
#include "Progression/ProgressionScreens.h"
#include "UI/UIScreens.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "UI/UIController.h"

// The batch of words made as word play keeps it, for the level controller's side of a level: a made word is
// classified by the puzzle and waits in a batch that is merged into the level state when taken, and sent with
// "storeWordsMade" when it holds words. The level controller caches the level's progress when the application
// pauses, loses focus or is asked to quit.
class WordPlayDouble {
public:
    // The combo meter's count of words made within combos, taken with the batch.
    int comboCounterForScore = 0;

    WordPlayDouble() {
        auto& play = LevelWordPlay::Current();
        play.TakeWordsMade = [this](const std::shared_ptr<PlayerTask>&, ResourceList&, ResourceList&) { Merge(); };
        play.SendWordsMade = [this](const std::shared_ptr<PlayerTask>&) {
            if (batch_.wordsMade.empty()) {
                return;
            }
            Merge();
            PlayFabManager::Instance().StoreWordsMadeCall({}, {});
        };
    }
    ~WordPlayDouble() { LevelWordPlay::Current() = LevelWordPlay{}; }
    WordPlayDouble(const WordPlayDouble&) = delete;
    WordPlayDouble& operator=(const WordPlayDouble&) = delete;

    // Makes the word on the level's puzzle; the level ends once the puzzle is done.
    WordResult Make(const std::string& word) {
        LevelManager& level = *LevelManager::Instance();
        auto made = std::make_shared<WordMadeAt>();
        made->word = word;
        const WordResult result = level.CurrentMission()->MissionWordMade(nullptr, *made, false);
        if (result == WordResult::PuzzleWord || result == WordResult::BonusWord) {
            batch_.wordsMade.push_back(made);
        }
        if (level.IsMissionAtEnd()) {
            level.MissionDone(0.2f);
        }
        return result;
    }
private:
    void Merge() {
        batch_.comboCounterForScore = comboCounterForScore;
        const auto task = LevelManager::CurrentTask();
        if (task != nullptr && task->levelState != nullptr) {
            task->levelState->WordsMade(batch_);
        }
        batch_ = WordsMadeBatch{};
    }

    WordsMadeBatch batch_;
};

// A new player signed in to the embedded backend over the built-in content, with the gameplay scene open on
// the active task of the sample journey.
class LevelTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::unique_ptr<WordPlayDouble> play_;
    double realtime_ = 100.0;

    void SetUp() override { SignIn(); }
    void TearDown() override { play_.reset(); }

    void SignIn() {
        RegisterGameplayScreens();
        RegisterUIScreens();
        RegisterProgressionScreens();
        engine::RealtimeClockTesting::Set(realtime_);
        bool loaded = false;
        PlayFabManager& manager = PlayFabManager::CreateInstance();
        manager.OnPlayerDataLoaded().Subscribe([&loaded] { loaded = true; });
        manager.Login();
        for (int step = 0; step < 200 && !loaded; ++step) {
            host_.Advance(0.1f);
        }
        ASSERT_TRUE(loaded);
        manager.OnAllFinishedLoading();
        play_ = std::make_unique<WordPlayDouble>();
    }

    // The app dies; the next run signs in from what the backend kept.
    void Restart() {
        play_.reset();
        host_.Relaunch();
        SignIn();
    }

    LevelManager& OpenScene() {
        engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
        host_.Frames(1);
        LevelManager* level = LevelManager::Instance();
        EXPECT_NE(level, nullptr);
        return *level;
    }

    // Opens the scene and starts the active task's level as start-up does when it goes straight into a level.
    LevelManager& StartActiveLevel() {
        LevelManager& level = OpenScene();
        level.StartGame(ActiveTask(), false, {});
        host_.Frames(1);
        return level;
    }

    // Moves the real-time clock, and so the server clock, on.
    void AdvanceClock(std::int64_t milliseconds = 60'000) {
        realtime_ += static_cast<double>(milliseconds) / 1000.0;
        engine::RealtimeClockTesting::Set(realtime_);
    }

    // The letters of the ring's golden orbs, sorted.
    static std::string GoldenOrbs() {
        std::string letters;
        for (const LetterOrb* orb : WordManager::Instance()->AllLetterOrbs) {
            if (orb->IsGolden) {
                letters.push_back(static_cast<char>(orb->Letter));
            }
        }
        std::sort(letters.begin(), letters.end());
        return letters;
    }

    static std::shared_ptr<PlayerTask> ActiveTask() {
        const auto& region = UserData::Instance().CurrentRegion;
        return region != nullptr ? region->ActiveTask : nullptr;
    }

    // Lets time pass until every queued call is answered.
    void Drain() {
        for (int step = 0; step < 600 && PlayFabRequestQueue::Instance().NumRequests() > 0; ++step) {
            host_.Advance(0.1f);
        }
        host_.Frames(2);
        ASSERT_EQ(PlayFabRequestQueue::Instance().NumRequests(), 0u);
    }

    // The calls of the function that this run built, whether sent yet or not.
    static int CallsOf(const std::string& function) {
        const auto& built = CloudCallRecorder::Calls();
        return static_cast<int>(std::count_if(built.begin(), built.end(),
                                              [&function](const auto& call) { return call.functionName == function; }));
    }
    static const PendingCloudCall* LastCall(const std::string& function) {
        const auto& built = CloudCallRecorder::Calls();
        const auto found = std::find_if(built.rbegin(), built.rend(),
                                        [&function](const auto& call) { return call.functionName == function; });
        return found != built.rend() ? &*found : nullptr;
    }
    static int EventsNamed(const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&name](const auto& event) { return event.name == name; }));
    }
    static const sdk::analytics::LoggedEvent* LastEvent(const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        const auto found = std::find_if(events.rbegin(), events.rend(), [&name](const auto& e) { return e.name == name; });
        return found != events.rend() ? &*found : nullptr;
    }
};

// The ways a level stops mid-way, for tests that kill the app at each and restart from what was saved: the
// player leaves through the quit button (which caches first), or the application pauses, loses focus or
// quits. A paused or unfocused app lives on until the calls its stop queued have gone out; a quitting one is
// gone once the quit is taken.
struct LevelStop {
    const char* name;
    void (*stop)(engine::TestHost& host);
    bool livesOn;
};

inline void PrintTo(const LevelStop& stop, std::ostream* out) { *out << stop.name; }

// The quit is asked again every frame until it is taken, as the game's own quit request does, while the
// backend takes its time to answer the first call.
inline void QuitUntilTaken(engine::TestHost& host) {
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(
        1, sdk::playfab::BackendFault::Of(sdk::playfab::BackendFault::Kind::Slow, 2.0f));
    bool taken = false;
    const auto token = engine::Application::quitting().Subscribe([&taken] { taken = true; });
    for (int frame = 0; frame < 600 && !taken; ++frame) {
        if (!engine::Application::quitRequested()) {
            engine::Application::Quit();
        }
        host.Frames(1);
    }
    engine::Application::quitting().Unsubscribe(token);
    EXPECT_TRUE(taken);
}

inline const LevelStop kLevelStops[] = {
    {"Leave",
     [](engine::TestHost&) {
         LevelManager::Instance()->CacheLevelProgress();
         UIController::OnLevelQuitButton();
     },
     true},
    {"Pause", [](engine::TestHost&) { engine::Application::SetPause(true); }, true},
    {"FocusLoss", [](engine::TestHost&) { engine::Application::SetFocus(false); }, true},
    {"Quit", QuitUntilTaken, false}};

inline std::string LevelStopName(const ::testing::TestParamInfo<LevelStop>& info) { return info.param.name; }

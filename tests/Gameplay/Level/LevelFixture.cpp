/*
 * Signs a player in, opens the gameplay scene on the active task and lets a test make words
 * directly on the mission instead of through the pointer. Made words wait in a batch that the
 * level reaches through the hooks of the global LevelWordPlay, so one double at a time may own
 * those hooks. Progress comes from stepping the test host, with each wait bounded by a step count.
 * Calls and analytics events are then looked up in the recorders, and a table of level stops feeds
 * the parameterised tests.
 */
#include "Gameplay/Level/LevelFixture.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/Scene.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "Progression/ProgressionScreens.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

// Completed here because the header only declares it; the constructor and destructor, which create
// and delete the batch, have to stand below this definition.
struct WordPlayDouble::Batch : WordsMadeBatch {};

WordPlayDouble::WordPlayDouble() : batch_(std::make_unique<Batch>()) {
    // The hooks capture this double, so they must not be called after it is gone.
    auto& play = LevelWordPlay::Current();
    play.TakeWordsMade = [this](const std::shared_ptr<PlayerTask>&, ResourceList&, ResourceList&) { Merge(); };
    play.SendWordsMade = [this](const std::shared_ptr<PlayerTask>&) {
        // With no words waiting nothing is merged or called, so the combo count does not reach the
        // level state this way either.
        if (batch_->wordsMade.empty()) {
            return;
        }
        // Merging empties the batch, so a second send without a new word in between stops at the
        // check above and makes no second call.
        Merge();
        PlayFabManager::Instance().StoreWordsMadeCall({}, {});
    };
}

// Puts default hooks back whoever installed the current ones. A double destroyed after a newer one
// was built would therefore clear the newer one's hooks.
WordPlayDouble::~WordPlayDouble() { LevelWordPlay::Current() = LevelWordPlay{}; }

WordResult WordPlayDouble::Make(const std::string& word) {
    LevelManager& level = *LevelManager::Instance();
    auto made = std::make_shared<WordMadeAt>();
    made->word = word;
    const WordResult result = level.CurrentMission()->MissionWordMade(nullptr, *made, false);
    // Other results are handed back to the caller but leave the batch as it was.
    if (result == WordResult::PuzzleWord || result == WordResult::BonusWord) {
        batch_->wordsMade.push_back(made);
    }
    // Checked after the word has joined the batch, so a batch taken while the level ends holds the
    // last word too.
    if (level.IsMissionAtEnd()) {
        level.MissionDone(0.2f);
    }
    return result;
}

// Copies the combo count in at the last moment, hands the batch to the current task's level state
// and starts an empty one. Without a task or level state the waiting words are dropped, not kept
// for later.
void WordPlayDouble::Merge() {
    batch_->comboCounterForScore = comboCounterForScore;
    const auto task = LevelManager::CurrentTask();
    if (task != nullptr && task->levelState != nullptr) {
        task->levelState->WordsMade(*batch_);
    }
    *batch_ = Batch{};
}

void LevelTest::SignIn() {
    RegisterGameplayScreens();
    RegisterUIScreens();
    RegisterProgressionScreens();
    engine::RealtimeClockTesting::Set(realtime_);
    bool loaded = false;
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    // Subscribed before the login so that the report cannot be missed.
    manager.OnPlayerDataLoaded().Subscribe([&loaded] { loaded = true; });
    manager.Login();
    // Gives up after 200 steps of 0.1, that is 20 seconds of host time; the assertion below then
    // leaves SignIn before the double is built.
    for (int step = 0; step < 200 && !loaded; ++step) {
        host_.Advance(0.1f);
    }
    ASSERT_TRUE(loaded);
    manager.OnAllFinishedLoading();
    play_ = std::make_unique<WordPlayDouble>();
}

void LevelTest::Restart() {
    // The old double must go before SignIn assigns a new one: the assignment builds the new double
    // first and destroys the old one after, which would wipe the hooks just installed.
    play_.reset();
    host_.Relaunch();
    SignIn();
}

LevelManager& LevelTest::OpenScene() {
    engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
    host_.Frames(1);
    LevelManager* level = LevelManager::Instance();
    EXPECT_NE(level, nullptr);
    return *level;
}

LevelManager& LevelTest::StartActiveLevel() {
    LevelManager& level = OpenScene();
    level.StartGame(ActiveTask(), false, {});
    host_.Frames(1);
    return level;
}

void LevelTest::AdvanceClock(std::int64_t milliseconds) {
    // The clock counts in seconds: the default 60'000 moves it from 100.0 to 160.0. The sum stays
    // in the fixture, so a Restart signs in at the moved time and not at 100.0.
    realtime_ += static_cast<double>(milliseconds) / 1000.0;
    engine::RealtimeClockTesting::Set(realtime_);
}

void LevelTest::Drain() {
    for (int step = 0; step < 600 && PlayFabRequestQueue::Instance().NumRequests() > 0; ++step) {
        host_.Advance(0.1f);
    }
    // Two more frames run before the final check, so a call queued in them also fails the drain.
    host_.Frames(2);
    ASSERT_EQ(PlayFabRequestQueue::Instance().NumRequests(), 0u);
}

std::string LevelTest::GoldenOrbs() {
    std::string letters;
    for (const LetterOrb* orb : WordManager::Instance()->AllLetterOrbs) {
        if (orb->IsGolden) {
            letters.push_back(static_cast<char>(orb->Letter));
        }
    }
    // Sorted so that a comparison does not depend on where the orbs sit: golden 't' and 'a' give
    // "at" in either order.
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::shared_ptr<PlayerTask> LevelTest::ActiveTask() {
    const auto& region = UserData::Instance().CurrentRegion;
    return region != nullptr ? region->ActiveTask : nullptr;
}

int LevelTest::CallsOf(const std::string& function) {
    const auto& built = CloudCallRecorder::Calls();
    return static_cast<int>(std::count_if(built.begin(), built.end(),
                                          [&function](const auto& call) { return call.functionName == function; }));
}

const PendingCloudCall* LevelTest::LastCall(const std::string& function) {
    const auto& built = CloudCallRecorder::Calls();
    // Searches from the newest call back, so the later of two calls to one function is found; null
    // when there is none.
    const auto found = std::find_if(built.rbegin(), built.rend(),
                                    [&function](const auto& call) { return call.functionName == function; });
    return found != built.rend() ? &*found : nullptr;
}

int LevelTest::EventsNamed(const std::string& name) {
    const auto& events = sdk::analytics::LoggedEvents();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&name](const auto& event) { return event.name == name; }));
}

const sdk::analytics::LoggedEvent* LevelTest::LastEvent(const std::string& name) {
    const auto& events = sdk::analytics::LoggedEvents();
    const auto found = std::find_if(events.rbegin(), events.rend(), [&name](const auto& e) { return e.name == name; });
    return found != events.rend() ? &*found : nullptr;
}

// GoogleTest finds this by its name and prints the stop's name when it describes a parameter.
void PrintTo(const LevelStop& stop, std::ostream* out) { *out << stop.name; }

void QuitUntilTaken(engine::TestHost& host) {
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(
        1, sdk::playfab::BackendFault::Of(sdk::playfab::BackendFault::Kind::Slow, 2.0f));
    bool taken = false;
    // The handler refers to a local variable, hence the Unsubscribe before this function returns.
    const auto token = engine::Application::quitting().Subscribe([&taken] { taken = true; });
    for (int frame = 0; frame < 600 && !taken; ++frame) {
        // Asks again only when no request stands, so a quit that was turned down is repeated on a
        // later frame.
        if (!engine::Application::quitRequested()) {
            engine::Application::Quit();
        }
        host.Frames(1);
    }
    engine::Application::quitting().Unsubscribe(token);
    EXPECT_TRUE(taken);
}

// The last value tells a test whether to drain the queue before restarting; for "Quit" it goes
// straight to the restart. The size is also fixed in the header's declaration, so a new stop
// changes both.
const LevelStop kLevelStops[4] = {
    {"Leave",
     [](engine::TestHost&) {
         LevelManager::Instance()->CacheLevelProgress();
         UIController::OnLevelQuitButton();
     },
     true},
    {"Pause", [](engine::TestHost&) { engine::Application::SetPause(true); }, true},
    {"FocusLoss", [](engine::TestHost&) { engine::Application::SetFocus(false); }, true},
    {"Quit", QuitUntilTaken, false}};

// The name becomes the end of the test's name, as in "EachStop/.../Pause", so it must be unique
// and hold only letters, digits and underscores.
std::string LevelStopName(const ::testing::TestParamInfo<LevelStop>& info) { return info.param.name; }

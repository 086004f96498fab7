/*
 * Drives the loading screen through simulated frames and judges the boot mainly by the breadcrumbs
 * it leaves, then by the bar, popups and dialogs on screen. Each test prepares stored settings,
 * hooks, network or backend, starts the loader, and runs frames until a named crumb marks the
 * point it wants to examine. From there it steps time by hand to either side of a limit, or raises
 * an event on the request queue or the services hub and checks what the loader shows. The
 * singletons behind these are shared, so a test that needs a second run calls Relaunch and
 * registers the screens again before starting another loader.
 */
#include "GameLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UI/ForcedUpdateScreen.h"
#include "UI/NoInternetPopup.h"
#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/RestartGameTabNodes.h"
#include "Screens.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/UI/Image.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"

namespace {

class GameLoaderTest : public ::testing::Test, protected engine::TestHost {
protected:
    // Screens are registered before any test body runs, so a loader can be started at once. After
    // a Relaunch the tests repeat this call themselves, because the constructor runs once per
    // test.
    GameLoaderTest() { RegisterScreens(); }

    // Kept apart from the constructor so that a test can first set preferences, hooks, received
    // settings or the network state that the boot is to find.
    void StartLoader() { loader = GameObjects::New<GameLoader>("LoadingScene"); }

    // Runs frames (at most `seconds` of them) until the breadcrumb is left.
    bool RunUntil(const std::string& crumb, float seconds = 30.0f) {
        // The limit is simulated time, added up in frame steps, not time on the wall. The crumb is
        // looked for before each frame, so one that is already there costs no frame, and the run
        // stops on the frame that leaves it. Later Advance calls can therefore count from that
        // point.
        for (float run = 0.0f; run < seconds && !HasCrumb(crumb); run += kFrameStep) {
            Frames(1);
        }
        // Looked up again because the loop can also end on the time limit, and its last frame may
        // have left the crumb.
        return HasCrumb(crumb);
    }

    // Picks the launch crumbs out of the whole support record and keeps their order, which the
    // boot test compares as a list.
    static std::vector<std::string> LaunchCrumbs() {
        std::vector<std::string> crumbs;
        for (const auto& crumb : sdk::support::SupportDeskTesting::Record().breadCrumbs) {
            if (crumb.starts_with("app_launch")) {
                crumbs.push_back(crumb);
            }
        }
        return crumbs;
    }

    // Matches the whole crumb, not a prefix: "app_launch_11" is not satisfied by "app_launch_11a",
    // and step 13 is found only with its ":ready_to_play" ending.
    static bool HasCrumb(const std::string& crumb) {
        const auto crumbs = LaunchCrumbs();
        return std::find(crumbs.begin(), crumbs.end(), crumb) != crumbs.end();
    }

    engine::Ref<GameLoader> loader;
};

TEST_F(GameLoaderTest, TheBootLeavesItsBreadCrumbsInOrderAndReportsReadyToPlay) {
    // Reported before the loader starts, so the step from 13 to 14 need not sit out the
    // twenty-second wait for the framework.
    Rivoviro::Core().OnSplashCompleted();
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_13:ready_to_play"));
    EXPECT_GT(ServicesHandler::Instance()->LoadingCounter(), 0) << "the sign-in moves the bar on";
    // The bar glides to its new width, so the exact comparison below holds only once the tween has
    // run out; the extra 0.1 s covers the last frame.
    Advance(GameLoader::BarTweenSeconds + 0.1f);
    EXPECT_EQ(loader->BarWidth(), loader->BarFullWidth() * static_cast<float>(ServicesHandler::Instance()->LoadingCounter()) /
                                      ServicesHandler::MaxLoadingCounter);
    ASSERT_TRUE(RunUntil("app_launch_20:transition"));
    const std::vector<std::string> expected = {
        "app_launch_2",  "app_launch_3",   "app_launch_4",   "app_launch_6",   "app_launch_7",
        "app_launch_9",  "app_launch_10",  "app_launch_11",  "app_launch_11a", "app_launch_11b",
        "app_launch_11c", "app_launch_12", "app_launch_13:ready_to_play", "app_launch_14:news",
        "app_launch_15:deep_links", "app_launch_20:transition"};
    EXPECT_EQ(LaunchCrumbs(), expected) << "no story popup is loaded here, so app_launch_5 is absent";
    Advance(10.0f);  // the boot's events leave one spacing step behind each other
    const auto& events = sdk::analytics::LoggedEvents();
    // Searched by name because other boot events are logged too, and their number and order don't
    // matter here.
    const auto ready = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "ready_to_play"; });
    ASSERT_NE(ready, events.end());
    EXPECT_EQ(ready->parameters.count("pf_environment"), 1u);
    EXPECT_FALSE(GameLoader::IsLoading());
    EXPECT_TRUE(ServicesHandler::Instance()->GameReadyToStart());
}

// The device's settings hold from the loading screen on: its frame rate is what the frame pacer keeps.
TEST_F(GameLoaderTest, TheStoredSettingsApplyWhenLoadingStarts) {
    // The stored numbers are choices, not the values applied: 0 for the frame rate gives 30, and 0
    // for the quality gives level 2. Both must be stored before the loader starts, since one frame
    // later they are expected to be in force.
    engine::PlayerPrefs::SetInt("FrameRate", 0);
    engine::PlayerPrefs::SetInt("graphicsQuality", 0);
    StartLoader();
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST_F(GameLoaderTest, TheFirstSceneWaitsForTheFrameworkOrTwentySeconds) {
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_13:ready_to_play"));
    // 19 s falls short of the twenty-second limit, and the further 1.5 s makes 20.5 s, just past
    // it. No splash completion is reported in this test, so time alone releases the boot.
    Advance(19.0f);
    EXPECT_FALSE(HasCrumb("app_launch_14:news")) << "the framework has not reported ready";
    Advance(1.5f);
    EXPECT_TRUE(HasCrumb("app_launch_14:news"));
}

TEST_F(GameLoaderTest, TheFrameworksReadyHandlerLetsTheFirstSceneComeAtOnce) {
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_13:ready_to_play"));
    Rivoviro::Core().OnSplashCompleted();
    // Two frames are far less than the twenty-second limit, so the crumb can only come from the
    // report above.
    Frames(2);
    EXPECT_TRUE(HasCrumb("app_launch_14:news"));
}

TEST_F(GameLoaderTest, ANewPlayerGetsTheIntroStoryUnlessNoneIsConfigured) {
    for (const bool configured : {true, false}) {
        Relaunch();
        RegisterScreens();
        // Clears what the previous pass stored, so that both passes start with a new player and
        // differ only in the configured story.
        engine::PlayerPrefs::DeleteAll();
        StartLoader();
        ASSERT_TRUE(RunUntil("app_launch_13:ready_to_play"));
        if (!configured) {
            // Cleared between step 13, when the title data can be reached, and the splash report,
            // which lets the boot go on to choose its first scene. Any later and the choice would
            // already be made.
            TitleDataManager::Instance()->ConfigValues()->introStoryId.clear();
        }
        Rivoviro::Core().OnSplashCompleted();
        ASSERT_TRUE(RunUntil("app_launch_15:deep_links"));
        EXPECT_EQ(loader->MovedTo(), configured ? GameLoader::FirstScene::IntroStory : GameLoader::FirstScene::MainMenu);
    }
}

// Changes one condition at a time and puts it back before the next, so each expectation rests on a
// single difference from the untouched first task.
TEST_F(GameLoaderTest, WhoIsANewPlayer) {
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_12"));
    RegionPlayerData* region = UserData::Instance().CurrentRegion.get();
    ASSERT_NE(region, nullptr);
    // A reference into the live region, so the edits below are what IsNewPlayer sees when it is
    // given the same region.
    PlayerTask& task = *region->ActiveTask;
    ASSERT_EQ(task.id, "lm1_1");
    EXPECT_TRUE(GameLoader::IsNewPlayer(region)) << "the untouched first task";
    task.status.levelsPlayed = 1;
    EXPECT_FALSE(GameLoader::IsNewPlayer(region)) << "a level played";
    task.status.levelsPlayed = 0;
    task.levelState = std::make_shared<LevelState>("intro_01");
    EXPECT_TRUE(GameLoader::IsNewPlayer(region)) << "a level state that has no words yet";
    task.levelState->allWords = {"seat"};
    EXPECT_FALSE(GameLoader::IsNewPlayer(region)) << "the first level begun";
    // Without this reset the words of the begun level would already make the player an old one,
    // and the changed id would prove nothing.
    task.levelState.reset();
    task.id = "lm1_2";
    EXPECT_FALSE(GameLoader::IsNewPlayer(region)) << "a later task";
    EXPECT_TRUE(GameLoader::IsNewPlayer(nullptr)) << "no region";
    RegionPlayerData empty;
    EXPECT_TRUE(GameLoader::IsNewPlayer(&empty)) << "no active task";
}

// The notice's background is a square on the longer side of the whole screen, whichever way it is turned.
void ExpectTheBackgroundCoversTheScreen(ForcedUpdateScreen& screen) {
    // The background's size is in the screen's own units; multiplied by this scale it can be
    // compared with the full rectangle two levels up. With a scale of 0.5 and a rectangle of 1080
    // by 2400, the square's side must be 4800.
    const float scale = screen.transform()->localScale().x;
    const auto* full = dynamic_cast<const ui::RectTransform*>(screen.transform()->parent()->parent());
    // A failed ASSERT here leaves this helper but not the test that called it, which goes on with
    // its next line.
    ASSERT_NE(full, nullptr);
    ASSERT_GT(scale, 0.0f);
    const engine::Vector2 side = screen.m_Background->sizeDelta();
    EXPECT_FLOAT_EQ(side.x, side.y);
    EXPECT_FLOAT_EQ(side.x * scale, std::max(full->rect().width, full->rect().height));
}

TEST_F(GameLoaderTest, TheForcedUpdateStopsLoadingBeforeTheStartOfTheGame) {
    StartLoader();
    // Waits, for at most 600 frames, until the sign-in has given the player an id; the flags are
    // set by hand after that.
    for (int frame = 0; frame < 600 && UserData::Instance().PlayFabId.empty(); ++frame) {
        Frames(1);
    }
    auto& signIn = PlayFabManager::Instance().SignIn();
    // Both flags change between two frames, so the loader never finds the sign-in done without
    // also finding the wrong version.
    signIn.playerDataHasWrongVersion = true;
    signIn.authenticateDone = true;
    // Longer than the twenty seconds the first scene may wait, so the missing step 11a shows a
    // boot that is held, not one that is slow.
    Advance(30.0f);
    ASSERT_NE(loader->ForcedUpdate(), nullptr);
    EXPECT_TRUE(loader->ForcedUpdate()->Shown().has_value());
    EXPECT_TRUE(HasCrumb("app_launch_11"));
    EXPECT_FALSE(HasCrumb("app_launch_11a"));
    EXPECT_TRUE(GameLoader::IsLoading());
    ForcedUpdateScreen& screen = *loader->ForcedUpdate();
    ExpectTheBackgroundCoversTheScreen(screen);
    // Turns the screen to landscape with the notice already open; the longer side is now the
    // width, and the frames after it let the background follow.
    engine::Screen::SetResolution(2400, 1080);
    Frames(2);
    ExpectTheBackgroundCoversTheScreen(screen);
    ASSERT_TRUE(screen.m_UpdateButton->Press());
    ASSERT_EQ(engine::OpenURLTesting::Opened().size(), 1u) << "the update button opens the store page";
    ServicesHandler::OpenStore();
    // The store opened through the hub must be the same address the button left as the first
    // entry.
    EXPECT_EQ(engine::OpenURLTesting::Opened()[1], engine::OpenURLTesting::Opened()[0]);
    EXPECT_TRUE(engine::OpenURLTesting::Opened()[0].starts_with("https://"));
}

TEST_F(GameLoaderTest, DeepLinksThatNeverLoadHoldTheBootOnlyForTheConfiguredLimit) {
    // The hook keeps answering no, so only the time limit can end this wait. It is set before the
    // loader starts, as is the limit of 3 s.
    GameLoader::BootHooks().deepLinksLoaded = [] { return false; };
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(R"({"gameCoreSettings":{"bootWaitLimitSeconds":3}})"));
    EXPECT_EQ(GameLoader::WaitLimitSeconds(), 3.0f);
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_9"));
    // Brackets the 3 s limit from step 9: at 2.5 s the boot still waits, at 3.5 s it has gone on
    // and logged why.
    Advance(2.5f);
    EXPECT_FALSE(HasCrumb("app_launch_10"));
    Advance(1.0f);
    EXPECT_TRUE(HasCrumb("app_launch_10"));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Loading goes on without the deep links after 3 s"));
}

TEST(GameLoaderLimitTest, TheWaitLimitHasADefault) {
    engine::TestHost host;
    EXPECT_EQ(GameLoader::WaitLimitSeconds(), GameLoader::kDefaultWaitLimitSeconds);
    // Receive accepts the message even with a negative limit; it is WaitLimitSeconds that turns
    // the value down and answers with the default.
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(R"({"gameCoreSettings":{"bootWaitLimitSeconds":-4}})"));
    EXPECT_EQ(GameLoader::WaitLimitSeconds(), GameLoader::kDefaultWaitLimitSeconds) << "a limit must be positive";
}

TEST_F(GameLoaderTest, TheSupportButtonShowsAfterTwentySecondsOrAtOnceOnAConnectionError) {
    GameLoader::BootHooks().deepLinksLoaded = [] { return false; };
    // A limit of 100 s keeps the boot waiting for the deep links well past the twenty seconds
    // after which the button shows, so loading can't finish first.
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(R"({"gameCoreSettings":{"bootWaitLimitSeconds":100}})"));
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_9"));
    EXPECT_FALSE(loader->SupportButtonShown());
    ServicesHandler::Instance()->SetConnectionError(std::make_shared<LVCallResult>(LVCallResult::NoCall()));
    Frames(1);
    EXPECT_TRUE(loader->SupportButtonShown());
    Relaunch();
    RegisterScreens();
    // The second half is a fresh run, so the hook and the limit are given again before its loader
    // starts. This run gets no connection error, which leaves time as the only reason for the
    // button.
    GameLoader::BootHooks().deepLinksLoaded = [] { return false; };
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(R"({"gameCoreSettings":{"bootWaitLimitSeconds":100}})"));
    StartLoader();
    ASSERT_TRUE(RunUntil("app_launch_9"));
    // 15 s after step 9 is still too early; 6 s more makes 21 s and passes the twenty-second mark.
    Advance(15.0f);
    EXPECT_FALSE(loader->SupportButtonShown());
    Advance(6.0f);
    EXPECT_TRUE(loader->SupportButtonShown());
    EXPECT_EQ(loader->IDButtonLabel(), "ID: " + UserData::RecentPlayFabID());
}

TEST_F(GameLoaderTest, TheNoInternetPopupStaysWhileLoadingWithoutNetwork) {
    sdk::playfab::PlayFabClientTesting::SetNetworkReachable(false);
    StartLoader();
    Frames(3);
    ASSERT_NE(loader->NoInternet(), nullptr);
    ASSERT_NE(UIController::Instance(), nullptr);
    // activeInHierarchy is false as soon as any parent is inactive, so this also proves that the
    // popup doesn't hang below the hidden hub.
    EXPECT_TRUE(loader->NoInternet()->gameObject()->activeInHierarchy()) << "seen while the UI hub waits hidden";
    sdk::playfab::PlayFabClientTesting::SetNetworkReachable(true);
    Frames(1);
    EXPECT_EQ(loader->NoInternet(), nullptr);
}

TEST_F(GameLoaderTest, TheConnectionProblemPopupShowsTheCallsTextsUntilHidden) {
    StartLoader();
    Frames(1);
    // No frame is run between the call and the checks: the popup must exist when the call returns,
    // and be gone as soon as it is hidden.
    loader->SetConnectionProblemPopupActive(LVCallResult::NoCall());
    ASSERT_NE(loader->ConnectionProblem(), nullptr);
    EXPECT_EQ(loader->ConnectionProblem()->Header->text(), LVCallResult::NoCall().GetLocalizedHeader());
    loader->HideConnectionProblemPopup();
    EXPECT_EQ(loader->ConnectionProblem(), nullptr);
}

TEST_F(GameLoaderTest, TheStatusLineCarriesTheDebugTextAndEscapeQuits) {
    StartLoader();
    GameLoader::TraceDebugBarText("slow title data", 42, "CoLoader");
    Frames(1);
    // The bar appends the trace after three spaces as caller, line in brackets, then text, so
    // these arguments end the line with "CoLoader(42): slow title data".
    EXPECT_TRUE(loader->BarText().ends_with("   CoLoader(42): slow title data")) << loader->BarText();
    bool quitAsked = false;
    ServicesHandler::Instance()->LeavingGame().Subscribe([&] { quitAsked = true; });
    engine::Input::PressKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(quitAsked) << "the quit is asked for (and waits while calls are queued)";
}

}  // namespace

namespace {

// What the request queue announces during loading reaches the loading screen and the hub's dialogs.
TEST_F(GameLoaderTest, TheRequestQueuesTroublesReachTheLoadingScreen) {
    StartLoader();
    Frames(2);
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    ServicesHandler& hub = *ServicesHandler::Instance();
    // The source is a stored callable: the first half checks that one is set, since calling an
    // empty one would fail, and the second half calls it.
    ASSERT_TRUE(PlayFabRequestQueue::IsLoadingSource() && PlayFabRequestQueue::IsLoadingSource()()) << "the queue announces its problems while loading";
    queue.ConnectionProblem().Invoke(LVCallResult::NoCall());
    ASSERT_NE(loader->ConnectionProblem(), nullptr);
    EXPECT_NE(hub.ConnectionError(), nullptr);
    queue.ConnectionRestored().Invoke();
    EXPECT_EQ(loader->ConnectionProblem(), nullptr);
    queue.TooManyRequestsDialog().Invoke(true);
    Frames(1);
    EXPECT_TRUE(loader->ShinePaused());
    ASSERT_NE(hub.TooManyRequestsDialog(), nullptr);
    // While loading, the hub puts its dialog under a parent set aside for that time.
    EXPECT_EQ(hub.TooManyRequestsDialog()->transform()->parent(), ServicesHandler::YesNoTabParentDuringLoad().Get());
    queue.TooManyRequestsDialog().Invoke(false);
    Frames(1);
    EXPECT_FALSE(loader->ShinePaused());
    EXPECT_EQ(hub.TooManyRequestsDialog(), nullptr);
    queue.HardError().Invoke(LVCallResult::NoCall());
    Frames(1);
    ASSERT_NE(hub.RestartTab(), nullptr);
    EXPECT_EQ(hub.RestartTab()->Shown(), RestartGameTab::Form::RestartGame);
}

}  // namespace

namespace {

// The backend's player events of the player's cloud calls.
std::vector<std::string> BackendEvents() {
    // Looks the events up by the current player id, so it gives a useful answer only after a run
    // has signed in.
    return sdk::playfab::PlayFabClient::Backend().EventNames(UserData::Instance().PlayFabId);
}

TEST_F(GameLoaderTest, ARunKilledDuringLoadingMakesTheNextRunCopyItsEventsToTheBackend) {
    // Each run sends the balances once it is in the game; the function asks for no event of its own, so the
    // backend holds one from this run only when the run copies its calls.
    std::size_t seen = 0;  // the backend's events of the runs before
    // Plays one whole run and returns the event's name if this run added it to the backend, or an
    // empty string if not. Stopping at step 6 without saving stands for a run killed during
    // loading.
    const auto runSendingTheBalances = [this, &seen](bool reachTheGame) {
        Relaunch();
        RegisterScreens();
        Rivoviro::Core().OnSplashCompleted();
        StartLoader();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda has to
        // return a string.
        EXPECT_TRUE(RunUntil(reachTheGame ? "app_launch_13:ready_to_play" : "app_launch_6"));
        if (reachTheGame) {
            PlayFabManager::Instance().SoftCurrencyChangedCall({});
            Advance(5.0f);
            engine::PlayerPrefs::Save();  // the run is then left as a player leaves it: the quit saves
        }
        const auto events = BackendEvents();
        // Skips the events of earlier runs, which the backend still holds. With 4 seen and 6 now,
        // only the last two are searched. The min keeps the start inside the list should it be
        // shorter than before.
        const bool copied = std::find(events.begin() + static_cast<std::ptrdiff_t>(std::min(seen, events.size())),
                                      events.end(), "softCurrencyChanged") != events.end();
        seen = events.size();
        return copied ? std::string("softCurrencyChanged") : std::string();
    };
    EXPECT_NE(runSendingTheBalances(true), "softCurrencyChanged") << "a first run follows no killed run";
    // The result is ignored: this run matters for what it leaves behind, which the next run finds
    // when it starts.
    runSendingTheBalances(false);
    EXPECT_EQ(runSendingTheBalances(true), "softCurrencyChanged") << "the run after the killed one copies its calls";
    EXPECT_NE(runSendingTheBalances(true), "softCurrencyChanged") << "a run after one that reached the game does not";
}

}  // namespace

namespace {

TEST_F(GameLoaderTest, TheShineSweepsOverTheBarWithoutEnd) {
    StartLoader();
    Frames(2);
    ui::RectTransform& shine = *loader->Shine();
    float previous = shine.anchoredPosition().x;
    int sweepsRestarted = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        const float x = shine.anchoredPosition().x;
        ASSERT_GE(x, GameLoader::ShineStartX);
        ASSERT_LE(x, GameLoader::ShineEndX);
        // A step backwards means the sweep has begun again at its start. That frame is counted
        // rather than measured, since its step spans the jump.
        if (x < previous) {
            ++sweepsRestarted;
        } else {
            const float perFrame = (GameLoader::ShineEndX - GameLoader::ShineStartX) * kFrameStep / GameLoader::ShineSweepSeconds;
            EXPECT_NEAR(x - previous, perFrame, 0.5f) << "a linear sweep, frame " << frame;
        }
        previous = x;
    }
    // 150 frames of a sixtieth of a second are 2.5 s, so the sweep starts over after about one and
    // two seconds.
    EXPECT_EQ(sweepsRestarted, 2) << "2.5 s of one-second sweeps";
}

TEST_F(GameLoaderTest, TheBarMovesToEachLoadingStepOverAFifthOfASecond) {
    // Failing logins hold the loading counter at 0, so the bar moves only when the test advances
    // the state itself.
    sdk::playfab::PlayFabClientTesting::Logins().FailNext(4, sdk::playfab::PlayFabError("ServiceUnavailable", "down", 1123, 503));
    StartLoader();
    Frames(3);
    ServicesHandler& hub = *ServicesHandler::Instance();
    ASSERT_EQ(hub.LoadingCounter(), 0);
    ASSERT_EQ(loader->BarWidth(), 0.0f);
    hub.AdvanceLoadingState(LoadingState::kLoginSuccess, 7);
    const float target = loader->BarFullWidth() / 2;
    std::vector<float> widths;
    // 18 frames are 0.3 s, longer than the tween's 0.2 s, so the last width must be the target.
    // Index 5 is the sixth frame, 0.1 s in and about halfway.
    for (int frame = 0; frame < 18; ++frame) {
        Frames(1);
        widths.push_back(loader->BarWidth());
    }
    EXPECT_LT(widths[5], target) << "not there after 0.1 s";
    EXPECT_GT(widths[5], 0.0f);
    // Sorted widths mean that the bar never moves back on its way.
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_FLOAT_EQ(widths.back(), target);
    EXPECT_EQ(loader->LoadingBar()->sizeDelta().y, 24.0f) << "only the width moves";
}

TEST_F(GameLoaderTest, TheShineFadesWhileALoadingDialogIsOpen) {
    StartLoader();
    Frames(2);
    const ui::Image& shiner = *loader->Shiner();
    ASSERT_EQ(shiner.color().a, 1.0f);
    PlayFabRequestQueue::Instance().TooManyRequestsDialog().Invoke(true);
    ServicesHandler::RestartGameTabPrefab() =
        LVAddressables::LoadAssetGameObject<RestartGameTab>(std::string(kRestartGameTab.address));
    // The dialog is announced open twice but closed once further down, and the shine must run
    // again after that single close: pauses are not counted.
    PlayFabRequestQueue::Instance().TooManyRequestsDialog().Invoke(true);
    Advance(GameLoader::ShineFadeSeconds / 2);
    EXPECT_TRUE(loader->ShinePaused());
    // Halfway through the fade the alpha should be near 0.5; the wide band from 0.2 to 0.8 proves
    // a gradual fade without depending on the exact frame or curve.
    EXPECT_GT(shiner.color().a, 0.2f);
    EXPECT_LT(shiner.color().a, 0.8f);
    Advance(GameLoader::ShineFadeSeconds);
    EXPECT_EQ(shiner.color().a, 0.0f);
    PlayFabRequestQueue::Instance().TooManyRequestsDialog().Invoke(false);
    Advance(GameLoader::ShineFadeSeconds + 0.1f);
    EXPECT_FALSE(loader->ShinePaused());
    EXPECT_EQ(shiner.color().a, 1.0f);
}

}  // namespace

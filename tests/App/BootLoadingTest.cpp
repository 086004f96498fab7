// The loading screen as the game's own boot drives it: the bar and its texts, the popup of a failed call, the
// id and support buttons, the content pack's download and the clock before the backend has answered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "ScreenListing.h"
#include "Boot.h"
#include "UI/NoInternetPopup.h"
#include "GameLoader.h"
#include "InputHolds.h"
#include "Data/Player/UserData.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Backend/BackendFault.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Support/SupportDesk.h"
#include "Platform/UI/Button.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "UI/InputLogger.h"
#include "UI/MainMenu.h"
#include "UI/SafeArea.h"
#include "Progression/TaskListManager.h"
#include "UI/UIController.h"

namespace {

using sdk::playfab::BackendFault;

class BootLoadingTest : public apptest::BootedGameTest {
protected:
    static GameLoader* Loader() { return engine::Object::FindObjectOfType<GameLoader>(); }

    // Whoever makes it: every popup that tells of a failed call and is switched on, the loader's and the UI
    // hub's dialogs alike, seen or waiting for the hub to show (the loader's no-internet popup is not one).
    static int ConnectionPopupsShown(const GameLoader& loader) {
        int shown = 0;
        for (const NoInternetPopup* popup : engine::Object::FindObjectsOfType<NoInternetPopup>(true)) {
            shown += popup != loader.NoInternet() && popup->gameObject()->activeSelf() ? 1 : 0;
        }
        for (const RestartGameTab* dialog : engine::Object::FindObjectsOfType<RestartGameTab>(true)) {
            shown += dialog->gameObject()->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    // Runs frames until the loading is over (at most a minute), calling `each` after every frame.
    template <class Each>
    void RunLoading(Each each) {
        for (int frame = 0; frame < 3600 && (frame < 2 || GameLoader::IsLoading()); ++frame) {
            Frames(1);
            if (Loader() != nullptr) {
                each(*Loader());
            }
        }
    }
};

TEST_F(BootLoadingTest, TheSignInMovesTheBarAndARetriedCallShowsItsCountAndOnePopup) {
    loc::Localization::AddTerms(loc::Localization::CurrentLanguage(),
                                {{"UI/loading_CheckingStatus", "Checking"}, {"UI/loading_ReceivingProgress", "Progress"}});
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(2, BackendFault::WithResult("InternalError"));
    std::vector<std::string> texts;
    int mostPopups = 0;
    bool popupSeen = false;
    RunLoading([&](GameLoader& loader) {
        if (texts.empty() || texts.back() != loader.BarText()) {
            texts.push_back(loader.BarText());
        }
        mostPopups = std::max(mostPopups, ConnectionPopupsShown(loader));
        if (const NoInternetPopup* popup = loader.ConnectionProblem()) {
            popupSeen = popupSeen || popup->gameObject()->activeInHierarchy();
        }
    });
    const auto shown = [&texts](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shown("Checking <size=10>(1/5)</size>")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(shown("Checking <size=10>(2/5)</size>"));
    EXPECT_TRUE(shown("Progress")) << "the player's data step";
    EXPECT_EQ(mostPopups, 1) << "the loader's popup, and no second one from the UI hub";
    EXPECT_TRUE(popupSeen) << "not under the UI hub while the hub waits hidden";
    EXPECT_EQ(ServicesHandler::Instance()->LoadingCounter(), ServicesHandler::MaxLoadingCounter - 4);
    EXPECT_GT(Loader()->BarWidth(), 0.0f);
}

TEST_F(BootLoadingTest, TheIdButtonCopiesTheIdAndTheSupportButtonOpensTheConversation) {
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(1, BackendFault::WithResult("InternalError"));
    bool supportShown = false;
    RunLoading([&](GameLoader& loader) { supportShown = supportShown || loader.SupportButtonShown(); });
    GameLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(supportShown) << "a retried call shows it at once";
    const std::string id = sdk::playfab::PlayFabClient::PlayFabId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(loader->IDButtonLabel(), "ID: " + id);
    ASSERT_TRUE(loader->IDButton()->Press());
    EXPECT_EQ(engine::Clipboard::Text(), "ID: " + id);
    ASSERT_TRUE(loader->SupportButton()->Press());
    const auto& opened = sdk::support::SupportDeskTesting::Record().opened;
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "conversation"), 1);
}

TEST_F(BootLoadingTest, AContentPackStillDownloadingShowsItsShareAndHoldsTheSupportButtonLonger) {
    assets::Addressables::RegisterContentPack("packs/pack1", {"packs/pack1/levels"}, 60'000);
    assets::Addressables::SetDownloadSpeed(1'000);
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(R"({"gameCoreSettings":{"bootWaitLimitSeconds":100}})"));
    std::vector<std::string> texts;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        Frames(1);
        if (Loader() != nullptr && (texts.empty() || texts.back() != Loader()->BarText())) {
            texts.push_back(Loader()->BarText());
        }
    }
    ASSERT_NE(Loader(), nullptr);
    EXPECT_TRUE(GameLoader::IsLoading()) << "the boot waits for the pack";
    EXPECT_EQ(Loader()->LoadingTerm(), "loading_screen_download");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "33%"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_FALSE(Loader()->SupportButtonShown()) << "50 s while downloading, not 20";
}

TEST_F(BootLoadingTest, TheStartPutsTheStoredVibrationSwitchToTheFrameworksHaptics) {
    Rivoviro::Haptics().SetEnabled(true);
    engine::PlayerPrefs::SetInt("vibrations", 0);
    Frames(2);
    EXPECT_FALSE(Rivoviro::Haptics().IsEnabled());
}

TEST_F(BootLoadingTest, BeforeTheBackendAnswersTheServerClockIsTheDeviceClock) {
    sdk::playfab::PlayFabClientTesting::Functions().FailNext(1, BackendFault::Of(BackendFault::Kind::Slow, 2.0f));
    for (int frame = 0; frame < 30 && PlayFabManager::GetInstance() == nullptr; ++frame) {
        Frames(1);
    }
    ASSERT_NE(PlayFabManager::GetInstance(), nullptr);
    ASSERT_FALSE(PlayFabManager::Instance().SignIn().authenticateDone);
    using namespace std::chrono;
    const auto device = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(PlayFabManager::ServerTime()), static_cast<double>(device), 60'000.0);
}

}  // namespace

namespace {

// The content the backend serves names a version of the journey that it does not hold: rather than starting a
// player with nothing to play, the start stops on the restart dialog, whose restart ends the run with the game's
// content error, and the log says why.
TEST_F(BootLoadingTest, AStartWhoseContentHoldsNoJourneyEndsWithTheContentErrorAndItsReason) {
    const std::filesystem::path content = DataPath() / "content-without-journey";
    std::filesystem::create_directories(content / "TitleData");
    std::ofstream(content / "TitleData" / "versions")
        << R"({"keys":{"regionsConfig":{"key":"regionsConfig","tagVersion":"gone"}},"version":"9.0.0.0"})";
    std::ofstream(content / "TitleData" / "catalogVersion") << R"("catalog-12")";
    sdk::playfab::PlayFabClientTesting::UseContent(content);
    RestartGameTab* dialog = nullptr;
    for (int frame = 0; frame < 600 && dialog == nullptr; ++frame) {
        Frames(1);
        dialog = ServicesHandler::Instance() != nullptr ? ServicesHandler::Instance()->RestartTab() : nullptr;
    }
    ASSERT_NE(dialog, nullptr) << "the player is told";
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(dialog->Header->text(), loc::Localization::GetTranslation("error_technical_difficulties"));
    EXPECT_FALSE(engine::Application::quitRequested()) << "the run waits for the player";
    EXPECT_TRUE(dialog->m_IDButton->activeSelf()) << "the player's id, to quote to support";
    EXPECT_EQ(dialog->m_IDButtonLabel->text(), "ID: " + UserData::RecentPlayFabID());
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Restart")) << ScreenListing::OfCurrentScreens().Lines();
    Frames(2);
    ASSERT_TRUE(dialog->m_RestartButton->Press());
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), Boot::kExitContentUnreadable);
    EXPECT_TRUE(Logged(engine::LogType::Error, "holds no region to play"));
}

}  // namespace

namespace {

// A returning player's start that changes no setting writes the preferences once: the mark of a start under
// way, which a start that never reaches the game leaves for the next run to find.
TEST_F(BootLoadingTest, AReturningPlayersStartWritesThePreferencesOnce) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    ASSERT_TRUE(QuitAndBootAgain());
    const auto inode = [] {
        struct stat file {};
        return ::stat(engine::PlayerPrefs::FilePath().c_str(), &file) == 0 ? file.st_ino : ino_t{0};
    };
    ino_t last = inode();
    int writes = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        Frames(1);
        if (const ino_t now = inode(); now != last) {
            last = now;
            ++writes;
        }
    }
    const UIController* hub = UIController::Instance();
    ASSERT_TRUE(hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown()) << "the game reached its main menu";
    EXPECT_EQ(writes, 1);
}

// A call that cannot go on once the game is up (the request queue's hard error) still shows the restart
// dialog over the game: the loading screen that held it during the start is gone, so the UI hub holds it. It is
// the one dialog of the error, listed once, and holds the player in its input area until its restart.
TEST_F(BootLoadingTest, AHardErrorInTheGameShowsTheRestartDialogOverTheHub) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    PlayFabRequestQueue::Instance().HardError()(LVCallResult::NoCall());
    RestartGameTab* dialog = nullptr;
    for (int frame = 0; frame < 120 && dialog == nullptr; ++frame) {
        Frames(1);
        dialog = ServicesHandler::Instance()->RestartTab();
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(dialog->transform()->parent(), UIController::Instance()->transform());
    EXPECT_TRUE(ScreenListing::OfCurrentScreens().Shows("Restart")) << ScreenListing::OfCurrentScreens().Lines();
    int dialogs = 0;
    for (const RestartGameTab* shown : engine::Object::FindObjectsOfType<RestartGameTab>(true)) {
        dialogs += shown->gameObject()->activeInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1) << "one error, one dialog";
    const std::vector<InputHold> holds = InputHolds::Current();
    const auto isDialog = [](const InputHold& hold) { return hold.kind == InputHold::Kind::Dialog; };
    ASSERT_EQ(std::count_if(holds.begin(), holds.end(), isDialog), 1);
    const InputHold& listed = *std::find_if(holds.begin(), holds.end(), isDialog);
    EXPECT_TRUE(listed.what.starts_with("restart dialog")) << listed.what;
    EXPECT_TRUE(listed.drawnByTheGame) << "its own texts and buttons, no second cover";
    ASSERT_FALSE(InputLogger::OpenAreas().empty());
    EXPECT_EQ(InputLogger::OpenAreas().back(), "restart_game");
    Frames(2);
    ASSERT_TRUE(dialog->m_RestartButton->Press());
    EXPECT_TRUE(engine::Application::quitRequested());
    const auto& areas = InputLogger::OpenAreas();
    EXPECT_EQ(std::find(areas.begin(), areas.end(), "restart_game"), areas.end());
}

}  // namespace

/*
 * Follows the hub from its first start step to the quit, with its loading texts, support desk,
 * dialogs and the mark that one run leaves for the next. The fixture's constructor already runs
 * StartHub, so a test begins with PreGDPRInitialize behind it. Relaunch ends that run, and
 * StartHub must come before the next use of hub. What links two runs is the preferences: a start
 * sets the mark, the start of the game clears it, and the next start reads what was saved.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/RestartGameTabNodes.h"
#include "GameSetup/ServiceScreens.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/AppVersion.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "Services/Ads/AdManager.h"
#include "Services/Review/LTReviewManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVAddressables.h"

namespace {

class ServicesHandlerStartTest : public ::testing::Test, protected engine::TestHost {
protected:
    ServicesHandlerStartTest() { StartHub(); }

    void StartHub() {
        // Taken anew on each call, since after a Relaunch the pointer still belongs to the run
        // before.
        hub = ServicesHandler::CreateInstance();
        hub->PreGDPRInitialize([this] { continued = true; });
        Frames(2);
    }

    // What the loading screen hands the hub to make its loading dialogs from.
    static void HandOverRestartTemplate() {
        RegisterServiceScreens();
        // Fills a static slot of the hub. The dialog tests first check what happens while it is
        // empty, so the fixture does not call this for them.
        ServicesHandler::RestartGameTabPrefab() =
            LVAddressables::LoadAssetGameObject<RestartGameTab>(std::string(kRestartGameTab.address));
    }

    // The hub of a run that goes through the start steps and, when asked, reaches the start of the game and
    // is then left as a player leaves it (the preferences saved at quit, or with any later change).
    bool NextRunCopiesEvents(bool reachStartOfGame) {
        // The argument describes the run that is ending and the result the run that follows. With
        // false, the mark set by StartHub is still stored and the next start finds it, giving
        // true. With true, the mark is cleared and saved, giving false.
        if (reachStartOfGame) {
            hub->StartOfTheGame();
            // StartOfTheGame clears the mark in memory only. Without this save the relaunch would
            // read the old mark and the next run would copy its events.
            engine::PlayerPrefs::Save();
        }
        Relaunch();
        StartHub();
        return hub->ShouldSendPlaystreamEvents();
    }

    static bool Sent(const std::string& name) {
        // Searches everything logged so far by name alone, so an event sent by an earlier step
        // also counts.
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == name) {
                return true;
            }
        }
        return false;
    }

    // Not owned by the fixture. It is stale between a Relaunch and the next StartHub.
    ServicesHandler* hub = nullptr;
    // StartHub does not reset it, so it tells only that some start has called back. A test that
    // repeats the step needs a flag of its own.
    bool continued = false;
};

TEST_F(ServicesHandlerStartTest, ARunKilledDuringLoadingMakesTheNextRunCopyItsEvents) {
    EXPECT_TRUE(continued);
    EXPECT_FALSE(hub->ShouldSendPlaystreamEvents()) << "a first run follows no failed run";
    EXPECT_TRUE(NextRunCopiesEvents(false));
    EXPECT_TRUE(NextRunCopiesEvents(false)) << "each run that stops in loading passes it on";
    // The run that ends here was itself copying events, but it reached the start of the game, so
    // it passes nothing on.
    EXPECT_FALSE(NextRunCopiesEvents(true));
    EXPECT_FALSE(NextRunCopiesEvents(true));
    // The first call fetches the stored function and the second asks it, so the answer is that of
    // the current run: false here, true after the interrupted run below.
    EXPECT_FALSE(PlayFabRequestQueue::ShouldSendPlaystreamEventsSource()());
    EXPECT_TRUE(NextRunCopiesEvents(false));
    EXPECT_TRUE(PlayFabRequestQueue::ShouldSendPlaystreamEventsSource()()) << "the backend calls carry the copy";
}

// A start that changes nothing else writes the preferences once: the mark of a start under way. The start of
// the game clears it in memory, for the next save; a run killed before that save only copies once more.
TEST_F(ServicesHandlerStartTest, AStartWritesThePreferencesOnce) {
    // A complete run first, so that the file exists with the mark cleared and the start measured
    // below has only the mark to change.
    hub->StartOfTheGame();
    engine::PlayerPrefs::Save();
    Relaunch();
    // Every save replaces the file by a new one: its inode tells one save from the next.
    const auto written = [] {
        struct stat file {};
        // A missing file reads as 0. Two missing files would thus compare equal, which is why the
        // first comparison below expects a difference.
        return ::stat(engine::PlayerPrefs::FilePath().c_str(), &file) == 0 ? file.st_ino : ino_t{0};
    };
    const auto before = written();
    StartHub();
    const auto marked = written();
    EXPECT_NE(marked, before) << "the mark of the start is written";
    hub->StartOfTheGame();
    EXPECT_EQ(written(), marked) << "and the start of the game writes nothing";
    // Memory already says 0 while the file, with its inode unchanged, still holds the mark. The
    // relaunch below drops the memory and brings the mark back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServicesHandler::ShouldSendPlaystreamEventsKey), 0);
    Relaunch();
    StartHub();
    EXPECT_TRUE(hub->ShouldSendPlaystreamEvents()) << "killed before any save: counted as interrupted";
    EXPECT_EQ(written(), marked) << "a mark already set is not written again";
}

TEST_F(ServicesHandlerStartTest, TheCopyIsDecidedOncePerRun) {
    // The fixture's start has set the mark. Putting it to 0 by hand makes a second decision
    // visible: it would write the mark again and the check below would not find 0.
    engine::PlayerPrefs::SetInt(ServicesHandler::ShouldSendPlaystreamEventsKey, 0);
    bool continuedAgain = false;
    hub->PreGDPRInitialize([&] { continuedAgain = true; });
    EXPECT_FALSE(hub->ShouldSendPlaystreamEvents());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServicesHandler::ShouldSendPlaystreamEventsKey), 0);
    EXPECT_TRUE(continuedAgain) << "the boot goes on";
    Advance(1.0f);  // events queued behind others leave a spacing step apart
    EXPECT_TRUE(Sent("assert")) << "the second call is reported as a failed check";
}

TEST_F(ServicesHandlerStartTest, TheHubCarriesTheAdsServiceAndTheReviewPromptMadeOnce) {
    ::AdManager* ads = ServicesHandler::AdManager();
    LTReviewManager* review = ServicesHandler::ReviewManager();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(review, nullptr);
    // The start has already made the components, so this is a repeated call. One made anew would
    // have another address than the pointers taken above.
    hub->EnsureComponents();
    EXPECT_EQ(ServicesHandler::AdManager(), ads) << "what exists is kept";
    EXPECT_EQ(ServicesHandler::ReviewManager(), review);
    Relaunch();
    auto own = std::make_shared<::AdManager>();
    // The order is the point: the service is set before the new run's hub exists. The test keeps
    // its own shared pointer, so the address stays valid for the comparison.
    ServicesHandler::SetAdManager(own);
    ServicesHandler::CreateInstance();
    EXPECT_EQ(ServicesHandler::AdManager(), own.get()) << "an ads service set up before the hub stays";
}

TEST_F(ServicesHandlerStartTest, TheFirstStepListensToTheAttributionAndStartsTheNotifications) {
    sdk::attribution::AttributionTesting::SetConversionData(R"({"media_source":"invite","af_status":"Non-organic"})");
    // The subscription was made by the fixture's start, before the attribution starts and delivers
    // the conversion data.
    sdk::attribution::Start();
    EXPECT_EQ(hub->CampaignData.at("media_source"), "invite") << "the install's attribution reaches the hub";
    hub->SubscribeToAttribution();
    sdk::attribution::AttributionTesting::OpenApp(R"({"c":"spring"})");
    EXPECT_EQ(hub->CampaignData.at("c"), "spring");
    const auto texts = LogTexts(engine::LogType::Log);
    // Hearing a report twice would leave the same campaign data, so only the number of log lines
    // can show a double subscription.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.find("onAppOpenAttribution") != std::string::npos; }),
              1)
        << "a second subscription does not hear each report twice";
    const auto* notifications = hub->gameObject()->GetComponent<GameNotificationsManager>();
    ASSERT_NE(notifications, nullptr);
    EXPECT_TRUE(notifications->Initialized()) << "the reminders can be scheduled at the first pause";
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().opened.size(), 0u);
}

TEST_F(ServicesHandlerStartTest, TheStartStepsSendTheirEventsAndMarkTheHub) {
    sdk::signin::PlatformSignIn::InitializePlayGames({});  // as a device's Play Games before the game starts it
    // Runs after Play Games was given an empty configuration, so the values compared below must
    // come from this step replacing it.
    hub->InitializeSDKs();
    EXPECT_EQ(sdk::signin::PlatformSignIn::PlayGamesConfigurationInUse(),
              (sdk::signin::PlayGamesConfiguration{
                  .scopes = {"profile"}, .requestServerAuthCode = true, .forceRefresh = false, .enableDebugLog = true}))
        << "each Play Games sign-in brings the server auth code the backend takes";
    bool flowed = false;
    hub->Initialize([&] { flowed = true; });
    // Checked without a frame in between: the callback has run by the time Initialize returns.
    EXPECT_TRUE(flowed);
    EXPECT_TRUE(hub->IsInitialized());
    Advance(1.0f);  // events queued behind others leave a spacing step apart
    EXPECT_TRUE(Sent("app_launched"));
    EXPECT_TRUE(Sent("app_launch"));
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().installOptions.at("enableInAppNotification"), "yes");
    // The test never asks for the count itself, so this one request comes from the start steps.
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().unreadCountRequests, 1);
}

TEST_F(ServicesHandlerStartTest, TheLoadingCounterStopsAtItsMaximum) {
    hub->AdvanceLoadingState(LoadingState::kCatalog, 13);
    hub->AdvanceLoadingState(LoadingState::kTitleData, 2);
    // Compared with the constant, so the steps above must be large enough together to reach it. If
    // the maximum grows, they have to grow too.
    EXPECT_EQ(hub->LoadingCounter(), ServicesHandler::MaxLoadingCounter);
}

TEST_F(ServicesHandlerStartTest, EachLoadingStepShowsItsTextAndARetryItsCount) {
    struct Case {
        LoadingState state;
        const char* term;
    };
    const Case cases[] = {
        {LoadingState::kLoginSuccess, "UI/loading_loginSuccess"},
        {LoadingState::kAthenticate, "UI/loading_CheckingStatus"},
        {LoadingState::kCatalog, "UI/loading_ReceivingCatalogItems"},
        {LoadingState::kShop, "UI/loading_ReceivingStoreItems"},
        {LoadingState::kTitleData, "UI/loading_ReceivingConfiguration"},
        {LoadingState::kPlayerData, "UI/loading_ReceivingProgress"},
    };
    loc::Localization::Terms terms;
    for (const Case& c : cases) {
        // The text contains its own term, so a wrong lookup shows in the message which term was
        // used.
        terms[c.term] = std::string("text of ") + c.term;
    }
    loc::Localization::AddTerms(loc::Localization::CurrentLanguage(), terms);
    for (const Case& c : cases) {
        hub->AdvanceLoadingState(c.state, 1);
        EXPECT_EQ(hub->BarText(), std::string("text of ") + c.term);
        // The count is added behind the step's text: attempt 2 of 5 gives "(2/5)" in small type.
        // The next pass expects the bare text again, so advancing has to drop it.
        hub->RetryLoadingState(2, 5);
        EXPECT_EQ(hub->BarText(), std::string("text of ") + c.term + " <size=10>(2/5)</size>");
    }
    // Still carries the "(2/5)" of the last retry. The kStart step has no text, so the whole
    // string stays on the bar although the retry counter goes back to 0.
    const std::string before = hub->BarText();
    hub->AdvanceLoadingState(LoadingState::kStart, 1);
    EXPECT_EQ(hub->BarText(), before) << "a step without a text keeps the last";
    EXPECT_EQ(hub->RetryLoadingCounter(), 0);
}

TEST_F(ServicesHandlerStartTest, AdvancingClearsTheConnectionError) {
    // An error and a retry count of 1 are set first, so that the step has both to clear.
    hub->SetConnectionError(std::make_shared<LVCallResult>(LVCallResult::NoCall()));
    hub->RetryLoadingState(1, 3);
    hub->AdvanceLoadingState(LoadingState::kAthenticate, 1);
    EXPECT_EQ(hub->ConnectionError(), nullptr);
    EXPECT_EQ(hub->RetryLoadingCounter(), 0);
}

TEST_F(ServicesHandlerStartTest, TheUnreadCountIsAskedAtMostOncePerInterval) {
    // The first call is sent and the second falls within the 60 seconds, so the count is 1. An
    // interval of 0 holds nothing back, which makes 3. After 61 seconds the interval of 60 has
    // passed, which makes 4.
    hub->RequestUnreadHelpShiftMessagesCount(60);
    hub->RequestUnreadHelpShiftMessagesCount(60);
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().unreadCountRequests, 1);
    hub->RequestUnreadHelpShiftMessagesCount(0);
    hub->RequestUnreadHelpShiftMessagesCount(0);
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().unreadCountRequests, 3);
    Advance(61.0f);
    hub->RequestUnreadHelpShiftMessagesCount(60);
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().unreadCountRequests, 4);
}

TEST_F(ServicesHandlerStartTest, OnlyANumberChangesTheUnreadCount) {
    hub->InitializeSDKs();
    // Starts at -1, so that no announcement can be told from an announced 0.
    int announced = -1;
    hub->UnreadCountChanged().Subscribe([&](std::int32_t count) { announced = count; });
    // The valid number comes first, so a wrong reading of a later text would replace it: the empty
    // one must not become 0, nor "7x" become 7. The interval of 0 lets each text be asked for
    // without moving the clock.
    for (const char* text : {"3", "", "7x", "many"}) {
        sdk::support::SupportDeskTesting::SetUnreadCount(text);
        hub->RequestUnreadHelpShiftMessagesCount(0);
    }
    EXPECT_EQ(hub->HelpShiftNotificationCount(), 3);
    EXPECT_EQ(announced, 3);
}

TEST_F(ServicesHandlerStartTest, TheSupportDeskOpensWithTheDeviceAndTheLastBreadCrumb) {
    ServicesHandler::LeaveBreadCrumb("app_launch_6");
    hub->ShowSupportConversation();
    const auto& record = sdk::support::SupportDeskTesting::Record();
    ASSERT_EQ(record.opened.back(), "conversation");
    EXPECT_EQ(record.lastHelpData.enableContactUs, "ALWAYS");
    EXPECT_EQ(record.lastHelpData.customMetadata.at("lastBreadCrumbSend"), "app_launch_6");
    // Nothing here gives the hub a device id. The key is still sent, with the word "none" as its
    // value.
    EXPECT_EQ(record.lastHelpData.customMetadata.at("device_id"), "none");
    EXPECT_EQ(record.lastHelpData.customMetadata.at("appVersion"), AppVersion::CurrentText());
    EXPECT_EQ(record.breadCrumbs.back(), "app_launch_6");
}

TEST_F(ServicesHandlerStartTest, ASingleArticleIsReportedByNumberAndName) {
    hub->ShowSingleFAQ(HelpShiftArticleID::Collections_StarSigns);
    // The article is opened by the enumerator's number and reported with its name in lower case,
    // so renumbering or renaming the enumerator changes what is sent.
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().opened.back(), "faq:65");
    Advance(1.0f);  // events queued behind others leave a spacing step apart
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(sdk::analytics::LoggedEvents().empty());
    const auto& event = sdk::analytics::LoggedEvents().back();
    EXPECT_EQ(event.name, "infobutton");
    EXPECT_EQ(event.parameters.at("section_id"), sdk::analytics::ParameterValue(std::string("65")));
    EXPECT_EQ(event.parameters.at("section_name"), sdk::analytics::ParameterValue(std::string("collections_starsigns")));
}

TEST_F(ServicesHandlerStartTest, ARefusedSupportLoginIsSwallowed) {
    sdk::support::SupportDeskTesting::FailNextLogin();
    EXPECT_NO_THROW(hub->SetCustomUserId("A1B2", "Ada"));
    // Only the next login was set to fail, so the same call now goes through. The refused one
    // leaves no record, hence a single login below.
    hub->SetCustomUserId("A1B2", "Ada");
    ASSERT_EQ(sdk::support::SupportDeskTesting::Record().logins.size(), 1u);
    EXPECT_EQ(sdk::support::SupportDeskTesting::Record().logins[0].at("userId"), "A1B2");
}

TEST_F(ServicesHandlerStartTest, TheRestartDialogWaitsForTheTemplateAndShowsOnce) {
    // Started before any template exists. The routine has to keep waiting over the frames instead
    // of giving up, and ends its attempt once the dialog is shown.
    CoroutineManager::StartRoutine(
        ResetManager::CoShowRestartGameDialog(std::make_shared<LVCallResult>(LVCallResult::NoCall())));
    Frames(3);
    EXPECT_TRUE(ResetManager::TryingShowRestartGameDialog());
    EXPECT_EQ(hub->RestartTab(), nullptr);
    HandOverRestartTemplate();
    Frames(2);
    ASSERT_NE(hub->RestartTab(), nullptr);
    EXPECT_EQ(hub->RestartTab()->Shown(), RestartGameTab::Form::RestartGame);
    EXPECT_FALSE(ResetManager::TryingShowRestartGameDialog());
    EXPECT_TRUE(hub->HasLoadingDialogsOpen());
    RestartGameTab* first = hub->RestartTab();
    // A second request while the dialog is open must keep it, which the unchanged pointer shows.
    hub->TurnOnRestartTab(LVCallResult::NoCall());
    EXPECT_EQ(hub->RestartTab(), first);
    first->UI__RestartGame();
    EXPECT_TRUE(engine::Application::quitRequested()) << "the restart button quits";
}

TEST_F(ServicesHandlerStartTest, TheTooManyRequestsDialogComesAndGoes) {
    // Unlike the restart dialog, this one does not wait for a template: the request makes nothing
    // and has to be repeated once there is one.
    hub->TurnOnTooManyRequestsDialog();
    EXPECT_EQ(hub->TooManyRequestsDialog(), nullptr) << "no template yet";
    HandOverRestartTemplate();
    hub->TurnOnTooManyRequestsDialog();
    ASSERT_NE(hub->TooManyRequestsDialog(), nullptr);
    EXPECT_EQ(hub->TooManyRequestsDialog()->Shown(), RestartGameTab::Form::TooManyRequests);
    EXPECT_TRUE(hub->HasLoadingDialogsOpen());
    hub->TurnOffTooManyRequestsDialog();
    EXPECT_FALSE(hub->HasLoadingDialogsOpen());
}

TEST_F(ServicesHandlerStartTest, PauseAndQuitAnnounceTheLeaveAndResumeTheReturn) {
    int left = 0;
    int resumed = 0;
    hub->LeavingGame().Subscribe([&] { ++left; });
    hub->ResumedGame().Subscribe([&] { ++resumed; });
    engine::Application::SetPause(true);
    engine::Application::SetPause(false);
    // The question itself announces the leave. The pause gives 1 and this call makes 2, while the
    // resume adds only to the other counter.
    EXPECT_TRUE(ServicesHandler::WantsToQuit());
    EXPECT_EQ(left, 2);
    EXPECT_EQ(resumed, 1);
}

}  // namespace

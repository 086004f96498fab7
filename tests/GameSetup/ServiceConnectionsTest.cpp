/*
 * Checks that the signals sent by the backend client and the ads arrive at the services hub. Each
 * test raises a signal at its source and then reads the effect elsewhere: in the hub's counters
 * and flags, in the analytics log or in the support desk's record. The tests never connect the two
 * sides themselves; the wiring must already stand once the fixture has created the hub.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSetup/LoadingState.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/PlayFabEvents.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/AdPlacementEvents.h"
#include "Services/Ads/DistanceAdPanel.h"

// What the backend client and the ads announce reaches the services hub through the services' wiring, as
// their direct calls did.
namespace {

using sdk::analytics::LoggedEvent;
using sdk::analytics::Service;

class ServiceConnectionsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        hub_ = ServicesHandler::CreateInstance();
    }

    // Searches from the newest event back, so an earlier event of the same name can't hide the
    // latest. The result is null if none matches, and otherwise points into the log, so it should
    // be read before more is logged.
    static const LoggedEvent* LastEvent(Service service, const std::string& name) {
        const auto& events = sdk::analytics::LoggedEvents();
        const auto found = std::find_if(events.rbegin(), events.rend(), [&](const LoggedEvent& event) {
            return event.service == service && event.name == name;
        });
        return found == events.rend() ? nullptr : &*found;
    }

    ServicesHandler* hub_ = nullptr;
};

TEST_F(ServiceConnectionsTest, TheHubsLoadingBarFollowsTheSignInsStepsAndRetries) {
    Manager().AdvanceLoadingState(LoadingState::kCatalog, 3);
    EXPECT_EQ(hub_->LoadingCounter(), 3);
    // The second try out of five.
    Manager().RetryLoadingState(2, 5);
    EXPECT_EQ(hub_->RetryLoadingCounter(), 2);
    EXPECT_EQ(hub_->RetryLoadingMax(), 5);
    Manager().AdvanceLoadingState(LoadingState::kTitleData, 2);
    // The steps add up over the states: 3 from the catalog and 2 from the title data.
    EXPECT_EQ(hub_->LoadingCounter(), 5);
    EXPECT_EQ(hub_->RetryLoadingCounter(), 0) << "a step forward ends the retry count";
}

TEST_F(ServiceConnectionsTest, WhetherTheBackendDataIsInIsTheHubsAnswer) {
    PlayFabEvents::DoneLoadingChanged()(true);
    EXPECT_TRUE(ServicesHandler::PlayFabIsDoneLoading());
    // Both directions are checked, so an answer that is stuck at true would fail.
    PlayFabEvents::DoneLoadingChanged()(false);
    EXPECT_FALSE(ServicesHandler::PlayFabIsDoneLoading());
}

TEST_F(ServiceConnectionsTest, AnAdsEventGoesOutAsGivenWithoutThePlayersContext) {
    AdPlacementEvents::SentAsGiven()("video_ad_button_shown", AFData{{"placement", "shop"}}, true);
    const LoggedEvent* event = LastEvent(Service::Attribution, "video_ad_button_shown");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::get<std::string>(event->parameters.at("placement")), "shop");
    // The context would have added the task number; its absence shows that the parameters went out
    // untouched.
    EXPECT_EQ(event->parameters.count("task_number"), 0u);
}

TEST_F(ServiceConnectionsTest, TheAdsReachTheHubsAdsService) {
    // The two must agree even before the components exist, whatever the value is; after
    // EnsureComponents() it must also be a real service.
    EXPECT_EQ(AdManager::Current(), ServicesHandler::AdManager());
    hub_->EnsureComponents();
    ASSERT_NE(ServicesHandler::AdManager(), nullptr);
    EXPECT_EQ(AdManager::Current(), ServicesHandler::AdManager());
}

TEST_F(ServiceConnectionsTest, TheDistanceAdsHelpOpensItsArticleOnTheSupportDesk) {
    DistanceAdPanel::HelpRequested()();
    const auto& opened = sdk::support::SupportDeskTesting::Record().opened;
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "faq:33");
    // Without this wait the event could still be held back when the log is searched.
    host_.Advance(1.0f);  // the hub spaces the gateway's events
    EXPECT_NE(LastEvent(Service::Attribution, "infobutton"), nullptr);
}

}  // namespace

/*
 * Checks which analytics events leave the game and with what parameters. Attribution events go
 * through a static gateway that works with or without a hub: without one they are logged at once,
 * with one they wait in a spaced queue. The product analytics events are methods of the hub and
 * are dropped until the analytics service has started. Both kinds end in the same LoggedEvents
 * list, which the tests compare by order, name and parameters.
 */
#include "GameSetup/ServicesHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/LoginManager.h"
#include "Utilities/Enums.h"

namespace {

// Makes no hub, so each test decides whether and when one exists.
class ServicesHandlerTest : public ::testing::Test, protected engine::TestHost {};

AFData Parameters() {
    // One value each of text, 64-bit integer, floating point and bool, so that every one of these
    // conversions to text is covered.
    AFData data;
    data["item"] = std::string("lt.items.vaultkey");
    data["amount"] = std::int64_t{2};
    data["ratio"] = 0.25;
    data["first"] = true;
    return data;
}

// The values as the attribution SDK gets them.
AFData ParametersAsText() {
    AFData data;
    data["item"] = std::string("lt.items.vaultkey");
    // Written as text on purpose: a parameter compares by type as well as by value, so the number
    // 2 would not equal "2".
    data["amount"] = std::string("2");
    data["ratio"] = std::string("0.25");
    data["first"] = std::string("true");
    return data;
}

// Before sign-in the context has only balances: none for the distance, 0 for the currencies.
TEST_F(ServicesHandlerTest, BothFormsSendTheEventWithItsParametersAsText) {
    // This form takes content flags that choose the player context to add; the next takes a bool,
    // and false adds nothing. NoBalance with no parameters leaves the third event empty. With no
    // hub, all three are logged without moving the clock.
    ServicesHandler::SendAppsFlyerEvent("item_granted", AppsFlyerContent::All, Parameters());
    ServicesHandler::SendAppsFlyerEvent("spent_currency", Parameters(), false);
    ServicesHandler::SendAppsFlyerEvent("shuffle_used", AppsFlyerContent::NoBalance, AFData());
    const auto& events = sdk::analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "item_granted");
    AFData withBalances = ParametersAsText();
    withBalances["gem_balance"] = std::string("null");
    for (const char* key : {"coin_balance", "diamond_balance", "hint1_balance", "hint2_balance", "hint3_balance",
                            "hint4_balance", "hint5_balance"}) {
        withBalances[key] = std::string("0");
    }
    // The whole maps are compared, so an extra context field fails the test as much as a missing
    // one.
    EXPECT_EQ(events[0].parameters, withBalances);
    EXPECT_EQ(events[0].service, sdk::analytics::Service::Attribution);
    EXPECT_EQ(events[1].name, "spent_currency");
    EXPECT_EQ(events[1].parameters, ParametersAsText());
    EXPECT_TRUE(events[2].parameters.empty());
}

TEST_F(ServicesHandlerTest, TheGatewayWorksBeforeAndAfterTheHubExists) {
    EXPECT_EQ(ServicesHandler::Instance(), nullptr);
    ServicesHandler::SendAppsFlyerEvent("early", Parameters(), false);
    ServicesHandler* hub = ServicesHandler::CreateInstance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(ServicesHandler::Instance(), hub);
    ServicesHandler::SendAppsFlyerEvent("later", Parameters(), false);
    // The first event went out directly because no hub existed. The second is still queued, so the
    // count stays at 1 until time passes.
    EXPECT_EQ(sdk::analytics::LoggedEvents().size(), 1u) << "the hub spaces the events it sends";
    Advance(0.2f);
    ASSERT_EQ(sdk::analytics::LoggedEvents().size(), 2u);
    EXPECT_EQ(sdk::analytics::LoggedEvents()[1].name, "later");
}

TEST(AppsFlyerContentTest, CombinedFlagsAreTheSumsOfTheirKinds) {
    using enum AppsFlyerContent;
    EXPECT_EQ(BasicProgress | PlayFab | LevelInfo, NoBalance);
    EXPECT_EQ(NoBalance | SoftBalance | HintBalance, All);
    // The number is 16 + 8 + 1, three separate bits. Changing a flag's value changes this sum and
    // may make two kinds overlap.
    EXPECT_EQ(engine::EnumNumber(BasicProgress | SoftBalance | HintBalance), 25);
    EXPECT_EQ(All & PlayFab, PlayFab);
    // No common bit, so adding SoftBalance to NoBalance really adds something.
    EXPECT_EQ(NoBalance & SoftBalance, None);
    EXPECT_EQ(Enums::Name(BasicProgress | SoftBalance | HintBalance), "BasicProgress, SoftBalance, HintBalance");
}

TEST_F(ServicesHandlerTest, TheProductAnalyticsEventsUseTheServicesRecommendedNamesOnceItHasStarted) {
    const ServicesHandler& hub = *ServicesHandler::CreateInstance();
    // Dropped, not kept for later: the list below has only one level_start, at the place of the
    // second call.
    hub.SendFirebaseLevelStartEvent("lvl_1");
    EXPECT_TRUE(sdk::analytics::LoggedEvents().empty()) << "the service has not started";
    sdk::analytics::Initialize();
    // The arguments map in order to character, level and score. The events below are read without
    // moving the clock, so they are not spaced like the gateway's.
    hub.SendFirebaseScoreEvent("xp", "3", 120);
    hub.SendFirebaseTutorialBeginEvent();
    hub.SendFirebaseTutorialCompleteEvent();
    hub.SendFirebaseLoginEvent("guest");
    hub.SendFirebaseLevelStartEvent("lvl_1");
    hub.SendFirebaseLevelEndEvent("lvl_1", false);
    hub.SendFirebaseViewPromotionEvent("shop", "spring_sale");
    std::vector<std::string> lines;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        std::string line = event.name;
        for (const auto& [key, value] : event.parameters) {
            // Wraps each parameter in a map of one entry to reuse the hub's own conversion, which
            // turns the bool of level_end into "false".
            line += " " + key + "=" + ServicesHandler::ToTextPairs({{key, value}}).at(key);
        }
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"post_score character=xp level=3 score=120", "tutorial_begin",
                                               "tutorial_complete", "login method=guest", "level_start level_name=lvl_1",
                                               "level_end level_name=lvl_1 success=false",
                                               "view_promotion location_id=shop promotion_id=spring_sale"}));
}

TEST_F(ServicesHandlerTest, TheSignUpEventNamesTheServiceInLowerCase) {
    const ServicesHandler& hub = *ServicesHandler::CreateInstance();
    hub.SendFirebaseSignUpEvent(LoginService::Apple);
    EXPECT_TRUE(sdk::analytics::LoggedEvents().empty()) << "the service has not started";
    sdk::analytics::Initialize();
    const std::pair<LoginService, const char*> cases[] = {{LoginService::Facebook, "facebook"},
                                                           {LoginService::Apple, "apple"},
                                                           {LoginService::Google, "google"},
                                                           {LoginService::Test, "test"},
                                                           {LoginService::Guest, "guest"}};
    for (const auto& [service, method] : cases) {
        hub.SendFirebaseSignUpEvent(service);
        // Ends the test if the event is missing, as back() needs a list that is not empty.
        ASSERT_FALSE(sdk::analytics::LoggedEvents().empty());
        const auto& event = sdk::analytics::LoggedEvents().back();
        EXPECT_EQ(event.name, "sign_up");
        EXPECT_EQ(event.parameters.at("method"), sdk::analytics::ParameterValue(std::string(method)));
    }
    // One for each row: the event sent before the service started did not turn up afterwards.
    EXPECT_EQ(sdk::analytics::LoggedEvents().size(), 5u);
}

}  // namespace

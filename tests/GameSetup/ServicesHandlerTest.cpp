#include "GameSetup/ServicesHandler.h"

#include <gtest/gtest.h>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "Utilities/Enums.h"

namespace {

class ServicesHandlerTest : public ::testing::Test, protected engine::TestHost {};

AFData Parameters() {
    AFData data;
    data["item"] = std::string("lt.items.vaultkey");
    data["amount"] = std::int64_t{2};
    data["ratio"] = 0.25;
    data["first"] = true;
    return data;
}

TEST_F(ServicesHandlerTest, BothFormsSendTheEventWithItsParameters) {
    ServicesHandler::SendAppsFlyerEvent("item_granted", AppsFlyerContent::All, Parameters());
    ServicesHandler::SendAppsFlyerEvent("spent_currency", Parameters(), false);
    ServicesHandler::SendAppsFlyerEvent("shuffle_used", AppsFlyerContent::NoBalance, AFData());
    const auto& events = sdk::analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "item_granted");
    EXPECT_EQ(events[0].parameters, Parameters());
    EXPECT_EQ(events[1].name, "spent_currency");
    EXPECT_EQ(events[1].parameters, Parameters());
    EXPECT_TRUE(events[2].parameters.empty());
}

TEST_F(ServicesHandlerTest, TheGatewayWorksBeforeAndAfterTheHubExists) {
    EXPECT_EQ(ServicesHandler::Instance(), nullptr);
    ServicesHandler::SendAppsFlyerEvent("early", Parameters(), false);
    ServicesHandler* hub = ServicesHandler::CreateInstance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(ServicesHandler::Instance(), hub);
    ServicesHandler::SendAppsFlyerEvent("later", Parameters(), false);
    ASSERT_EQ(sdk::analytics::LoggedEvents().size(), 2u);
    EXPECT_EQ(sdk::analytics::LoggedEvents()[1].name, "later");
}

TEST(AppsFlyerContentTest, CombinedFlagsAreTheSumsOfTheirKinds) {
    using enum AppsFlyerContent;
    EXPECT_EQ(BasicProgress | PlayFab | LevelInfo, NoBalance);
    EXPECT_EQ(NoBalance | SoftBalance | HintBalance, All);
    EXPECT_EQ(engine::EnumNumber(BasicProgress | SoftBalance | HintBalance), 25);
    EXPECT_EQ(All & PlayFab, PlayFab);
    EXPECT_EQ(NoBalance & SoftBalance, None);
    EXPECT_EQ(Enums::Name(BasicProgress | SoftBalance | HintBalance), "BasicProgress, SoftBalance, HintBalance");
}

}  // namespace

// A level-up the model announces reaches the backend as one "levelUp" call and the analytics as "level_up".
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Data/Journey/LevelUpInfo.h"
#include "Data/Journey/XPLevelsFixture.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"

namespace {

class LevelUpCallTest : public XPLevelsTest {
protected:
    void SetUp() override {
        XPLevelsTest::SetUp();
        PlayFabManager::CreateInstance();
    }

    static const std::vector<PendingCloudCall>& Calls() { return CloudCallRecorder::Calls(); }
};

TEST_F(LevelUpCallTest, ALevelUpQueuesOneCallWithItsRewardsAndTheStoredLevel) {
    LoadRoad();
    SetBalance("xp", 260);
    const std::size_t before = Calls().size();
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    ASSERT_EQ(Calls().size(), before + 1);
    const PendingCloudCall& call = Calls().back();
    EXPECT_EQ(call.functionName, "levelUp");
    EXPECT_EQ(call.parameters["type"], "xp");
    EXPECT_EQ(call.parameters["level"], 3);
    EXPECT_TRUE(call.parameters.contains("progress")) << "the stored level travels with the call";
    EXPECT_EQ(Describe(call.rewards), "Currency CO 30, Currency DI 1");
    EXPECT_TRUE(call.prices.empty());
    EXPECT_TRUE(call.skipIfEmpty);
    EXPECT_EQ(call.retryLimit, std::numeric_limits<std::int32_t>::max());
    const auto& event = sdk::analytics::LoggedEvents().back();
    EXPECT_EQ(event.name, "level_up");
    EXPECT_EQ(std::get<std::string>(event.parameters.at("type")), "xp");
    EXPECT_EQ(std::get<std::string>(event.parameters.at("old_level")), "1");
    EXPECT_EQ(std::get<std::string>(event.parameters.at("new_level")), "3");
}

TEST_F(LevelUpCallTest, AVIPLevelUpSendsVIPXP) {
    VizurXPLevels& road = LoadRoad();
    Progress().vizurVIPLevel = 1;
    SetBalance("vip_xp", 2500);
    const LevelUpInfo levelUp(road.vip, "road", -1);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().parameters["type"], "vip_xp");
    EXPECT_EQ(sdk::analytics::LoggedEvents().back().name, "level_up");
}

TEST_F(LevelUpCallTest, TheProductAnalyticsLevelUpNamesTheCurrencyAndTheNewLevel) {
    ServicesHandler::CreateInstance();
    sdk::analytics::Initialize();
    LoadRoad();
    SetBalance("xp", 260);
    const LevelUpInfo levelUp(Manager().TitleData().VizurXPConfig(), "road", -1);
    host_.Advance(1.0f);  // the hub spaces the gateway's events
    std::vector<const sdk::analytics::LoggedEvent*> levelUps;
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        if (event.name == "level_up") {
            levelUps.push_back(&event);
        }
    }
    ASSERT_EQ(levelUps.size(), 2u);
    EXPECT_EQ(levelUps[0]->parameters.size(), 2u);
    EXPECT_EQ(std::get<std::string>(levelUps[0]->parameters.at("character")), "xp");
    EXPECT_EQ(std::get<std::int64_t>(levelUps[0]->parameters.at("level")), 3);
    EXPECT_EQ(std::get<std::string>(levelUps[1]->parameters.at("type")), "xp") << "then the gateway's own";
}

}  // namespace

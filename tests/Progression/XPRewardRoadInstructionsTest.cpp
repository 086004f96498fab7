/*
 * Checks how a layout is chosen for a screen ratio and how the friend instructions panel writes
 * its reward texts. The layout tests call a static lookup on hand-made records and need no engine.
 * The panel test inherits a test host, publishes a configuration through the PlayFab manager and
 * then fills a panel made of bare text components.
 */
#include "Progression/XPRewardRoadInstructions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"

namespace {

TEST(LayoutConfigTest, ARatioBetweenTwoRecordsBlendsThemAndOneOutsideTakesTheNearestEnd) {
    const std::vector<LayoutConfig> list = {{.ratio = 0.45F, .scale = 0.8F, .multiplier = 0.0F, .position = {}},
                                            {.ratio = 0.56F, .scale = 1.0F, .multiplier = 0.0F, .position = {}}};
    struct Case {
        float ratio;
        float scale;
    };
    for (const Case& c : {Case{0.505F, 0.9F}, Case{0.4F, 0.8F}, Case{0.7F, 1.0F}, Case{0.45F, 0.8F}}) {
        const LayoutConfig got = LayoutConfig::Get(list, c.ratio);
        EXPECT_NEAR(got.scale, c.scale, 1e-5F) << "ratio " << c.ratio;
        EXPECT_EQ(got.ratio, c.ratio);
    }
}

TEST(LayoutConfigTest, OfTwoRecordsAtOneRatioTheEarlierIsUsed) {
    const std::vector<LayoutConfig> list = {{.ratio = 0.5F, .scale = 0.7F, .multiplier = 0.0F, .position = {}},
                                            {.ratio = 0.5F, .scale = 0.9F, .multiplier = 0.0F, .position = {}}};
    // The two records are zero apart, so a blend by their distance would divide by zero here.
    EXPECT_FLOAT_EQ(LayoutConfig::Get(list, 0.5F).scale, 0.7F);
    EXPECT_FLOAT_EQ(LayoutConfig::Get({}, 0.5F).scale, 1.0F) << "no records: the plain layout";
}

class FriendInstructionsTest : public ::testing::Test, protected engine::TestHost {
protected:
    FriendInstructionsTest() { PlayFabManager::CreateInstance(); }

    FriendXPRewardRoadInstructions& Panel() {
        engine::GameObject* object = engine::GameObject::Create("Panel");
        auto& panel = *object->AddComponent<FriendXPRewardRoadInstructions>();
        for (engine::Ref<ui::Text>* text : {&panel.m_HeartValueLine1, &panel.m_HeartValueLine2, &panel.m_Line2}) {
            *text = engine::Ref<ui::Text>(engine::GameObject::Create("Text")->AddComponent<ui::Text>());
        }
        return panel;
    }
};

// The configuration may leave either reward list empty (or out): its heart value is then left blank.
TEST_F(FriendInstructionsTest, AnEmptyRewardListLeavesItsValueBlank) {
    struct Case {
        bool newFriend;
        std::optional<ResourceList> levelUp;
        const char* first;
        const char* second;
    };
    const ResourceList hearts = {Resource::Make(ResType::Currency, 1500, "CO")};
    for (const Case& c : {Case{true, hearts, "+1\u200A500", "+1\u200A500"}, Case{false, ResourceList{}, "", ""},
                          Case{true, std::nullopt, "+1\u200A500", ""}}) {
        auto config = std::make_shared<FriendsConfig>();
        if (c.newFriend) {
            config->newFriendRewards = hearts;
        }
        config->rewardsForFriendLevelsUp = c.levelUp;
        config->rewardOnFriendLevelsUp = 3;
        // FillTexts takes no arguments, so the configuration has to be in place before it runs.
        PlayFabManager::Instance().TitleData().SetFriendsConfig(config);
        FriendXPRewardRoadInstructions& panel = Panel();
        panel.FillTexts();
        EXPECT_EQ(panel.m_HeartValueLine1->text(), c.first);
        EXPECT_EQ(panel.m_HeartValueLine2->text(), c.second);
    }
}

}  // namespace

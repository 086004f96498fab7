#include "Progression/XPRewardRoad.h"

#include <gtest/gtest.h>

#include <memory>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurVIPXPLevels.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/XPRewardRoadNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

class XPRewardRoadTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::shared_ptr<VizurXPLevels> table_ = std::make_shared<VizurXPLevels>();

    void SetUp() override {
        RegisterUIScreens();
        RegisterProgressionScreens();
        table_->vip = std::make_shared<VizurVIPXPLevels>();
        PlayFabManager::CreateInstance().TitleData().SetVizurXPConfig(table_);
    }
};

TEST_F(XPRewardRoadTest, BothTablesOfTheVizurRoadOpenTheOneRoadWithItsTable) {
    UIController& hub = *UIController::CreateInstance();
    EXPECT_EQ(table_->GetHelpButtonSubject(), HelpButtonSubjects::XPRewardRoad);
    EXPECT_EQ(table_->vip->GetHelpButtonSubject(), HelpButtonSubjects::XPRewardRoad);

    table_->LoadUI();
    XPRewardRoad* road = hub.Kept<XPRewardRoad>(kVizurXPRewardRoad);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->m_RoadConfig, table_);
    EXPECT_TRUE(road->gameObject()->activeSelf());
    EXPECT_EQ(road->OpenCount(), 1);
    EXPECT_EQ(road->transform()->parent(), hub.transform());

    engine::GameObject* later = engine::GameObject::Create("Later");
    later->transform()->SetParent(hub.transform());
    table_->vip->LoadUI();
    EXPECT_EQ(hub.Kept<XPRewardRoad>(kVizurXPRewardRoad), road) << "made once";
    EXPECT_EQ(road->OpenCount(), 2);
    EXPECT_EQ(road->transform()->GetSiblingIndex(), hub.transform()->childCount() - 1) << "in front";
}

TEST_F(XPRewardRoadTest, WithoutAHubNothingOpens) {
    table_->LoadUI();
    EXPECT_EQ(UIController::Instance(), nullptr);
}

}  // namespace

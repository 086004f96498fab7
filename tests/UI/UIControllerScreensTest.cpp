// The hub's screens made on first use from their descriptors.
#include <cstdint>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "Progression/XPRewardRoad.h"
#include "Utilities/Screens/ScreenDesc.h"
#include "Utilities/Screens/ScreenRegistry.h"

namespace {

enum class RoadNode : std::uint8_t { Root };

const assets::TemplateTable& RoadTemplate();
constexpr ScreenDesc kRoad{.address = "prefabs/Road", .parent = ScreenParent::SafeArea, .table = &RoadTemplate};
constexpr ScreenDesc kRow{.address = "prefabs/Road", .table = &RoadTemplate};

const assets::TemplateTable& RoadTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = RoadNode::Root, .make = assets::Add<ui::RectTransform, XPRewardRoad>()},
    };
    static const assets::TemplateTable table{.address = "prefabs/Road", .nodes = nodes};
    return table;
}

class UIControllerScreensTest : public ::testing::Test, protected engine::TestHost {
protected:
    UIControllerScreensTest() { ScreenRegistry::Register(kRoad); }

    UIController& hub = *UIController::CreateInstance();
    int made = 0;
};

TEST_F(UIControllerScreensTest, AScreenIsMadeOnFirstOpenThenKeptUntilItIsDestroyed) {
    EXPECT_EQ(hub.Kept<XPRewardRoad>(kRoad), nullptr);
    EXPECT_EQ(hub.OpenCount(kRoad), 0);
    const auto countMade = [this](XPRewardRoad&) { ++made; };
    XPRewardRoad* road = hub.Open<XPRewardRoad>(kRoad, countMade);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->transform()->parent(), hub.SafeArea()->transform());
    EXPECT_EQ(hub.Open<XPRewardRoad>(kRoad, countMade), road);
    EXPECT_EQ(made, 1) << "what is set on a screen just made is set once";
    EXPECT_EQ(hub.OpenCount(kRoad), 2);

    engine::Object::DestroyImmediate(road->gameObject());
    EXPECT_EQ(hub.Kept<XPRewardRoad>(kRoad), nullptr);
    XPRewardRoad* again = hub.Open<XPRewardRoad>(kRoad, countMade);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(made, 2) << "a destroyed screen is made again";
    EXPECT_EQ(hub.OpenCount(kRoad), 3);
}

TEST_F(UIControllerScreensTest, ARootWithoutTheAskedPartOpensNothingToHandBackAndAnOpenersScreenIsRefused) {
    EXPECT_EQ(hub.Open<UIController>(kRoad), nullptr);
    EXPECT_NE(hub.Kept<XPRewardRoad>(kRoad), nullptr) << "made and kept all the same";
    EXPECT_THROW(hub.Open<XPRewardRoad>(kRow), std::logic_error);
}

}  // namespace

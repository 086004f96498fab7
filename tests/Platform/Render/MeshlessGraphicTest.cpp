/*
 * Checks how graphics without a mesh, or scaled to no size, fare in drawing and in touch tests,
 * and what geometry a sprite gets when it is created without a mesh. The scene tests place objects
 * under the fixture's canvas and then ask two separate consumers: CollectDrawList for what is
 * drawn, Raycast and RaycastAll for what is touched. The sprite test needs no scene.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../UI/UiFixture.h"
#include "Platform/Render/DrawList.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Sprite.h"

namespace {

// A graphic that puts nothing into its mesh, as an invisible click blocker does.
class Meshless : public ui::Graphic {
public:
    bool HasMesh() const override { return false; }
};

class MeshlessGraphicTest : public uitest::UiTest {};

TEST_F(MeshlessGraphicTest, AGraphicWithoutAMeshDrawsNothingButStillCatchesTouches) {
    ui::RectTransform* blocker = Child("Blocker", canvas_->transform(), {}, {200, 200});
    blocker->SetPosition({500, 1000, 0});
    auto* graphic = blocker->gameObject()->AddComponent<Meshless>();
    // The image gives the list one entry to find, so a size of 1 shows that the blocker was left
    // out, not that nothing was collected.
    ImageAt("Drawn", {100, 100}, {50, 50});
    std::vector<render::DrawItem> items;
    render::CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].object->name(), "Drawn");
    EXPECT_TRUE(graphic->Raycast({500, 1000}));
    EXPECT_FALSE(graphic->Raycast({700, 1000}));
}

// A button shrunk away, with the invisible touch area around it.
TEST_F(MeshlessGraphicTest, AGraphicScaledToNothingCatchesNoTouchNorDoesAnythingUnderIt) {
    ui::Image* image = ImageAt("Shrunk", {500, 1000}, {200, 200});
    ui::RectTransform* area = Child("Area", image->transform(), {}, {300, 300});
    area->gameObject()->AddComponent<Meshless>();
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    // Both axes at zero, then x alone, then y alone: one flat axis is enough to leave no area to
    // hit. The touch area is a child of the image and inherits the scale, so RaycastAll has to
    // come back empty for both.
    for (const engine::Vector3 scale : {engine::Vector3{0, 0, 0}, engine::Vector3{0, 1, 1}, engine::Vector3{1, 0, 1}}) {
        image->transform()->SetLocalScale(scale);
        EXPECT_FALSE(image->Raycast({500, 1000})) << scale.x << " x " << scale.y;
        EXPECT_TRUE(events->RaycastAll({500, 1000}).empty()) << scale.x << " x " << scale.y;
    }
    image->transform()->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(image->Raycast({500, 1000}));
    // The image and its touch area are both hit once the scale is back, which shows that the
    // misses above came from the scale alone.
    EXPECT_EQ(events->RaycastAll({500, 1000}).size(), 2u);
}

TEST(SpriteMesh, ASpriteWithoutAMeshOfItsOwnIsDrawnByItsRectanglesTwoTriangles) {
    ui::Sprite::Settings settings;
    settings.rect = engine::Rect(0, 0, 200, 100);
    settings.pivot = {0.0f, 0.0f};
    const auto sprite = ui::Sprite::Create("plain", settings);
    // The 200 by 100 rectangle becomes 2 by 1 units, 100 pixels to the unit, and the pivot of (0,
    // 0) puts a corner on the origin. The two triangles share the diagonal from vertex 0 to vertex
    // 2.
    EXPECT_EQ(sprite->vertices(), (std::vector<engine::Vector2>{{0, 0}, {0, 1}, {2, 1}, {2, 0}}));
    EXPECT_EQ(sprite->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

}  // namespace

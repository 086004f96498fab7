/*
 * Checks which screen points count as touches on images whose hit area follows the sprite's mesh
 * instead of its rectangle. The image tests build a small sprite, place it at a known spot and
 * cast points at it; the triangle test exercises the point check by itself, edges included. The
 * last test covers the pointer query without an event system.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Platform/UI/UiFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/Sprite.h"
#include "UI/ImageWithCustomHitArea.h"
#include "UI/InputUtils.h"
#include "UI/SpriteShapeHitArea.h"

namespace {

// A 100 × 100 pixel sprite (one world unit a side about its centre) with a 25 pixel border all round, drawn
// by the mesh given in pixels from its lower-left corner.
std::shared_ptr<ui::Sprite> SpriteOf(const std::vector<engine::Vector2>& pixels, std::vector<int> triangles) {
    ui::Sprite::Settings settings;
    settings.rect = engine::Rect(0, 0, 100, 100);
    settings.border = engine::Vector4(25, 25, 25, 25);
    for (engine::Vector2 pixel : pixels) {
        // Turns pixels into units about the centre: (0, 0) becomes (-0.5, -0.5) and (25, 0)
        // becomes (-0.25, -0.5).
        settings.vertices.push_back({pixel.x / 100.0f - 0.5f, pixel.y / 100.0f - 0.5f});
    }
    settings.triangles = std::move(triangles);
    return ui::Sprite::Create("badge", settings);
}

class HitAreasTest : public uitest::UiTest {
protected:
    // Keeps the sprite alive, because the image is given only a raw pointer to it. A further call
    // to Badge replaces it, so the image made before must not be used after that.
    std::shared_ptr<ui::Sprite> sprite_;

    // A 400 × 400 image with its lower-left corner at (100, 100) on the screen.
    ImageWithCustomHitArea* Badge(std::shared_ptr<ui::Sprite> sprite, ui::Image::Type type, bool withHitArea) {
        sprite_ = std::move(sprite);
        ui::RectTransform* rect = Child("Badge", canvas_->transform(), {}, {400, 400});
        // The centre at (300, 300) less half of 400 puts the lower-left corner at (100, 100).
        rect->SetPosition({300, 300, 0});
        auto* image = rect->gameObject()->AddComponent<ImageWithCustomHitArea>();
        image->SetSprite(sprite_.get());
        image->SetType(type);
        if (withHitArea) {
            rect->gameObject()->AddComponent<SpriteShapeHitArea>();
        }
        return image;
    }
};

struct HitCase {
    std::string name;
    ui::Image::Type type;
    engine::Vector2 fromCorner;  // screen pixels from the image's lower-left corner
    bool hit;
};

// The mesh is the triangle of the sprite's lower-left border corner alone.
TEST_F(HitAreasTest, OnlyTheSpritesTrianglesCatchTouchesAndASlicedImageKeepsItsCornersAtPixelSize) {
    // The triangle's legs are 25 pixels, so a point is inside while x + y stays below the leg
    // length. Simple stretches 100 pixels to 400, which makes the legs 100: (45, 45) adds up to 90
    // and hits. Sliced leaves the border at 25: (10, 10) adds up to 20 and hits, (45, 45) misses.
    const std::vector<HitCase> cases = {
        {"simple: inside the triangle", ui::Image::Type::Simple, {10, 10}, true},
        {"simple: the triangle stretched four times", ui::Image::Type::Simple, {45, 45}, true},
        {"simple: in the rectangle, off the mesh", ui::Image::Type::Simple, {300, 300}, false},
        {"sliced: inside the corner at its pixel size", ui::Image::Type::Sliced, {10, 10}, true},
        {"sliced: the corner does not stretch", ui::Image::Type::Sliced, {45, 45}, false},
    };
    for (const HitCase& c : cases) {
        ImageWithCustomHitArea* image = Badge(SpriteOf({{0, 0}, {0, 25}, {25, 0}}, {0, 1, 2}), c.type, true);
        EXPECT_EQ(image->Raycast(engine::Vector2{100, 100} + c.fromCorner), c.hit) << c.name;
        // Removed at once, before the next case replaces the sprite this image points to.
        engine::Object::DestroyImmediate(image->gameObject());
    }
}

TEST_F(HitAreasTest, AnImageWithoutAHitAreaCatchesNothingAndAWholeRectangleSpriteCatchesAllOfIt) {
    ImageWithCustomHitArea* bare = Badge(ui::Sprite::Create("plain", 100, 100), ui::Image::Type::Simple, false);
    EXPECT_FALSE(bare->Raycast({300, 300}));
    // Added after a first raycast has already missed, so the image must take notice of a hit area
    // that arrives late.
    bare->gameObject()->AddComponent<SpriteShapeHitArea>();
    EXPECT_TRUE(bare->Raycast({300, 300}));
    // Five pixels in from the lower-right corner at (500, 100), far from the centre, to show that
    // the whole rectangle catches.
    EXPECT_TRUE(bare->Raycast({495, 105}));
}

struct TriangleCase {
    std::string name;
    engine::Vector2 point;
    bool inside;
};

TEST(SpriteShapeHitAreaTriangle, TheEdgeOppositeTheFirstCornerIsOutsideTheOthersInside) {
    // With these corners a point's two weights are simply its y and x. A weight of 0 still counts
    // as inside, but their sum must stay below 1: (0.5, 0.5) reaches 1 and is outside.
    const engine::Vector2 a{0, 0}, b{0, 1}, c{1, 0};
    const std::vector<TriangleCase> cases = {
        {"inside", {0.2f, 0.2f}, true},
        {"on the edge opposite a (u + v = 1)", {0.5f, 0.5f}, false},
        {"on the edge from a to b", {0.0f, 0.5f}, true},
        {"on the edge from a to c", {0.5f, 0.0f}, true},
        {"beyond the edge opposite a", {0.6f, 0.6f}, false},
        {"behind a", {-0.1f, 0.2f}, false},
    };
    for (const TriangleCase& t : cases) {
        EXPECT_EQ(SpriteShapeHitArea::IsPointInTriangle(t.point, a, b, c), t.inside) << t.name;
    }
    EXPECT_FALSE(SpriteShapeHitArea::IsPointInTriangle({0, 0}, a, a, a)) << "a flat triangle holds nothing";
}

TEST_F(HitAreasTest, ThePointerIsOverNoUIElementWithoutAnEventSystem) {
    // The image lies right under the pointer, so the answer cannot be false merely because nothing
    // is there.
    ImageAt("Button", {500, 500}, {200, 200});
    engine::Input::SetMousePosition({500, 500});
    EXPECT_FALSE(InputUtils::IsPointerOverUIElement());
}

}  // namespace

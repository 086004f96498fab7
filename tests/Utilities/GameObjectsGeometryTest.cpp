/*
 * Builds small trees of rectangles under a test canvas and checks the numbers that the GameObjects
 * helpers read from them or write to them. The first group covers offsets, sizes, pivots and
 * conversions between a rectangle and its ancestors; the next covers hit lists, lookups and sprite
 * sizes. A second fixture puts items into a scroll area and checks how far the content must move
 * to show them. Most expectations are worked out by hand from the parent's size, so a change to
 * the sizes in a setup changes the expected values too.
 */
#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UiFixture.h"
#include "Utilities/GameObjects.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ui::RectTransform;

class GameObjectsGeometryTest : public uitest::UiTest {
protected:
    // Turns a hit list into names, so that one comparison checks both the members and their order.
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (const GameObject* o : objects) {
            names.push_back(o->name());
        }
        return names;
    }
};

// The parent's rectangle runs from -200 to 200 and from -100 to 100. In the second case left 10
// and bottom 20 move the lower left corner to (-190, -80), and the size becomes 400 - 10 - 30 =
// 360 by 200 - 20 - 40 = 140. Negative offsets reach outside the parent: left -10 and top -5 give
// 410 by 205.
TEST_F(GameObjectsGeometryTest, OffsetsAreTheDistancesOfTheEdgesFromTheAnchors) {
    RectTransform* parent = Child("parent", canvas_->transform(), {}, {400, 200});
    struct Case {
        float left, bottom, right, top;
        Rect rect;  // in the parent's space
    };
    const Case cases[] = {{0, 0, 0, 0, {-200, -100, 400, 200}},
                          {10, 20, 30, 40, {-190, -80, 360, 140}},
                          {-10, 0, 0, -5, {-210, -100, 410, 205}}};
    for (const Case& c : cases) {
        RectTransform* r = Child("r", parent);
        // The anchors have to span the parent first, as the offsets are measured from them.
        GameObjects::StretchAnchors(*r);
        GameObjects::SetLeftOffset(*r, c.left);
        GameObjects::SetBottomOffset(*r, c.bottom);
        GameObjects::SetRightOffset(*r, c.right);
        GameObjects::SetTopOffset(*r, c.top);
        EXPECT_EQ(GameObjects::GetLeftOffset(*r), c.left);
        EXPECT_EQ(GameObjects::GetBottomOffset(*r), c.bottom);
        EXPECT_EQ(GameObjects::GetRightOffset(*r), c.right);
        EXPECT_EQ(GameObjects::GetTopOffset(*r), c.top);
        EXPECT_EQ(GameObjects::GetRectToParent(*r, parent), c.rect) << c.left << " " << c.top;
    }
}

TEST_F(GameObjectsGeometryTest, SizesKeepTheAnchorsAndPivotHelpersReadTheRectangle) {
    RectTransform* parent = Child("parent", canvas_->transform(), {}, {400, 200});
    RectTransform* r = Child("r", parent);
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0.5f, 1});
    r->SetPivot({0.25f, 1});
    // The anchors span half of 400 and all of 200, so 200 by 200. A size of 120 by 60 therefore
    // needs a sizeDelta of (120 - 200, 60 - 200) = (-80, -140).
    EXPECT_EQ(GameObjects::SetSize(r, 120, 60), Vector2(120, 60));
    EXPECT_EQ(r->sizeDelta(), Vector2(-80, -140));
    // Among the values below, only ScaledPivotSize takes this scale in: (30 * 2, 60 * 3) = (60,
    // 180). The centre stays unscaled, measured from the pivot: ((0.5 - 0.25) * 120, (0.5 - 1) *
    // 60) = (30, -30).
    r->SetLocalScale({2, 3, 1});
    EXPECT_EQ(GameObjects::InversePivot(*r), Vector2(0.75f, 0));
    EXPECT_EQ(GameObjects::PivotSize(*r), Vector2(30, 60));
    EXPECT_EQ(GameObjects::InversePivotSize(*r), Vector2(90, 0));
    EXPECT_EQ(GameObjects::ScaledPivotSize(*r), Vector2(60, 180));
    EXPECT_EQ(GameObjects::GetCenter(*r), Vector2(30, -30));
    EXPECT_EQ(GameObjects::GetCenterPos(*r), Vector2(r->localPosition()) + Vector2(30, -30));
}

// A local position is the place of the pivot, so changing the pivot alone would shift the
// rectangle. The position has to move by the same distance, scale included: from (0, 1) to (1, 0)
// at scale (2, 3) that is 1 * 100 * 2 = 200 to the right and 1 * 50 * 3 = 150 down.
TEST_F(GameObjectsGeometryTest, MovePivotKeepsTheRectangleInPlace) {
    struct Case {
        Vector2 from, to;
        Vector3 scale;
        Vector2 localShift;
    };
    // A 100 × 50 rectangle: x -= (p.x - pivot.x) · w · s.x, y -= (p.y - pivot.y) · h · s.y.
    const Case cases[] = {{{0.5f, 0.5f}, {0, 0}, {1, 1, 1}, {-50, -25}},
                          {{0.5f, 0.5f}, {1, 1}, {1, 1, 1}, {50, 25}},
                          {{0, 1}, {1, 0}, {2, 3, 1}, {200, -150}},
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1, 1}, {0, 0}}};
    for (const Case& c : cases) {
        RectTransform* r = Child("r", canvas_->transform(), {}, {100, 50});
        r->SetPivot(c.from);
        r->SetLocalScale(c.scale);
        r->SetLocalPosition({10, 20, 7});
        // The corners are taken in world space before the move, because local corners depend on
        // the pivot and would differ afterwards. The depth of 7 must survive as well.
        const auto before = r->GetWorldCorners();
        GameObjects::MovePivot(*r, c.to);
        EXPECT_EQ(r->localPosition(), Vector3(10 + c.localShift.x, 20 + c.localShift.y, 7));
        EXPECT_EQ(r->pivot(), c.to);
        const auto after = r->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(after[i], before[i]) << c.to.x << "," << c.to.y << " corner " << i;
        }
    }
}

// Each level on the way up applies its scale and then its position. The point (1, 2) becomes (11,
// 22) in middle, then (11 * 2 + 100, 22 * 0.5 + 50) = (122, 61) in top. Without the leaf's own
// level it goes straight through middle: (1 * 2 + 100, 2 * 0.5 + 50) = (102, 51). With the leaf as
// its own ancestor there is no level to climb and nothing changes.
TEST_F(GameObjectsGeometryTest, RectanglesAndPointsBetweenATransformAndAnAncestor) {
    RectTransform* top = Child("top", canvas_->transform(), {}, {500, 500});
    RectTransform* middle = Child("middle", top, {100, 50});
    middle->SetLocalScale({2, 0.5f, 1});
    RectTransform* leaf = Child("leaf", middle, {10, 20}, {40, 40});  // rect -20..20
    struct Case {
        engine::Object* ancestor;
        bool includeSelf;
        Rect rect;
        Vector2 point;  // of the local point (1, 2)
    };
    // leaf: pos (10, 20); middle: scale (2, 0.5) then pos (100, 50).
    const Case cases[] = {
        {middle, true, {-10, 0, 40, 40}, {11, 22}},
        {top, true, {80, 50, 80, 20}, {122, 61}},
        {top, false, {60, 40, 80, 20}, {102, 51}},
        {leaf, true, {-20, -20, 40, 40}, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameObjects::GetLocalRectToParent(leaf, c.ancestor, c.includeSelf, leaf->rect()), c.rect)
            << c.ancestor->name() << c.includeSelf;
        const Vector2 up = GameObjects::GetLocalPositionToParent(leaf, c.ancestor, c.includeSelf, {1, 2});
        EXPECT_EQ(up, c.point) << c.ancestor->name();
        // The way down has to undo the way up exactly, under the same ancestor and includeSelf.
        EXPECT_EQ(GameObjects::GetParentToLocalPosition(leaf, c.ancestor, c.includeSelf, up), Vector2(1, 2));
    }
    // Going down divides by the scale: 1 / 2 and 1 / 0.5.
    EXPECT_EQ(GameObjects::GetParentToLocalScale(leaf, top), Vector2(0.5f, 2));
    // Without an ancestor the walk includes every level up to the canvas (which sits at the screen centre).
    EXPECT_EQ(GameObjects::GetLocalPositionToParent(leaf, nullptr, true, {}), Vector2(620, 1060));
}

// The way down subtracts the position, 30 - 10 = 20, and then divides by the scale. The y value
// becomes 20 / 2 = 10, while x has a scale of 0 and keeps its 20. The scale helper likewise
// answers 1 for that axis instead of an infinite value.
TEST_F(GameObjectsGeometryTest, ZeroScaleLeavesAComponentUndivided) {
    RectTransform* top = Child("top", canvas_->transform());
    RectTransform* squashed = Child("squashed", top, {10, 10});
    squashed->SetLocalScale({0, 2, 1});
    EXPECT_EQ(GameObjects::GetParentToLocalPosition(squashed, top, true, {30, 30}), Vector2(20, 10));
    EXPECT_EQ(GameObjects::GetParentToLocalScale(squashed, top), Vector2(1, 0.5f));
}

// The product covers outer and inner, (2 * 3, 2 * 1, 1), and leaves out the 5 of the plain object
// above them, which has no rectangle. A null start is an empty chain and gives the neutral scale.
TEST_F(GameObjectsGeometryTest, WorldScaleMultipliesOnlyTheChainOfRectangles) {
    engine::GameObject* plain = GameObject::Create("plain");
    plain->transform()->SetLocalScale({5, 5, 5});
    RectTransform* outer = Child("outer", plain->transform());
    outer->SetLocalScale({2, 2, 1});
    RectTransform* inner = Child("inner", outer);
    inner->SetLocalScale({3, 1, 1});
    EXPECT_EQ(GameObjects::GetWorldScale(inner), Vector3(6, 2, 1));
    EXPECT_EQ(GameObjects::GetWorldScale(nullptr), Vector3(1, 1, 1));
}

// A negative angle comes back as its positive equal, -30 as 330, and a sum past the full turn
// starts over: 350 + 20 = 370 gives 10.
TEST_F(GameObjectsGeometryTest, RotationsWrapIntoAFullTurn) {
    RectTransform* r = Child("r", canvas_->transform());
    GameObjects::SetRotationZ360(*r, -30);
    EXPECT_NEAR(r->eulerAngles().z, 330, 1e-3);
    GameObjects::SetRotationZ(*r, 350);
    GameObjects::AddRotationZ360(*r, 20);
    EXPECT_NEAR(r->eulerAngles().z, 10, 1e-3);
}

// Among siblings the one created last lies on top and is listed first. The first flag lets
// inactive objects in; the second leaves out those that take no raycasts, which drops both
// decoration and Canvas.
TEST_F(GameObjectsGeometryTest, FindAtListsTopMostFirstWithEdgesAndStopObject) {
    ImageAt("panel", {500, 1000}, {400, 400});  // 300..700 × 800..1200
    ui::Image* hidden = ImageAt("hidden", {500, 1000}, {100, 100});
    hidden->gameObject()->SetActive(false);
    ImageAt("decoration", {500, 1000}, {100, 100})->SetRaycastTarget(false);
    ImageAt("button", {500, 1000}, {100, 100});

    EXPECT_EQ(Names(GameObjects::FindAt({500, 1000}, false, false)),
              (std::vector<std::string>{"button", "decoration", "panel", "Canvas"}));
    EXPECT_EQ(Names(GameObjects::FindAt({500, 1000}, true, true)),
              (std::vector<std::string>{"button", "hidden", "panel"}));
    // The left and bottom edges belong to a rectangle, the right and top ones don't. The corner
    // (300, 800) therefore hits the panel, while x = 700 and y = 1200 miss it.
    EXPECT_EQ(Names(GameObjects::FindAt({300, 800}, false, true)), (std::vector<std::string>{"panel"}));
    EXPECT_TRUE(GameObjects::FindAt({700, 1000}, false, true).empty());
    EXPECT_TRUE(GameObjects::FindAt({500, 1200}, false, true).empty());
    GameObject* decoration = GameObjects::FindObject(*canvas_->gameObject(), "decoration");
    // The list ends before the stop object, so decoration and what lies beneath it are missing.
    EXPECT_EQ(Names(GameObjects::FindAt({500, 1000}, false, false, decoration)), (std::vector<std::string>{"button"}));
}

// The point lies inside both images, yet the parent is left out because it has a child. Canvas in
// the test above has children too and is still listed, being a root.
TEST_F(GameObjectsGeometryTest, FindAtSkipsObjectsWithChildrenBelowTheRoots) {
    ui::Image* parent = ImageAt("parent", {500, 1000}, {400, 400});
    ImageAt("child", {500, 1000}, {100, 100}, parent->transform());
    EXPECT_EQ(Names(GameObjects::FindAt({500, 1000}, false, true)), (std::vector<std::string>{"child"}));
}

// A new child sits at the local origin and so takes over its parent's world position.
// FindChildObject follows a path level by level, which is why "b" fails where "child/b" works.
// FindObject searches the whole depth, but the object it starts from is no match for its own name.
TEST_F(GameObjectsGeometryTest, NewObjectsAndLookups) {
    engine::GameObject* parent = GameObjects::New("parent");
    parent->transform()->SetPosition({50, 60, 0});
    engine::GameObject* child = GameObjects::NewChild(*parent->transform(), "child");
    EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(child->transform()->position(), Vector3(50, 60, 0));
    GameObjects::NewChild(*child->transform(), "a");
    GameObjects::NewChild(*child->transform(), "b");
    // Without a name argument the object is named after the component's type.
    auto* button = GameObjects::NewChild<ui::Button>(*parent->transform());
    EXPECT_EQ(button->gameObject()->name(), "Button");
    EXPECT_EQ(GameObjects::FindChildObject(*parent, "child/b")->name(), "b");
    EXPECT_EQ(GameObjects::FindChildObject(*parent, "b"), nullptr);
    EXPECT_EQ(GameObjects::FindObject(*parent, "b")->name(), "b");
    EXPECT_EQ(GameObjects::FindObject(*parent, "parent"), nullptr);

    const auto sprite = ui::Sprite::Create("icon", 64, 32);
    ui::Image* image = GameObjects::NewImage(*canvas_, "icon", sprite.get());
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(GameObjects::GetSize(*image), Vector2(64, 32));
    // The sprite's size is in units, a hundredth of its pixels: 64 by 32 gives 0.64 by 0.32.
    EXPECT_EQ(GameObjects::GetSpriteSize(*image), Vector2(0.64f, 0.32f));
}

// Without a sprite there is no native size to take, and the image keeps its 10 by 10.
TEST_F(GameObjectsGeometryTest, NativeSizeNeedsALiveSprite) {
    ui::Image* image = ImageAt("image", {500, 1000}, {10, 10});
    GameObjects::SetNativeSizeWithCurrentAnchors(*image);
    EXPECT_EQ(GameObjects::GetSize(*image), Vector2(10, 10));
    auto sprite = ui::Sprite::Create("s", 30, 40);
    GameObjects::SetSprite(*image, sprite.get());
    GameObjects::SetNativeSizeWithCurrentAnchors(*image);
    EXPECT_EQ(GameObjects::GetSize(*image), Vector2(30, 40));
    // The image was given a bare pointer, so dropping the sprite here leaves it with a reference
    // to a dead object, which must throw instead of being read.
    sprite.reset();
    EXPECT_THROW(GameObjects::GetSpriteSize(*image), engine::MissingReferenceException);
}

// The content position passed in is (0, 0), so newPos is the shift itself. An item from -30 to -10
// rises by 30; one from 95 to 115 sinks by 15. An item that doesn't fit can't satisfy both edges,
// and the top or the left one wins: 200 high from -50 reaches 150 and moves by -50 to end at 100.
TEST_F(GameObjectsGeometryTest, PositionWithinViewCore) {
    struct Case {
        const char* name;
        Rect item;
        bool moves;
        Vector2 newPos;
    };
    const Rect view{0, 0, 100, 100};
    const Case cases[] = {
        {"inside", {10, 10, 20, 20}, false, {0, 0}},
        {"below", {10, -30, 20, 20}, true, {0, 30}},
        {"above", {10, 95, 20, 20}, true, {0, -15}},
        {"taller than the view: top on top", {10, -50, 20, 200}, true, {0, -50}},
        {"wider than the view: left on left", {-30, 10, 200, 20}, true, {30, 0}},
        {"right of the view", {90, 10, 20, 20}, true, {-10, 0}},
    };
    for (const Case& c : cases) {
        Vector2 newPos;
        EXPECT_EQ(GameObjects::PositionWithinView(view, view, {0, 0}, c.item, true, true, newPos), c.moves) << c.name;
        EXPECT_EQ(newPos, c.newPos) << c.name;
    }
}

// Supplies a scroll area with its content at the top, and items at a known distance below that
// top. The movement is unrestricted so that a test can put the content anywhere, even past its
// end.
class ScrollFocusTest : public uitest::UiTest {
protected:
    ScrollFocusTest() {
        const ScrollArea area = MakeScrollArea();
        view_ = area.view;
        content_ = area.content;
        scroll_ = area.scroll;
        scroll_->SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
    }
    // An item of the content, `y` below the content's top, 100 high, pivot at its top.
    RectTransform* Item(float y) {
        // Anchors and pivot both sit at the top, so the distance holds for any content height. It
        // is negated because y grows upwards: Item(700) covers 700 to 800 below the top.
        RectTransform* item = Child("item", content_, {}, {400, 100});
        item->SetAnchorMin({0.5f, 1});
        item->SetAnchorMax({0.5f, 1});
        item->SetPivot({0.5f, 1});
        item->SetAnchoredPosition({0, -y});
        return item;
    }
    RectTransform* view_ = nullptr;
    RectTransform* content_ = nullptr;
    ui::ScrollRect* scroll_ = nullptr;
};

// The normalized value is 1 minus the scrolled part of the 1000 hidden units. For the item at 700
// the bottom lies at 800, the content has to rise by 800 - 400 = 400, and 1 - 400 / 1000 = 0.6.
// The item at 550 is within the shown 500 to 900, so the current 0.5 is reported without a move.
TEST_F(ScrollFocusTest, FocusYBringsAnItemIntoView) {
    struct Case {
        float itemY;        // below the content's top
        float contentY;     // how far the content is scrolled up
        bool moves;
        float normalized;
    };
    // 1400 tall content, 400 tall view: 1000 hidden; vertical 1 is the top.
    const Case cases[] = {
        {0, 0, false, 1},        // at the top, shown
        {700, 0, true, 0.6f},    // below the view: its bottom comes to the view's bottom (content up 400)
        {100, 500, true, 0.9f},  // above the view: its top comes to the view's top (content up 100)
        {550, 500, false, 0.5f}, // inside
    };
    for (const Case& c : cases) {
        content_->SetAnchoredPosition({0, c.contentY});
        RectTransform* item = Item(c.itemY);
        // Starts outside 0 to 1, so a value that was not written can't pass for a result.
        float focus = -1;
        EXPECT_EQ(GameObjects::GetFocusY(*scroll_, *item, focus, 0, 0), c.moves) << c.itemY;
        EXPECT_NEAR(focus, c.normalized, 1e-4) << c.itemY;
        // Removed at once, not at the end of the frame, so that the next case starts with the
        // content empty again.
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

// Content of 300 in a view of 400 has no hidden part to express a position in. The result must
// still be a finite number, and focusing must leave the content where it is.
TEST_F(ScrollFocusTest, FocusYOnContentThatDoesNotScrollReportsNoMove) {
    content_->SetSizeDelta({0, 300});
    RectTransform* item = Item(250);
    float focus = -1;
    EXPECT_FALSE(GameObjects::GetFocusY(*scroll_, *item, focus, 0, 0));
    EXPECT_TRUE(std::isfinite(focus));
    GameObjects::FocusOn(*scroll_, *item);
    EXPECT_EQ(content_->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollFocusTest, FocusOnScrollsTheContent) {
    RectTransform* item = Item(700);
    GameObjects::FocusOn(*scroll_, *item);
    EXPECT_NEAR(content_->anchoredPosition().y, 400, 1e-2);
}

// The call only hands out the new position. Comparing it with the content's present localPosition
// gives the full 450 because nothing has moved yet.
TEST_F(ScrollFocusTest, PositionWithinViewMovesTheContentByTheMargins) {
    RectTransform* item = Item(700);
    Vector2 newPos;
    EXPECT_TRUE(GameObjects::PositionWithinView(*scroll_, *item, 50, 20, true, newPos));
    // The item's bottom (800 below the top) comes to 50 above the view's bottom: the content rises 450.
    EXPECT_NEAR(newPos.y - content_->localPosition().y, 450, 1e-3);
}

// Scrolled by 500 of 1000 the progress is 1 - 0.5. At 1500 the plain formula would give -0.5,
// which is held at 0.
TEST_F(ScrollFocusTest, ClampedScrollProgress) {
    content_->SetAnchoredPosition({0, 500});
    EXPECT_NEAR(GameObjects::GetClampedScrollProgress(*scroll_), 0.5f, 1e-5);
    content_->SetAnchoredPosition({0, 1500});
    EXPECT_EQ(GameObjects::GetClampedScrollProgress(*scroll_), 0.0f);
    EXPECT_EQ(GameObjects::GetClampedScrollProgress(*scroll_, 100, 7), 1.0f);
    EXPECT_EQ(GameObjects::GetClampedScrollProgress(*scroll_, 100, -2), 0.0f);
}

}  // namespace

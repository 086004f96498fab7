#include "Platform/UI/RectTransform.h"

#include "UiFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ui::RectTransform;

class RectTransformTest : public uitest::UiTest {
protected:
    RectTransformTest() {
        parent_ = Child("parent", canvas_->transform(), {}, {400, 200});
    }
    RectTransform* parent_ = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;
        Vector2 localPosition, offsetMin, offsetMax;
    };
    // The parent is 400 × 200 around its centre: x from -200 to 200, y from -100 to 100.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 5},
         {-25, -10, 50, 20}, {10, 5}, {-15, -5}, {35, 15}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5},
         {0, 0, 50, 20}, {-190, -95}, {10, 5}, {60, 25}},
        {"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {50, 20}, {-10, -5},
         {-50, -20, 50, 20}, {190, 95}, {-60, -25}, {-10, -5}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0},
         {-190, -95, 380, 190}, {0, 0}, {10, 5}, {-10, -5}},
        {"stretched across, pivot left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 30}, {0, 0},
         {0, -15, 400, 30}, {-200, 0}, {0, -15}, {0, 15}},
    };
    for (const Case& c : cases) {
        RectTransform* r = Child(c.name, parent_);
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(r->rect(), c.rect) << c.name;
        EXPECT_EQ(Vector2(r->localPosition()), c.localPosition) << c.name;
        EXPECT_EQ(r->offsetMin(), c.offsetMin) << c.name;
        EXPECT_EQ(r->offsetMax(), c.offsetMax) << c.name;
        EXPECT_EQ(r->anchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform* r = Child("r", parent_);
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(r->rect().size(), Vector2(360, 140));
    // Edges in the parent's space: left -200 + 10, right 200 - 30.
    const auto corners = r->GetWorldCorners();
    const Vector3 lowerLeft = parent_->InverseTransformPoint(corners[0]);
    const Vector3 upperRight = parent_->InverseTransformPoint(corners[2]);
    EXPECT_EQ(lowerLeft, Vector3(-190, -80, 0));
    EXPECT_EQ(upperRight, Vector3(170, 60, 0));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    RectTransform* stretched = Child("stretched", parent_);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-20, -20});
    RectTransform* corner = Child("corner", parent_, {}, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-5, -5});
    RectTransform* grandchild = Child("grandchild", stretched, {}, {10, 10});
    grandchild->SetAnchorMin({0, 0});
    grandchild->SetAnchorMax({0, 0});
    grandchild->SetAnchoredPosition({5, 5});

    parent_->SetSizeDelta({600, 400});

    EXPECT_EQ(stretched->rect().size(), Vector2(580, 380));
    EXPECT_EQ(Vector2(corner->localPosition()), Vector2(295, 195));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(Vector2(grandchild->localPosition()), Vector2(-285, -185));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheSizeNotTheDelta) {
    RectTransform* r = Child("r", parent_);
    r->SetAnchorMin({0.25f, 0});
    r->SetAnchorMax({0.75f, 1});
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(r->rect().size(), Vector2(300, 50));
    EXPECT_EQ(r->sizeDelta(), Vector2(100, -150));
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPositionSoTheRectangleMoves) {
    RectTransform* r = Child("r", parent_, {0, 0}, {100, 50});
    r->SetPivot({0, 0});
    EXPECT_EQ(r->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(r->rect(), Rect(0, 0, 100, 50));
}

TEST_F(RectTransformTest, InsetFromAParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        Vector2 lowerLeftInParent;
    };
    const Case cases[] = {{RectTransform::Edge::Left, {-190, -25}},
                          {RectTransform::Edge::Right, {150, -25}},
                          {RectTransform::Edge::Top, {-20, 50}},
                          {RectTransform::Edge::Bottom, {-20, -90}}};
    for (const Case& c : cases) {
        RectTransform* r = Child("r", parent_, {}, {40, 50});
        r->SetInsetAndSizeFromParentEdge(c.edge, 10, 40);
        const Vector3 lowerLeft = parent_->InverseTransformPoint(r->GetWorldCorners()[0]);
        EXPECT_EQ(Vector2(lowerLeft), c.lowerLeftInParent) << static_cast<int>(c.edge);
    }
}

TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsPlaceAndChildren) {
    engine::GameObject* object = engine::GameObject::Create("plain");
    object->transform()->SetParent(parent_, false);
    object->transform()->SetLocalPosition({7, 8, 9});
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform()->SetParent(object->transform(), false);
    RectTransform* rect = object->AddComponent<RectTransform>();
    EXPECT_EQ(rect->parent(), parent_);
    EXPECT_EQ(rect->localPosition(), Vector3(7, 8, 9));
    EXPECT_EQ(child->transform()->parent(), rect);
    EXPECT_EQ(rect->rect().size(), Vector2(100, 100));
}

}  // namespace

#include "Platform/UI/RectTransformUtility.h"

namespace {

TEST_F(RectTransformTest, ScreenPointsInAScaledRectangle) {
    using ui::RectTransformUtility;
    RectTransform* r = Child("r", parent_, {100, 0}, {40, 20});
    r->SetLocalScale({2, 2, 1});  // on screen: centre (600, 1000), 80 × 40
    struct Case {
        Vector2 screen;
        Vector2 local;
        bool inside;
    };
    const Case cases[] = {{{600, 1000}, {0, 0}, true}, {{560, 980}, {-20, -10}, true}, {{640, 1000}, {20, 0}, false}};
    for (const Case& c : cases) {
        Vector2 local;
        EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, c.screen, local));
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*r, c.screen), c.inside);
    }
    r->SetLocalScale({0, 1, 1});
    Vector2 local{5, 5};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {600, 1000}, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {600, 1000}));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint({3, 4, 5}), Vector2(3, 4));
}

}  // namespace

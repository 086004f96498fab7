/*
 * Lays a cover with holes over a 1000 x 2000 canvas and checks the rectangles it leaves, the taps
 * it lets through and its iris and fade. A test usually points a hole at the fixture's button,
 * calls UpdateLayouts and reads the blocker images back as rectangles in the cover's local space.
 * Tests of the geometry alone hand locked bounds to a BlockGenerator, or rectangles to
 * CutRectanglesFromRect. Presses collect in one list, so a tap is judged by which button's name
 * arrives there.
 */
#include "UI/HolePunch.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/GameObjects.h"

namespace {

using engine::Rect;

// A 1000 x 2000 screen-space canvas of scale 1 holding a button and, over the whole screen, the cover: its local
// space has its origin at the screen's centre.
class HolePunchTest : public ::testing::Test {
protected:
    // Anchors at the canvas's corners with a zero size delta stretch the cover to the full 1000 x
    // 2000, and the pivot at one half puts local (0, 0) at the screen point (500, 1000). The
    // button centred there with size 100 x 60 is therefore the local rectangle (-50, -30, 100, 60)
    // that many expected values start from.
    HolePunchTest() {
        engine::Screen::SetResolution(1000, 2000);
        canvas_ = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        button_ = AddButton("Target", {500, 1000}, {100, 60});
        AddButton("Elsewhere", {200, 300}, {100, 100});
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*canvas_->transform(), "Cover");
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, 0});
        cover_ = rect->gameObject()->AddComponent<HolePunch>();
        cover_->SetVisible(false);
    }

    ui::Button* AddButton(const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*canvas_->transform(), name);
        rect->SetSizeDelta(size);
        rect->SetPosition(engine::Vector3(centre));
        rect->gameObject()->AddComponent<ui::Image>()->SetRaycastTarget(true);
        auto* button = rect->gameObject()->AddComponent<ui::Button>();
        button->onClick().AddListener([this, name] { pressed_.push_back(name); });
        return button;
    }

    // Turns an image's centre and size into a corner rectangle, which is right only while its
    // anchors and pivot sit at the centre. A blocker at x -325 with width 550 gives -325 - 275 =
    // -600, the area's left edge.
    static std::vector<Rect> Rects(const std::vector<engine::Ref<ui::Image>>& images) {
        std::vector<Rect> rects;
        for (const auto& image : images) {
            const ui::RectTransform& rect = *image->rectTransform();
            const engine::Vector2 c = rect.anchoredPosition();
            const engine::Vector2 s = rect.sizeDelta();
            rects.push_back({c.x - s.x / 2, c.y - s.y / 2, s.x, s.y});
        }
        return rects;
    }

    // Declared first, so it is constructed before the constructor body creates any object and
    // destroyed after the other members.
    engine::TestHost host_;
    ui::Canvas* canvas_ = nullptr;
    ui::Button* button_ = nullptr;
    HolePunch* cover_ = nullptr;
    std::vector<std::string> pressed_;
};

// The area is the screen and 100 units past each edge: x -600..600, y -1100..1100.
TEST_F(HolePunchTest, OneHoleInTheMiddleLeavesFourBlockersAroundIt) {
    HolePunch::Hole& hole = cover_->FirstHole();
    hole.SetViewTarget(button_->transform());
    cover_->UpdateLayouts(true);

    EXPECT_EQ(hole.GeneratedViewRect, (Rect{-50, -30, 100, 60}));
    // The side strips take the full height and the middle pieces just the hole's width, so no two
    // blockers overlap and darken a spot twice. Left: -50 - (-600) = 550 wide; below: -30 -
    // (-1100) = 1070 high.
    const std::vector<Rect> expected{
        {-600, -1100, 550, 2200},  // left, the area's full height
        {50, -1100, 550, 2200},    // right
        {-50, -1100, 100, 1070},   // below the hole, between the strips
        {-50, 30, 100, 1070},      // above it
    };
    EXPECT_EQ(Rects(cover_->ViewBlockers()), expected);
    EXPECT_EQ(Rects(cover_->InputBlockers()), expected) << "the touchable side follows the visible one";
    EXPECT_EQ(cover_->ViewBlockers().front()->gameObject()->name(), "view blocker #1");
    EXPECT_EQ(cover_->InputBlockers().back()->gameObject()->name(), "input blocker #4");
    EXPECT_FLOAT_EQ(cover_->ViewBlockers().front()->color().a, 0.75f);
    // The two layers split the work: view blockers darken without taking taps, input blockers are
    // the ones a tap can hit.
    EXPECT_FALSE(cover_->ViewBlockers().front()->raycastTarget());
    EXPECT_TRUE(cover_->InputBlockers().front()->raycastTarget());
}

TEST_F(HolePunchTest, AHoleWithNoTargetAndNoPaddingCutsNothing) {
    HolePunch::Hole& hole = cover_->FirstHole();
    const auto frame = ui::Sprite::Create("frame", 16, 16);
    hole.SetSprite(frame.get());
    ASSERT_TRUE(hole.View.HoleCover);
    cover_->UpdateLayouts(false);
    EXPECT_EQ(Rects(cover_->ViewBlockers()), (std::vector<Rect>{{-600, -1100, 1200, 2200}}));
    EXPECT_FALSE(hole.View.HoleCover->gameObject()->activeSelf()) << "nothing to frame";
    EXPECT_FALSE(cover_->HasActiveTargets());
}

TEST_F(HolePunchTest, AHoleFollowsItsTargetAndBlockerImagesAreKept) {
    HolePunch::Hole& hole = cover_->FirstHole();
    hole.SetViewTarget(button_->transform());
    cover_->UpdateLayouts(false);
    const engine::Ref<ui::Image> first = cover_->ViewBlockers().front();
    // Screen (700, 1500) is local (200, 500); less half of 100 x 60, the corner is (150, 470).
    button_->GetComponent<ui::RectTransform>()->SetPosition({700, 1500, 0});
    cover_->UpdateLayouts(false);
    EXPECT_EQ(hole.GeneratedViewRect, (Rect{150, 470, 100, 60}));
    ASSERT_EQ(cover_->ViewBlockers().size(), 4u);
    EXPECT_EQ(cover_->ViewBlockers().front(), first) << "moved, not made again";
    cover_->LockTargetBounds(true);
    button_->GetComponent<ui::RectTransform>()->SetPosition({500, 1000, 0});
    cover_->UpdateLayouts(false);
    EXPECT_EQ(hole.GeneratedViewRect, (Rect{150, 470, 100, 60})) << "frozen while locked";
}

TEST_F(HolePunchTest, HolesSnapToWholeUnitsWithHalvesToEven) {
    struct Case {
        Rect bounds;
        Rect snapped;
    };
    for (const Case& c : {Case{{10.5f, 0, 101, 20}, {10, 0, 100, 20}}, Case{{11.5f, 3.5f, 100, 40}, {12, 4, 100, 40}},
                          Case{{-0.5f, -20.5f, 7, 41}, {0, -20, 8, 40}}}) {
        HolePunch::BlockGenerator side;
        side.LockTargetBounds = true;
        side.TargetBounds = c.bounds;
        std::vector<Rect> container;
        EXPECT_EQ(side.GetBlocks(*cover_, Padding::zero, 0, 0, &container, nullptr), c.snapped);
        EXPECT_EQ(container.size(), 1u);
    }
}

TEST_F(HolePunchTest, PaddingSquareAndTheIrisShapeTheHole) {
    HolePunch::BlockGenerator side;
    side.LockTargetBounds = true;
    side.TargetBounds = {-50, -30, 100, 60};
    // The padding's arguments are left, top, right, bottom, with y growing upwards: x = -50 - 10,
    // y = -30 - 40, width = 100 + 10 + 30, height = 60 + 20 + 40. The container may be null when
    // just the returned hole matters.
    EXPECT_EQ(side.GetBlocks(*cover_, Padding(10, 20, 30, 40), 0, 0, nullptr, nullptr), (Rect{-60, -70, 140, 120}));
    side.MakeSquare = true;
    // Squaring raises the shorter side to the longer, 60 to 100, and keeps the corner in place, so
    // the hole grows away from it rather than around its centre.
    EXPECT_EQ(side.GetBlocks(*cover_, Padding::zero, 0, 0, nullptr, nullptr), (Rect{-50, -30, 100, 100}));
    side.MakeSquare = false;
    // Fully open, the smaller side spans the canvas's larger one and the hole stays centred.
    const float screen = cover_->MaxScreenSize();
    EXPECT_FLOAT_EQ(screen, 2000);
    const Rect open = side.GetBlocks(*cover_, Padding::zero, 1, screen, nullptr, nullptr);
    EXPECT_FLOAT_EQ(open.height, 2000);
    EXPECT_FLOAT_EQ(open.y + open.height / 2, 0);
    EXPECT_FLOAT_EQ(open.x + open.width / 2, 0);
}

TEST_F(HolePunchTest, ASlideMovesAlongTheSCurve) {
    HolePunch::BlockGenerator side;
    side.LockTargetBounds = true;
    side.TargetBounds = {100, 100, 100, 100};
    HolePunch::RectAnimation slide{.Duration = 0.3f, .Timer = 0.15f, .StartRect = {-100, -100, 60, 60}};
    // At half time the curve is at one half too, 3 × 0.25 - 2 × 0.125, so place and size are both
    // midway: x = (-100 + 100) / 2 = 0 and width = (60 + 100) / 2 = 80.
    EXPECT_EQ(side.GetBlocks(*cover_, Padding::zero, 0, 0, nullptr, &slide), (Rect{0, 0, 80, 80})) << "halfway";
    slide.Timer = 0.075f;  // f = 0.25: 3f² − 2f³ = 0.15625
    const Rect early = side.GetBlocks(*cover_, Padding::zero, 0, 0, nullptr, &slide);
    EXPECT_EQ(early.x, -69);  // -100 + 200 × 0.15625 = -68.75
}

TEST_F(HolePunchTest, SidePaddingSplitsTheSums) {
    cover_->SetSidePadding({40, 20});
    EXPECT_EQ(cover_->FirstHole().ViewPadding, Padding(20, 10, 20, 10));
    Padding p;
    p.SetTotal({6, 8});
    EXPECT_EQ(p.total(), (engine::Vector2{6, 8}));
}

// Aligned pieces merge: two overlapping holes in one row leave one strip below and one above them.
TEST_F(HolePunchTest, CuttingMergesAlignedPieces) {
    const std::vector<Rect> pieces =
        HolePunch::CutRectanglesFromRect({{10, 10, 10, 10}, {15, 10, 10, 10}}, Rect{0, 0, 40, 30});
    // The cuts cover x 10..20 and 15..25 in the row y 10..20, together 10..25. The comparison
    // depends on the order: left strip, right strip, then the pieces below and above.
    const std::vector<Rect> expected{{0, 0, 10, 30}, {25, 0, 15, 30}, {10, 0, 15, 10}, {10, 20, 15, 10}};
    EXPECT_EQ(pieces, expected);
    EXPECT_EQ(HolePunch::CutRectanglesFromRect({{100, 100, 5, 5}}, Rect{0, 0, 10, 10}),
              (std::vector<Rect>{{0, 0, 10, 10}}))
        << "a cut that does not touch leaves it whole";
    EXPECT_EQ(HolePunch::CutRectanglesFromRect({{10, 0, 10, 10}}, Rect{0, 0, 10, 10}),
              (std::vector<Rect>{{0, 0, 10, 10}}))
        << "a cut that only shares an edge leaves no empty piece";
}

TEST_F(HolePunchTest, WithTapCatchingOffATapInTheHoleReachesTheButtonOtherwiseOnlyTheCover) {
    HolePunch::Hole& hole = cover_->FirstHole();
    hole.SetViewTarget(button_->transform());
    std::vector<HolePunch::Hole*> caught;
    cover_->HoleClick = [&caught](HolePunch::Hole& tapped) { caught.push_back(&tapped); };
    cover_->UpdateLayouts(true);

    ui::TapAt({500, 1000});
    ui::TapAt({200, 300});
    EXPECT_EQ(pressed_, std::vector<std::string>{"Target"}) << "outside the hole the cover takes the tap";
    EXPECT_TRUE(caught.empty());

    cover_->SetCatchHoleInput(true);
    cover_->UpdateLayouts(true);
    ui::TapAt({500, 1000});
    EXPECT_EQ(pressed_, std::vector<std::string>{"Target"}) << "the button under the hole is not reached";
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught.front(), &hole);

    cover_->SetCatchHoleInput(false);
    // No layout call here: one frame is enough for the cover to apply the switch itself.
    host_.Frames(1);
    ui::TapAt({500, 1000});
    EXPECT_EQ(pressed_, (std::vector<std::string>{"Target", "Target"}));
}

TEST_F(HolePunchTest, TheIrisShowsTheDarkeningFirstThenClosesOnTheHoles) {
    HolePunch::Hole& hole = cover_->FirstHole();
    hole.SetViewTarget(button_->transform());
    cover_->LooneyTunes(true, true, false, -1);
    // Both values are set within the call, before a frame passes: alpha 0 is no darkening, padding
    // 1 the iris fully open.
    EXPECT_FLOAT_EQ(cover_->m_AnimatedAlpha, 0);
    EXPECT_FLOAT_EQ(cover_->m_AnimatedPadding, 1);
    host_.Advance(0.36f);
    EXPECT_FLOAT_EQ(cover_->m_AnimatedAlpha, 1) << "the darkening is in by half the time";
    EXPECT_GT(cover_->m_AnimatedPadding, 0);
    host_.Advance(0.4f);
    EXPECT_FLOAT_EQ(cover_->m_AnimatedPadding, 0);
    EXPECT_EQ(hole.GeneratedViewRect, (Rect{-50, -30, 100, 60})) << "shrunk onto the target";

    cover_->LooneyTunes(false, false, true, -1);
    host_.Advance(0.35f);
    EXPECT_FLOAT_EQ(cover_->m_AnimatedAlpha, 0);
    EXPECT_FALSE(cover_->gameObject()->activeSelf()) << "deactivated at the end of the hide";
}

TEST_F(HolePunchTest, ACoverMadeInATemplateStaysHiddenUntilShown) {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*canvas_->transform(), "Later");
    auto* later = rect->gameObject()->AddComponent<HolePunch>();
    EXPECT_FALSE(later->gameObject()->activeSelf());
    later->SetVisible(true);
    EXPECT_TRUE(later->gameObject()->activeSelf());
    host_.Advance(0.31f);
    // The object is active at once but fades in, so the full alpha is read after 0.31 s. The
    // canvas group comes with the cover, as nothing here adds one.
    EXPECT_FLOAT_EQ(later->gameObject()->GetComponent<ui::CanvasGroup>()->alpha(), 1);
}

}  // namespace

#include "Platform/UI/Canvas.h"

#include <cmath>

#include "Platform/UI/CanvasScaler.h"
#include "UiFixture.h"

namespace {

using engine::Vector2;
using ui::CanvasScaler;

class CanvasTest : public uitest::UiTest {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInPixels) {
    auto* rect = dynamic_cast<ui::RectTransform*>(canvas_->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->rect().size(), Vector2(1000, 2000));
    EXPECT_EQ(rect->GetWorldCorners()[0], engine::Vector3(0, 0, 0));
    EXPECT_EQ(rect->GetWorldCorners()[2], engine::Vector3(1000, 2000, 0));
}

TEST_F(CanvasTest, ScalerFollowsTheScreenAgainstTheReferenceResolution) {
    struct Case {
        Vector2 screen;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{2160, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {{2160, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        // The blend is logarithmic: halfway between 2 and 1 is the square root of 2.
        {{2160, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {{2160, 1920}, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
        {{2160, 1920}, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
        {{540, 3840}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2.0f},
    };
    auto* scaler = canvas_->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    auto* rect = dynamic_cast<ui::RectTransform*>(canvas_->transform());
    for (const Case& c : cases) {
        engine::Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        Frames(1);
        EXPECT_NEAR(canvas_->scaleFactor(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y << " " << c.match;
        EXPECT_EQ(rect->rect().size(), c.screen / c.scale);
        EXPECT_EQ(rect->GetWorldCorners()[2], engine::Vector3(c.screen));
    }
}

TEST_F(CanvasTest, NestedCanvasSortsWithItsRootUnlessItOverrides) {
    canvas_->SetSortingOrder(3);
    ui::RectTransform* inner = Child("inner", canvas_->transform());
    auto* nested = inner->gameObject()->AddComponent<ui::Canvas>();
    nested->SetSortingOrder(9);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas_);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 9);
}

}  // namespace

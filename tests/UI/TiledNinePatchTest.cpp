/*
 * Sizes a box whose middle is a repeating pattern and checks that the middle ends where a pattern
 * segment ends, as far as the permitted stretch allows. Setting a base width or height fits the
 * box at once, while a size changed from outside is picked up on a later frame.
 */
#include "UI/TiledNinePatch.h"

#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"

namespace {

class TiledNinePatchTest : public ::testing::Test {
protected:
    // The two borders of 20 leave the width less 40 for the pattern, and the stretch limit is
    // given in percent for each axis.
    TiledNinePatchTest() {
        auto* rect = GameObjects::New<ui::RectTransform>("Box");
        rect->SetSizeDelta({200, 90});
        image_ = rect->gameObject()->AddComponent<TiledNinePatchImage>();
        patch_ = rect->gameObject()->AddComponent<TiledNinePatch>();
        patch_->m_BorderLeft = patch_->m_BorderRight = 20;
        patch_->m_MaxStretchPercentage = {10, 10};
        rect_ = rect;
    }

    engine::TestHost host_;
    ui::RectTransform* rect_ = nullptr;
    TiledNinePatchImage* image_ = nullptr;
    TiledNinePatch* patch_ = nullptr;
};

TEST_F(TiledNinePatchTest, TheMiddleEndsOnAMarkerWithinTheStretch) {
    struct Case {
        std::vector<float> markers;
        float baseWidth;
        float width;
    };
    // Expected widths include the 40 of borders: 80 / 1.1 is about 72.7, so a base of 110 ends at
    // about 112.7.
    for (const Case& c : {
             // inner 70: 30 stretched by 10 % is short of it, so the middle grows to 80 squeezed: 80 / 1.1
             Case{{30, 50}, 110, 40 + 80 / 1.1f},
             Case{{30, 50}, 120, 120},         // inner 80 is a whole run
             Case{{50, 50}, 92, 92},           // inner 52: one 50 stretched fits and is the closer run
             Case{{0, 30, 0, 50}, 110, 40 + 80 / 1.1f},  // empty segments are skipped
             Case{{}, 137, 137},               // no pattern: the width asked for
             Case{{0, 0}, 137, 137},
         }) {
        // The markers must be in place first, because SetBaseWidth does the fitting.
        patch_->m_WidthMarkers = c.markers;
        patch_->SetBaseWidth(c.baseWidth);
        EXPECT_FLOAT_EQ(rect_->sizeDelta().x, c.width) << c.baseWidth;
    }
}

TEST_F(TiledNinePatchTest, ABaseHeightAloneTakesTheCurrentWidth) {
    patch_->SetBaseHeight(150);
    EXPECT_FLOAT_EQ(patch_->m_BaseSize.x, 200);
    EXPECT_EQ(rect_->sizeDelta(), (engine::Vector2{200, 150}));
}

TEST_F(TiledNinePatchTest, SizingRunsAgainOnlyWhenTheSizeChanged) {
    patch_->m_WidthMarkers = {30, 50};
    patch_->SetBaseWidth(110);
    // Fitting itself changes the size of the rect, so its own result must not set off another
    // fitting on the frames that follow.
    const float fitted = rect_->sizeDelta().x;
    host_.Frames(2);
    EXPECT_FLOAT_EQ(rect_->sizeDelta().x, fitted);
    rect_->SetSizeDelta({120, 90});
    // With the base size cleared, the rect's new 120 counts: 120 - 40 = 80 is a whole run, so the
    // width stays.
    patch_->m_BaseSize = {0, 0};
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect_->sizeDelta().x, 120) << "a new size is fitted again";
    EXPECT_EQ(patch_->m_NinePatch.Get(), image_) << "the image on its object is found";
}

}  // namespace

/*
 * Checks how a count badge turns a polled number into a label and a scale, where zero or hidden
 * means a scale of 0. The fixture's badge reads `count_` through its value source, so a test
 * changes that field and then calls UpdateValue, which returns whether the number differs from the
 * last one read.
 */
#include "UI/NotificationCircle.h"

#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

namespace {

class NotificationCircleTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    NotificationCircle& Badge(float authoredScale = 1.0f) {
        auto* badge = GameObjects::New<NotificationCircle>();
        auto* rect = badge->gameObject()->AddComponent<ui::RectTransform>();
        // Set before the badge is given the transform, since this is the size it must return to
        // after being hidden.
        rect->SetLocalScale(engine::Vector3(authoredScale, authoredScale, authoredScale));
        badge->RectTransform = rect;
        auto* label = GameObjects::New<ui::Text>();
        badge->Value = label;
        badge->ValueSource = [this] { return count_; };
        return *badge;
    }

    static float Scale(const NotificationCircle& badge) { return badge.RectTransform->localScale().x; }

    std::int32_t count_ = 0;
};

TEST_F(NotificationCircleTest, ShowsTheCountAndHidesAtZero) {
    NotificationCircle& badge = Badge(0.8f);
    EXPECT_TRUE(badge.UpdateValue(false));  // the first read always counts as a change
    EXPECT_EQ(Scale(badge), 0.0f);
    EXPECT_FALSE(badge.UpdateValue(false));
    count_ = 1234;
    EXPECT_TRUE(badge.UpdateValue(false));
    EXPECT_EQ(badge.CurrentValue(), 1234);
    // A hair space separates the thousands.
    EXPECT_EQ(badge.Value->text(), "1\u200A234");
    EXPECT_FLOAT_EQ(Scale(badge), 0.8f);  // back to its authored size
}

TEST_F(NotificationCircleTest, AnimatedChangesScaleOverAShortTween) {
    NotificationCircle& badge = Badge();
    badge.UpdateValue(false);
    count_ = 2;
    // The tween starts from 0, so the badge still has no size when the call returns; 0.2 s is
    // enough to finish it.
    badge.UpdateValue(true);
    EXPECT_EQ(Scale(badge), 0.0f);
    host_.Advance(0.2f);
    EXPECT_FLOAT_EQ(Scale(badge), 1.0f);
}

TEST_F(NotificationCircleTest, StaticTextHiddenStateAndNoSource) {
    NotificationCircle& badge = Badge();
    badge.StaticText = "!";
    count_ = 3;
    badge.UpdateValue(false);
    EXPECT_EQ(badge.Value->text(), "!");
    badge.SetHidden(true, false);
    EXPECT_EQ(Scale(badge), 0.0f);
    // The count is still 3, so unhiding restores the scale without another UpdateValue.
    badge.SetHidden(false, false);
    EXPECT_EQ(Scale(badge), 1.0f);
    badge.RemoveValueLabel();
    badge.ValueSource = nullptr;
    EXPECT_FALSE(badge.UpdateValue(false));
    EXPECT_EQ(badge.Value, nullptr);
}

}  // namespace

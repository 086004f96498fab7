// The hub's effects that draw the eye to a widget, and the title frame of the full-screen views.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/HubFixture.h"
#include "UI/ScreenFrame.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"

namespace {

class WidgetEffectsTest : public uitest::HubTest {
protected:
    struct Range {
        float least = 1e9F;
        float most = -1e9F;
    };
    // The least and most a value takes frame by frame over `seconds` (the sequences ease as a whole, so their
    // steps do not land on round times).
    template <class Read>
    Range Over(float seconds, Read read) {
        Range range;
        for (float run = 0.0F; run < seconds; run += kFrameStep) {
            Frames(1);
            range.least = std::min(range.least, read());
            range.most = std::max(range.most, read());
        }
        return range;
    }
};

TEST_F(WidgetEffectsTest, ABounceReachesItsPeakAndWithRepeatsGoesInBetweenBeforeItEndsWhereItStarted) {
    engine::Transform& widget = *engine::GameObject::Create("Widget")->transform();
    const auto scale = [&widget] { return widget.localScale().x; };
    UIController::BounceScale(widget, 0.8F, 1.5F, 1.0F, 1);
    const Range once = Over(0.5F, scale);
    EXPECT_NEAR(once.most, 1.5F, 0.02F);
    EXPECT_GE(once.least, 1.0F) << "one repeat: out and back, never in";
    EXPECT_EQ(scale(), 1.0F);
    UIController::BounceScale(widget);
    const Range thrice = Over(1.0F, scale);
    EXPECT_NEAR(thrice.least, 0.8F, 0.05F);
    EXPECT_EQ(scale(), 1.0F);
}

TEST_F(WidgetEffectsTest, AShakeSwingsAroundItsXAndABlinkWithoutRepeatsDoesNothing) {
    auto* rect = engine::GameObject::Create("Widget")->AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition({100, 0});
    UIController::ShakeHorizontal(*rect, 100.0F, 20.0F, 2);
    const Range swing = Over(1.0F, [rect] { return rect->anchoredPosition().x; });
    EXPECT_NEAR(swing.most, 120.0F, 1.5F);
    EXPECT_NEAR(swing.least, 80.0F, 1.5F);
    EXPECT_EQ(rect->anchoredPosition().x, 100.0F);
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    UIController::BlinkColor(*image, engine::Color{1, 0, 0, 1}, 0);
    Frames(1);
    EXPECT_EQ(image->color(), engine::Color::white());
}

TEST_F(WidgetEffectsTest, ACurrencyBlinksRedAndBounces) {
    ui::Text& value = *hub_->TopBar->CurrencyWidget("CO")->m_Value;
    hub_->BlinkCurrencyWidget("CO", 1);
    Advance(0.1F);
    EXPECT_LT(value.color().g, 0.2F) << "red at the end of the first step";
    EXPECT_GT(value.transform()->localScale().x, 1.2F);
    Advance(1.0F);
    EXPECT_EQ(value.color(), engine::Color::white());
    EXPECT_EQ(value.transform()->localScale().x, 1.0F);
}

class ScreenFrameTest : public uitest::HubTest {
protected:
    ScreenFrame& Frame(float width) {
        engine::GameObject* object = engine::GameObject::Create("Frame");
        auto* frame = object->AddComponent<ScreenFrame>();
        frame->rectTransform = object->AddComponent<ui::RectTransform>();
        frame->rectTransform->SetSizeDelta({width, 1000});
        frame->Fader = object->AddComponent<ui::CanvasGroup>();
        engine::GameObject* header = engine::GameObject::Create("Header");
        header->transform()->SetParent(object->transform());
        header->AddComponent<ui::RectTransform>();
        frame->Header = header->AddComponent<ui::Text>();
        frame->ShowHideAnimationID = "TestFrame.ShowHide";
        return *frame;
    }
};

TEST_F(ScreenFrameTest, TheTitleFitsItsTextButNeverWiderThanTheFrameAllows) {
    ScreenFrame& wide = Frame(2000);
    wide.SetTerm("UI/settings_title");
    EXPECT_EQ(wide.Header->text(), "Settings");
    EXPECT_FLOAT_EQ(wide.Header->rectTransform()->rect().width, wide.Header->preferredWidth() + ScreenFrame::DecoPadding);
    ScreenFrame& narrow = Frame(700);
    narrow.SetTerm("UI/purchase_failed_store_not_initialized");
    EXPECT_FLOAT_EQ(narrow.Header->rectTransform()->rect().width, 700 - ScreenFrame::SidesMargin);
}

// The HUD comes back the moment a frame starts to close; it goes only once a frame has faded in.
TEST_F(ScreenFrameTest, ShowingHidesTheMainScreenAfterTheFadeAndHidingBringsItBackAtOnce) {
    hub_->ShowTopWidget(false, false);
    ScreenFrame& frame = Frame(1000);
    frame.ShowFrame();
    EXPECT_EQ(frame.Fader->alpha(), 0.0F);
    EXPECT_FALSE(hub_->IsTopWidgetVisible);
    Advance(0.45F);
    EXPECT_EQ(frame.Fader->alpha(), 1.0F);
    EXPECT_TRUE(hub_->IsTopWidgetVisible) << "the top bar stays over the view";
    hub_->ShowTopWidget(false, false);
    const engine::Ref<ScreenFrame> alive(&frame);
    bool closed = false;
    frame.HideFrame([&closed] { closed = true; });
    EXPECT_TRUE(hub_->IsTopWidgetVisible) << "at once";
    EXPECT_FALSE(frame.Fader->interactable());
    EXPECT_FALSE(closed);
    Advance(0.45F);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(alive);
}

}  // namespace

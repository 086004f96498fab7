/*
 * Builds the distance offer screen from its template and checks what the player sees and can
 * press: texts, hidden parts, button states and the slide in and out. Input goes through
 * Button::Press or the simulated ads, and time is moved on with the host, since button states and
 * positions change over frames. The same panel object can be shown again after it has closed,
 * which two of the tests rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Journey/FinishLevelResult.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Services/Ads/AdManager.h"
#include "Services/Ads/DistanceAdNodes.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "Services/Ads/DistanceOfferWorld.h"

namespace {

// The offer's screen built from its template, after a level that earned 1200 distance with 25 % on offer.
class DistanceAdScreenTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::shared_ptr<FinishLevelResult> result_ = std::make_shared<FinishLevelResult>();
    std::vector<std::string> outcomes_;
    // Found on the root object, so the fixture only borrows the pointer and does not delete it.
    DistanceAdPanel* panel_ = nullptr;

    void SetUp() override {
        distance_offer_world::SetUp();
        // With 25 % on offer this yields the 1200 shown as the extra amount: 4800 * 0.25.
        result_->BasicProgressEarned = 4800;
        engine::GameObject* root = engine::GameObject::Create("DistanceAd");
        assets::TemplateBuilder::Build(DistanceAdTemplate(), *root);
        panel_ = root->GetComponent<DistanceAdPanel>();
        ASSERT_NE(panel_, nullptr);
    }

    // Runs a single frame, which brings the button states up to date but does not wait for the
    // slide-in to finish.
    void Show() {
        panel_->Show(result_, [this] { outcomes_.push_back("bonus"); }, [this] { outcomes_.push_back("cancel"); });
        host_.Frames(1);
    }

    // 0 is the resting place on screen and DistanceAdPanel::HiddenY, a negative value, the place
    // it slides out to.
    float PanelY() const { return panel_->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().y; }
    bool Shown(const engine::Ref<engine::GameObject>& part) const { return part->activeSelf(); }
};

TEST_F(DistanceAdScreenTest, TheShownPanelTellsTheAmountsAndHidesTheSkipAdParts) {
    ASSERT_FALSE(panel_->gameObject()->activeSelf()) << "hidden until shown";
    Show();
    EXPECT_TRUE(panel_->gameObject()->activeSelf());
    EXPECT_TRUE(panel_->IsPanelActive());
    EXPECT_EQ(panel_->m_PercentageAmount->text(), "25");
    EXPECT_EQ(panel_->m_ExtraTracksAmount->text(), "1\u200A200") << "25 % of 4800, digits grouped by a hair space";
    EXPECT_TRUE(Shown(panel_->m_CloseTextNormal));
    for (const auto* hidden : {&panel_->m_CloseTextSkipAd, &panel_->m_CloseTextSkipAdAmount,
                               &panel_->m_AdButtonSkipAdBanner, &panel_->m_DiamondButtonSkipAdBanner}) {
        EXPECT_FALSE(Shown(*hidden));
    }
    EXPECT_GT(tween::Library::TotalPlayingTweens(), 0) << "the option buttons blink";
}

TEST_F(DistanceAdScreenTest, TheAdButtonIsUsableOnlyWhileAnAdIsReady) {
    Show();
    EXPECT_FALSE(panel_->m_AdButton->interactable());
    // The overlay follows the ad's readiness just like the button does, while the other three
    // options are usable without an ad.
    EXPECT_FALSE(panel_->m_AdButtonOverlay->gameObject()->activeSelf());
    EXPECT_TRUE(panel_->m_DiamondButton->interactable());
    EXPECT_TRUE(panel_->m_SubscriptionButton->interactable());
    EXPECT_TRUE(panel_->m_CloseButton->interactable());

    sdk::ads::RewardedAdsTesting::SetLoaded(true);
    host_.Frames(1);
    EXPECT_TRUE(panel_->m_AdButton->interactable()) << "within a frame";
    EXPECT_TRUE(panel_->m_AdButtonOverlay->gameObject()->activeSelf());

    ASSERT_TRUE(panel_->m_AdButton->Press());
    // Long enough for the ad to finish and for the panel to slide out, after which its object is
    // inactive and rests at HiddenY.
    host_.Advance(1.0F);
    EXPECT_EQ(outcomes_, std::vector<std::string>{"bonus"});
    EXPECT_FALSE(panel_->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), DistanceAdPanel::HiddenY);
}

TEST_F(DistanceAdScreenTest, TheCloseButtonDeclinesAndThePanelSlidesOutAndBackIn) {
    Show();
    ASSERT_TRUE(panel_->m_CloseButton->Press());
    // The panel counts as inactive from the moment of the press, although its object stays visible
    // until the slide has ended.
    EXPECT_FALSE(panel_->IsPanelActive());
    EXPECT_FALSE(panel_->m_CloseButton->interactable()) << "no second choice while it leaves";
    // Halfway through, the panel must lie strictly between its two end positions, which shows that
    // it moves gradually instead of jumping.
    host_.Advance(DistanceAdPanel::SlideSeconds / 2);
    EXPECT_LT(PanelY(), 0.0F);
    EXPECT_GT(PanelY(), DistanceAdPanel::HiddenY);
    host_.Advance(DistanceAdPanel::SlideSeconds);
    host_.Frames(2);
    EXPECT_EQ(outcomes_, std::vector<std::string>{"cancel"}) << "no interstitial is ready";
    EXPECT_FALSE(panel_->gameObject()->activeSelf());

    Show();
    // The second showing has to start from the hidden position and end at 0 with the close button
    // usable again, so closing must leave no state behind that blocks it.
    host_.Advance(DistanceAdPanel::SlideSeconds + 0.1F);
    EXPECT_FLOAT_EQ(PanelY(), 0.0F);
    EXPECT_TRUE(panel_->m_CloseButton->interactable());
}

TEST_F(DistanceAdScreenTest, WithoutSubscriptionsTheGoldenTicketButtonIsHiddenAndTheRowSitsLower) {
    // The order matters: there is no relaunch between the passes, so the off variant would still
    // apply if it came first.
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off);
        if (off) {
            PlayFabManager::GetInstance()->Provider().UpdateVariants({{"subscriptions_variant", "off"}});
        }
        Show();
        EXPECT_EQ(panel_->m_SubscriptionButton->gameObject()->activeSelf(), !off);
        EXPECT_FLOAT_EQ(panel_->m_MiddleRowUI->anchoredPosition().y,
                        off ? DistanceAdController::OptionRowYWithoutSubscription : 0.0F);
        // Closes the panel and lets it slide out, so that the next pass shows it anew and the
        // changed variant is taken into account.
        panel_->StartClosing();
        host_.Advance(1.0F);
    }
}

TEST_F(DistanceAdScreenTest, TheDiamondLabelShowsTheShopOffersPrice) {
    DistanceAdController::PanelView hooks;
    hooks.diamondPriceText = [] { return std::string("30"); };
    // The hooks go in before Show, so the price is there when the label is filled; the text 30
    // appears exactly as the hook returns it.
    panel_->SetOfferHooks(hooks);
    Show();
    EXPECT_EQ(panel_->m_DiamondsPrice->text(), "30");
}

}  // namespace

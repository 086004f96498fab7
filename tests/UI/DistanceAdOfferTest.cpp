/*
 * Follows the offer of extra distance after a won level, from the hub's decision whether to make
 * it to the callback that ends it. An offer ends in a bonus or a cancel, and the fixture writes
 * down which. The tests compare that list with the offer results in the logged events and with the
 * backend calls that pay the bonus, since the three have to agree. Tests with several cases
 * relaunch the host and run SetUp again for each row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/UserInventory.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTaskWithOwnTaskData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServiceScreens.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PurchaseManager.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/ProgressionScreens.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "Services/Ads/DistanceOfferWorld.h"
#include "Services/Ads/LoggedAdEvents.h"
#include "UI/TopBar.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/GameObjects.h"

namespace {

// The hub after a won level that earned 4800 distance, with 25 % extra on offer.
class DistanceAdOfferTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    UIController* hub_ = nullptr;
    // Shared by every case of a test and not renewed by a relaunch, so SetUp writes the earned
    // distance into it again.
    std::shared_ptr<FinishLevelResult> result_ = std::make_shared<FinishLevelResult>();
    std::vector<std::string> outcomes_;

    // The looping tests call this by hand after a relaunch, so it has to build all that a case
    // needs, the hub included.
    void SetUp() override {
        RegisterServiceScreens();
        RegisterUIScreens();
        distance_offer_world::SetUp();
        result_->BasicProgressEarned = 4800;
        hub_ = UIController::CreateInstance();
    }

    // Puts the item straight into the player's inventory with nothing but its id, without a
    // purchase.
    static void Hold(const std::string& itemId) {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = itemId;
        UserData::Instance().Inventory->AddItem(instance);
    }
    // Holding this item is what unlocks the feature. Without it the flow goes to the cancel and no
    // offer result is logged.
    static void UnlockTrackDoubler() { Hold("default_trackDoubler"); }

    void Offer(std::shared_ptr<FinishLevelResult> result) {
        UIController::TryShowDistanceAd(
            result, [this] { outcomes_.push_back("bonus"); }, [this] { outcomes_.push_back("cancel"); });
        // The flow is given a frame before the tests look for the panel or the outcome.
        host_.Frames(1);
    }

    // Looks at the direct children of the safe area, whether switched on or not, so a closed panel
    // is still found. Null means that no panel has been made there.
    DistanceAdPanel* Panel() const {
        engine::Transform* safeArea = hub_->SafeArea()->transform();
        for (std::size_t i = 0; i < safeArea->childCount(); ++i) {
            if (auto* panel = safeArea->GetChild(i)->gameObject()->GetComponent<DistanceAdPanel>()) {
                return panel;
            }
        }
        return nullptr;
    }

    static std::vector<std::string> DistanceCallPlacements() { return distance_offer_world::DistanceCallPlacements(); }
};

TEST_F(DistanceAdOfferTest, WithoutTheFeatureOrExtraDistanceTheFlowGoesOnWithoutThePanel) {
    struct Case {
        const char* name;
        bool unlocked;
        std::int32_t earned;
        bool withResult;
        // The offer results expected in the logged events; an empty list means that the offer was
        // not reported at all.
        std::vector<std::string> offerResults;
    };
    // The lock is decided before the distance: locked with no distance logs nothing, while
    // unlocked with no distance logs "no_distance". A missing level result is reported as
    // "no_task" even though the feature is unlocked.
    const Case cases[] = {
        {"feature locked", false, 4800, true, {}},
        {"no extra distance", true, 0, true, {"no_distance"}},
        {"locked and no extra distance", false, 0, true, {}},
        {"no level result", true, 4800, false, {"no_task"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The relaunch keeps one row's unlocked item and logged events out of the next. The
        // outcomes belong to the fixture, so they are cleared by hand.
        host_.Relaunch();
        outcomes_.clear();
        SetUp();
        if (c.unlocked) {
            UnlockTrackDoubler();
        }
        result_->BasicProgressEarned = c.earned;
        Offer(c.withResult ? result_ : nullptr);
        EXPECT_EQ(outcomes_, std::vector<std::string>{"cancel"});
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_FALSE(hub_->IsDistanceAdActive());
        EXPECT_EQ(logged_ad_events::OfferResults(), c.offerResults);
        EXPECT_TRUE(DistanceCallPlacements().empty()) << "no bonus paid";
    }
}

TEST_F(DistanceAdOfferTest, ThePanelIsMadeOnceInTheSafeAreaDirectlyBehindTheTopBar) {
    UnlockTrackDoubler();
    auto* bar = GameObjects::NewChild<TopBar>(*hub_->SafeArea()->transform(), "TopBar");
    hub_->TopBar = bar;
    // With a sibling after the bar, the bar is not the last child. A panel placed by counting from
    // the end would miss its spot, while one placed by the bar's own index does not.
    GameObjects::NewChild(*hub_->SafeArea()->transform(), "InFront");

    Offer(result_);
    DistanceAdPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), hub_->SafeArea()->transform());
    EXPECT_EQ(panel->transform()->GetSiblingIndex() + 1, bar->transform()->GetSiblingIndex());
    EXPECT_TRUE(hub_->IsDistanceAdActive());
    EXPECT_TRUE(outcomes_.empty()) << "the panel waits for the player";
    EXPECT_TRUE(logged_ad_events::OfferResults().empty()) << "an offer shown is reported by its outcome";

    ASSERT_TRUE(panel->m_CloseButton->Press());
    // The first showing has to be over before the next offer, which then finds the closed panel
    // and opens it again.
    host_.Advance(1.0F);
    Offer(result_);
    EXPECT_EQ(Panel(), panel) << "made once";
    EXPECT_TRUE(hub_->IsDistanceAdActive());
}

TEST_F(DistanceAdOfferTest, AWatchedAdEndsInTheBonusAndADeclineInTheCancel) {
    struct Case {
        const char* name;
        bool watch;
        std::vector<std::string> outcomes;
        std::vector<std::string> offerResults;
        // How many backend calls paying out distance are expected: one for the watched ad and none
        // for the decline.
        std::size_t bonusCalls;
    };
    const Case cases[] = {{"watched", true, {"bonus"}, {"ad"}, 1}, {"declined", false, {"cancel"}, {"declined_closed"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Relaunch();
        outcomes_.clear();
        SetUp();
        UnlockTrackDoubler();
        // Comes after the relaunch and before the offer, so that an ad is ready by the time the ad
        // button is pressed.
        sdk::ads::RewardedAdsTesting::SetLoaded(true);
        Offer(result_);
        DistanceAdPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        // Both rows reach the same open panel and differ only in the button pressed here.
        ASSERT_TRUE((c.watch ? panel->m_AdButton : panel->m_CloseButton)->Press());
        host_.Advance(1.0F);
        host_.Frames(2);
        EXPECT_EQ(outcomes_, c.outcomes);
        EXPECT_EQ(logged_ad_events::OfferResults(), c.offerResults);
        EXPECT_EQ(DistanceCallPlacements().size(), c.bonusCalls);
        EXPECT_FALSE(hub_->IsDistanceAdActive());
    }
}

TEST_F(DistanceAdOfferTest, ASubscriberIsPaidWithoutThePanel) {
    UnlockTrackDoubler();
    // A separate inventory tells the purchase manager about the subscription. The player's own
    // inventory holds just the item that unlocks the feature.
    UserInventory inventory;
    auto ticket = std::make_shared<sdk::playfab::ItemInstance>();
    ticket->ItemId = "lt.subscription.goldenticket.yearly";
    inventory.AddItem(ticket);
    PurchaseManager::Instance().UpdateActiveSubscriptionsList(inventory);

    Offer(result_);
    EXPECT_EQ(outcomes_, std::vector<std::string>{"bonus"});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(logged_ad_events::OfferResults(), std::vector<std::string>{"subscriber_benefit"});
    // The bonus is paid under a placement of its own, which sets it apart from one earned by
    // watching an ad.
    EXPECT_EQ(DistanceCallPlacements(), std::vector<std::string>{"distance_subscriber_benefit"});
}

TEST_F(DistanceAdOfferTest, ANewLevelWithoutAnOfferClosesThePanelLeftOpen) {
    UnlockTrackDoubler();
    Offer(result_);
    ASSERT_TRUE(hub_->IsDistanceAdActive());
    // A fresh result has no distance earned, so there is nothing to offer for it.
    auto noDistance = std::make_shared<FinishLevelResult>();
    // The bonus callback is not reached on a path without an offer, so null is enough here.
    UIController::TryShowDistanceAd(noDistance, nullptr, [this] { outcomes_.push_back("no offer"); });
    host_.Advance(1.0F);
    EXPECT_FALSE(hub_->IsDistanceAdActive());
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_EQ(outcomes_, (std::vector<std::string>{"no offer", "cancel"}))
        << "the second level goes on at once; the first showing ends in its own cancel once the panel is out";
}

// While the offer waits for the player, the active-task panel shows the distance it would add on its bar;
// the player's no takes it away.
TEST_F(DistanceAdOfferTest, TheActiveTaskPanelPreviewsTheOffersDistanceUntilTheOfferEnds) {
    RegisterProgressionScreens();
    UnlockTrackDoubler();
    auto task = std::make_shared<PlayerTaskWithOwnTaskData>();
    // The goal is the divisor for the preview on the bar below.
    task->SetAmountGoal(10000);
    task->Task = task->task;
    ActiveTaskWidget* panel = hub_->LoadActiveTaskWidget();
    ASSERT_NE(panel, nullptr);
    panel->SetTask(task);
    panel->Show(false);
    const std::int32_t extra = result_->PotentialExtraProgressReward();
    // With an extra of zero there would be no offer, and the preview would have nothing to show.
    ASSERT_GT(extra, 0);

    Offer(result_);
    host_.Advance(0.6F);
    ASSERT_TRUE(hub_->IsDistanceAdActive());
    EXPECT_TRUE(panel->m_FillExtraDistance->gameObject()->activeSelf());
    // The fill starts at 0.05 and has 0.9 to spread over the whole goal. An extra of 1200 on a
    // goal of 10000 would give 0.05 + 0.9 * 0.12 = 0.158.
    EXPECT_FLOAT_EQ(panel->m_FillExtraDistance->fillAmount(), 0.05F + 0.9F * static_cast<float>(extra) / 10000.0F);

    // Declines through the panel's controller instead of its close button; the preview has to go
    // once the offer has ended this way too.
    Panel()->Controller().Decline();
    host_.Advance(1.0F);
    EXPECT_FALSE(panel->m_FillExtraDistance->gameObject()->activeSelf());
}

}  // namespace

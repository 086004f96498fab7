/*
 * Runs the extra-distance offer from opening to its end. Show stores the level result and two
 * callbacks; the player's choice then either pays through GrantExtraDistanceReward and goes on to
 * AfterGrant, or leads to the cancel callback. Each path empties the callback it must not use
 * before the slide-out, whose default ending is Closed, so that step cannot end the same showing
 * twice. The static functions work without a panel, and answers that arrive later reach the panel
 * through weak pointers.
 */
#include "Services/Ads/DistanceAdController.h"

#include <utility>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/ClaimTaskResult.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Services/Ads/AdManager.h"

namespace {

// Null when there is no current region or the region has no active task, so callers test the
// result.
std::shared_ptr<PlayerTask> ActiveTask() {
    const auto& region = UserData::Instance().CurrentRegion;
    return region ? region->ActiveTask : nullptr;
}

// Claims the active task when the bonus completed it; its rewards join the level's reward sequence.
ResourceList ClaimCompletedTask(const std::shared_ptr<FinishLevelResult>& result, const std::string& source) {
    ResourceList rewards;
    const auto task = ActiveTask();
    if (!task || !task->IsCompleted()) {
        return rewards;
    }
    // CurrentRegion needs no check of its own here: ActiveTask returned a task, which it does only
    // when a region exists.
    if (const auto claim = UserData::Instance().CurrentRegion->ClaimTask(task, true, result.get(), source)) {
        for (const ResourcePtr& reward : claim->Rewards) {
            if (result) {
                result->RewardsForSequence.push_back(reward);
            }
            rewards.push_back(reward);
        }
    }
    return rewards;
}

// Gives 0 while the title data or its config values are absent.
std::int32_t ExtraDistancePercentage() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData && titleData->ConfigValues() ? titleData->ConfigValues()->extraDistancePercentage : 0;
}

// Without a manager this is false, so the subscription option is shown.
bool SubscriptionsOff() {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager && manager->Provider().HasVariant(ExperimentVariant::SubscriptionsOff);
}

// Empties the stored callback before calling it, so a second call does nothing, and a new callback
// stored during the run is not wiped afterwards.
void RunOnce(std::function<void()>& callback) {
    if (auto run = std::exchange(callback, nullptr)) {
        run();
    }
}

}  // namespace

void DistanceAdController::SendRewardedOfferEvent(const std::string& result, std::int32_t extraDistance) {
    RewardedOfferController::SendRewardedOfferEvent("extra_distance", std::string(Placement), result, "tracks",
                                                    extraDistance);
}

void DistanceAdController::GrantExtraDistanceReward(const std::string& source,
                                                    const std::shared_ptr<FinishLevelResult>& result) {
    // Read once up front, so the offer event, the task and the currency event all get the same
    // extra distance; without a result both amounts are 0.
    const std::int32_t extra = result ? result->PotentialExtraProgressReward() : 0;
    const std::int32_t xp = result ? result->PotentialExtraVizurXPReward() : 0;
    SendRewardedOfferEvent(source, extra);
    if (const auto task = ActiveTask(); task && result) {
        task->FinishDistanceAd(*result, extra, xp);
    }
    ModelEvents::CurrencyEarned()("gems", extra, "distance_ad_screen", source);
    const std::string callSource = "distance_" + source;
    // Has to follow FinishDistanceAd: the added distance may complete the task, and only a
    // completed task is claimed.
    ResourceList rewards = ClaimCompletedTask(result, callSource);
    if (result) {
        rewards.insert(rewards.end(), result->ExceededRewards.begin(), result->ExceededRewards.end());
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        // The last argument is true only for the source "ad"; "bought", for example, is sent as
        // "distance_bought" with false.
        manager->RewardedAdWatchedCall(callSource, rewards, result ? result->PostLevelPrices : ResourceList{},
                                       source == AdSource);
    }
}

void DistanceAdController::WatchAdForBonus(const std::shared_ptr<FinishLevelResult>& result,
                                           std::function<void()> onGranted, std::function<void()> onCancel) {
    // Shared by the missing ads manager and by an ad that fails later, so it holds the result and
    // the callback by value.
    auto failed = [result, onCancel](LVPurchaseFailureReason reason) {
        AdManager::CreateAdUnavailableFloater(reason);
        SendRewardedOfferEvent("ad_failed", result ? result->PotentialExtraProgressReward() : 0);
        if (onCancel) {
            onCancel();
        }
    };
    ::AdManager* ads = AdManager::Current();
    if (ads == nullptr) {
        failed(LVPurchaseFailureReason::AdsNotInitialized);
        return;
    }
    if (result) {
        result->BonusXPSource = BonusVizurXPSource::AdWatched;
    }
    ads->ShowRewardedAds(
        1, std::string(Placement),
        [result, onGranted] {
            // The bonus is paid before onGranted runs, and it does not depend on a panel: if the
            // panel is gone by now, only its closing steps are skipped.
            GrantExtraDistanceReward(std::string(AdSource), result);
            if (onGranted) {
                onGranted();
            }
        },
        failed);
}

DistanceAdController::DistanceAdController(PanelView view) : m_View(std::move(view)) {}

void DistanceAdController::Show(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                std::function<void()> onAdFinished, std::function<void()> onCancel) {
    m_OnAdFinished = std::move(onAdFinished);
    m_OnCancel = std::move(onCancel);
    m_FinishLevelResult = finishLevelResult;
    const std::int32_t extra = finishLevelResult ? finishLevelResult->PotentialExtraProgressReward() : 0;
    if (m_View.showAmounts) {
        m_View.showAmounts(ExtraDistancePercentage(), extra);
    }
    // Forgetting the last showing's ad lets UpdateAdButton report the button as shown again, once
    // this showing has a loaded ad.
    m_HasAd = false;
    if (m_View.animateIn) {
        m_View.animateIn();
    }
    if (m_View.placeSubscriptionOption) {
        const bool subscriptionsOff = SubscriptionsOff();
        // The option row sits at 0 with the subscription button and at -150 without it.
        m_View.placeSubscriptionOption(!subscriptionsOff, subscriptionsOff ? OptionRowYWithoutSubscription : 0.0F);
    }
    // Comes after the reset of m_HasAd because it calls UpdateAdButton, which compares against
    // that flag.
    SetButtonsEnabled(true);
    m_IsPanelActive = true;
}

void DistanceAdController::Update() { UpdateAdButton(); }

void DistanceAdController::SetButtonsEnabled(bool enabled) {
    m_AdButtonEnabled = enabled;
    UpdateAdButton();
}

void DistanceAdController::UpdateAdButton() {
    if (m_AdButtonEnabled) {
        const ::AdManager* ads = AdManager::Current();
        const bool hasAd = ads != nullptr && ads->IsRewardedAdLoaded();
        // Reports only the change from no ad to a loaded one, not every frame; an ad that goes
        // away and comes back is reported again.
        if (hasAd && !m_HasAd) {
            ads->SendVideoAdButtonShown(std::string(Placement));
        }
        m_HasAd = hasAd;
    }
    if (m_View.setButtons) {
        // While the buttons are disabled m_HasAd keeps its last value, so the ad button needs both
        // flags; enabling them again with the ad still loaded sends no second event.
        m_View.setButtons(m_HasAd && m_AdButtonEnabled, m_AdButtonEnabled);
    }
}

std::function<void()> DistanceAdController::WhileAlive(void (DistanceAdController::*step)()) {
    // Holds the panel weakly, so a waiting callback neither keeps it alive nor touches it after
    // its end.
    return [self = weak_from_this(), step] {
        if (const auto panel = self.lock()) {
            ((*panel).*step)();
        }
    };
}

void DistanceAdController::WatchAd() {
    m_IsPanelActive = false;
    WatchAdForBonus(m_FinishLevelResult, WhileAlive(&DistanceAdController::AfterGrant),
                    WhileAlive(&DistanceAdController::AfterAdFailed));
}

void DistanceAdController::AfterAdFailed() {
    // Dropped first, so that a failed ad can end the showing only through the cancel callback.
    m_OnAdFinished = nullptr;
    SetButtonsEnabled(true);
    if (m_View.hideExtraDistance) {
        m_View.hideExtraDistance();
    }
    // Runs before the slide-out; when AnimateOut later reaches Closed, the callback is already
    // empty and nothing runs twice.
    RunOnce(m_OnCancel);
    AnimateOut(nullptr);
}

void DistanceAdController::OpenGoldenTicket() {
    if (!m_View.openGoldenTicket) {
        return;
    }
    m_IsPanelActive = false;
    SetButtonsEnabled(false);
    if (m_FinishLevelResult) {
        m_FinishLevelResult->BonusXPSource = BonusVizurXPSource::GoldenTicket;
    }
    m_View.openGoldenTicket([self = weak_from_this()] {
        if (const auto panel = self.lock()) {
            panel->GrantThroughPanel("bought");
        }
    },
                            [self = weak_from_this()] {
                                if (const auto panel = self.lock()) {
                                    panel->SetButtonsEnabled(true);
                                }
                            });
}

void DistanceAdController::BuyWithDiamonds() {
    // Both hooks are tested before hasDiamondOffer is called, since calling an empty std::function
    // throws.
    if (!m_View.hasDiamondOffer || !m_View.buyWithDiamonds || !m_View.hasDiamondOffer()) {
        return;
    }
    m_IsPanelActive = false;
    SetButtonsEnabled(false);
    m_View.buyWithDiamonds([self = weak_from_this()] {
        if (const auto panel = self.lock()) {
            if (panel->m_FinishLevelResult) {
                // Marked only once the purchase is confirmed, so a failed purchase leaves the
                // result's bonus source as it was.
                panel->m_FinishLevelResult->BonusXPSource = BonusVizurXPSource::Diamonds;
            }
            panel->GrantThroughPanel("bought");
        }
    },
                           [self = weak_from_this()] {
                               if (const auto panel = self.lock()) {
                                   panel->SetButtonsEnabled(true);
                               }
                           });
}

void DistanceAdController::GrantThroughPanel(const std::string& result) {
    GrantExtraDistanceReward(result, m_FinishLevelResult);
    AfterGrant();
}

void DistanceAdController::AfterGrant() {
    // Must be cleared before AnimateOut, whose default ending is Closed; otherwise the level flow
    // would be told of a cancel after the bonus was paid.
    m_OnCancel = nullptr;
    RunOnce(m_OnAdFinished);
    AnimateOut(nullptr);
}

void DistanceAdController::Decline() {
    SendRewardedOfferEvent("declined_closed",
                           m_FinishLevelResult ? m_FinishLevelResult->PotentialExtraProgressReward() : 0);
    // Drops onAdFinished but keeps m_OnCancel, which the steps after the slide-out still need.
    CloseStart();
    AnimateOut([self = weak_from_this()] {
        const auto panel = self.lock();
        if (!panel) {
            return;
        }
        const auto closed = panel->WhileAlive(&DistanceAdController::Closed);
        // The spotlight deal comes first, and an interstitial is asked for only when no deal
        // showed, so declining never leads to both.
        if (panel->m_View.tryShowSpotlightDeal && panel->m_View.tryShowSpotlightDeal(nullptr)) {
            RunOnce(panel->m_OnCancel);
            return;
        }
        if (::AdManager* ads = AdManager::Current()) {
            // The same step serves both outcomes, so the level flow goes on whether or not the
            // interstitial could be shown.
            ads->ShowInterstitial(std::string(Placement), closed, closed);
        } else {
            closed();
        }
    });
}

void DistanceAdController::StartClosing() {
    CloseStart();
    AnimateOut(nullptr);
}

void DistanceAdController::CloseStart() {
    SetButtonsEnabled(false);
    m_OnAdFinished = nullptr;
    m_IsPanelActive = false;
    if (m_View.hideExtraDistance) {
        m_View.hideExtraDistance();
    }
}

// Without `then`, the panel's end is the level flow going on without the bonus (nothing once it was paid).
void DistanceAdController::AnimateOut(std::function<void()> then) {
    // Chosen before the view is asked, so the ending also runs, at once, when there is no
    // animateOut hook.
    std::function<void()> next = then ? std::move(then) : WhileAlive(&DistanceAdController::Closed);
    if (m_View.animateOut) {
        m_View.animateOut(std::move(next));
    } else {
        next();
    }
}

void DistanceAdController::Closed() { RunOnce(m_OnCancel); }

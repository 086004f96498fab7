/*
 * Offers extra distance after a finished level and clears up when no offer can be made.
 * TryShowDistanceAd first lets OfferDistanceBonus try, which either grants the bonus at once to a
 * subscriber or hands both callbacks to a panel. A false result means neither callback has been
 * run or moved, so TryShowDistanceAd can still call onCancel itself. The preview on the
 * active-task bar is shown before that choice and taken back if no panel opens.
 */
#include <string>
#include <string_view>
#include <utility>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "PlayFab/PurchaseManager.h"
#include "Progression/ActiveTaskWidget.h"
#include "Services/Ads/DistanceAdController.h"
#include "Services/Ads/DistanceAdNodes.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Keys.h"

namespace {

constexpr std::string_view kTrackDoublerFeature = "default_trackDoubler";

bool HasGoldenTicket() { return PurchaseManager::Instance().HasSubscription(Keys::GOLDEN_TICKET_KEY); }

}  // namespace

void UIController::TryShowDistanceAd(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                     std::function<void()> onAdFinished, std::function<void()> onCancel) {
    // The feature is tested first, so while it is locked no offer is attempted and no offer event
    // is sent.
    if (UnlockedFeatures::IsUnlocked(kTrackDoublerFeature) &&
        OfferDistanceBonus(finishLevelResult, onAdFinished, onCancel)) {
        return;
    }
    // A panel left from an earlier level must not wait for a choice that no longer counts.
    if (DistanceAdPanel* left = Instance() ? Instance()->Kept<DistanceAdPanel>(kDistanceAd) : nullptr) {
        left->StartClosing();
    }
    // Also undoes the preview that OfferDistanceBonus put on the bar before it failed to open a
    // panel.
    HideExtraDistance();
    if (onCancel) {
        onCancel();
    }
}

// The callbacks come by reference and are moved only once a panel exists; on a false return the
// caller still owns both.
bool UIController::OfferDistanceBonus(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                      std::function<void()>& onAdFinished, std::function<void()>& onCancel) {
    if (!finishLevelResult) {
        DistanceAdController::SendRewardedOfferEvent("no_task", 0);
        return false;
    }
    const std::int32_t extra = finishLevelResult->PotentialExtraProgressReward();
    // Nothing to gain means no offer: an extra of 0 is reported as "no_distance" and ends here, so
    // the bar and the panel only ever get a positive amount.
    if (extra <= 0) {
        DistanceAdController::SendRewardedOfferEvent("no_distance", extra);
        return false;
    }
    if (UIController* hub = Instance(); hub != nullptr && hub->m_ActiveTaskWidget) {
        hub->m_ActiveTaskWidget->ShowExtraDistanceOnBar(extra);
    }
    // Subscribers get the reward without a panel, and onAdFinished runs before this returns.
    if (HasGoldenTicket()) {
        DistanceAdController::GrantExtraDistanceReward(std::string(DistanceAdController::SubscriberSource),
                                                       finishLevelResult);
        if (onAdFinished) {
            onAdFinished();
        }
        return true;
    }
    UIController* hub = Instance();
    DistanceAdPanel* panel = hub ? hub->Open<DistanceAdPanel>(kDistanceAd, [](DistanceAdPanel& made) {
        DistanceAdController::PanelView hooks;
        hooks.hideExtraDistance = HideExtraDistance;
        made.SetOfferHooks(std::move(hooks));
    })
                                 : nullptr;
    if (panel == nullptr) {
        return false;
    }
    panel->Show(finishLevelResult, std::move(onAdFinished), std::move(onCancel));
    return true;
}

void UIController::HideExtraDistance() {
    if (UIController* hub = Instance(); hub != nullptr && hub->m_ActiveTaskWidget) {
        hub->m_ActiveTaskWidget->HideExtraDistance(true);
    }
}

bool UIController::IsDistanceAdActive() const {
    const DistanceAdPanel* panel = Kept<DistanceAdPanel>(kDistanceAd);
    return panel != nullptr && panel->IsPanelActive();
}

#include "Services/Ads/DistanceAdController.h"

#include "Data/Economy/Resource.h"
#include "Data/Journey/ClaimTaskResult.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Ads/AdManager.h"

namespace {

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

}  // namespace

void DistanceAdController::SendRewardedOfferEvent(const std::string& result, std::int32_t extraDistance) {
    RewardedOfferController::SendRewardedOfferEvent("extra_distance", std::string(Placement), result, "tracks",
                                                    extraDistance);
}

void DistanceAdController::GrantExtraDistanceReward(const std::string& source,
                                                    const std::shared_ptr<FinishLevelResult>& result) {
    const std::int32_t extra = result ? result->PotentialExtraProgressReward() : 0;
    const std::int32_t xp = result ? result->PotentialExtraVizurXPReward() : 0;
    SendRewardedOfferEvent(source, extra);
    if (const auto task = ActiveTask(); task && result) {
        task->FinishDistanceAd(*result, extra, xp);
    }
    if (const ServicesHandler* services = ServicesHandler::GetInstance()) {
        services->SendFirebaseEarnEvent("gems", extra, "distance_ad_screen", source);
    }
    const std::string callSource = "distance_" + source;
    ResourceList rewards = ClaimCompletedTask(result, callSource);
    if (result) {
        rewards.insert(rewards.end(), result->ExceededRewards.begin(), result->ExceededRewards.end());
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->RewardedAdWatchedCall(callSource, rewards, result ? result->PostLevelPrices : ResourceList{},
                                       source == AdSource);
    }
}

void DistanceAdController::WatchAdForBonus(const std::shared_ptr<FinishLevelResult>& result,
                                           std::function<void()> onGranted, std::function<void()> onCancel) {
    auto failed = [result, onCancel](LVPurchaseFailureReason reason) {
        AdManager::CreateAdUnavailableFloater(reason);
        SendRewardedOfferEvent("ad_failed", result ? result->PotentialExtraProgressReward() : 0);
        if (onCancel) {
            onCancel();
        }
    };
    ::AdManager* ads = ServicesHandler::AdManager();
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
            GrantExtraDistanceReward(std::string(AdSource), result);
            if (onGranted) {
                onGranted();
            }
        },
        failed);
}

#include "Services/Ads/AdManager.h"

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Platform/Ads/RewardedAds.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"

namespace {

bool BannerSwitchedOnByConfiguration() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData && titleData->ConfigValues() && titleData->ConfigValues()->showBannerAds.Value();
}

bool BannerHiddenByServer() {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager && ServerSettings::Get(manager->CurrentServerSettings().hideBannerAds);
}

// The world centre of the hub's rectangle (its position when it has none).
engine::Vector2 CentreOf(const UIController& hub) {
    if (const auto* rect = hub.gameObject()->GetComponent<ui::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0F, (corners[0].y + corners[2].y) / 2.0F};
    }
    const engine::Vector3 position = hub.transform()->position();
    return {position.x, position.y};
}

}  // namespace

void AdManager::CreateAdUnavailableFloater(LVPurchaseFailureReason reason) {
    if (reason == LVPurchaseFailureReason::UserCanceled || reason == LVPurchaseFailureReason::InsufficientFunds) {
        return;
    }
    UIController* hub = UIController::Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    TextFloater::CreateFloater(hub->m_FloaterPrefab.Get(), hub->transform(), CentreOf(*hub), "UI/no_ad_available", 0.6F,
                               engine::Color::white(), true, 50.0F, TextFloater::FloatUpID, TextFloater::FloaterDuration,
                               TextFloater::FloaterFadeDuration, 0.1F);
}

bool AdManager::IsRewardedAdLoaded() const {
    return sdk::ads::RewardedAds::IsInitialized() && sdk::ads::RewardedAds::IsLoaded();
}

bool AdManager::UpdateShouldShowBanner() {
    m_ShouldShowBannerAd = BannerSwitchedOnByConfiguration() && !BannerHiddenByServer() && CanShowForcedAds();
    return m_ShouldShowBannerAd;
}

bool AdManager::CanShowForcedAds() {
    return !UserData::Instance().Inventory->IsItemGranted(Resource::NO_FORCED_ADS) &&
           !PurchaseManager::Instance().HasSubscription(PurchaseManager::GOLDEN_TICKET_KEY);
}

void AdManager::ShowRewardedAds(std::int32_t numberOfAds, const std::string& placement,
                                std::function<void()> onAdFinished,
                                std::function<void(LVPurchaseFailureReason)> onAdFailedOrCanceled) {
    if (!sdk::ads::RewardedAds::IsInitialized()) {
        if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(LVPurchaseFailureReason::AdsNotInitialized);
        }
        return;
    }
    ShowNext(numberOfAds, placement, onAdFinished, onAdFailedOrCanceled);
}

void AdManager::ShowNext(std::int32_t remaining, const std::string& placement,
                         const std::function<void()>& onAdFinished,
                         const std::function<void(LVPurchaseFailureReason)>& onAdFailedOrCanceled) {
    if (remaining <= 0) {
        if (onAdFinished) {
            onAdFinished();
        }
        return;
    }
    sdk::ads::RewardedAds::Show(placement, [=](sdk::ads::ShowResult result) {
        if (result == sdk::ads::ShowResult::Completed) {
            ShowNext(remaining - 1, placement, onAdFinished, onAdFailedOrCanceled);
        } else if (onAdFailedOrCanceled) {
            onAdFailedOrCanceled(result == sdk::ads::ShowResult::Canceled ? LVPurchaseFailureReason::UserCanceled
                                                                          : LVPurchaseFailureReason::AdUnavailable);
        }
    });
}

#include "Services/Ads/AdManager.h"

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Platform/Ads/RewardedAds.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"

namespace {

bool BannerSwitchedOnByConfiguration() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData && titleData->ConfigValues() && titleData->ConfigValues()->showBannerAds.Value();
}

bool BannerHiddenByServer() {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager && ServerSettings::Get(manager->CurrentServerSettings().hideBannerAds);
}

}  // namespace

void AdManager::CreateAdUnavailableFloater(LVPurchaseFailureReason reason) {
    if (reason == LVPurchaseFailureReason::UserCanceled || reason == LVPurchaseFailureReason::InsufficientFunds) {
        return;
    }
    NoAdAvailable()();
}

// Not fresh state: the screens subscribe once at start-up and every test world keeps the subscription.
engine::Event<>& AdManager::NoAdAvailable() {
    static engine::Event<> event;
    return event;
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

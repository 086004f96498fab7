// The call form of the backend manager and its game-action operations: one operation per action that the
// backend records, each building its call through ExeCloudScript.

#include <algorithm>
#include <utility>

#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelUpInfo.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/TitleData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Meta/FriendsData.h"
#include "Meta/MiniPlayerStats.h"
#include "Data/Player/ProgressData.h"
#include "Shop/ShopPlayerData.h"
#include "Story/CustomizationConfig.h"
#include "Story/TrainUnitsData.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "Platform/Store/Store.h"
#include "PlayFab/DeviceInfoData.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/PurchaseReceipt.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr int Bit(TitleData bit) { return static_cast<int>(bit); }

#ifdef RINGWORD_DEVELOPER_BUILD
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

serial::Doc Params(std::initializer_list<std::pair<const char*, serial::Doc>> entries) {
    serial::Doc params = serial::Doc::object();
    for (const auto& [key, value] : entries) {
        params[key] = value;
    }
    return params;
}

ResourceList ListOf(const ResourcePtr& resource) { return resource ? ResourceList{resource} : ResourceList{}; }

serial::Doc ResourcesJson(const ResourceList& resources) { return serial::Doc(serial::ToJson(resources, serial::Mode::Sparse)); }

// A list the caller handed over; an empty list stays a list (it still asks for "totals").
std::optional<ResourceList> Given(const ResourceList& resources) { return resources; }

}  // namespace

int PlayFabManager::EndLevelTitleDataFlags() {
    return DirtyTitleDataFlags() | Bit(TitleData::Regions) | Bit(TitleData::Collections);
}

void PlayFabManager::GetTitleDataForCall(int flags, serial::Doc& data) {
    data = GetTitleDataForCall(flags, std::move(data), true);
}

serial::Doc PlayFabManager::GetTitleDataForCall(int sections, std::optional<serial::Doc> table, bool markNotDirty) {
    serial::Doc data = table ? std::move(*table) : serial::Doc::object();
    for (const SavedSection* section : SavedSectionsInCallOrder()) {
        if ((sections & Bit(section->bit)) != 0) {
            data[std::string(section->key)] = section->write(UserData::Instance(), markNotDirty);
        }
    }
    return data;
}

std::optional<serial::Doc> PlayFabManager::GetRewardsForCall(std::optional<ResourceList>& rewards,
                                                             std::optional<ResourceList>& prices, bool alreadyUsed,
                                                             std::optional<serial::Doc> table) {
    if (!rewards && !prices) {
        return table;
    }
    if (!table) {
        table = serial::Doc::object();
    }
    if (rewards) {
        rewards = OptimizeResourceList(*rewards);
        if (!rewards->empty()) {
            (*table)["rewards"] = ResourcesJson(*rewards);
        }
    }
    if (prices) {
        prices = OptimizeResourceList(*prices);
        if (!prices->empty()) {
            (*table)["prices"] = ResourcesJson(*prices);
        }
    }
    // A balance of 0 is a balance too: the totals keep each currency's id with its amount.
    (*table)["totals"] = serial::Doc(serial::ToJson(
        GetResourceTotalValues(rewards ? &*rewards : nullptr, prices ? &*prices : nullptr, alreadyUsed),
        serial::Mode::Lean));
    return table;
}

ResourceList PlayFabManager::OptimizeResourceList(const ResourceList& resources) {
    ResourceList merged;
    for (const auto& resource : resources) {
        if (!resource) {
            continue;
        }
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const ResourcePtr& held) { return held->ID() == resource->ID(); });
        if (same == merged.end()) {
            merged.push_back(Resource::Make(resource->ResourceType(), resource->Amount, resource->ID()));
        } else {
            (*same)->Amount += resource->Amount;
        }
    }
    std::erase_if(merged, [](const ResourcePtr& resource) { return resource->Amount <= 0; });
    return merged;
}

ResourceList PlayFabManager::GetResourceTotalValues(const ResourceList* rewards, const ResourceList* prices,
                                                    bool alreadyUsed) {
    ResourceList totals;
    const auto walk = [&](const ResourceList* list, std::int32_t factor) {
        if (!list) {
            return;
        }
        for (const auto& resource : *list) {
            for (const ResourcePtr& component : resource->Unbundle(false)) {
                auto entry = std::find_if(totals.begin(), totals.end(),
                                          [&](const ResourcePtr& held) { return held->ID() == component->ID(); });
                if (entry == totals.end()) {
                    totals.push_back(Resource::Make(component->ResourceType(),
                                                    Resource::GetAmountOfKind(component->ResourceType(), component->ID()),
                                                    component->ID()));
                    entry = totals.end() - 1;
                }
                if (alreadyUsed) {
                    (*entry)->Amount += factor * component->Amount;
                }
            }
        }
    };
    walk(rewards, -1);
    walk(prices, 1);
    return totals;
}

// The suffix routes a developer's calls to functions of another name; a release build never reads it, so a
// stray preference on a player's device cannot send the player's calls elsewhere.
std::string PlayFabManager::GetEndPointAppend() {
    if (!kDeveloperBuild) {
        return {};
    }
    if (!endPointAppend_) {
        endPointAppend_ = engine::PlayerPrefs::GetString("Lumvale/endPointAppend", "");
    }
    return *endPointAppend_;
}

namespace {

constexpr const char* kUseLocalHostAzureCallsKey = "Lumvale/UseLocalHostAzureCalls";
constexpr const char* kLocalHostAzureHostKey = "Lumvale/LocalHostAzureHost";
// The local function host's own default port.
constexpr const char* kDefaultLocalHostAzureHost = "localhost:7071";

}  // namespace

bool PlayFabManager::UseLocalHostAzureCalls() {
    return kDeveloperBuild && engine::PlayerPrefs::GetInt(kUseLocalHostAzureCallsKey, 0) != 0;
}

void PlayFabManager::SetUseLocalHostAzureCalls(bool use) {
    if (kDeveloperBuild) {
        engine::PlayerPrefs::SetInt(kUseLocalHostAzureCallsKey, use ? 1 : 0);
    }
}

std::string PlayFabManager::LocalHostAzureHost() {
    return engine::PlayerPrefs::GetString(kLocalHostAzureHostKey, kDefaultLocalHostAzureHost);
}

void PlayFabManager::TakeUnsentResources(std::optional<ResourceList>& rewards, std::optional<ResourceList>& prices) {
    const auto take = [](ResourceList& unsent, std::optional<ResourceList>& list) {
        if (unsent.empty()) {
            return;
        }
        if (!list) {
            list = ResourceList{};
        }
        list->insert(list->begin(), unsent.begin(), unsent.end());
        unsent.clear();
    };
    take(unsentRewards_, rewards);
    take(unsentPrices_, prices);
}

void PlayFabManager::ExeCloudScript(const std::string& functionName, bool skipIfEmpty, int sections,
                                    std::optional<ResourceList> rewards, std::optional<ResourceList> prices,
                                    std::optional<serial::Doc> parameters, CallCallback onSuccess, CallCallback onError,
                                    std::int32_t maxRetries) {
    ConnectRequestQueue();
    if (!parameters || !parameters->contains("totals")) {
        TakeUnsentResources(rewards, prices);
    }
    const serial::Doc ownParameters = parameters ? *parameters : serial::Doc::object();
    serial::Doc table = GetTitleDataForCall(sections, GetRewardsForCall(rewards, prices, true, std::move(parameters)), false);
    const bool noLists = (!rewards || rewards->empty()) && (!prices || prices->empty());
    if (skipIfEmpty && table.empty() && noLists) {
        if (onSuccess) {
            onSuccess(LVCallResult::NoCall());
        }
        return;
    }
    // The record carries the sections and the caller's own parameters: the table gathered for the call without
    // the lists and totals it added, rather than the sections gathered a second time.
    serial::Doc carried = table;
    for (const char* key : {"rewards", "prices", "totals"}) {
        if (ownParameters.contains(key)) {
            carried[key] = ownParameters[key];
        } else {
            carried.erase(key);
        }
    }
    RecordCall(functionName, sections, skipIfEmpty, carried, rewards, prices, maxRetries);
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const CloudFunctionInfo* function =
        titleData && titleData->ServerTitleData ? titleData->ServerTitleData->FindFunction(functionName) : nullptr;
    table["appInfo"] = GetDeviceInfoData();
    table["deviceId"] = deviceId_;
    PlayFabRequestQueue::Instance().QueueCloudScript(functionName, GetEndPointAppend(), std::move(table),
                                                     function && function->playstream, std::move(onSuccess),
                                                     std::move(onError), maxRetries, true, sections);
}

void PlayFabManager::RecordCall(const std::string& functionName, int sections, bool skipIfEmpty,
                                const serial::Doc& carried, const std::optional<ResourceList>& rewards,
                                const std::optional<ResourceList>& prices, std::int32_t maxRetries) {
    if (pendingCalls_.size() >= kCallRecordLimit) {
        pendingCalls_.erase(pendingCalls_.begin(), pendingCalls_.begin() + kCallRecordLimit / 2);
    }
    PendingCloudCall& call = pendingCalls_.emplace_back();
    call.functionName = functionName;
    call.parameters = carried;
    call.rewards = rewards.value_or(ResourceList{});
    call.prices = prices.value_or(ResourceList{});
    call.saveMask = sections;
    call.skipIfEmpty = skipIfEmpty;
    call.retryLimit = maxRetries;
}

void PlayFabManager::ConnectRequestQueue() {
    if (queueConnected_) {
        return;
    }
    queueConnected_ = true;
    // The queue outlives a replaced manager: only the manager that subscribed, while it is the current one,
    // hears its calls, so a call is never settled twice.
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    const PlayFabManager* subscriber = this;
    queue.RequestAccepted().Subscribe([subscriber](const QueuedPlayFabRequest& request) {
        if (PlayFabManager* manager = GetInstance(); manager == subscriber) {
            manager->OnCallAccepted(request);
        }
    });
    queue.RequestGivenUp().Subscribe([subscriber](const QueuedPlayFabRequest& request) {
        if (PlayFabManager* manager = GetInstance(); manager == subscriber) {
            manager->OnCallGivenUp(request);
        }
    });
}

void PlayFabManager::OnCallAccepted(const QueuedPlayFabRequest& request) {
    UserData* user = UserData::GetInstance();
    if (!user || request.SectionBits == 0) {
        return;
    }
    for (const SavedSection* section : SavedSectionsInCallOrder()) {
        const auto sent = request.Params.find(std::string(section->key));
        if ((request.SectionBits & Bit(section->bit)) == 0 || sent == request.Params.end() || !sent->is_string()) {
            continue;
        }
        if (section->write(*user, false) == sent->get<std::string>()) {
            section->write(*user, true);
        }
    }
}

void PlayFabManager::OnCallGivenUp(const QueuedPlayFabRequest& request) {
    if (!request.IsCloudScript()) {
        return;
    }
    if (auto rewards = request.ResourcesOf("rewards")) {
        Resource::MergeResourceLists(unsentRewards_, *rewards);
    }
    if (auto prices = request.ResourcesOf("prices")) {
        Resource::MergeResourceLists(unsentPrices_, *prices);
    }
}

void PlayFabManager::SignInDevice(const std::string& deviceId, std::function<void()> onSignedIn) {
    ConnectRequestQueue();
    deviceId_ = deviceId;
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    queue.SignInAgain = [] {
        if (PlayFabManager* manager = GetInstance()) {
            manager->SignInDevice(manager->deviceId_);
        }
    };
    sdk::playfab::PlayFabClient::LoginWithDevice(
        deviceId,
        [onSignedIn = std::move(onSignedIn)](const sdk::playfab::LoginResult& login) {
            if (UserData* user = UserData::GetInstance()) {
                user->PlayFabId = login.PlayFabId;
            }
            PlayFabRequestQueue::Instance().OnPlayFabLogin();
            if (onSignedIn) {
                onSignedIn();
            }
        },
        [](const sdk::playfab::PlayFabError& error) {
            LVDebug::LogError(LogTag::PlayFab, fmt::format("Sign-in failed: {} {}", error.Error, error.ErrorMessage));
        });
}

// Level, words and tasks.

void PlayFabManager::StartLevelCall() {
    ExeCloudScript("startLevel", true, DirtyTitleDataFlags() | Bit(TitleData::Regions), {}, {}, {}, nullptr, nullptr);
}

void PlayFabManager::StoreWordsMadeCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript("storeWordsMade", true, DirtyTitleDataFlags() | Bit(TitleData::Regions), Given(rewards),
                   Given(prices), {}, nullptr, nullptr);
}

void PlayFabManager::FinishLevelCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript("finishLevel", true, EndLevelTitleDataFlags(), Given(rewards), Given(prices), {}, nullptr, nullptr);
}

void PlayFabManager::UpdateRegionsDataCall() {
    ExeCloudScript("softCurrencyChanged", true, DirtyTitleDataFlags() | Bit(TitleData::Regions), {}, {}, {}, nullptr,
                   nullptr);
}

void PlayFabManager::FastTravelCall(const ResourceList& prices) {
    ExeCloudScript("softCurrencyChanged", true, DirtyTitleDataFlags() | Bit(TitleData::Regions), {}, Given(prices), {},
                   nullptr, nullptr);
}

void PlayFabManager::SkipTaskTimeLockCall(const ResourceList& prices) { FastTravelCall(prices); }

void PlayFabManager::ActivateTaskCall(const std::string& taskId) {
    ExeCloudScript("activateTask", true, DirtyTitleDataFlags() | Bit(TitleData::Regions), {}, {},
                   Params({{"taskId", taskId}}), nullptr, nullptr);
}

void PlayFabManager::CancelTravelTaskCall() { ActivateTaskCall("<dummy>"); }

void PlayFabManager::LevelUpCall(const LevelUpInfo& levelUpInfo, const ResourceList& rewardsToSend,
                                 const std::string& xpType) {
    if (const ServicesHandler* hub = ServicesHandler::Instance()) {
        hub->SendFirebaseLevelUpEvent(xpType, levelUpInfo.ToLevel);
    }
    AFData data;
    data["type"] = xpType;
    data["old_level"] = std::int64_t{levelUpInfo.FromLevel};
    data["new_level"] = std::int64_t{levelUpInfo.ToLevel};
    ServicesHandler::SendAppsFlyerEvent("level_up", AppsFlyerContent::BasicProgress, data);
    ExeCloudScript("levelUp", true, DirtyTitleDataFlags(), Given(rewardsToSend), {},
                   Params({{"type", xpType}, {"level", levelUpInfo.ToLevel}}), nullptr, nullptr);
}

void PlayFabManager::UpdateLetterCall(const ResourceList& prices) {
    ExeCloudScript("upgradeLetter", true, DirtyTitleDataFlags(), {}, Given(prices), {}, nullptr, nullptr);
}

void PlayFabManager::LetterPowerCall(const ResourcePtr& price) {
    ExeCloudScript("claimSticker", true, DirtyTitleDataFlags(), {}, ListOf(price), {}, nullptr, nullptr);
}

void PlayFabManager::ProgressDataChangedCall() {
    ExeCloudScript("claimSticker", true, DirtyTitleDataFlags(), {}, {}, {}, nullptr, nullptr);
}

void PlayFabManager::AuthenticatedCall(const ResourceList& rewards) {
    ExeCloudScript("authenticated", true,
                   DirtyTitleDataFlags() | Bit(TitleData::Regions) | Bit(TitleData::Collections), Given(rewards), {}, {},
                   nullptr, nullptr);
}

// Economy, shop, ads and purchases.

void PlayFabManager::SoftCurrencyChangedCall(const ResourceList& rewards) {
    ExeCloudScript("softCurrencyChanged", true, DirtyTitleDataFlags(), Given(rewards), {}, {}, nullptr, nullptr);
}

void PlayFabManager::ConsumeItemsCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript("softCurrencyChanged", true, DirtyTitleDataFlags(), Given(rewards), Given(prices), {}, nullptr,
                   nullptr);
}

void PlayFabManager::GrantRewardCall(const ResourcePtr& reward) {
    ExeCloudScript("claimSticker", true, DirtyTitleDataFlags(), ListOf(reward), {}, {}, nullptr, nullptr);
}

void PlayFabManager::GrantRewardsForPriceCall(const ResourceList& rewards, const ResourcePtr& price,
                                              std::function<void()> onSuccess,
                                              std::function<void(LVPurchaseFailureReason)> onFailed) {
    ExeCloudScript(
        "claimSticker", true, DirtyTitleDataFlags(), Given(rewards), ListOf(price), {},
        [onSuccess = std::move(onSuccess)](const LVCallResult&) {
            if (onSuccess) {
                onSuccess();
            }
        },
        [onFailed = std::move(onFailed)](const LVCallResult&) {
            if (onFailed) {
                onFailed(LVPurchaseFailureReason::UnspecifiedServerError);
            }
        });
}

// The totals of a purchase are the balances as they stand: the shop has not applied the purchase yet.
void PlayFabManager::BuyStoreItemCall(const ResourceList& rewards, const ResourceList& prices) {
    std::optional<ResourceList> givenRewards = rewards;
    std::optional<ResourceList> givenPrices = prices;
    ExeCloudScript("buyShopItem", true, ShopPlayerData::TitleDataFlag(), {}, {},
                   GetRewardsForCall(givenRewards, givenPrices, false, std::nullopt), nullptr, nullptr);
}

ResourceList PlayFabManager::CollectPiggyBankCall(const ResourceList& rewards, const ResourcePtr& price,
                                                  const std::string& atLocation) {
    (void)atLocation;
    ExeCloudScript("collectPiggyBank", true, DirtyTitleDataFlags(), Given(rewards), ListOf(price), {}, nullptr, nullptr);
    return rewards;
}

void PlayFabManager::UnlockVaultCall(const ResourceList& rewards, const ResourcePtr& price) {
    ExeCloudScript("unlockVault", true, Bit(TitleData::Vault), Given(rewards), ListOf(price), {}, nullptr, nullptr);
}

void PlayFabManager::RewardedAdWatchedCall(const std::string& placement, const ResourceList& rewards,
                                           const ResourceList& prices, bool adWatched) {
    if (adWatched) {
        StatisticsData& stats = *UserData::Instance().Stats;
        stats.numAdsWatched = StatisticsData::SaturatingIncrement(stats.numAdsWatched);
        StatisticsData::SetDirty();
        ServicesHandler::SendCampaignEvent();
    }
    const bool distance = placement.find("distance") != std::string::npos;
    const int sections =
        distance ? DirtyTitleDataFlags() | Bit(TitleData::Regions) | Bit(TitleData::Collections) : DirtyTitleDataFlags();
    ExeCloudScript(distance ? "distanceAdWatched" : "rewardedAdWatched", true, sections, Given(rewards), Given(prices),
                   Params({{"placement", placement}}), nullptr, nullptr);
}

namespace {

// A receipt of at most 100 characters: a longer one keeps its first 97 and "...".
std::string ShortReceipt(const std::string& receipt) {
    constexpr std::size_t kLimit = 100;
    return receipt.size() <= kLimit ? receipt : receipt.substr(0, kLimit - 3) + "...";
}

}  // namespace

void PlayFabManager::LogPurchaseCall(const sdk::store::Product& product, const std::string& source) {
    const std::optional<std::string> orderId = ReceiptOrderId(product.receipt);
    serial::Doc params = Params({{"id", product.id},
                                 {"currency", product.isoCurrencyCode},
                                 {"price", product.localizedPrice},
                                 {"receipt", ShortReceipt(product.receipt)},
                                 {"orderId", orderId ? serial::Doc(*orderId) : serial::Doc()},
                                 {"transactionId", product.transactionId},
                                 {"platform", PlatformName()},
                                 {"source", source}});
    if (!product.storeSpecificId.empty() && product.storeSpecificId != product.id) {
        params["iap"] = product.storeSpecificId;
    }
    ExeCloudScript("logPurchase", false, 0, {}, {}, std::move(params), nullptr, nullptr);
}

void PlayFabManager::StartSubscriptionCall(const std::string& subscriptionId) {
    ExeCloudScript("startSubscription", false, ProgressData::TitleDataFlag(), {}, {},
                   Params({{"itemId", subscriptionId}}), nullptr, nullptr);
}

void PlayFabManager::EndSubscriptionCall(const std::string& subscriptionId, const std::string& source) {
    ExeCloudScript("endSubscription", true, 0, {}, {}, Params({{"itemId", subscriptionId}, {"source", source}}),
                   nullptr, nullptr);
}

void PlayFabManager::GrantItemsToUserCall(const std::string& reason, const ResourceList& rewards,
                                          const ResourceList& prices, CallCallback onResult, CallCallback onError) {
    std::optional<ResourceList> givenRewards = rewards;
    std::optional<ResourceList> givenPrices = prices;
    serial::Doc params = *GetRewardsForCall(givenRewards, givenPrices, false, std::nullopt);
    params["reason"] = reason;
    ExeCloudScript("grantItemsToUser", true, DirtyTitleDataFlags(), {}, {}, std::move(params), std::move(onResult),
                   std::move(onError));
}

void PlayFabManager::RedeemCouponCall(const std::string& couponCode, CallCallback onResult, CallCallback onError) {
    ExeCloudScript("redeemCouponCode", false, Bit(TitleData::SoftCurrency), {}, {},
                   Params({{"couponCode", couponCode}}), std::move(onResult), std::move(onError));
}

// Collections, news, events and features.

void PlayFabManager::ClaimStickerCall(const std::string& collectionId, std::int32_t pageIdx, std::int32_t stickerIdx,
                                      const ResourceList& rewards, bool unlockedATask) {
    (void)collectionId;
    (void)pageIdx;
    (void)stickerIdx;
    const int sections = DirtyTitleDataFlags() | (unlockedATask ? Bit(TitleData::Regions) : 0);
    ExeCloudScript("claimSticker", true, sections, Given(rewards), {}, {}, nullptr, nullptr);
}

void PlayFabManager::ReadTitleNewsCall(const std::string& newsId, const ResourceList& rewards) {
    (void)newsId;
    ExeCloudScript("readTitleNews", true, DirtyTitleDataFlags(), Given(rewards), {}, {}, nullptr, nullptr);
}

void PlayFabManager::EventsDataChangedCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript("eventsDataChanged", true, DirtyTitleDataFlags(), Given(rewards), Given(prices), {}, nullptr, nullptr);
}

void PlayFabManager::SetFeaturesSeenCall(const std::vector<std::string>& features) {
    for (const auto& feature : features) {
        UserData::Instance().Features->SetSeen(feature);
    }
    ExeCloudScript("setFeaturesSeen", true, DirtyTitleDataFlags(), {}, {}, {}, nullptr, nullptr);
}

void PlayFabManager::ReadPersonalNotificationCall(const ResourceList& rewards, const std::string& notificationType) {
    ExeCloudScript("readPersonalNotification", true, Bit(TitleData::PersonalNotificationsBox), Given(rewards), {},
                   Params({{"type", notificationType}}), nullptr, nullptr);
}

void PlayFabManager::AddPendingPersonalNotificationCall(const std::string& notificationType, const std::string& senderId) {
    ExeCloudScript("addPendingPersonalNotification", true, Bit(TitleData::PersonalNotificationsBox), {}, {},
                   Params({{"type", notificationType}, {"senderId", senderId}}), nullptr, nullptr);
}

void PlayFabManager::SetCustomizationActiveItemCall(const std::string& itemName) {
    const CustomizationConfig item(itemName);
    const std::optional<std::string> part = item.Part();
    UserData& user = UserData::Instance();
    if (part && user.TrainUnits) {
        if (const auto look = user.TrainUnits->GetState(item.GetCharacterUnit())) {
            look->SetActiveItem(*part, itemName);
        }
    }
    ExeCloudScript("setActiveTrainCustomisableItem", true, Bit(TitleData::Characters), {}, {}, {}, nullptr, nullptr);
}

// Friends.

void PlayFabManager::UpdateFriendsDataCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript("setFeaturesSeen", true, DirtyTitleDataFlags(), Given(rewards), Given(prices), {}, nullptr, nullptr);
}

namespace {

// Nothing for an answer without data (a friend not found) or with data that is not such a list.
std::optional<FriendsData::FriendList> ReadFriendList(const serial::Json& data) {
    if (data.is_null()) {
        return std::nullopt;
    }
    try {
        return serial::FromJson<FriendsData::FriendList>(data);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The friends' summaries are unreadable: {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

void PlayFabManager::ConnectFriendsCall(const std::string& source, const std::string& friendPlayFabId, bool isNewPlayer,
                                        bool breakUp, ConnectFriendsResult onResult) {
    UserData& user = UserData::Instance();
    FriendsData& friends = *user.Friends;
    if (breakUp) {
        friends.RemoveFriendFromLocalList(friendPlayFabId);
    } else {
        const auto added = friends.GetOrAddFriendToLocalList(friendPlayFabId);
        added->newInstallReferrer = friendPlayFabId;
        added->AccountValidationPending = true;
    }
    AFData data;
    data["source"] = source;
    data["friend"] = friendPlayFabId;
    data["is_new_player"] = isNewPlayer;
    data["new_friend_count"] = static_cast<std::int64_t>(friends.List.size());
    data["breakup"] = breakUp;
    ServicesHandler::SendAppsFlyerEvent("friend_connection", AppsFlyerContent::All, data);
    auto shared = std::make_shared<ConnectFriendsResult>(std::move(onResult));
    ExeCloudScript(
        "connectFriends", true, DirtyTitleDataFlags(), {}, {},
        Params({{"friendId", friendPlayFabId},
                {"isNewPlayer", isNewPlayer},
                {"breakUp", breakUp},
                {"titlePlayerId", user.TitlePlayerId().value_or("")}}),
        [shared](const LVCallResult& result) {
            const bool notFound = result.ResultCode == ServerResultID::FriendAccountNotFound;
            std::optional<FriendsData::FriendList> list = ReadFriendList(result.Data);
            FriendsData& local = *UserData::Instance().Friends;
            local.MergeFriendsList(list, [&] {
                local.RemovePendingFriends();
                if (*shared) {
                    (*shared)(std::move(list), notFound);
                }
            });
        },
        [shared](const LVCallResult&) {
            if (*shared) {
                (*shared)(std::nullopt, false);
            }
            UserData::Instance().Friends->RemovePendingFriends();
        });
}

void PlayFabManager::GetFriendsCall(
    const std::string& specificFriendId,
    std::function<void(std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>>)> onResult) {
    auto shared = std::make_shared<decltype(onResult)>(std::move(onResult));
    ExeCloudScript(
        "getFriends", true, 0, {}, {}, Params({{"friendId", specificFriendId}}),
        [shared](const LVCallResult& result) {
            if (*shared) {
                (*shared)(ReadFriendList(result.Data));
            }
        },
        [shared](const LVCallResult&) {
            if (*shared) {
                (*shared)(std::nullopt);
            }
        });
}

void PlayFabManager::GetFriendGamesCall(std::function<void(std::optional<std::vector<serial::Json>>)> onResult) {
    UserData& user = UserData::Instance();
    serial::Doc friends = serial::Doc::array();
    if (user.Friends) {
        for (const auto& friendStats : user.Friends->List) {
            if (friendStats) {
                friends.push_back(
                    Params({{"playFabId", friendStats->playFabId}, {"titlePlayerId", friendStats->titlePlayerId}}));
            }
        }
    }
    auto shared = std::make_shared<decltype(onResult)>(std::move(onResult));
    ExeCloudScript(
        "friendGames", false, 0, {}, {},
        Params({{"friends", std::move(friends)}, {"titlePlayerId", user.TitlePlayerId().value_or("")}}),
        [shared](const LVCallResult& result) {
            std::vector<serial::Json> games;
            if (result.Data.is_array()) {
                games.assign(result.Data.begin(), result.Data.end());
            }
            if (*shared) {
                (*shared)(std::move(games));
            }
        },
        [shared](const LVCallResult&) {
            if (*shared) {
                (*shared)(std::nullopt);
            }
        });
}

void PlayFabManager::StoreFriendGameCall(const serial::Json& summary, const ResourceList& rewards,
                                         const ResourceList& prices) {
    ExeCloudScript("friendGame", false, EndLevelTitleDataFlags(), Given(rewards), Given(prices),
                   Params({{"game", serial::Doc(summary)}, {"titlePlayerId", UserData::Instance().TitlePlayerId().value_or("")}}),
                   [](const LVCallResult&) {}, [](const LVCallResult&) {});
}

// Account and administration.

void PlayFabManager::ResetProgressCall(CallCallback onResult, CallCallback onError) {
    AFData data;
    data["reset_type"] = std::string("reset_progress");
    ServicesHandler::SendAppsFlyerEvent("reset_player", AppsFlyerContent::All, data);
    ExeCloudScript("resetProgress", false, 0, {}, {}, {}, std::move(onResult), std::move(onError));
}

void PlayFabManager::DeleteDataCall(CallCallback onResult, CallCallback onError) {
    AFData data;
    data["reset_type"] = std::string("delete_player");
    ServicesHandler::SendAppsFlyerEvent("reset_player", AppsFlyerContent::All, data);
    ExeCloudScript("deleteData", false, 0, {}, {}, {}, std::move(onResult), std::move(onError));
}

void PlayFabManager::StoreAccountInfoCall(const std::string& otherPlayFabId) {
    ExeCloudScript("storeOldAccountInfo", false, 0, {}, {}, Params({{"oldPlayFabId", otherPlayFabId}}), nullptr, nullptr);
}

void PlayFabManager::GetLinkedPlayerInfoCall(const std::string& playFabId, CallCallback onResult) {
    ExeCloudScript("getLinkedPlayerInfo", false, 0, {}, {}, Params({{"platform", "playfab"}, {"id", playFabId}}),
                   std::move(onResult), nullptr);
}

void PlayFabManager::CreateSnapshotCall(const std::string& name, const std::string& creator, CallCallback onResult) {
    ExeCloudScript("createSnapshot", false, 0, {}, {}, Params({{"name", name}, {"creator", creator}}),
                   std::move(onResult), nullptr);
}

void PlayFabManager::AddPlayerStatistics(const std::string& statisticId, std::int32_t value, std::function<void()> done) {
    serial::Doc update = Params({{"StatisticName", statisticId}, {"Value", value}});
    ExeCloudScript("updateStatistics", false, 0, {}, {}, Params({{"stats", serial::Doc::array({update})}}),
                   [done = std::move(done)](const LVCallResult&) {
                       if (done) {
                           done();
                       }
                   },
                   nullptr);
}

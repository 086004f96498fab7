// The game-action operations of the collections, news, events, features and customisation, of the friends,
// and of the account and its administration: one call record each, built through ExeCloudScript
// (PlayFabManagerCallForm.cpp).

#include <memory>
#include <utility>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Meta/FriendsData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/CloudCallParams.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "Story/CustomizationConfig.h"
#include "Story/TrainUnitsData.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"

using cloud_call::Params;

// Collections, news, events and features.

void PlayFabManager::ClaimStickerCall(const std::string& collectionId, std::int32_t pageIdx, std::int32_t stickerIdx,
                                      const ResourceList& rewards, bool unlockedATask) {
    (void)collectionId;
    (void)pageIdx;
    (void)stickerIdx;
    // The sections are a bit mask: whatever DirtyTitleDataFlags() reports as changed, with the
    // Regions bit or-ed in when the claim unlocked a task. Or-ing leaves the mask as it is if
    // Regions is already in it.
    ExeCloudScript({.function = "claimSticker",
                    .sections = DirtyTitleDataFlags() | (unlockedATask ? static_cast<int>(TitleData::Regions) : 0),
                    .rewards = rewards});
}

void PlayFabManager::ReadTitleNewsCall(const std::string& newsId, const ResourceList& rewards) {
    (void)newsId;
    ExeCloudScript({.function = "readTitleNews", .sections = DirtyTitleDataFlags(), .rewards = rewards});
}

void PlayFabManager::EventsDataChangedCall(const ResourceList& rewards, const ResourceList& prices) {
    // Rewards and prices travel in the same record as the changed sections, so what was gained and
    // what was paid reach the backend together with the state they belong to.
    ExeCloudScript(
        {.function = "eventsDataChanged", .sections = DirtyTitleDataFlags(), .rewards = rewards, .prices = prices});
}

void PlayFabManager::SetFeaturesSeenCall(const std::vector<std::string>& features) {
    // The features are marked seen before the record is built, because DirtyTitleDataFlags() is
    // read at that moment and must see the state after the marking. An empty list marks nothing,
    // and the record is still handed over.
    for (const auto& feature : features) {
        UserData::Instance().Features->SetSeen(feature);
    }
    ExeCloudScript({.function = "setFeaturesSeen", .sections = DirtyTitleDataFlags()});
}

void PlayFabManager::ReadPersonalNotificationCall(const ResourceList& rewards, const std::string& notificationType) {
    // The notification box is named outright instead of being taken from the dirty flags, so it is
    // part of the call whether or not anything marked it as changed.
    ExeCloudScript({.function = "readPersonalNotification",
                    .sections = static_cast<int>(TitleData::PersonalNotificationsBox),
                    .rewards = rewards,
                    .parameters = Params({{"type", notificationType}})});
}

void PlayFabManager::AddPendingPersonalNotificationCall(const std::string& notificationType, const std::string& senderId) {
    ExeCloudScript({.function = "addPendingPersonalNotification",
                    .sections = static_cast<int>(TitleData::PersonalNotificationsBox),
                    .parameters = Params({{"type", notificationType}, {"senderId", senderId}})});
}

// Changes the local look first and then hands over the Characters section, which carries the
// choice; the item's name is not a parameter of its own.
void PlayFabManager::SetCustomizationActiveItemCall(const std::string& itemName) {
    const CustomizationConfig item(itemName);
    const std::optional<std::string> part = item.Part();
    UserData& user = UserData::Instance();
    // The local change needs a part to put the item on, the player's train units and a state for
    // the item's character unit. If one is missing the look stays as it was, but the call below is
    // still made.
    if (part && user.TrainUnits) {
        if (const auto look = user.TrainUnits->GetState(item.GetCharacterUnit())) {
            look->SetActiveItem(*part, itemName);
        }
    }
    ExeCloudScript({.function = "setActiveTrainCustomisableItem", .sections = static_cast<int>(TitleData::Characters)});
}

// Friends.

void PlayFabManager::UpdateFriendsDataCall(const ResourceList& rewards, const ResourceList& prices) {
    ExeCloudScript({.function = "setFeaturesSeen", .sections = DirtyTitleDataFlags(), .rewards = rewards, .prices = prices});
}

namespace {

// Nothing for an answer without data (a friend not found) or with data that is not such a list.
std::optional<FriendsData::FriendList> ReadFriendList(const serial::Json& data) {
    // Tested before the parsing, so that the ordinary answer for an unknown friend is not logged
    // as an unreadable list.
    if (data.is_null()) {
        return std::nullopt;
    }
    // A malformed list ends here as a logged error and an empty optional, so the response handlers
    // that call this need no handling of serial::Error themselves.
    try {
        return serial::FromJson<FriendsData::FriendList>(data);
    } catch (const serial::Error& error) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The friends' summaries are unreadable: {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

// Updates the local friends list at once, reports the change to analytics, and then asks the
// backend. The answer's list is merged into the local one, and the friends marked as pending are
// dropped on success and on failure alike.
void PlayFabManager::ConnectFriendsCall(const std::string& source, const std::string& friendPlayFabId, bool isNewPlayer,
                                        bool breakUp, ConnectFriendsResult onResult) {
    UserData& user = UserData::Instance();
    FriendsData& friends = *user.Friends;
    if (breakUp) {
        friends.RemoveFriendFromLocalList(friendPlayFabId);
    } else {
        const auto added = friends.GetOrAddFriendToLocalList(friendPlayFabId);
        added->newInstallReferrer = friendPlayFabId;
        // The new entry is provisional until the backend answers; both handlers below end that
        // state through RemovePendingFriends().
        added->AccountValidationPending = true;
    }
    AFData data;
    data["source"] = source;
    data["friend"] = friendPlayFabId;
    data["is_new_player"] = isNewPlayer;
    // Counted after the local change: with 4 friends, adding a new one reports 5 and a break-up
    // with one of them reports 3.
    data["new_friend_count"] = static_cast<std::int64_t>(friends.List.size());
    data["breakup"] = breakUp;
    AnalyticsEvents::Send()("friend_connection", AppsFlyerContent::All, data);
    // Both handlers need the caller's callback, but it can be moved only once, so they share one
    // copy on the heap that lives as long as either handler does.
    auto shared = std::make_shared<ConnectFriendsResult>(std::move(onResult));
    ExeCloudScript({.function = "connectFriends",
                    .sections = DirtyTitleDataFlags(),
                    .parameters = Params({{"friendId", friendPlayFabId},
                                          {"isNewPlayer", isNewPlayer},
                                          {"breakUp", breakUp},
                                          {"titlePlayerId", user.TitlePlayerId().value_or("")}}),
                    .onSuccess =
                        [shared](const LVCallResult& result) {
                            // An unknown account arrives as a successful call with its own result
                            // code, not through onError, so the caller is told by this flag.
                            const bool notFound = result.ResultCode == ServerResultID::FriendAccountNotFound;
                            std::optional<FriendsData::FriendList> list = ReadFriendList(result.Data);
                            FriendsData& local = *UserData::Instance().Friends;
                            // The pending friends go only after the merge has taken in the
                            // backend's list, and the caller hears last. The continuation borrows
                            // `list` and `notFound` by reference and moves the list out, so it is
                            // valid only while this handler runs and must not run twice.
                            local.MergeFriendsList(list, [&] {
                                local.RemovePendingFriends();
                                if (*shared) {
                                    (*shared)(std::move(list), notFound);
                                }
                            });
                        },
                    .onError =
                        [shared](const LVCallResult&) {
                            // The flag is false here: a failed call says nothing about whether the
                            // account exists. Unlike on success, the caller is told before the
                            // pending friends are removed.
                            if (*shared) {
                                (*shared)(std::nullopt, false);
                            }
                            UserData::Instance().Friends->RemovePendingFriends();
                        }});
}

// Only reads: the answer goes to the caller and the local friends list is not touched. The caller
// gets an empty optional both for a failed call and for an answer that is null or unreadable, so
// it cannot tell these apart.
void PlayFabManager::GetFriendsCall(
    const std::string& specificFriendId,
    std::function<void(std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>>)> onResult) {
    auto shared = std::make_shared<decltype(onResult)>(std::move(onResult));
    ExeCloudScript({.function = "getFriends",
                    .parameters = Params({{"friendId", specificFriendId}}),
                    .onSuccess =
                        [shared](const LVCallResult& result) {
                            if (*shared) {
                                (*shared)(ReadFriendList(result.Data));
                            }
                        },
                    .onError =
                        [shared](const LVCallResult&) {
                            if (*shared) {
                                (*shared)(std::nullopt);
                            }
                        },
                    .onlyAsks = true});
}

void PlayFabManager::GetFriendGamesCall(std::function<void(std::optional<std::vector<serial::Json>>)> onResult) {
    UserData& user = UserData::Instance();
    // Starts as an explicit array, so that a player without friends sends an empty list and not a
    // null. Null entries of the local list are passed over, and each friend is reduced to the two
    // ids.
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
        {.function = "friendGames",
         .parameters = Params({{"friends", std::move(friends)}, {"titlePlayerId", user.TitlePlayerId().value_or("")}}),
         .skipIfEmpty = false,
         .onSuccess =
             [shared](const LVCallResult& result) {
                 std::vector<serial::Json> games;
                 // An answer that is no array counts as no games: the caller then gets an empty
                 // list, while the empty optional is kept for a failed call.
                 if (result.Data.is_array()) {
                     games.assign(result.Data.begin(), result.Data.end());
                 }
                 if (*shared) {
                     (*shared)(std::move(games));
                 }
             },
         .onError =
             [shared](const LVCallResult&) {
                 if (*shared) {
                     (*shared)(std::nullopt);
                 }
             },
         .onlyAsks = true});
}

void PlayFabManager::StoreFriendGameCall(const serial::Json& summary, const ResourceList& rewards,
                                         const ResourceList& prices) {
    // Goes out with the end-of-level sections instead of the plain dirty flags, as the game's
    // summary is stored along with the level's rewards and prices. Both handlers are given and do
    // nothing, so neither outcome is followed up here.
    ExeCloudScript(
        {.function = "friendGame",
         .sections = EndLevelTitleDataFlags(),
         .rewards = rewards,
         .prices = prices,
         .parameters = Params({{"game", serial::Doc(summary)}, {"titlePlayerId", UserData::Instance().TitlePlayerId().value_or("")}}),
         .skipIfEmpty = false,
         .onSuccess = [](const LVCallResult&) {},
         .onError = [](const LVCallResult&) {}});
}

// Account and administration.

void PlayFabManager::ResetProgressCall(CallCallback onResult, CallCallback onError) {
    // The event is sent before the call, so it counts the request and not its success.
    // DeleteDataCall sends the same event name, and only reset_type tells the two apart.
    AFData data;
    data["reset_type"] = std::string("reset_progress");
    AnalyticsEvents::Send()("reset_player", AppsFlyerContent::All, data);
    // The record has no sections, rewards or parameters, so skipIfEmpty is turned off to let the
    // bare function name go out.
    ExeCloudScript(
        {.function = "resetProgress", .skipIfEmpty = false, .onSuccess = std::move(onResult), .onError = std::move(onError)});
}

// Works like ResetProgressCall with another backend function; the local data is left alone here,
// and what follows is up to the two callbacks.
void PlayFabManager::DeleteDataCall(CallCallback onResult, CallCallback onError) {
    AFData data;
    data["reset_type"] = std::string("delete_player");
    AnalyticsEvents::Send()("reset_player", AppsFlyerContent::All, data);
    ExeCloudScript(
        {.function = "deleteData", .skipIfEmpty = false, .onSuccess = std::move(onResult), .onError = std::move(onError)});
}

// Hands the other account's id to the backend and sets no handlers, so the caller learns nothing
// of the outcome.
void PlayFabManager::StoreAccountInfoCall(const std::string& otherPlayFabId) {
    ExeCloudScript(
        {.function = "storeOldAccountInfo", .parameters = Params({{"oldPlayFabId", otherPlayFabId}}), .skipIfEmpty = false});
}

// The platform is fixed to "playfab", so the id must be a PlayFab id and not that of another
// service. The record has no onError: onResult runs only for a successful answer.
void PlayFabManager::GetLinkedPlayerInfoCall(const std::string& playFabId, CallCallback onResult) {
    ExeCloudScript({.function = "getLinkedPlayerInfo",
                    .parameters = Params({{"platform", "playfab"}, {"id", playFabId}}),
                    .skipIfEmpty = false,
                    .onSuccess = std::move(onResult),
                    .onlyAsks = true});
}

// Carries no sections, only the two labels. It is not marked onlyAsks, unlike the reading calls,
// because it makes the backend create something.
void PlayFabManager::CreateSnapshotCall(const std::string& name, const std::string& creator, CallCallback onResult) {
    ExeCloudScript({.function = "createSnapshot",
                    .parameters = Params({{"name", name}, {"creator", creator}}),
                    .skipIfEmpty = false,
                    .onSuccess = std::move(onResult)});
}

// Sends one statistic in the list form that the function takes: ("wins", 3) becomes {"stats":
// [{"StatisticName": "wins", "Value": 3}]}. `done` runs only after a successful answer, so nothing
// that must happen in any case may hang on it.
void PlayFabManager::AddPlayerStatistics(const std::string& statisticId, std::int32_t value, std::function<void()> done) {
    serial::Doc update = Params({{"StatisticName", statisticId}, {"Value", value}});
    ExeCloudScript({.function = "updateStatistics",
                    .parameters = Params({{"stats", serial::Doc::array({update})}}),
                    .skipIfEmpty = false,
                    .onSuccess = [done = std::move(done)](const LVCallResult&) {
                        if (done) {
                            done();
                        }
                    }});
}

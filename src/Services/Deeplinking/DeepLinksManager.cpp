/*
 * Turns the key/value pairs of a link into pending records and works them off one at a time
 * through callbacks. ConvertLinkData adds the records and asks HandleDeepLinksFlow to begin, which
 * it does only once the game runs and no other pass is under way. HandleDeeplinks then takes the
 * front record, HandleDeeplink leads it through news, friend screen, connection and rewards, and
 * the final callback erases it and moves on to the next. These callbacks capture `this`, so the
 * manager must outlive every lookup, time limit and screen it has started.
 */
#include "Services/Deeplinking/DeepLinksManager.h"

#include <algorithm>
#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Meta/FriendsData.h"
#include "Platform/Attribution/Attribution.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"

namespace {

// Tells a missing key (null) from a key with an empty value (pointer to an empty string). The
// pointer leads into the map and holds only while that entry exists.
const std::string* Find(const DeepLinksManager::Params* data, const char* key) {
    if (data == nullptr) {
        return nullptr;
    }
    const auto found = data->find(key);
    return found == data->end() ? nullptr : &found->second;
}

// A sender id from a link, or empty: an id that is not a player's goes no further than the log.
std::string SenderFrom(const DeepLinksManager::Params* data) {
    const std::string* sender = Find(data, DeepLinksManager::FRIEND_PLAYFAB_FIELD);
    if (sender == nullptr || sender->empty()) {
        return {};
    }
    if (!DeepLinkData::IsWellFormedPlayerId(*sender)) {
        LVDebug::LogWarning(LogTag::DeepLinking, "DeepLinks: a friend_PFID that is no player id is ignored");
        return {};
    }
    return *sender;
}

// Gives the live list, not a copy; null while the user or the friends are not there, which the
// sender lookup takes as "not a friend".
const DeepLinkData::FriendList* CurrentFriends() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Friends != nullptr ? &user->Friends->List : nullptr;
}

// A player still at the very start of the journey counts as new for the friend connection.
bool IsNewPlayer() {
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || user->CurrentRegion == nullptr || user->CurrentRegion->ActiveTask == nullptr) {
        return true;
    }
    return user->CurrentRegion->ActiveTask->IsNewUser();
}

}  // namespace

DeepLinkHooks& DeepLinksManager::Hooks() {
    // Not fresh state: the layers above set the hooks once at start-up and every test world keeps them.
    static DeepLinkHooks hooks;
    return hooks;
}

// Drops the oldest bytes once the limit is passed. With 4100 bytes the cut starts at 4; if byte 4
// continues a character, the cut moves to the next character's start, so slightly fewer than 4096
// bytes can remain.
void DeepLinksManager::AddToMessage(std::string_view text) {
    message_ += text;
    if (message_.size() <= MaxMessageLength) {
        return;
    }
    std::size_t cut = message_.size() - MaxMessageLength;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. The bound on `cut` ends the search
    // when no character start follows, and everything is then erased.
    while (cut < message_.size() && (static_cast<unsigned char>(message_[cut]) & 0xC0) == 0x80) {
        ++cut;  // never start inside a UTF-8 sequence
    }
    message_.erase(0, cut);
}

// Text that is no report still goes through the other overload, with no data and an empty value:
// it adds no record, but it resets the message and can start the handling of links that already
// wait.
std::optional<DeepLinksManager::Params> DeepLinksManager::ConvertLinkData(std::string_view dataString) {
    std::optional<Params> data = sdk::attribution::ParseCallbackData(dataString);
    const std::string* value = data ? Find(&*data, DEEPLINK_VALUE_FIELD) : nullptr;
    ConvertLinkData(data ? &*data : nullptr, value != nullptr ? *value : std::string(), false);
    LVDebug::Log(LogTag::DeepLinking, "DeepLinks:" + std::string(dataString));
    return data;
}

// Compares the whole id, the empty one included, so all records without a sender count as having
// the same one.
bool DeepLinksManager::HasSender(const std::string& sender) const {
    return std::any_of(DeepLinkDatas.begin(), DeepLinkDatas.end(),
                       [&sender](const auto& record) { return record->SenderID == sender; });
}

bool DeepLinksManager::HasParam(const std::string& param) const {
    return std::any_of(DeepLinkDatas.begin(), DeepLinkDatas.end(),
                       [&param](const auto& record) { return record->DeepLinkParam == param; });
}

void DeepLinksManager::ConvertLinkData(const Params* data, const std::string& deepLinkValue, bool /*isDeferred*/) {
    message_.clear();
    AddToMessage(" -:" + deepLinkValue + "\n");
    const std::string* page = Find(data, "navigationPage");
    if (page != nullptr && *page == "shop") {
        // A shop link makes no record and starts no handling: it only leaves an action behind,
        // replacing an earlier one, and any link value or param beside it is not read.
        NavigationDeepLinkAction = [this] { NavigateToShop(); };
        return;
    }
    const std::string* paramField = Find(data, DEEPLINK_PARAM_FIELD);
    const std::string param = paramField != nullptr ? *paramField : std::string();
    if (!deepLinkValue.empty()) {
        AddToMessage(deepLinkValue);
        const std::string sender = SenderFrom(data);
        if (!HasSender(sender)) {
            auto record = std::make_shared<DeepLinkData>();
            record->DeepLinkID = deepLinkValue;
            record->SenderID = sender;
            record->DeepLinkParam = param;
            // The record must be in the list before its lookup starts: without a sender the lookup
            // ends at once, and HandleDeepLinksFlow would otherwise find nothing to handle.
            DeepLinkDatas.push_back(record);
            record->UpdatePlayerInfo(CurrentFriends(), SenderLookupSeconds, After,
                                     [this](bool success) { HandleDeepLinksFlow(success); });
            AFData event;
            event["link_type"] = deepLinkValue;
            event["friend_id"] = sender;
            AnalyticsEvents::Send()("deeplink", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab,
                                    event);
        }
    }
    // A param that a pending record already carries, such as the one added above, gets no second
    // record. With an empty link value, or a sender already pending, the param gets a record of
    // its own that has no sender.
    if (!param.empty() && !HasParam(param)) {
        auto record = std::make_shared<DeepLinkData>();
        record->DeepLinkID = deepLinkValue;
        record->DeepLinkParam = param;
        DeepLinkDatas.push_back(record);
    }
    // A record made from a param alone has no lookup whose end would start the handling, so the
    // start is tried here.
    HandleDeepLinksFlow(true);
    AddToMessage(" ");
}

// A lookup that fails or runs out of time still ends: the start-up waits for every lookup to end, not for
// every one to succeed.
void DeepLinksManager::UpatePlayerInfo(const DeepLinkData::FriendList* friends) {
    if (DeepLinkDatas.empty()) {
        doneLoading_ = true;
        return;
    }
    // Shared by all callbacks and set to the full count before the first lookup, since a lookup
    // may end inside the loop. With three records it goes 3, 2, 1, 0, and only the last answer
    // sets doneLoading_.
    auto waiting = std::make_shared<std::size_t>(DeepLinkDatas.size());
    // A copy, so that the loop stays valid and matches the count even if DeepLinkDatas changes
    // while the lookups are being started.
    const auto records = DeepLinkDatas;
    for (const auto& record : records) {
        record->UpdatePlayerInfo(friends, SenderLookupSeconds, After, [this, waiting](bool /*success*/) {
            *waiting -= 1;
            doneLoading_ = *waiting == 0;
        });
    }
}

// Calls itself again after each record until the list is empty, so links that arrive during a pass
// are handled by that same pass. `onDone` is handed from round to round and runs once, at the end.
void DeepLinksManager::HandleDeeplinks(std::function<void()> onDone) {
    handlingDeeplinks_ = true;
    if (DeepLinkDatas.empty()) {
        // Cleared before `onDone` runs, so that `onDone` may start a new pass.
        handlingDeeplinks_ = false;
        if (onDone) {
            onDone();
        }
        return;
    }
    const std::shared_ptr<DeepLinkData> first = DeepLinkDatas.front();
    HandleDeeplink(first, [this, first, onDone = std::move(onDone)]() mutable {
        // Removes the record by identity, not by position, as the list may have changed while its
        // screens were open.
        std::erase(DeepLinkDatas, first);
        HandleDeeplinks(std::move(onDone));
    });
}

// Handles one record in up to two rounds. A record of kind "ask_friend" with a param first shows
// the news; closing them clears the param, and the second round reaches the friend screen. Each
// path must end in `onDone`, or the records behind this one wait forever.
void DeepLinksManager::HandleDeeplink(const std::shared_ptr<DeepLinkData>& record, std::function<void()> onDone) {
    const DeepLinkHooks& hooks = Hooks();
    if (!record->DeepLinkParam.empty()) {
        LVDebug::Log(LogTag::DeepLinking, "DeepLinks DeepLinkParam:" + record->DeepLinkParam);
        auto again = [this, record, onDone = std::move(onDone)]() mutable {
            // Without this the second round would show the news again, endlessly.
            record->DeepLinkParam.clear();
            HandleDeeplink(record, std::move(onDone));
        };
        if (hooks.ShowDeepLinkNews) {
            hooks.ShowDeepLinkNews(std::move(again));
        } else {
            again();
        }
        return;
    }
    if (record->ShouldBeProcessed(FRIEND_HINT) || record->ShouldBeProcessed(DOVEVA_SHARE)) {
        auto answered = [this, record, onDone = std::move(onDone)](bool connect) mutable {
            if (connect) {
                ConnectFriends(record, std::move(onDone));
            } else {
                CheckFriendRewards(std::move(onDone));
            }
        };
        if (hooks.OpenFriendHintInvite) {
            hooks.OpenFriendHintInvite(*record, std::move(answered));
        } else {
            // With no screen to ask the player, the answer counts as no: nobody is connected
            // without consent.
            answered(false);
        }
        return;
    }
    if (record->ShouldBeProcessed(FRIEND_INVITE)) {
        // `onDone` is copied, not moved, because `connect` may be both handed to the panel and
        // called below.
        auto connect = [this, record, onDone]() { ConnectFriends(record, onDone); };
        // A panel that could not be made calls nothing, so the connection goes ahead here; a panel
        // that opened calls `connect` itself. Either way it runs once.
        if (!hooks.OpenNamePanelForInvited || !hooks.OpenNamePanelForInvited(*record, connect)) {
            connect();
        }
        return;
    }
    // Reached by the remaining kinds and by friend links no longer worth handling, such as one
    // from an existing friend.
    CheckFriendRewards(std::move(onDone));
}

void DeepLinksManager::ConnectFriends(const std::shared_ptr<DeepLinkData>& record, std::function<void()> onDone) {
    const DeepLinkHooks& hooks = Hooks();
    if (!hooks.ConnectFriends) {
        onDone();
        return;
    }
    // The new friend may bring rewards: they are checked once the list holds the friend.
    hooks.ConnectFriends(*record, IsNewPlayer(),
                         [this, onDone = std::move(onDone)](std::optional<DeepLinkData::FriendList> friends) mutable {
                             // Fetched again because the answer may come much later. After a
                             // failed connection the old list stays, and the rewards are still
                             // checked.
                             UserData* user = UserData::GetInstance();
                             if (friends && user != nullptr && user->Friends != nullptr) {
                                 user->Friends->SetFriendsList(friends);
                             }
                             CheckFriendRewards(std::move(onDone));
                         });
}

void DeepLinksManager::CheckFriendRewards(std::function<void()> onDone) {
    const DeepLinkHooks& hooks = Hooks();
    if (hooks.CheckForFriendRewards) {
        hooks.CheckForFriendRewards(std::move(onDone));
    } else {
        onDone();
    }
}

// A failed lookup starts no pass, but its record stays in the list and is handled by the next pass
// that does start. The handling flag keeps passes from overlapping, so the level is held once per
// pass.
void DeepLinksManager::HandleDeepLinksFlow(bool success) {
    if (!success || !gameRunning_ || handlingDeeplinks_ || DeepLinkDatas.empty()) {
        return;
    }
    const DeepLinkHooks& hooks = Hooks();
    std::function<void()> release = hooks.HoldLevel ? hooks.HoldLevel() : nullptr;
    // The hold is let go only after the last record, not between records.
    HandleDeeplinks([release = std::move(release)] {
        if (release) {
            release();
        }
    });
}

bool DeepLinksManager::ShouldBeProcessed(std::string_view deepLinkId) const {
    return std::any_of(DeepLinkDatas.begin(), DeepLinkDatas.end(),
                       [deepLinkId](const auto& record) { return record->ShouldBeProcessed(deepLinkId); });
}

void DeepLinksManager::NavigateToShop() {
    if (const auto& openShop = Hooks().OpenShop) {
        openShop();
    }
}

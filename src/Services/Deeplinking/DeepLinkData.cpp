/*
 * Decides whether a received deep link should be acted on and finds the display name of its
 * sender. UpdatePlayerInfo records whether the sender is already a friend and looks up the name;
 * ShouldBeProcessed later uses that record for the friend kinds of link, so the update belongs
 * before the question.
 */
#include "Services/Deeplinking/DeepLinkData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Data/Player/UserData.h"
#include "Meta/MiniPlayerStats.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr std::size_t kLongestPlayerId = 32;

bool IsFriendKind(std::string_view id) {
    return id == "ask_friend" || id == "friend_invite" || id == "doveva_share";
}

std::string OwnPlayerId() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr ? user->PlayFabId : std::string();
}

}  // namespace

bool DeepLinkData::IsWellFormedPlayerId(std::string_view id) {
    // Accepts 1 to 32 ASCII letters and digits. Explicit ranges keep the result independent of the
    // locale: "AB12" passes, "AB-12" and an empty id do not.
    return !id.empty() && id.size() <= kLongestPlayerId && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

void DeepLinkData::UpdatePlayerInfo(const FriendList* friends, float timeLimitSeconds, const Scheduler& after,
                                    Done onDone) {
    // A null list counts as "not a friend".
    senderIsInFriendList_ = friends != nullptr && std::any_of(friends->begin(), friends->end(), [this](const auto& f) {
                                return f != nullptr && f->playFabId == SenderID;
                            });
    // A link without a sender has nothing to look up and counts as a success.
    if (SenderID.empty()) {
        onDone(true);
        return;
    }
    PlayFabManager* backend = PlayFabManager::GetInstance();
    if (backend == nullptr) {
        PlayerName = ErrorIdentifier;
        onDone(false);
        return;
    }
    // The answer and the time limit race; whichever comes first completes the lookup, the other is ignored.
    auto finish = std::make_shared<Done>(std::move(onDone));
    auto self = shared_from_this();
    backend->GetFriendsCall(SenderID, [self, finish](std::optional<FriendList> result) {
        if (!*finish) {
            return;
        }
        if (result) {
            // An answer without a usable name still succeeds, with a guest name made from the
            // sender's id.
            const bool named = !result->empty() && result->front() != nullptr && !result->front()->name.empty();
            self->PlayerName = named ? UserData::ToDisplayNameForLT(result->front()->name)
                                     : UserData::GetGuestNameFor(self->SenderID);
        } else {
            self->PlayerName = ErrorIdentifier;
        }
        // Emptied before the call, so whatever the callback triggers already finds the lookup
        // finished.
        std::exchange(*finish, nullptr)(result.has_value());
    });
    // Skips the timer when the answer came during the call above. With a limit of 5 s and an
    // answer after 3 s, the timer later finds the callback empty and does nothing.
    if (after && *finish) {
        after(timeLimitSeconds, [self, finish] {
            if (*finish) {
                LVDebug::LogWarning(LogTag::DeepLinking, "the sender lookup of " + self->SenderID + " timed out");
                self->PlayerName = ErrorIdentifier;
                std::exchange(*finish, nullptr)(false);
            }
        });
    }
}

bool DeepLinkData::ShouldBeProcessed(std::string_view id) const {
    // A match on the parameter is enough by itself; the sender checks below apply only to a match
    // on DeepLinkID.
    if (DeepLinkParam == id) {
        LVDebug::Log(LogTag::DeepLinking, "ShouldBeProcessed: " + std::string(id));
        return true;
    }
    if (DeepLinkID.empty() || DeepLinkID != id) {
        return false;
    }
    if (IsFriendKind(id)) {
        // A friend link counts only from a known sender who is neither a friend yet nor the
        // player, so opening one's own invitation does nothing.
        return !SenderID.empty() && !senderIsInFriendList_ && SenderID != OwnPlayerId();
    }
    return true;
}

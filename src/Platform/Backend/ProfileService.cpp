/*
 * Sends the player's display name and avatar URL and keeps the last accepted values in one static
 * state, next to the record of what was sent and the scripted errors. Both updates record the
 * value, take the next scripted outcome and go through Send, which answers by itself or passes the
 * request to PlayFabClient. A stored value changes only on success.
 */
#include "Platform/Backend/ProfileService.h"

#include <optional>
#include <utility>

#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/ProfileServiceTesting.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Text/Unicode.h"

namespace sdk::playfab {

namespace {

struct ProfileState {
    ScriptedOutcomes<PlayFabError> requests;
    std::vector<std::string> sentNames;
    std::vector<std::string> sentAvatars;
    std::string displayName;
    std::string avatarUrl;
};

ProfileState& State() {
    return engine::StaticState::Fresh<ProfileState>();
}

// Answers in a later frame: the stored value changes only when the backend accepts it.
void Answer(std::optional<PlayFabError> error, std::string& stored, std::string value, ProfileService::OnSuccess onSuccess,
            ProfileService::OnError onError) {
    // stored is captured by reference, so it must outlive the posted task; the callers here pass
    // fields of State().
    engine::MainThread::Post([error = std::move(error), &stored, value = std::move(value),
                              onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (error) {
            if (onError) {
                onError(*error);
            }
            return;
        }
        // Stored before the callback runs, so that onSuccess already reads the new value through
        // DisplayName or AvatarUrl.
        stored = value;
        if (onSuccess) {
            onSuccess();
        }
    });
}

// Signed in, the backend keeps the value and answers; before any sign-in the service answers by itself.
void Send(std::optional<PlayFabError> error, ProfileField field, std::string& stored, std::string value,
          ProfileService::OnSuccess onSuccess, ProfileService::OnError onError) {
    // An error known beforehand is answered here even when signed in, so such a request does not
    // reach PlayFabClient.
    if (error || !PlayFabClient::IsClientLoggedIn()) {
        Answer(std::move(error), stored, std::move(value), std::move(onSuccess), std::move(onError));
        return;
    }
    PlayFabClient::UpdateProfile(
        field, value,
        [&stored, value, onSuccess = std::move(onSuccess)] {
            stored = value;
            if (onSuccess) {
                onSuccess();
            }
        },
        std::move(onError));
}

}  // namespace

void ProfileService::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, OnSuccess onSuccess,
                                                OnError onError) {
    // Recorded before any check, so refused names appear in SentDisplayNames too.
    State().sentNames.push_back(request.DisplayName);
    // The scripted outcome is taken before the length is looked at: it wins over the length error,
    // and a name of the wrong length still uses one up.
    std::optional<PlayFabError> error = State().requests.Take();
    // Counts UTF-16 units, not visible characters: two emoji outside the basic plane make 4 units
    // and pass the minimum of 3.
    const std::size_t length = engine::text::Utf16Length(request.DisplayName);
    if (!error && (length < 3 || length > 25)) {
        error = PlayFabError{"InvalidParams", "Display name must be between 3 and 25 characters"};
    }
    Send(std::move(error), ProfileField::DisplayName, State().displayName, request.DisplayName, std::move(onSuccess),
         std::move(onError));
}

void ProfileService::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, OnSuccess onSuccess, OnError onError) {
    State().sentAvatars.push_back(request.ImageUrl);
    Send(State().requests.Take(), ProfileField::AvatarUrl, State().avatarUrl, request.ImageUrl, std::move(onSuccess),
         std::move(onError));
}

const std::vector<std::string>& ProfileService::SentDisplayNames() { return State().sentNames; }

const std::vector<std::string>& ProfileService::SentAvatarUrls() { return State().sentAvatars; }

const std::string& ProfileService::DisplayName() { return State().displayName; }

const std::string& ProfileService::AvatarUrl() { return State().avatarUrl; }

ScriptedOutcomes<PlayFabError>& ProfileServiceTesting::Requests() { return State().requests; }

}  // namespace sdk::playfab

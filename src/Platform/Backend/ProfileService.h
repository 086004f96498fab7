#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk::playfab {

// An error the backend answers a request with: its name and message, the backend's numeric code, the HTTP
// status it came with and the backend's own report of it.
struct PlayFabError {
    PlayFabError() = default;
    PlayFabError(std::string error, std::string message, std::int32_t errorCode = 0, std::int32_t httpCode = 400,
                 std::string details = {})
        : Error(std::move(error)), ErrorMessage(std::move(message)), ErrorCode(errorCode), HttpCode(httpCode),
          ErrorDetails(std::move(details)) {}

    std::string Error;
    std::string ErrorMessage;
    std::int32_t ErrorCode = 0;
    std::int32_t HttpCode = 400;
    std::string ErrorDetails;
};

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
};

struct UpdateAvatarUrlRequest {
    std::string ImageUrl;
};

// The backend's profile services: the signed-in player's display name and avatar URL, which the backend
// keeps for the next sign-ins (the service answers by itself before any sign-in). Answers arrive on the
// main thread in a later frame, never inside the call. The backend refuses a display name outside 3 to
// 25 characters. Every request sent is recorded; tests make the next requests fail through ProfileServiceTesting.
class ProfileService {
public:
    using OnSuccess = std::function<void()>;
    using OnError = std::function<void(const PlayFabError&)>;

    static void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, OnSuccess onSuccess,
                                           OnError onError);
    static void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, OnSuccess onSuccess, OnError onError);

    static const std::vector<std::string>& SentDisplayNames();
    static const std::vector<std::string>& SentAvatarUrls();
    // What the backend now holds for the player.
    static const std::string& DisplayName();
    static const std::string& AvatarUrl();
};

}  // namespace sdk::playfab

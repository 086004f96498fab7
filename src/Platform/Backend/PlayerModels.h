#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk::playfab {

// The backend's records of a signed-in account and its public profile, as the sign-in result carries them.

struct EntityKey {
    std::string Id;
    std::string Type;
};

struct UserTitleInfo {
    std::optional<EntityKey> TitlePlayerAccount;
    std::int64_t Created = 0;  // epoch ms
};

struct UserAccountInfo {
    std::string PlayFabId;
    std::int64_t Created = 0;  // epoch ms
    std::optional<UserTitleInfo> TitleInfo;
    // The device id the account signs in with; empty when the backend did not tell.
    std::string AndroidDeviceId;
    // The account's id at each platform linked to it, by service ("facebook", "apple", "google").
    std::map<std::string, std::string> PlatformUserIds;
};

struct TagModel {
    std::string TagValue;
};

struct StatisticModel {
    std::string Name;
    std::int32_t Value = 0;
    std::int32_t Version = 0;
};

// The segments the backend computes for a player; the list is absent when the backend did not give one.
struct GetPlayerSegmentsResult {
    std::optional<std::vector<std::string>> SegmentNames;
};

// The parts of a player's public profile the player sets: the name others see and the avatar's id.
enum class ProfileField { DisplayName, AvatarUrl };

struct PlayerProfileModel {
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<TagModel> Tags;
    std::vector<StatisticModel> Statistics;
};

}  // namespace sdk::playfab

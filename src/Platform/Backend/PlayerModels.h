#pragma once

#include <cstdint>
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
};

struct TagModel {
    std::string TagValue;
};

struct StatisticModel {
    std::string Name;
    std::int32_t Value = 0;
    std::int32_t Version = 0;
};

struct PlayerProfileModel {
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<TagModel> Tags;
    std::vector<StatisticModel> Statistics;
};

}  // namespace sdk::playfab

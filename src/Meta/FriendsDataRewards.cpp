/*
 * Works out which friends earn rewards by comparing the loaded friend list with the saved "known"
 * array. CheckForFriendRewards first adds or revives the entries and collects the reward records,
 * then marks the known friends who are gone, then stores the new levels, and grants last. The
 * order matters because the level-up reward is computed from the old saved level, which the later
 * pass overwrites. EditKnown gives the other methods an array that holds objects only.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/UserData.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"

namespace {

constexpr const char* kKnownKey = "known";

// An entry without a whole-number level counts as level 1, so its friend is paid for levels from 2
// on.
std::int64_t LevelOf(const serial::Json& known) {
    const auto level = known.find("vizurLevel");
    return level != known.end() && level->is_number_integer() ? level->get<std::int64_t>() : 1;
}

bool IsMissing(const serial::Json& known) {
    const auto missing = known.find("missing");
    return missing != known.end() && missing->is_boolean() && missing->get<bool>();
}

bool HasId(const serial::Json& known, const std::string& id) {
    const auto found = known.find("playFabId");
    // The type is checked first because get_ref throws when the value is not a string.
    return found != known.end() && found->is_string() && found->get_ref<const std::string&>() == id;
}

// Every level from the one paid for last up to the friend's own that is a multiple of the step pays the reward
// once; the rewards of several such levels come as one list.
FriendsData::FriendReward LevelUpReward(const FriendsConfig& config, const serial::Json& known,
                                        const MiniPlayerStats& friendStats) {
    FriendsData::FriendReward reward{.reason = "friend_xp_level", .friendId = friendStats.playFabId, .granted = {}};
    ResourceList merged;
    for (std::int64_t level = LevelOf(known) + 1; level <= friendStats.vizurLevel; ++level) {
        if (level % config.rewardOnFriendLevelsUp == 0) {
            Resource::MergeResourceLists(merged, *config.rewardsForFriendLevelsUp);
            reward.level = static_cast<std::int32_t>(level);
        }
    }
    reward.granted = std::move(merged);
    return reward;
}

// Position is the friend's place in "known", not in the friend list: with an amount of 2, the
// entries at 0 and 1 pay. Friends who left keep their entry and so their place. The amount is
// tested above 0 before the cast, since a negative number would turn into a huge unsigned one.
bool PaysLevelUps(const FriendsConfig& config, std::size_t position) {
    return config.rewardOnFriendLevelsUp > 0 && config.rewardsForFriendLevelsUp &&
           !config.rewardsForFriendLevelsUp->empty() && config.friendsGivingLevelUpRewardsAmount > 0 &&
           position < static_cast<std::size_t>(config.friendsGivingLevelUpRewardsAmount);
}

// What each record names is granted; what the player could not be given is left out of it.
void Grant(std::vector<FriendsData::FriendReward>& records) {
    for (auto& record : records) {
        ResourceList kept;
        for (const auto& resource : record.granted) {
            if (resource == nullptr) {
                continue;
            }
            if (auto granted = resource->Grant("check_friends", record.reason, false)) {
                kept.push_back(std::move(granted));
            }
        }
        // A record whose resources could not be granted stays in the list with nothing in it, so
        // its reason is still reported.
        record.granted = std::move(kept);
    }
}

}  // namespace

serial::Json& FriendsData::EditKnown() {
    serial::Json& known = EditSaved()[kKnownKey];
    if (!known.is_array()) {
        known = serial::Json::array();
    }
    // The usual case, an empty array included, returns without rebuilding anything.
    if (std::all_of(known.begin(), known.end(), [](const serial::Json& entry) { return entry.is_object(); })) {
        return known;
    }
    serial::Json kept = serial::Json::array();
    for (serial::Json& entry : known) {
        // Later code looks up, sets and erases members by name, which the JSON library refuses on
        // an entry that is no object.
        if (entry.is_object()) {
            kept.push_back(std::move(entry));
        }
    }
    known = std::move(kept);
    return known;
}

serial::Json& FriendsData::GetOrAddKnownFriend(const MiniPlayerStats& friendStats, std::size_t& position,
                                               bool& added) {
    serial::Json& known = EditKnown();
    // When no entry matches, the loop leaves `position` at the old size, which is the index of the
    // entry appended below: with three entries, 3.
    for (position = 0; position < known.size(); ++position) {
        if (HasId(known[position], friendStats.playFabId)) {
            added = false;
            return known[position];
        }
    }
    added = true;
    SetUserDataDirty();
    known.push_back({{"playFabId", friendStats.playFabId}, {"vizurLevel", friendStats.vizurLevel}});
    // The reference points into the array, so a later append can invalidate it; callers use it
    // before they ask for the next friend.
    return known.back();
}

std::vector<FriendsData::FriendReward> FriendsData::CheckForFriendRewards() {
    std::vector<FriendReward> records;
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const FriendsConfig* config = titleData != nullptr ? titleData->FriendsConfig().get() : nullptr;
    // Without a loaded list, every known friend would look as if they had left.
    if (!FriendsAreLoaded || config == nullptr) {
        return records;
    }
    const std::string& self = UserData::Instance().PlayFabId;
    for (const auto& friendStats : List) {
        if (friendStats == nullptr) {
            continue;
        }
        std::size_t position = 0;
        bool added = false;
        serial::Json& known = GetOrAddKnownFriend(*friendStats, position, added);
        if (added) {
            // An empty own id must not count, as it would equal the empty referrer of a friend
            // nobody invited.
            const bool invitedByMe = !self.empty() && friendStats->newInstallReferrer == self;
            records.push_back({.reason = invitedByMe ? "new_friend" : "new_playing_friend",
                               .friendId = friendStats->playFabId,
                               .granted = invitedByMe ? config->newFriendRewards : ResourceList{}});
        } else if (IsMissing(known)) {
            // Removing the mark makes the return count once; the next check finds an ordinary
            // known friend.
            known.erase("missing");
            SetUserDataDirty();
            records.push_back({.reason = "reconnected_friend", .friendId = friendStats->playFabId, .granted = {}});
        }
        // A friend added just now earns nothing here, because the new entry already holds the
        // current level.
        if (PaysLevelUps(*config, position)) {
            if (FriendReward levelUp = LevelUpReward(*config, known, *friendStats); !levelUp.granted.empty()) {
                records.push_back(std::move(levelUp));
            }
        }
    }
    for (serial::Json& known : EditKnown()) {
        const bool inList = std::any_of(List.begin(), List.end(), [&known](const auto& friendStats) {
            return friendStats != nullptr && HasId(known, friendStats->playFabId);
        });
        if (!inList) {
            // The entry is marked, not removed, so that its level and position survive and a
            // return can be recognised.
            known["missing"] = true;
            SetUserDataDirty();
        }
    }
    // Each level is paid once: the levels just paid for are remembered.
    for (const auto& friendStats : List) {
        std::size_t position = 0;
        bool added = false;
        if (friendStats == nullptr) {
            continue;
        }
        serial::Json& known = GetOrAddKnownFriend(*friendStats, position, added);
        // A lower level is ignored: if 12 is saved and the friend now reports 8, 12 stays, and
        // levels 9 to 12 are not paid again.
        if (friendStats->vizurLevel > 0 && friendStats->vizurLevel > LevelOf(known)) {
            known["vizurLevel"] = friendStats->vizurLevel;
            SetUserDataDirty();
        }
    }
    // Granting waits until the friends, marks and levels are all recorded in the section.
    Grant(records);
    return records;
}

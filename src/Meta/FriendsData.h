#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Player/KeptSection.h"
#include "Meta/FriendsFeatureType.h"
#include "Meta/MiniPlayerStats.h"

// The saved section "friends" (the player's own friends data, kept whole: the game does not read its
// members), and the friend list and friend games that sign-in brings. Its dirty flag belongs to the object.
class FriendGameSummary;
class LevelState;
class Resource;

class FriendsData : public OwnDirtyKeptSection {
public:
    SERIAL_RECORD(FriendsData);

    // One reason the friend list pays (or only tells): "new_friend", "new_playing_friend", "reconnected_friend"
    // or "friend_xp_level" (`level`: the highest friend level paid for), with what it granted.
    struct FriendReward {
        std::string reason;
        std::string friendId;
        std::vector<std::shared_ptr<Resource>> granted;
        std::int32_t level = 0;
    };

    using FriendList = std::vector<std::shared_ptr<MiniPlayerStats>>;

    bool FriendsAreLoaded = false;
    bool FriendGamesAreLoaded = false;
    FriendList List;
    // The friend-game summaries as the backend sent them; the game does not read their members.
    std::vector<serial::Json> Games;

    // 65536 while the friends data of UserData::Instance is dirty.
    static int TitleDataFlag();
    // Reads the saved section in place; null keeps it, and so does a text the reader refuses (serial::Error).
    void FromJson(std::string_view json);
    // The player's level on the friends' reward road ("friendLevel"): 1 when not saved, or saved as anything
    // but a whole number of at least 1.
    std::int32_t FriendLevel() const;
    // Stores the level and marks the section dirty, only when it differs from the stored one.
    void SetFriendLevel(std::int32_t level);
    // The local list's entry of that player; a new one (Vizur level 1) is added when missing, except for
    // the player's own id, whose record is handed back without joining the list.
    std::shared_ptr<MiniPlayerStats> GetOrAddFriendToLocalList(const std::string& playFabId);
    void RemoveFriendFromLocalList(const std::string& playFabId);
    // Each given friend replaces the local entries of its id, at the list's end; `done` runs in every case.
    void MergeFriendsList(const std::optional<FriendList>& friends, const std::function<void()>& done);
    // Drops the entries whose connection the backend did not confirm.
    void RemovePendingFriends();
    // Nothing without a list; otherwise the list without the player's own record.
    void SetFriendsList(const std::optional<FriendList>& friends);
    void SetFriendGames(const std::optional<std::vector<serial::Json>>& games, bool alwaysSetInitialized);
    // Records a game the player has just finished: the game's statistics counted (games, games on par, the
    // streak of games on par and its best), the game in progress forgotten, the game kept among the games in
    // place of an earlier one of the same player, kind and id.
    void AddLocalGame(const std::shared_ptr<FriendGameSummary>& summary);
    // Compares the friend list with every friend the player ever had ("known"): a new friend, one who is back
    // and friend levels reached since the last check pay the configured rewards once; friends no longer in
    // the list are marked missing. The rewards are granted here; the backend is told by the caller (the
    // friends section is dirty then). Nothing at all before the friend list was loaded.
    std::vector<FriendReward> CheckForFriendRewards();
    // Keeps the game in progress of that kind ("levelState" of its statistics), so that it can be resumed.
    void SetGameLevelState(FriendsFeatureType type, const LevelState& state);

private:
    // The saved statistics of that kind of game, made empty where missing or not an object.
    serial::Json& EditStats(FriendsFeatureType type);
    // The "known" entry of the friend and its position, appended (id and level copied) when missing; `added`
    // says which. Entries that are not objects are dropped first.
    serial::Json& GetOrAddKnownFriend(const MiniPlayerStats& friendStats, std::size_t& position, bool& added);
    serial::Json& EditKnown();
};

/*
 * Keeps the friend list, the friend games and the statistics of finished games. The friend level
 * and the statistics live in the saved JSON section: they are read through Saved, changed through
 * EditSaved, and the method that changes them then calls SetUserDataDirty. List and Games are
 * plain members outside that section, so changing them marks nothing dirty. A finished game passes
 * through AddLocalGame, which updates the counts first and then swaps the game into Games.
 */
#include "Meta/FriendsData.h"

#include <cstdint>

#include "Data/Journey/LevelState.h"
#include "Data/Player/SectionReading.h"
#include "Data/Player/UserData.h"
#include "Meta/FriendGameSummary.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Strings.h"
#include "Platform/Json/RecordCodec.h"

int FriendsData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().Friends, TitleData::Friends); }

// Only the saved part is read; the lists that sign-in brings stay.
void FriendsData::FromJson(std::string_view json) { ReadSectionInPlace<OwnDirtyKeptSection>(*this, json); }

namespace {

constexpr const char* kFriendLevelKey = "friendLevel";

}  // namespace

std::int32_t FriendsData::FriendLevel() const {
    const auto found = Saved().find(kFriendLevelKey);
    // A number saved with a fraction, such as 2.0, is not an integer to the JSON library and reads
    // as 1 too.
    if (found == Saved().end() || !found->is_number_integer()) {
        return 1;
    }
    // Read as 64 bits so that the range check sees the real value: a saved 3000000000 gives 1
    // instead of being cut down to some other 32-bit number.
    const auto level = found->get<std::int64_t>();
    return level >= 1 && level <= INT32_MAX ? static_cast<std::int32_t>(level) : 1;
}

void FriendsData::SetFriendLevel(std::int32_t level) {
    // The comparison uses the level as read, so setting 1 while nothing usable is saved writes
    // nothing; the section reads as 1 either way.
    if (FriendLevel() == level) {
        return;
    }
    EditSaved()[kFriendLevelKey] = level;
    SetUserDataDirty();
}

void FriendsData::SetFriendsList(const std::optional<FriendList>& friends) {
    if (!friends) {
        return;
    }
    // Set only when a list came, even an empty one. CheckForFriendRewards does nothing until then.
    FriendsAreLoaded = true;
    const std::string& self = UserData::Instance().PlayFabId;
    List.clear();
    for (const auto& friendStats : *friends) {
        if (friendStats && friendStats->playFabId != self) {
            List.push_back(friendStats);
        }
    }
}

// The entry is shared with the list, so what the caller changes in it shows there at once. For the
// player's own id, a list without such an entry yields a new, detached record on each call.
std::shared_ptr<MiniPlayerStats> FriendsData::GetOrAddFriendToLocalList(const std::string& playFabId) {
    for (const auto& friendStats : List) {
        if (friendStats && friendStats->playFabId == playFabId) {
            return friendStats;
        }
    }
    auto added = std::make_shared<MiniPlayerStats>();
    added->playFabId = playFabId;
    if (playFabId != UserData::Instance().PlayFabId) {
        List.push_back(added);
    }
    return added;
}

void FriendsData::RemoveFriendFromLocalList(const std::string& playFabId) {
    // Null entries go along with the matching ones, whichever id was asked for.
    std::erase_if(List, [&](const auto& friendStats) { return !friendStats || friendStats->playFabId == playFabId; });
}

void FriendsData::MergeFriendsList(const std::optional<FriendList>& friends, const std::function<void()>& done) {
    if (friends) {
        for (const auto& friendStats : *friends) {
            if (friendStats) {
                // The id is passed by reference from a record that `friends` keeps alive, so it
                // stays valid while the same record is erased from List. With A, B in the list and
                // a newer A given, the result is B, A; if an id is given twice, the last one
                // stays.
                RemoveFriendFromLocalList(friendStats->playFabId);
                List.push_back(friendStats);
            }
        }
    }
    if (done) {
        done();
    }
}

void FriendsData::RemovePendingFriends() {
    std::erase_if(List, [](const auto& friendStats) { return !friendStats || friendStats->AccountValidationPending; });
}

void FriendsData::SetFriendGames(const std::optional<std::vector<serial::Json>>& games, bool alwaysSetInitialized) {
    // With alwaysSetInitialized the games count as loaded even when none came, for instance after
    // a failed request.
    if (games || alwaysSetInitialized) {
        FriendGamesAreLoaded = true;
    }
    if (games) {
        // Appended, so games that AddLocalGame has already put there are kept.
        Games.insert(Games.end(), games->begin(), games->end());
    }
}

namespace {

// The key of a kind of game in "stats" is its enum name in lower case: Doveva is saved under
// "doveva". Renaming the enum entry would therefore lose touch with the saved statistics.
std::string FeatureKey(FriendsFeatureType type) {
    std::string key(engine::EnumName(type));
    for (char& c : key) {
        // std::tolower is undefined for negative values, which a plain char can hold; hence the
        // cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// A count of the saved statistics; a count that is not a number reads as 0.
std::int64_t Count(const serial::Json& stats, const char* key) {
    const auto found = stats.find(key);
    return found != stats.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// Id and player must both match. A field that is missing or not a string reads as empty, and a
// kept game without "Class" matches a summary of whatever kind.
bool SameGame(const serial::Json& game, const FriendGameSummary& summary, const std::string& type) {
    const auto text = [&game](const char* key) {
        const auto found = game.find(key);
        return found != game.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const auto kind = text("Class");
    return text("ID") == summary.ID && text("p") == summary.PlayFabId && (kind.empty() || kind == type);
}

}  // namespace

// Returns a reference into the saved section, so callers write straight to it. It does not mark
// the section dirty; the caller does that after its edits.
serial::Json& FriendsData::EditStats(FriendsFeatureType type) {
    serial::Json& allStats = EditSaved()["stats"];
    if (!allStats.is_object()) {
        allStats = serial::Json::object();
    }
    serial::Json& stats = allStats[FeatureKey(type)];
    if (!stats.is_object()) {
        stats = serial::Json::object();
    }
    return stats;
}

void FriendsData::SetGameLevelState(FriendsFeatureType type, const LevelState& state) {
    EditStats(type)["levelState"] = serial::ToJson(state, serial::Mode::Sparse);
    SetUserDataDirty();
}

void FriendsData::AddLocalGame(const std::shared_ptr<FriendGameSummary>& summary) {
    if (summary == nullptr) {
        return;
    }
    serial::Json& stats = EditStats(summary->Type());
    stats["num"] = Count(stats, "num") + 1;
    // With streak 4 and maxStreak 4, a game on par makes both 5; a following game off par sets
    // streak to 0 and leaves maxStreak at 5.
    if (summary->IsOnPar()) {
        stats["numPar"] = Count(stats, "numPar") + 1;
        const std::int64_t streak = Count(stats, "streak") + 1;
        stats["streak"] = streak;
        stats["maxStreak"] = std::max(streak, Count(stats, "maxStreak"));
    } else {
        stats["streak"] = 0;
    }
    stats.erase("levelState");
    SetUserDataDirty();

    serial::Json game = serial::ToJson(summary, serial::Mode::Sparse);
    // The kind must be read before `game` is moved into the list below.
    const std::string type = game.is_object() && game.contains("Class") ? game["Class"].get<std::string>() : "";
    // Erasing comes before adding, otherwise the new entry would match as well and be removed.
    std::erase_if(Games, [&](const serial::Json& kept) { return kept.is_object() && SameGame(kept, *summary, type); });
    Games.push_back(std::move(game));
}

SERIAL_DEFINE(FriendsData)

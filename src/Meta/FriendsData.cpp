#include "Meta/FriendsData.h"

#include "Data/Player/SectionReading.h"
#include "Data/Player/UserData.h"
#include "Platform/Json/RecordCodec.h"

int FriendsData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().Friends, TitleData::Friends); }

// Only the saved part is read; the lists that sign-in brings stay.
void FriendsData::FromJson(std::string_view json) { ReadSectionInPlace<OwnDirtyKeptSection>(*this, json); }

void FriendsData::SetFriendsList(const std::optional<FriendList>& friends) {
    if (!friends) {
        return;
    }
    FriendsAreLoaded = true;
    const std::string& self = UserData::Instance().PlayFabId;
    List.clear();
    for (const auto& friendStats : *friends) {
        if (friendStats && friendStats->playFabId != self) {
            List.push_back(friendStats);
        }
    }
}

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
    std::erase_if(List, [&](const auto& friendStats) { return !friendStats || friendStats->playFabId == playFabId; });
}

void FriendsData::MergeFriendsList(const std::optional<FriendList>& friends, const std::function<void()>& done) {
    if (friends) {
        for (const auto& friendStats : *friends) {
            if (friendStats) {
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
    if (games || alwaysSetInitialized) {
        FriendGamesAreLoaded = true;
    }
    if (games) {
        Games.insert(Games.end(), games->begin(), games->end());
    }
}

SERIAL_DEFINE(FriendsData)

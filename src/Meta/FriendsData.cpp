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

void FriendsData::SetFriendGames(const std::optional<std::vector<serial::Json>>& games, bool alwaysSetInitialized) {
    if (games || alwaysSetInitialized) {
        FriendGamesAreLoaded = true;
    }
    if (games) {
        Games.insert(Games.end(), games->begin(), games->end());
    }
}

SERIAL_DEFINE(FriendsData)

#include "GameSetup/SignInRepairConnections.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/FriendsConfig.h"
#include "PlayFab/SignInRepairSteps.h"

namespace {

bool ConvertOldLetterLevels() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& config = titleData != nullptr ? titleData->LetterPowers() : nullptr;
    return config != nullptr && config->ConvertOldLetterLevels();
}

void FriendsRoadOwed(ResourceList& owed) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& friends = titleData != nullptr ? titleData->FriendsConfig() : nullptr;
    const auto& regions = UserData::Instance().Regions;
    if (friends != nullptr && friends->rewardRoad != nullptr && regions != nullptr) {
        friends->rewardRoad->CheckDataIntegrityOnLogin(owed, *regions);
    }
}

void CollectionsOwed(ResourceList& owed) {
    const UserData& user = UserData::Instance();
    if (user.Collections == nullptr) {
        return;
    }
    for (const auto& collection : user.Collections->activeCollections) {
        if (collection != nullptr) {
            collection->GrantMissingRewardsOnStartup(owed);
        }
    }
    if (user.StateFlags != nullptr) {
        user.Collections->CheckWeirdFlags(*user.StateFlags);
    }
}

}  // namespace

void ConnectSignInRepairs() {
    SignInRepairSteps& steps = SignInRepairSteps::Current();
    steps.convertOldLetterLevels = ConvertOldLetterLevels;
    steps.friendsRoadOwed = FriendsRoadOwed;
    steps.collectionsOwed = CollectionsOwed;
}

/*
 * Supplies the sign-in repair with four steps that work on data kept elsewhere: letter powers, the
 * friends' reward road, collections and events. The steps hold no state and look up the current
 * title data and user data when they run, so connecting them needs neither to be loaded. Each one
 * passes quietly when the data it needs is absent.
 */
#include "GameSetup/SignInRepairConnections.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Meta/EventsData.h"
#include "Meta/FriendsConfig.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/SignInRepairSteps.h"

namespace {

// Without title data or a letter-powers config the answer is false, so a missing config never asks
// for a conversion.
bool ConvertOldLetterLevels() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& config = titleData != nullptr ? titleData->LetterPowers() : nullptr;
    return config != nullptr && config->ConvertOldLetterLevels();
}

void FriendsRoadOwed(ResourceList& owed) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& friends = titleData != nullptr ? titleData->FriendsConfig() : nullptr;
    const auto& regions = UserData::Instance().Regions;
    // The road comes from the title data and the regions from the player; unless all are there,
    // owed keeps what earlier steps put in it.
    if (friends != nullptr && friends->rewardRoad != nullptr && regions != nullptr) {
        friends->rewardRoad->CheckDataIntegrityOnLogin(owed, *regions);
    }
}

void CollectionsOwed(ResourceList& owed) {
    const UserData& user = UserData::Instance();
    if (user.Collections == nullptr) {
        return;
    }
    // Each collection adds its missing rewards to the same list, so owed gathers them across all
    // collections. The flags are checked once, after the last one.
    for (const auto& collection : user.Collections->activeCollections) {
        if (collection != nullptr) {
            collection->GrantMissingRewardsOnStartup(owed);
        }
    }
    if (user.StateFlags != nullptr) {
        user.Collections->CheckWeirdFlags(*user.StateFlags);
    }
}

// What the ended runs still owed is sent with the events data before the challenges' check.
void PurgeEndedEvents(std::int64_t serverTime) {
    const auto& events = UserData::Instance().Events;
    if (events == nullptr) {
        return;
    }
    const ResourceList granted = events->PurgeOldEventsAndRuns(serverTime, "login");
    if (!granted.empty()) {
        PlayFabManager::Instance().EventsDataChangedCall(granted, {});
    }
    // Runs whether or not the purge granted anything, and after the purge, so it sees the events
    // without the ended runs.
    events->DoRegularCheck();
}

}  // namespace

void ConnectSignInRepairs() {
    SignInRepairSteps& steps = SignInRepairSteps::Current();
    steps.convertOldLetterLevels = ConvertOldLetterLevels;
    steps.friendsRoadOwed = FriendsRoadOwed;
    steps.collectionsOwed = CollectionsOwed;
    steps.purgeEndedEvents = PurgeEndedEvents;
}

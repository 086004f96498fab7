/*
 * Puts a player's data in order after sign-in and sends the result to the backend in one call.
 * CheckDataIntegrityOnLogin first lets the checks collect what is owed, from the default player,
 * the regions and the optional steps of SignInRepairSteps, and only then grants it. A repair that
 * changes state without a reward reports this through a flag. The call goes out only if something
 * was granted, repaired or already dirty.
 */
#include <fmt/format.h>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Meta/PlayStoryInfo.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/SignInRepairSteps.h"
#include "Story/TrainUnitsData.h"
#include "Utilities/LVDebug.h"

namespace {

// These two labels go with each grant and exchange made here, so that repairs can be told from
// ordinary rewards.
constexpr const char* kLocation = "login";
constexpr const char* kSource = "fix";

// The default player's features and train units the player holds none of.
void AddMissingDefaults(const TitleDataManager& titleData, ResourceList& toGrant) {
    const auto& player = titleData.DefaultPlayer();
    if (!player) {
        return;
    }
    for (const ResourceList* list : {&player->features, &player->trainUnits}) {
        for (const auto& resource : *list) {
            // Only a kind the player has none of is owed, so a repeated sign-in does not grant it
            // again once it is held.
            if (resource && resource->GetAmountOfKind() <= 0) {
                toGrant.push_back(resource);
            }
        }
    }
}

// The regions' owed and granted rewards; true when any region changed.
bool CheckRegions(const RegionsPlayerData* regions, ResourceList& toGrant, ResourceList& otherRewards) {
    if (!regions) {
        return false;
    }
    bool changed = false;
    for (const auto& region : regions->regions) {
        // The check stands left of the || on purpose: with the operands swapped, the first changed
        // region would stop the checks of all later ones.
        changed = region->CheckDataIntegrityOnLogin(toGrant, otherRewards) || changed;
    }
    return changed;
}

// The regions' known broken task and travel states, then the tasks linked again; true when any changed.
bool FixRegions(const RegionsPlayerData* regions) {
    if (!regions) {
        return false;
    }
    bool changed = false;
    for (const auto& region : regions->regions) {
        changed = region->FixPeopleBeingStuckBug() || changed;
    }
    // Separate passes: each fix has gone over all regions before the next begins, and the tasks
    // are linked last, on the repaired states.
    for (const auto& region : regions->regions) {
        changed = region->FixVeryStrangeTravelBug() || changed;
    }
    for (const auto& region : regions->regions) {
        for (const auto& task : region->unlockedTasks) {
            task->PostLinkTask();
        }
    }
    return changed;
}

void GrantEach(const ResourceList& resources, bool forInitialization, ResourceList& granted) {
    for (const auto& resource : resources) {
        // The entries must not be null. Only what Grant hands back is recorded, so a grant that
        // yields nothing is not sent.
        if (auto given = resource->Grant(kLocation, kSource, forInitialization)) {
            granted.push_back(std::move(given));
        }
    }
}

// A balance below zero is raised back to zero by a grant of what is missing.
void RepairNegativeBalances(const UserData& user, ResourceList& granted) {
    for (const auto& code : CurrencyManager::g_KnowCurrencies) {
        const std::int32_t balance = user.Currency ? user.Currency->GetAmount(code) : 0;
        // A balance of -30 becomes a grant of 30, which brings it to 0. The grant is recorded like
        // any other, so the backend gets the same correction.
        if (balance < 0) {
            GrantEach({Resource::Make(ResType::Currency, -balance, code)}, false, granted);
        }
    }
}

}  // namespace

// One instance for the whole program, made on first use; a step left unset is skipped at sign-in.
SignInRepairSteps& SignInRepairSteps::Current() {
    static SignInRepairSteps steps;
    return steps;
}

void PlayFabManager::CheckDataIntegrityOnLogin(std::int64_t serverTime) {
    const SignInRepairSteps& steps = SignInRepairSteps::Current();
    UserData& user = UserData::Instance();
    if (user.TrainUnits) {
        user.TrainUnits->UpdateTrainUnits();
    }
    ResourceList toGrant;
    ResourceList otherRewards;
    bool madeChanges = false;
    AddMissingDefaults(*titleData_, toGrant);
    if (steps.convertOldLetterLevels && steps.convertOldLetterLevels()) {
        madeChanges = true;
    }
    if (const auto& xp = titleData_->VizurXPConfig(); xp && user.Regions) {
        xp->CheckDataIntegrityOnLogin(toGrant, *user.Regions);
    }
    if (steps.friendsRoadOwed) {
        steps.friendsRoadOwed(toGrant);
    }
    madeChanges = CheckRegions(user.Regions.get(), toGrant, otherRewards) || madeChanges;
    if (steps.collectionsOwed) {
        steps.collectionsOwed(toGrant);
    }
    madeChanges = FixRegions(user.Regions.get()) || madeChanges;
    if (user.StateFlags && user.StateFlags->RemoveDuplicates()) {
        madeChanges = true;
    }
    if (PlayStoryInfo::LimitNewJournalEntryFlags() > 0) {
        madeChanges = true;
    }
    // The other rewards go straight into the sent list without a grant here; only `toGrant` still
    // has to be given to the player.
    ResourceList granted = otherRewards;
    GrantEach(OptimizeResourceList(toGrant), true, granted);
    if (user.Inventory) {
        const ResourceList exchanged = user.Inventory->ConsumeItems(true, kLocation, kSource);
        granted.insert(granted.end(), exchanged.begin(), exchanged.end());
    }
    // Comes after the grants and exchanges, since these may already have lifted a balance above
    // zero.
    RepairNegativeBalances(user, granted);
    granted.insert(granted.end(), cleanUpRewards_.begin(), cleanUpRewards_.end());
    // Emptied once taken over, so that a later run does not send the same rewards again.
    cleanUpRewards_.clear();
    madeChanges = madeChanges || !granted.empty();
    // Both steps run before the dirty flags are read below, so sections they mark as changed still
    // count for this call.
    if (steps.purgeEndedEvents) {
        steps.purgeEndedEvents(serverTime);
    }
    if (steps.cachePlayableChapters) {
        steps.cachePlayableChapters();
    }
    if (madeChanges || DirtyTitleDataFlags() != 0) {
        LVDebug::Log(LogTag::PlayFab, fmt::format("Sign-in repair: {} rewards sent", granted.size()));
        AuthenticatedCall(granted);
    }
}

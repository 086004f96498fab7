#include "Data/DataKinds.h"

#include <mutex>

#include "Data/Economy/DropTable.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrencyModifier.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Journey/TreasurePlayerTask.h"
#include "Meta/DovevaSummary.h"
#include "Platform/Json/Serial.h"

namespace {

// The configuration names each kind by its class name.
void RegisterConditionKinds() {
    serial::RegisterKind<TimeSincePlayerCreatedCondition>("TimeSincePlayerCreatedCondition");
    serial::RegisterKind<DateCondition>("DateCondition");
    serial::RegisterKind<DateRangesCondition>("DateRangesCondition");
    serial::RegisterKind<EventCondition>("EventCondition");
    serial::RegisterKind<VizurLevelCondition>("VizurLevelCondition");
    serial::RegisterKind<FeatureUnlockedCondition>("FeatureUnlockedCondition");
    serial::RegisterKind<TaskCurrentAmountCondition>("TaskCurrentAmountCondition");
    serial::RegisterKind<TaskFinishedCondition>("TaskFinishedCondition");
    serial::RegisterKind<TaskNotFinishedCondition>("TaskNotFinishedCondition");
    serial::RegisterKind<StickerCollectedCondition>("StickerCollectedCondition");
}

void RegisterDropTableKinds() {
    serial::RegisterKind<SingleResourceDrop>("SingleResourceDrop");
    serial::RegisterKind<BundleDropTable>("BundleDropTable");
    serial::RegisterKind<WeighedDropTable>("WeighedDropTable");
    serial::RegisterKind<WeighedDropTables>("WeighedDropTables");
    serial::RegisterKind<LocalizedDropTable>("LocalizedDropTable");
    serial::RegisterKind<LocalizedDropTables>("LocalizedDropTables");
}

// Saved modifiers may name the plain kinds; the definitions attach plain modifiers for them.
void RegisterSoftCurrencyKinds() {
    serial::RegisterKind<SCReplenisherConfig>("SCReplenisherConfig");
    serial::RegisterKind<SCBoosterConfig>("SCBoosterConfig");
    serial::RegisterKind<SCCapConfig>("SCCapConfig");
    serial::RegisterKind<SCCapBoosterConfig>("SCCapBoosterConfig");
    serial::RegisterKind<SoftCurrencyReplenisher>("SoftCurrencyReplenisher");
    serial::RegisterKind<SoftCurrencyBooster>("SoftCurrencyBooster");
    serial::RegisterKind<SoftCurrencyCap>("SoftCurrencyCap");
    serial::RegisterKind<SoftCurrencyCapBooster>("SoftCurrencyCapBooster");
}

// Saved task lists name each task's kind; the plain task is registered so that a text naming it is read.
void RegisterPlayerTaskKinds() {
    serial::RegisterKind<PlayerTask>("PlayerTask");
    serial::RegisterKind<TravelPlayerTask>("TravelPlayerTask");
    serial::RegisterKind<TreasurePlayerTask>("TreasurePlayerTask");
}

// Friend games arrive from the backend as a list of summaries of several kinds.
void RegisterFriendGameKinds() {
    serial::RegisterKind<FriendGameSummary>("FriendGameSummary");
    serial::RegisterKind<DovevaSummary>("DovevaSummary");
}

}  // namespace

void RegisterDataKinds() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterConditionKinds();
        RegisterDropTableKinds();
        RegisterSoftCurrencyKinds();
        RegisterPlayerTaskKinds();
        RegisterFriendGameKinds();
    });
}

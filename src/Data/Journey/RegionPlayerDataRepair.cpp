// The repairs that every sign-in runs over the region's progress.
#include "Data/Journey/RegionPlayerData.h"
#include "Platform/Text/Format.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

// Passes both travel ends and the current landmark through CheckReachability and reports whether
// one of them had to move.
bool RegionPlayerData::FixPeopleBeingStuckBug() {
    bool changed = false;
    const auto reach = [this, &changed](std::string& landmark, std::string_view forbidden) {
        auto reached = CheckReachability(landmark, forbidden);
        if (reached != landmark) {
            landmark = std::move(reached);
            changed = true;
        }
    };
    if (travelTask != nullptr) {
        // The end is settled first, because the start is then checked with that final end as its
        // forbidden landmark.
        reach(travelTask->endLandmark, {});
        reach(travelTask->startLandmark, travelTask->endLandmark);
        // A travel that starts where it ends would go nowhere.
        if (travelTask->startLandmark == travelTask->endLandmark) {
            // If both ends are FirstLandmark, the end moves to FirstTravelLandmark; if both are
            // another landmark, it moves to FirstLandmark. Either way the two differ afterwards,
            // as long as those constants differ.
            travelTask->endLandmark = travelTask->endLandmark == FirstLandmark ? FirstTravelLandmark : FirstLandmark;
            changed = true;
        }
    }
    if (!currentLandmark.empty()) {
        // Works on a copy, so that the new value goes through SetCurrentLandmark instead of being
        // written straight into the member.
        std::string landmark = currentLandmark;
        reach(landmark, {});
        SetCurrentLandmark(landmark);
    }
    return changed;
}

bool RegionPlayerData::FixVeryStrangeTravelBug() {
    if (ActiveTask == nullptr || !ActiveTask->IsTravelTask()) {
        return false;
    }
    // The cast relies on the IsTravelTask test above.
    const auto& definition = static_cast<TravelPlayerTask&>(*ActiveTask).task;
    if (definition == nullptr || (definition->IsTravelType() && definition->collectionId.empty())) {
        return false;
    }
    // Logged before the two fields are overwritten, so the message shows the values that were
    // found.
    LVDebug::Verify(false, LogTag::Collections,
                    engine::text::FormatComposite("Task {0} is collection type: {1} ({2}) and has collection ID {3}",
                                                  {ActiveTask->id, definition->IsCollectionType(), definition->type,
                                                   Strings::Quoted(definition->collectionId)}));
    definition->type = std::string(TaskData::TravelType);
    definition->collectionId.clear();
    return true;
}

/*
 * Combines the title-data switch with the player's own unlock; without title data or an events
 * configuration the feature counts as locked.
 */
#include "Meta/EventsManager.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Meta/EventsConfig.h"

bool EventsManager::IsFeatureUnlocked() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData && titleData->EventsConfig() && titleData->EventsConfig()->enabled &&
           UnlockedFeatures::IsUnlocked("default_seasonEvents");
}

#include "Meta/EventsManager.h"

#include "Data/TitleDataManager.h"
#include "Data/UnlockedFeatures.h"
#include "Meta/EventsConfig.h"

bool EventsManager::IsFeatureUnlocked() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData && titleData->EventsConfig() && titleData->EventsConfig()->enabled &&
           UnlockedFeatures::IsUnlocked("default_seasonEvents");
}

#pragma once

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"

// The tunables of the title data, or their defaults while no title data is loaded.
inline const ConfigValues& CurrentConfigValues() {
    static const ConfigValues defaults;
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData != nullptr && titleData->ConfigValues() != nullptr ? *titleData->ConfigValues() : defaults;
}

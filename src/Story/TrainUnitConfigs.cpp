/*
 * Keeps configured train units in a list, one for each type and name added through AddTrainUnit,
 * and searches it by id.
 */
#include "Story/TrainUnitConfigs.h"

#include <algorithm>

#include "Platform/Json/RecordCodec.h"

std::shared_ptr<TrainUnitConfig> TrainUnitConfigs::AddTrainUnit(std::shared_ptr<TrainUnitConfig> config) {
    const ActiveTrainUnit& look = *config->defaultTrainItem;
    const auto known = std::find_if(TrainUnits.begin(), TrainUnits.end(), [&](const auto& held) {
        return held->defaultTrainItem->type == look.type && held->defaultTrainItem->name == look.name;
    });
    if (known != TrainUnits.end()) {
        // The first one added wins; the caller's object is dropped, so use the returned one.
        return *known;
    }
    // An id that is already set stays. Otherwise type "wagon" and name "vuvevev" give
    // "wagon_vuvevev".
    if (config->Id().empty()) {
        config->SetId(look.UnitName());
    }
    TrainUnits.push_back(config);
    return config;
}

std::shared_ptr<TrainUnitConfig> TrainUnitConfigs::Get(const std::string& id) const {
    const auto found =
        std::find_if(TrainUnits.begin(), TrainUnits.end(), [&](const auto& config) { return config->Id() == id; });
    return found == TrainUnits.end() ? nullptr : *found;
}

SERIAL_DEFINE(TrainUnitConfig)

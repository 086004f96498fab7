/*
 * Holds the player's look for each train unit and fills its gaps from the configured default look.
 * GetState is the centre: it finds or creates the entry, completes its slots and returns the
 * shared object, so edits to it change what GetJson writes. UpdateTrainUnits calls it for the
 * owned units, and the count of unlocked items goes through it too.
 */
#include "Story/TrainUnitsData.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Story/TrainUnitConfigs.h"

namespace {

// This is the configuration's own object, not a copy, so GetState builds a separate look for the
// player.
std::shared_ptr<ActiveTrainUnit> DefaultLookOf(const std::string& trainUnitId) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto config = titleData ? titleData->TrainUnits().Get(trainUnitId) : nullptr;
    return config ? config->defaultTrainItem : nullptr;
}

// Every slot of the default look is present; a slot without item takes the default one. "---" stays: it is
// resolved when the slot is read.
void CompleteFrom(ActiveTrainUnit& unit, const ActiveTrainUnit& defaults) {
    for (const CustomizationPart& slot : defaults.parts) {
        auto found = std::find_if(unit.parts.begin(), unit.parts.end(),
                                  [&](const CustomizationPart& part) { return part.name == slot.name; });
        if (found == unit.parts.end()) {
            unit.parts.push_back(CustomizationPart{slot.name, {}});
            // Appending may move the vector's storage, so the iterator is taken anew.
            found = std::prev(unit.parts.end());
        }
        if (found->active.empty()) {
            found->active = slot.active;
        }
    }
}

}  // namespace

void TrainUnitsData::FromJson(std::string_view json) {
    auto read = serial::FromText<std::optional<std::map<std::string, std::shared_ptr<TrainUnitState>>>>(json);
    // A value replaces the whole map without merging; with none, the present states stay.
    if (read) {
        states = std::move(*read);
    }
}

std::string TrainUnitsData::GetJson() const { return serial::ToText(states, serial::Mode::Sparse); }

std::shared_ptr<ActiveTrainUnit> TrainUnitsData::GetState(const std::string& trainUnitId) {
    const auto defaults = DefaultLookOf(trainUnitId);
    // Indexing adds an empty entry for an unknown id; the erase below removes it again when there
    // is neither a saved nor a configured look.
    auto& state = states[trainUnitId];
    if (!state) {
        state = std::make_shared<TrainUnitState>();
    }
    if (!state->trainUnit && defaults) {
        state->trainUnit = std::make_shared<ActiveTrainUnit>();
        state->trainUnit->name = defaults->name;
        state->trainUnit->type = defaults->type;
    }
    if (!state->trainUnit) {
        states.erase(trainUnitId);
        return nullptr;
    }
    // This runs on each call, so a saved look also gains slots that the configuration has but it
    // lacks.
    if (defaults) {
        CompleteFrom(*state->trainUnit, *defaults);
    }
    return state->trainUnit;
}

void TrainUnitsData::UpdateTrainUnits() {
    std::vector<std::string> unitIds;
    for (const auto& [id, instances] : UserData::Instance().Inventory->Items) {
        for (const auto& instance : instances) {
            if (instance->ItemClass == CatalogItemsManager::TrainUnit) {
                unitIds.push_back(instance->ItemId);
            }
        }
    }
    // The result is not needed: the call creates or completes the entry, and a repeated id finds
    // the one already there.
    for (const auto& unitId : unitIds) {
        GetState(unitId);
    }
}

bool TrainUnitsData::IsCharacterAvailable(const std::string& characterId) {
    const auto first = UserData::Instance().Inventory->GetItem(characterId);
    return first && first->ItemClass == CatalogItemsManager::TrainUnit;
}

SERIAL_DEFINE(TrainUnitState)

std::int32_t TrainUnitsData::GetAmountOfUnlockedPartsItemsOfItem(const std::string& customItemId) {
    const auto unitEnd = customItemId.find('_');
    const auto characterEnd = unitEnd == std::string::npos ? unitEnd : customItemId.find('_', unitEnd + 1);
    if (characterEnd == std::string::npos) {
        return 0;
    }
    // For "wagon_vuvevev_roof_mapleton_default" the separators are at 5, 13 and 18, giving the
    // part "roof" and the unit "wagon_vuvevev". Without a third separator the part runs to the end
    // of the id.
    const auto partEnd = customItemId.find('_', characterEnd + 1);
    const std::string partName = customItemId.substr(characterEnd + 1, partEnd - characterEnd - 1);
    // Counting is not a pure read: GetState may add an entry, and GetUnlockedItems repairs old
    // part ids in the inventory.
    const auto unit = GetState(customItemId.substr(0, characterEnd));
    return unit ? static_cast<std::int32_t>(unit->GetUnlockedItems(partName).size()) : 0;
}

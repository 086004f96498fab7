#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Json/Record.h"
#include "Story/ActiveTrainUnit.h"

// The saved record of one train unit.
struct TrainUnitState {
    std::shared_ptr<ActiveTrainUnit> trainUnit;

    static auto SerialMembers() { return serial::Members(serial::Field("trainUnit", &TrainUnitState::trainUnit)); }
    SERIAL_RECORD(TrainUnitState);
};

// The saved section "characters": the look of each train unit by unit id. It has no dirty flag: it travels
// whole when a call names its bit.
class TrainUnitsData {
public:
    // Reads the saved map; null keeps the current one. A text that is not such a map throws serial::Error and
    // keeps it too.
    void FromJson(std::string_view json);
    std::string GetJson() const;

    // The unit's look, created when missing and completed from its configured default look: every default
    // slot present, unset slots given the default item. nullptr for a unit with neither a saved look nor a
    // configured default one; nothing is stored for it then.
    std::shared_ptr<ActiveTrainUnit> GetState(const std::string& trainUnitId);
    // Gives every train unit the inventory holds its look.
    void UpdateTrainUnits();
    // How many catalogue part items of the slot that `customItemId` names ("unit_character_part...") its
    // train unit may use; 0 for an id of fewer than three parts or a unit without a look.
    std::int32_t GetAmountOfUnlockedPartsItemsOfItem(const std::string& customItemId);
    // The inventory's first instance of that id is a train unit.
    static bool IsCharacterAvailable(const std::string& characterId);

private:
    std::map<std::string, std::shared_ptr<TrainUnitState>> states;
};

#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Record.h"

// One slot of one train unit and the item id it shows; an empty `active` or "---" means unset.
struct CustomizationPart {
    std::string name;
    std::string active;

    static auto SerialMembers() {
        return serial::Members(serial::Field("name", &CustomizationPart::name),
                               serial::Field("active", &CustomizationPart::active));
    }
    SERIAL_RECORD(CustomizationPart);
};

// The look of one locomotive or wagon: its character name, its type and its slots in the order they were
// added.
class ActiveTrainUnit {
public:
    // A slot saved as unset on purpose; it reads as the unit's default item.
    static constexpr std::string_view UnsetItem = "---";

    std::string name;
    std::string type;
    std::vector<CustomizationPart> parts;

    static auto SerialMembers() {
        return serial::Members(serial::Field("name", &ActiveTrainUnit::name),
                               serial::Field("type", &ActiveTrainUnit::type),
                               serial::Field("parts", &ActiveTrainUnit::parts));
    }
    SERIAL_RECORD(ActiveTrainUnit);

    // The unit id: type and name joined by "_".
    std::string UnitName() const { return type + "_" + name; }

    // The slot with that name, appended when missing; an unset slot is refilled from the configured default
    // look of this unit (and stays unset when that look lacks the slot). The reference lasts until the next
    // slot is appended.
    CustomizationPart& GetPart(const std::string& partName);
    // The slot's item id with old naming repaired (the stored id is not rewritten); empty when unset.
    std::string GetActiveItem(const std::string& partName);
    void SetActiveItem(const std::string& partName, std::string assetName);
    // Repairs old part ids in the inventory, then the catalogue's part items of this unit's slot that the
    // player may use, in catalogue order.
    std::vector<std::string> GetUnlockedItems(const std::string& partName) const;

    // Owned items are available; default items are free, except those of the wagon "vuvevev".
    static bool IsItemIdAvailableToPlayer(const std::string& itemId);

    // The slot with that name, or nullptr.
    const CustomizationPart* FindPart(const std::string& partName) const;

private:
    static void RepairLegacyPartIds();
};

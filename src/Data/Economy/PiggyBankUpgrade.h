#pragma once

#include <array>
#include <cstdint>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Json/Record.h"

// One tier of the piggy bank from the configuration values.
class PiggyBankUpgrade {
public:
    std::int32_t limit = 0;  // the most saved per resource; negative saves nothing
    ResourcePtr price;       // opening before the free time; nullptr: always free

    static auto SerialMembers() {
        return serial::Members(serial::Field("limit", &PiggyBankUpgrade::limit),
                               serial::Field("price", &PiggyBankUpgrade::price));
    }
    SERIAL_RECORD(PiggyBankUpgrade);
};

// The index of a tier in the configured list.
enum class PiggyBankUpgradeID : std::int32_t { Default = 0, GoldenTicket = 1 };

constexpr auto EnumTable(PiggyBankUpgradeID) {
    return std::to_array<engine::EnumEntry<PiggyBankUpgradeID>>(
        {{PiggyBankUpgradeID::Default, "Default"}, {PiggyBankUpgradeID::GoldenTicket, "GoldenTicket"}});
}

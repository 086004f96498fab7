#pragma once

#include <memory>
#include <vector>

#include "Data/PiggyBankUpgrade.h"
#include "Platform/Json/Serial.h"

// The game's tunables from the title-data key "configValues". Holds the values read so far.
class ConfigValues {
public:
    std::vector<std::shared_ptr<PiggyBankUpgrade>> piggyBank;

    static auto SerialMembers() { return serial::Members(serial::Field("piggyBank", &ConfigValues::piggyBank)); }
};

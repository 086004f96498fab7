#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Json/Serial.h"

// The saved section "characters": the customisation state of each train unit by unit id, each state kept
// as it was read until the customisation screens read it. It has no dirty flag: a call that names its
// bit carries it.
class TrainUnitsData {
public:
    std::map<std::string, serial::Json> units;

    // Reads the saved map; null keeps the current one. A text that is not a map of objects throws
    // serial::Error and keeps it too.
    void FromJson(std::string_view json);
    std::string GetJson() const;
};

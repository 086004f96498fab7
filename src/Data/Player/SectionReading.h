#pragma once

#include <memory>
#include <string_view>

#include "Platform/Json/Serial.h"

// Reads a saved section into an existing object: null keeps it, and so does a text the reader refuses
// (the serial::Error goes on to the caller).
template <class Section>
void ReadSectionInPlace(Section& section, std::string_view json) {
    if (auto read = serial::FromText<std::shared_ptr<Section>>(json)) {
        section = std::move(*read);
    }
}

#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Error.h"
#include "Platform/Json/Serial.h"

// A text read as T, or nothing when it does not read: the targets feed arbitrary texts to readers whose
// refusal is an ordinary outcome, not a finding.
template <class T>
std::optional<T> ReadOrNothing(const std::string& text) {
    try {
        return serial::FromText<T>(text);
    } catch (const serial::Error&) {
        return std::nullopt;
    }
}

#pragma once

#include <array>

#include "Platform/Engine/EnumNames.h"

// A perpetual event never ends; season and themed events follow the same rules everywhere.
enum class EventsType { Perpetual = 0, Season = 1, Themed = 2 };

constexpr auto EnumTable(EventsType) {
    return std::to_array<engine::EnumEntry<EventsType>>(
        {{EventsType::Perpetual, "Perpetual"}, {EventsType::Season, "Season"}, {EventsType::Themed, "Themed"}});
}

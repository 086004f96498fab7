#pragma once

#include <array>

#include "Platform/Engine/EnumNames.h"

// The kinds of game the friends feature offers.
enum class FriendsFeatureType {
    Doveva = 0,
};

constexpr auto EnumTable(FriendsFeatureType) {
    return std::to_array<engine::EnumEntry<FriendsFeatureType>>({
        {FriendsFeatureType::Doveva, "Doveva"},
    });
}

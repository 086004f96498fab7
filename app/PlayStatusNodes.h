#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the front ends' status canvas, in drawing order: the cover of what holds the player's input
// (four dimming bands around the hole it leaves, a marker over the hole, the panel saying what holds and what
// it waits for, and its button for a hold that has one); the card of a won level; the journey line along the
// bottom, never dimmed.
enum class PlayStatusNode : std::uint8_t {
    Root,
    Cover,
    DimTop,
    DimBottom,
    DimLeft,
    DimRight,
    HoleMarker,
    HoldPanel,
    HoldTitle,
    HoldWaits,
    Dismiss,
    DismissLabel,
    WonDetails,
    JourneyBand,
    JourneyLine,
};

const assets::TemplateTable& PlayStatusTemplate();
// Made once by the boot, a root of its own kept through scene loads (`PlayStatus::Open`).
inline constexpr ScreenDesc kPlayStatus{.address = "prefabs/PlayStatus", .table = &PlayStatusTemplate};

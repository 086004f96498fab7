#pragma once

#include <cstdint>

// The world map's track streamer. The track runs along z, one map tile after another. This class holds
// only the mapping from a track position to the index of its tile, which the travel task uses.
class DuplicateChildren {
public:
    // The tile index changes this far before each tile border, so the next tile is ready as the camera gets there.
    static constexpr int32_t s_FocusOffsetMap = -10;
    // The depth of one map tile along the track.
    static constexpr float s_TileDepth = 120.0f;

    // Rounded toward zero; a position beyond the int range (or no number) is held at the range's ends (0).
    static int32_t GetTileIndexFromPostion(float position);
};

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/LevelWon": the level-complete screen, behind the top bar: the cheer over the level, the travel
// banner (blue ribbon with its cheer and score header, orange ribbon), the score panel (reward icon and
// number), the perfect banner with the spark its sparks copy, the skip-travel button, the holder of flying coins and the coin they copy.
enum class LevelWonScreenNode : std::uint8_t {
    Root,
    Cheer,
    TravelHolder,
    RibbonOrange,
    RibbonBlue,
    CheerTravel,
    ScoreHeader,
    ScorePanel,
    RewardIcon,
    Amount,
    PerfectBanner,
    PerfectLabel,
    PerfectSpark,
    SkipTravel,
    SkipTravelLabel,
    TopEdgeHolder,
    Coin,
};

const assets::TemplateTable& LevelWonScreenTemplate();

inline constexpr ScreenDesc kLevelWonScreen{.address = "prefabs/LevelWon",
                                            .parent = ScreenParent::SafeArea,
                                            .order = ScreenOrder::BehindTopBar,
                                            .table = &LevelWonScreenTemplate};

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/LevelStart": the level start screen, in front of the top bar: the full-screen background, the
// header, the card (picture, small top line, header, body) and the start button.
enum class LevelStartScreenNode : std::uint8_t {
    Root,
    Background,
    Header,
    Card,
    Icon,
    InfoType,
    InfoHeader,
    InfoDesc,
    StartButton,
    StartLabel,
};

const assets::TemplateTable& LevelStartScreenTemplate();

inline constexpr ScreenDesc kLevelStartScreen{.address = "prefabs/LevelStart",
                                              .parent = ScreenParent::SafeArea,
                                              .order = ScreenOrder::InFrontOfTopBar,
                                              .table = &LevelStartScreenTemplate};

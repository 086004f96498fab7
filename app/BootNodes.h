#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the first scene: one root object, named after the scene, that carries the boot script.
enum class BootNode : std::uint8_t { Root };

const assets::TemplateTable& BootScene();
const assets::TemplateTable& LandmarkScene();
// The loading scene, whose root carries the boot script and the GameLoader (`Boot::kSceneName`).
inline constexpr ScreenDesc kBootScene{.address = "Scenes/Boot", .table = &BootScene};
// The stage the intro story plays on; an empty root where no landmark stage is built.
inline constexpr ScreenDesc kLandmarkScene{.address = "Scenes/LandmarkScene", .table = &LandmarkScene};

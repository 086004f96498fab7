#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "Scenes/WorldScene": the scene of the world map, which a travel not yet done returns through. The map
// itself is not built: the scene holds its root alone, and no train rides on it yet.
enum class WorldSceneNode : std::uint8_t { Root };

const assets::TemplateTable& WorldSceneTemplate();

inline constexpr ScreenDesc kWorldScene{.address = "Scenes/WorldScene", .table = &WorldSceneTemplate};

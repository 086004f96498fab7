#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The sprite provider: one object carrying its icons, materials and splash animation.
enum class SpriteProviderNode : std::uint8_t { Root };

const assets::TemplateTable& SpriteProviderTemplate();
// Made by the start-up without a parent; it lives for the whole run.
inline constexpr ScreenDesc kSpriteProvider{.address = "prefabs/SpriteProvider", .table = &SpriteProviderTemplate};

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/ScoreManager": the level's reward effects with the coin template, whose animator spins the coin.
enum class ScoreManagerNode : std::uint8_t { Root, Coin };

const assets::TemplateTable& ScoreManagerTemplate();
// Made by the level under its own parent.
inline constexpr ScreenDesc kScoreManager{.address = "prefabs/ScoreManager", .table = &ScoreManagerTemplate};

#pragma once

#include <cstdint>

namespace assets {
struct TemplateTable;
}

// "prefabs/ScoreManager": the level's reward effects with the coin template, whose animator spins the coin.
enum class ScoreManagerNode : std::uint8_t { Root, Coin };

const assets::TemplateTable& ScoreManagerTemplate();

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of one cell of the mission box: the tile's image and the letter on it.
enum class BoardCellNode : std::uint8_t { Root, Letter };

const assets::TemplateTable& BoardCellTemplate();
// The board's rows: one copy per tile, made by the board under its puzzle area.
inline constexpr ScreenDesc kBoardCell{.address = "prefabs/BoardCell", .table = &BoardCellTemplate};

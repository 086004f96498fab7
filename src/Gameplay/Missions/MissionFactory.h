#pragma once

#include <memory>

#include "Data/Fwd.h"
#include "Gameplay/Fwd.h"

// Makes the puzzle of a level by its mission type and links it to the level; nothing for a type without a
// puzzle kind. Installed as the levels' mission factory when the screens are connected.
std::shared_ptr<Mission> CreateMission(LevelData& level);

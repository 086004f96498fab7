#pragma once

#include <vector>

#include "Platform/Assets/TemplateBuilder.h"

// The rows of the gameplay scene's parts around the board and the ring, in node order from the hint frame on
// (GameplaySceneParts.cpp): the hint frame, the combo gauge, the counters at the top, the variation banner,
// the pin-point hint's info and close button, and the score effects.
std::vector<assets::TemplateNode> GameplaySceneAroundRows();

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the start-up's blocking dialog: one object with its script.
enum class RestartGameTabNode : std::uint8_t { Root };

const assets::TemplateTable& RestartGameTabTemplate();
// The template the loading screen hands to the services hub, which makes its two loading dialogs as copies
// of it under the parent of the moment (ServicesHandler::DialogParent).
inline constexpr ScreenDesc kRestartGameTab{.address = "prefabs/RestartGameTab", .table = &RestartGameTabTemplate};

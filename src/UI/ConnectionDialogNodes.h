#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of each dialog of the backend's connection feedback: one object with its dialog script.
enum class ConnectionDialogNode : std::uint8_t { Root };

const assets::TemplateTable& TooManyRequestsDialogTemplate();
const assets::TemplateTable& RestartDialogTemplate();
// Each hidden until shown, under the UI hub, in front of its other screens whenever the queue asks for it.
inline constexpr ScreenDesc kTooManyRequestsDialog{.address = "prefabs/TooManyRequestsDialog",
                                                   .parent = ScreenParent::Hub,
                                                   .order = ScreenOrder::InFront,
                                                   .table = &TooManyRequestsDialogTemplate};
inline constexpr ScreenDesc kRestartDialog{.address = "prefabs/RestartDialog",
                                           .parent = ScreenParent::Hub,
                                           .order = ScreenOrder::InFront,
                                           .table = &RestartDialogTemplate};

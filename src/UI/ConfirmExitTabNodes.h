#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The question whether to quit the game, asked by the back key when nothing else is open: a dim backdrop
// over everything, the panel with its header and body, and the buttons "yes" (quits) and "no" (stays).
enum class ConfirmExitTabNode : std::uint8_t {
    Root,
    Backdrop,
    Panel,
    Header,
    Text,
    Yes,
    YesLabel,
    No,
    NoLabel,
};

const assets::TemplateTable& ConfirmExitTabTemplate();
// One at a time, made under the hub by the back key and destroyed by its answer; the hub keeps it itself.
inline constexpr ScreenDesc kConfirmExitTab{.address = "prefabs/ConfirmExitTab", .table = &ConfirmExitTabTemplate};

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The question dialog: a dim backdrop over everything below, the panel with its header and body, the yes and
// no buttons with their captions, and the don't-show-again toggle (a box "Off" or a tick "On", with its
// label).
enum class YesNoTabNode : std::uint8_t {
    Root,
    Backdrop,
    Background,
    Header,
    Text,
    Yes,
    YesLabel,
    No,
    NoLabel,
    DontShowAgain,
    DontShowOff,
    DontShowOn,
    DontShowLabel,
};

const assets::TemplateTable& YesNoTabTemplate();
// A new one for each question, under the parent its asker names (the hub).
inline constexpr ScreenDesc kYesNoTab{.address = "prefabs/YesNoTab", .table = &YesNoTabTemplate};

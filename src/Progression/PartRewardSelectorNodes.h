#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The part chooser: a header over a panel of option buttons, each with its preview, style name and the
// markers of the chosen option, and the confirm button under them.
enum class PartRewardSelectorNode : std::uint8_t {
    Root,
    Header,
    Buttons,
    Option1,
    Option1Icon,
    Option1Label,
    Option1Selected,
    Option1SelectedLabel,
    Option2,
    Option2Icon,
    Option2Label,
    Option2Selected,
    Option2SelectedLabel,
    Option3,
    Option3Icon,
    Option3Label,
    Option3Selected,
    Option3SelectedLabel,
    Confirm,
    ConfirmLabel,
};

const assets::TemplateTable& PartRewardSelectorTemplate();

// Made by the reward screen under its rewards parent.
inline constexpr ScreenDesc kPartRewardSelector{.address = "PartRewardSelector", .table = &PartRewardSelectorTemplate};

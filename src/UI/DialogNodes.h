#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The plain message dialog: its background panel with the header, the body and the row its buttons stand in,
// the first button made with it; further buttons are copies of the dialog's button ("prefabs/DialogButton").
enum class DialogNode : std::uint8_t { Root, Background, Header, Body, Buttons, FirstButton, FirstButtonLabel };
enum class DialogButtonNode : std::uint8_t { Root, Label };

const assets::TemplateTable& MessageDialogTemplate();
const assets::TemplateTable& DialogButtonTemplate();
// Made in the hub's tutorial layer, over the screens (`Dialog::Create`).
inline constexpr ScreenDesc kMessageDialog{.address = "prefabs/MessageDialog", .table = &MessageDialogTemplate};
inline constexpr ScreenDesc kDialogButton{.address = "prefabs/DialogButton", .table = &DialogButtonTemplate};

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "side_button/xp_wallet": the wallet's button of the main menu's left column: its face with its name and the
// wallet icon with the shine that sweeps over it, the balance against the cap over the face (not part of what
// the button is called), and where the transfer's floaters start.
enum class VizurXPWalletSideButtonNode : std::uint8_t { Root, Face, Label, Icon, IconShine, Balance, FloaterPos };

const assets::TemplateTable& VizurXPWalletSideButtonTemplate();
inline constexpr ScreenDesc kVizurXPWalletSideButton{.address = "side_button/xp_wallet",
                                                     .table = &VizurXPWalletSideButtonTemplate};

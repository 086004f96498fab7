#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The rows of a plain dialog (UI/DialogRows.h).
enum class VizurXPWalletInfoDialogNode : std::uint8_t { Root, Backdrop, Panel, Title, CloseButton, CloseLabel };

const assets::TemplateTable& VizurXPWalletInfoDialogTemplate();
inline constexpr ScreenDesc kVizurXPWalletInfoDialog = ScreenDesc::Dialog("prefabs/VizurXPWalletInfoDialog", &VizurXPWalletInfoDialogTemplate);

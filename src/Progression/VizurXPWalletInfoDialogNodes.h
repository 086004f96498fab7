#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The rows of a plain dialog (UI/DialogRows.h), then the wallet's status, its explanation and the tokens in it.
enum class VizurXPWalletInfoDialogNode : std::uint8_t {
    Root,
    Backdrop,
    Panel,
    Title,
    CloseButton,
    CloseLabel,
    Status,
    Description,
    Wallet,
    Token,
};

const assets::TemplateTable& VizurXPWalletInfoDialogTemplate();
inline constexpr ScreenDesc kVizurXPWalletInfoDialog = ScreenDesc::Dialog("prefabs/VizurXPWalletInfoDialog", &VizurXPWalletInfoDialogTemplate);

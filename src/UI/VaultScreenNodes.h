#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The rows of a plain dialog (UI/DialogRows.h).
enum class VaultScreenNode : std::uint8_t { Root, Backdrop, Panel, Title, CloseButton, CloseLabel };

const assets::TemplateTable& VaultScreenTemplate();
inline constexpr ScreenDesc kVaultScreen = ScreenDesc::Dialog("prefabs/VaultScreen", &VaultScreenTemplate);

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The settings screen, as far as it is built: its panel with the title and the close button (UI/DialogRows.h).
enum class SettingsTabNode : std::uint8_t { Root, Backdrop, Panel, Title, CloseButton, CloseLabel };

const assets::TemplateTable& SettingsTabTemplate();
// Opened by the hub in its safe area, behind the top bar.
inline constexpr ScreenDesc kSettingsTab{.address = "prefabs/SettingsTab",
                                         .parent = ScreenParent::SafeArea,
                                         .order = ScreenOrder::BehindTopBar,
                                         .table = &SettingsTabTemplate};

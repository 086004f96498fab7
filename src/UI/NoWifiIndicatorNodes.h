#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the no-connection icon: its glow, the wifi image that blinks and the alert mark.
enum class NoWifiIndicatorNode : std::uint8_t { Root, Glow, WifiIcon, AlertIcon };

const assets::TemplateTable& NoWifiIndicatorTemplate();
// Hidden until shown, under the UI hub.
inline constexpr ScreenDesc kNoWifiIndicator{
    .address = "prefabs/NoWifiIndicator", .parent = ScreenParent::Hub, .table = &NoWifiIndicatorTemplate};

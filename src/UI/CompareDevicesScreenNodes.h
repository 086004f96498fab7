#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the compare screen: the service's icon, cancel, and for each account (this device's first) its
// panel with title, date, played line, coins, distance, diamonds, level and choice button.
enum class CompareDevicesScreenNode : std::uint8_t {
    Root,
    ServiceIcon,
    CancelButton,
    CancelLabel,
    ThisDevice,
    ThisTitle,
    ThisDate,
    ThisPlayed,
    ThisCoins,
    ThisGems,
    ThisDiamonds,
    ThisLevel,
    ThisButton,
    ThisButtonLabel,
    OtherDevice,
    OtherTitle,
    OtherDate,
    OtherPlayed,
    OtherCoins,
    OtherGems,
    OtherDiamonds,
    OtherLevel,
    OtherButton,
    OtherButtonLabel
};

const assets::TemplateTable& CompareDevicesScreenTemplate();
// Made by the UI hub when the login manager asks for it, in front of its other screens; closing destroys it.
inline constexpr ScreenDesc kCompareDevicesScreen{.address = "prefabs/CompareDevicesScreen",
                                                  .parent = ScreenParent::Hub,
                                                  .order = ScreenOrder::InFront,
                                                  .table = &CompareDevicesScreenTemplate};

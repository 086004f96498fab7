#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The loading screen's popup (no network, or a failed call): header, message, the details button and the
// details with their close button.
enum class NoInternetPopupNode : std::uint8_t {
    Root,
    Header,
    Message,
    DetailsButton,
    DetailsLabel,
    Details,
    DetailsText,
    CloseDetailsButton,
    CloseDetailsLabel
};

const assets::TemplateTable& NoInternetPopupTemplate();
// Made by the loading screen, under its popup holder.
inline constexpr ScreenDesc kNoInternetPopup{.address = "prefabs/NoInternetPopup", .table = &NoInternetPopupTemplate};

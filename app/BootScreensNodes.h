#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the loading screen's popup (no network, or a failed call) and of the forced-update screen:
// each one object with its script.
enum class NoInternetPopupNode : std::uint8_t { Root };
enum class ForcedUpdateScreenNode : std::uint8_t { Root };

const assets::TemplateTable& NoInternetPopupTemplate();
const assets::TemplateTable& ForcedUpdateScreenTemplate();
// Both made by the loading screen, under its holders.
inline constexpr ScreenDesc kNoInternetPopup{.address = "prefabs/NoInternetPopup", .table = &NoInternetPopupTemplate};
inline constexpr ScreenDesc kForcedUpdateScreen{.address = "prefabs/ForcedUpdateScreen",
                                                .table = &ForcedUpdateScreenTemplate};

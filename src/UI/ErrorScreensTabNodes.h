#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the error screens' tab: the authentication error screen with its code, header, description,
// details button, details overlay (the details and their close), close button and id button, and the restart-to-continue
// screen with its restart button, both hidden inside the hidden tab.
enum class ErrorScreensTabNode : std::uint8_t {
    Root,
    AuthenticationError,
    ErrorCode,
    ErrorHeader,
    ErrorDescription,
    DetailsButton,
    DetailsLabel,
    DetailsOverlay,
    ErrorDetails,
    CloseDetailsButton,
    CloseDetailsLabel,
    CloseButton,
    IDButton,
    IDButtonLabel,
    RestartToContinue,
    RestartButton
};

const assets::TemplateTable& ErrorScreensTabTemplate();
// Under the UI hub, in front of every other screen whenever an error opens it.
inline constexpr ScreenDesc kErrorScreensTab{.address = "prefabs/ErrorScreensTab",
                                             .parent = ScreenParent::Hub,
                                             .order = ScreenOrder::InFront,
                                             .table = &ErrorScreensTabTemplate};

#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the error screens' tab. Inside the hidden tab panel, behind the rest, the blocker that takes a
// tap beside a screen; the account-lost screen with its texts, the values to quote and the support button; the
// restart-to-continue screen with its restart button; and in front, the generic error (its panel with the code,
// header, description, details button, details overlay, close, support and id buttons).
enum class ErrorScreensTabNode : std::uint8_t {
    Root,
    ErrorsTab,
    InputBlocker,
    AccountLost,
    AccountLostHeader,
    AccountLostDescription,
    AccountLostErrorCode,
    AccountLostPlayFabID,
    AccountLostDeviceID,
    AccountLostDeviceModel,
    AccountLostDeviceOS,
    ContactSupportButton,
    ContactSupportLabel,
    RestartToContinue,
    RestartToContinueMessage,
    RestartButton,
    RestartLabel,
    GenericError,
    Panel,
    ErrorCode,
    ErrorHeader,
    ErrorDescription,
    DetailsButton,
    DetailsLabel,
    CloseButton,
    CloseLabel,
    SupportButton,
    SupportLabel,
    IDButton,
    IDButtonLabel,
    DetailsOverlay,
    ErrorDetails,
    CloseDetailsButton,
    CloseDetailsLabel
};

const assets::TemplateTable& ErrorScreensTabTemplate();
// Under the UI hub, in front of every other screen whenever an error opens it.
inline constexpr ScreenDesc kErrorScreensTab{.address = "prefabs/ErrorScreensTab",
                                             .parent = ScreenParent::Hub,
                                             .order = ScreenOrder::InFront,
                                             .table = &ErrorScreensTabTemplate};

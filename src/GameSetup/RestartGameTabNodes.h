#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the start-up's blocking dialog: its header and message, the no-connection icon, the id, restart
// and support buttons, and the details behind their button.
enum class RestartGameTabNode : std::uint8_t {
    Root,
    Header,
    Message,
    WifiIcon,
    IDButton,
    IDButtonLabel,
    RestartButton,
    RestartLabel,
    SupportButton,
    SupportLabel,
    DetailsButton,
    DetailsLabel,
    DetailsPanel,
    Details,
    CloseDetailsButton,
    CloseDetailsLabel
};

const assets::TemplateTable& RestartGameTabTemplate();
// The template the loading screen hands to the services hub, which makes its two loading dialogs as copies
// of it under the parent of the moment (ServicesHandler::DialogParent).
inline constexpr ScreenDesc kRestartGameTab{.address = "prefabs/RestartGameTab", .table = &RestartGameTabTemplate};

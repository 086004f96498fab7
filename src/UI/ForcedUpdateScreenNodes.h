#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The forced-update screen: the background, header, message, the update and info buttons, and the info panel
// with its text and buttons.
enum class ForcedUpdateScreenNode : std::uint8_t {
    Root,
    Background,
    Header,
    Message,
    UpdateButton,
    UpdateLabel,
    InfoButton,
    InfoLabel,
    InfoPanel,
    InfoText,
    InfoClose,
    InfoCloseLabel,
    InfoSupport,
    InfoSupportLabel,
    InfoStore,
    InfoStoreLabel
};

const assets::TemplateTable& ForcedUpdateScreenTemplate();
// Made by the loading screen, under a safe area of its own in the loading screen's holder.
inline constexpr ScreenDesc kForcedUpdateScreen{.address = "prefabs/ForcedUpdateScreen",
                                                .table = &ForcedUpdateScreenTemplate};

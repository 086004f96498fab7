#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the sign-in choice: its header and the Facebook, Google, Apple and guest buttons with their
// labels, on a page that takes every tap.
enum class AuthenticationScreenNode : std::uint8_t {
    Root,
    Header,
    FacebookButton,
    FacebookLabel,
    GoogleButton,
    GoogleLabel,
    AppleButton,
    AppleLabel,
    GuestButton,
    GuestLabel
};

const assets::TemplateTable& AuthenticationScreenTemplate();
// Hidden until shown, under the UI hub, in front of its other screens.
inline constexpr ScreenDesc kAuthenticationScreen{.address = "prefabs/AuthenticationScreen",
                                                  .parent = ScreenParent::Hub,
                                                  .order = ScreenOrder::InFront,
                                                  .table = &AuthenticationScreenTemplate};

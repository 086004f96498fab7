#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the tutorial dialog: the cover with its holes, the speech box (its tiled background, the
// portrait, the header, the body, the illustration and the button with its label), the full-screen tap area and
// the input blocker's group on the root.
enum class OnboardingViewNode : std::uint8_t {
    Root,
    Cover,
    Dialog,
    CharacterIcon,
    Header,
    Body,
    Icon,
    Button,
    ButtonLabel,
    FullscreenClickable,
};

const assets::TemplateTable& OnboardingViewTemplate();
// Made under the hub's tutorial layer, one per tutorial shown; the view keeps itself hidden until shown.
inline constexpr ScreenDesc kOnboardingView{.address = "prefabs/OnboardingView", .table = &OnboardingViewTemplate};

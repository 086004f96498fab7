#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The default news popup: a dim backdrop, the title on its banner, the main image the reward chests fly
// from, the body on its background and the button that closes it. Each part named after the body key that
// fills it ("title", "image", "body", "button").
enum class NewsScreenViewNode : std::uint8_t {
    Root,
    Popup,
    Backdrop,
    TitleBanner,
    Title,
    Image,
    BodyBackground,
    Body,
    Button,
    ButtonLabel,
};

const assets::TemplateTable& NewsScreenViewTemplate();
// Made under the news holder in the hub's safe area, one for each news that names the template "default".
inline constexpr ScreenDesc kNewsPopupDefault{.address = "prefabs/NewsPopup_default.prefab",
                                              .table = &NewsScreenViewTemplate};

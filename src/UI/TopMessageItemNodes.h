#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The plain top-message banner: a strip with an icon at its left and the message beside it.
enum class TopMessageItemNode : std::uint8_t { Root, Icon, Label };

const assets::TemplateTable& TopMessageItemTemplate();
// A new one for each message, under the top messages' manager.
inline constexpr ScreenDesc kTopMessageItem{.address = "prefabs/TopMessageItem.prefab",
                                            .table = &TopMessageItemTemplate};

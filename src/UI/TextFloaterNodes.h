#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the floater template, in row order: the floater's root, its backdrop (inactive unless asked
// for) and the label drawn over it.
enum class TextFloaterNode : std::uint8_t { Root, Backdrop, Label };

const assets::TemplateTable& TextFloaterTemplate();
// The template the floaters are copies of, each made under the parent its caller names.
inline constexpr ScreenDesc kTextFloater{.address = "prefabs/TextFloater", .table = &TextFloaterTemplate};

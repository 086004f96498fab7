#pragma once

#include <cstdint>

namespace assets {
struct TemplateTable;
}

// The nodes of the floater template, in row order: the floater's root, its backdrop (inactive unless asked
// for) and the label drawn over it.
enum class TextFloaterNode : std::uint8_t { Root, Backdrop, Label };

// "prefabs/TextFloater".
const assets::TemplateTable& TextFloaterTemplate();

#pragma once

#include <cstdint>

namespace assets {
struct TemplateTable;
}

// The nodes of the cloud curtain's template: one object with its animator and the script that plays it.
enum class CloudTransitionNode : std::uint8_t { Root };

// "prefabs/CloudTransition", which the UI hub puts under itself on the first scene change it covers.
const assets::TemplateTable& CloudTransitionTemplate();

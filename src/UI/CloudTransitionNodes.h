#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of the cloud curtain's template: one object with its animator and the script that plays it.
enum class CloudTransitionNode : std::uint8_t { Root };

const assets::TemplateTable& CloudTransitionTemplate();
// Made under the UI hub on the first scene change it covers.
inline constexpr ScreenDesc kCloudTransition{
    .address = "prefabs/CloudTransition", .parent = ScreenParent::Hub, .table = &CloudTransitionTemplate};

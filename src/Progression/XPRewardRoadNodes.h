#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of an XP reward road: the road alone, closed until it is opened.
enum class XPRewardRoadNode : std::uint8_t { Root };

const assets::TemplateTable& VizurXPRewardRoadTemplate();
const assets::TemplateTable& FriendsXPRewardRoadTemplate();
// The road of the Vizur XP table, under the UI hub, in front of its other screens whenever it is opened.
inline constexpr ScreenDesc kVizurXPRewardRoad{.address = "prefabs/VizurXPRewardRoad",
                                               .parent = ScreenParent::Hub,
                                               .order = ScreenOrder::InFront,
                                               .table = &VizurXPRewardRoadTemplate};
// The road of the friends' XP table, opened the same way.
inline constexpr ScreenDesc kFriendsXPRewardRoad{.address = "prefabs/FriendsXPRewardRoad",
                                                 .parent = ScreenParent::Hub,
                                                 .order = ScreenOrder::InFront,
                                                 .table = &FriendsXPRewardRoadTemplate};

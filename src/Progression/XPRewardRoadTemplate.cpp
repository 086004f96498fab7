#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"

namespace {

// Both roads are the one road screen, each under its own address.
template <const ScreenDesc& Road>
const assets::TemplateTable& RoadTable() {
    static const assets::TemplateNode nodes[] = {
        {.id = XPRewardRoadNode::Root, .make = assets::Add<ui::RectTransform, XPRewardRoad>(), .active = false},
    };
    static const assets::TemplateTable table{.address = Road.address, .nodes = nodes};
    return table;
}

}  // namespace

const assets::TemplateTable& VizurXPRewardRoadTemplate() { return RoadTable<kVizurXPRewardRoad>(); }

const assets::TemplateTable& FriendsXPRewardRoadTemplate() { return RoadTable<kFriendsXPRewardRoad>(); }

/*
 * Describes the reward road as one inactive root holding a RectTransform and the script, under the
 * address taken from kVizurXPRewardRoad.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/RectTransform.h"
#include "UI/XPRewardRoad.h"
#include "UI/XPRewardRoadNodes.h"

const assets::TemplateTable& VizurXPRewardRoadTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = XPRewardRoadNode::Root, .make = assets::Add<ui::RectTransform, XPRewardRoad>(), .active = false},
    };
    static const assets::TemplateTable table{.address = kVizurXPRewardRoad.address, .nodes = nodes};
    return table;
}

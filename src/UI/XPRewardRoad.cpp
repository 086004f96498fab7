/*
 * Opens the reward road by activating its game object and counting the call, and describes the
 * object as a single root row that starts inactive, so nothing shows before Open.
 */
#include "UI/XPRewardRoad.h"

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"

// Repeated calls still raise the count.
void XPRewardRoad::Open() {
    gameObject()->SetActive(true);
    ++openCount_;
}

namespace {

enum class XPRewardRoadNode : std::uint8_t { Root };

}  // namespace

// Closed until it is opened.
const assets::TemplateTable& VizurXPRewardRoadTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = XPRewardRoadNode::Root, .make = assets::Add<ui::RectTransform, XPRewardRoad>(), .active = false},
    };
    static const assets::TemplateTable table{.address = "prefabs/VizurXPRewardRoad", .nodes = nodes};
    return table;
}

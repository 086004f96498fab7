#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

const assets::TemplateTable& RewardSequenceTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = RewardSequenceNode::Root,
         .make = assets::Add<ui::RectTransform, RewardSequence>(
             [](ui::RectTransform& rect, RewardSequence&) { layout::Stretch(rect); }),
         .active = false},
    };
    static const assets::TemplateTable table{.address = kRewardSequence.address, .nodes = nodes};
    return table;
}

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Animator.h"
#include "UI/CloudTransition.h"
#include "UI/CloudTransitionNodes.h"

// The script finds its animator when it wakes, so nothing is bound.
const assets::TemplateTable& CloudTransitionTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = CloudTransitionNode::Root, .make = assets::Add<engine::Animator, CloudTransition>()},
    };
    static const assets::TemplateTable table{.address = kCloudTransition.address, .nodes = nodes};
    return table;
}

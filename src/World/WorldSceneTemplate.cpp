/*
 * Supplies the world scene's template, a single root node, under the address its screen
 * description declares.
 */
#include "Platform/Assets/TemplateBuilder.h"
#include "World/WorldSceneNodes.h"

const assets::TemplateTable& WorldSceneTemplate() {
    // Static, because the returned table outlives the call and is built from these nodes.
    static const assets::TemplateNode nodes[] = {
        {.id = WorldSceneNode::Root},
    };
    static const assets::TemplateTable table{.address = kWorldScene.address, .nodes = nodes};
    return table;
}

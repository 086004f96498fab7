/*
 * Builds the two scenes' node tables as function-local statics, made on the first call and
 * returned by reference from then on, so that each ScreenDesc needs to hold just the function's
 * address.
 */
#include "Boot.h"
#include "BootNodes.h"
#include "GameLoader.h"
#include "Platform/Assets/TemplateBuilder.h"

const assets::TemplateTable& BootScene() {
    static const assets::TemplateNode nodes[] = {
        {.id = BootNode::Root, .make = assets::Add<Boot, GameLoader>()},
    };
    static const assets::TemplateTable table{.address = kBootScene.address, .nodes = nodes};
    return table;
}

const assets::TemplateTable& LandmarkScene() {
    static const assets::TemplateNode nodes[] = {
        {.id = BootNode::Root},
    };
    static const assets::TemplateTable table{.address = kLandmarkScene.address, .nodes = nodes};
    return table;
}

#include "GameSetup/RestartGameTab.h"
#include "GameSetup/RestartGameTabNodes.h"
#include "Platform/Assets/TemplateBuilder.h"

const assets::TemplateTable& RestartGameTabTemplate() {
    static const assets::TemplateNode nodes[] = {
        {.id = RestartGameTabNode::Root, .make = assets::Add<RestartGameTab>()},
    };
    static const assets::TemplateTable table{.address = kRestartGameTab.address, .nodes = nodes};
    return table;
}

#include "Boot.h"
#include "BootNodes.h"
#include "Platform/Assets/TemplateBuilder.h"

const assets::TemplateTable& BootScene() {
    static const assets::TemplateNode nodes[] = {
        {.id = BootNode::Root, .make = assets::Add<Boot>()},
    };
    static const assets::TemplateTable table{.address = "Scenes/Boot", .nodes = nodes};
    return table;
}

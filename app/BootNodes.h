#pragma once

#include <cstdint>

namespace assets {
struct TemplateTable;
}

// The nodes of the first scene: one root object, named after the scene, that carries the boot script.
enum class BootNode : std::uint8_t { Root };

// "Scenes/Boot": the loading scene, whose root carries the boot script and the GameLoader.
const assets::TemplateTable& BootScene();
// "Scenes/LandmarkScene": the stage the intro story plays on; an empty root where no landmark stage is built.
const assets::TemplateTable& LandmarkScene();

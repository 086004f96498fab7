#pragma once

#include <cstdint>

namespace assets {
struct TemplateTable;
}

// The nodes of the first scene: one root object, named after the scene, that carries the boot script.
enum class BootNode : std::uint8_t { Root };

// "Scenes/Boot".
const assets::TemplateTable& BootScene();

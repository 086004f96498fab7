#pragma once

#include "Platform/Engine/Script.h"

// The script of the first scene.
class Boot : public engine::Script {
public:
    static constexpr const char* kSceneName = "Boot";
    // Registers the boot scene's table (BootScene()).
    static void Register();

protected:
    void Start() override;
};

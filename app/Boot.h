#pragma once

#include "Platform/Engine/Script.h"

// The script of the first scene.
class Boot : public engine::Script {
public:
    static constexpr const char* kSceneName = "Boot";
    // The process's exit code when the built-in content cannot be loaded.
    static constexpr int kExitContentUnreadable = 3;
    // Registers the app's own scenes and screens.
    static void Register();

protected:
    void Start() override;
};

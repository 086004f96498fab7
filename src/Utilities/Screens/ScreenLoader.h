#pragma once

#include "Platform/Engine/GameObject.h"
#include "Utilities/Screens/ScreenDesc.h"

namespace engine {
class Transform;
}

// Makes screens from their descriptors. The UI hub opens its own screens through `UIController::Open`,
// which keeps each; code that opens a screen before the hub exists or under a parent of its own (the loading
// screen's popups, a list's rows) makes it here and keeps it itself.
class ScreenLoader {
public:
    // A new instance of the screen's template under `parent` (a mandatory load with local placement), put
    // where its order says beside `topBar` (none: there is no top bar). nullptr, with the loader's error,
    // when the address loads nothing.
    static engine::GameObject* Make(const ScreenDesc& desc, engine::Transform* parent,
                                    engine::Transform* topBar = nullptr);
    // The same, handing over the screen's component T (nullptr when its root carries none).
    template <class T>
    static T* Make(const ScreenDesc& desc, engine::Transform* parent) {
        engine::GameObject* screen = Make(desc, parent);
        return screen != nullptr ? screen->GetComponent<T>() : nullptr;
    }
    // Puts a screen where `order` says among its siblings; a screen placed beside a top bar that stands
    // under another parent moves to the bar's parent, keeping its world position.
    static void Place(engine::Transform& screen, ScreenOrder order, engine::Transform* topBar);
};

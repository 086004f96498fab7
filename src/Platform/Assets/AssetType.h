#pragma once

#include <functional>
#include <type_traits>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace assets {

// The asked-for asset type: object templates are built only when loaded, so a locator asks whether the type
// takes a template before it tests a data asset itself.
struct AssetType {
    bool takesTemplate = false;
    std::function<bool(const engine::Object&)> accepts;

    template <class T>
    static AssetType Of() {
        return {std::is_same_v<T, engine::GameObject> || std::is_same_v<T, engine::Object>,
                [](const engine::Object& object) {
                    const engine::Object* asked = &object;
                    return dynamic_cast<const T*>(asked) != nullptr;
                }};
    }
};

}  // namespace assets

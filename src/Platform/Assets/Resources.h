#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Object.h"

namespace assets {

// The assets built into the application rather than shipped as addressable content: found by path at once,
// with nothing to wait for or release. The application registers them at start-up.
class Resources {
public:
    static void Register(const std::string& path, std::shared_ptr<engine::Object> asset);
    // The asset at path when it is a T; nullptr when there is none or it is of another kind.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Find(path));
    }

private:
    static engine::Object* Find(std::string_view path);
};

}  // namespace assets

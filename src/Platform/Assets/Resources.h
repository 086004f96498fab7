#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Object.h"

namespace assets {

// The assets built into the application rather than shipped as addressable content: found by path at once,
// with nothing to wait for or release. An asset registered under a path is found first; a path that names
// none is read, on first use, from the built-in folder (content/Resources) as the text file of that path
// with ".json" or ".txt" appended, and kept.
class Resources {
public:
    static void Register(const std::string& path, std::shared_ptr<engine::Object> asset);
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path DefaultFolder();
    // The asset at path when it is a T; nullptr when there is none or it is of another kind.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Find(path));
    }

private:
    static engine::Object* Find(std::string_view path);
};

}  // namespace assets

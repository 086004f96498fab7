/*
 * Finds assets by path in one map that holds both registered assets and texts read from the
 * folder. Find looks in the map first and goes to disk only on a miss, adding what it reads to the
 * same map. The map shares ownership, so the raw pointers Find returns rely on the entry staying
 * in place.
 */
#include "Platform/Assets/Resources.h"

#include <map>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/StaticState.h"

namespace assets {
namespace {

struct BuiltIns {
    std::map<std::string, std::shared_ptr<engine::Object>, std::less<>> assets;
    std::filesystem::path folder = Resources::DefaultFolder();
};

BuiltIns& Registered() {
    struct Tag;
    return engine::StaticState::Fresh<BuiltIns, Tag>();
}

// Read whole in one go into a text of the file's size: the dictionary, the largest, is read at every start.
std::shared_ptr<engine::Object> ReadTextFile(const std::filesystem::path& folder, std::string_view path) {
    // The order decides when both files exist: the .json one wins. The asset takes the file's stem
    // as its name, so the path "levels/intro" gives an asset named "intro".
    for (const char* extension : {".json", ".txt"}) {
        const std::filesystem::path file = folder / (std::string(path) + extension);
        engine::FileAccess::Result read = engine::FileAccess::ReadRegularFile(file);
        if (read.Read()) {
            return std::make_shared<TextAsset>(file.stem().string(), std::move(read.bytes));
        }
    }
    return nullptr;
}

}  // namespace

// Replaces whatever the path held, including a text read from the folder earlier.
void Resources::Register(const std::string& path, std::shared_ptr<engine::Object> asset) {
    Registered().assets[path] = std::move(asset);
}

// Texts already read stay in the map, so a new folder serves only paths that have no entry yet.
void Resources::SetFolder(std::filesystem::path folder) { Registered().folder = std::move(folder); }

std::filesystem::path Resources::DefaultFolder() { return std::filesystem::path(RINGWORD_CONTENT_DIR) / "Resources"; }

engine::Object* Resources::Find(std::string_view path) {
    BuiltIns& builtIns = Registered();
    auto found = builtIns.assets.find(path);
    if (found != builtIns.assets.end()) {
        return found->second.get();
    }
    // A path that climbs out of the folder is no built-in resource.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') {
        // The empty test comes before front(), which needs a character. A leading slash is refused
        // because joining an absolute path would discard the folder.
        return nullptr;
    }
    auto read = ReadTextFile(builtIns.folder, path);
    // A miss is not remembered, so the next call for this path tries the files again.
    if (read == nullptr) {
        return nullptr;
    }
    return builtIns.assets.emplace(std::string(path), std::move(read)).first->second.get();
}

}  // namespace assets

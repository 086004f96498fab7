#include "Platform/Assets/Resources.h"

#include <map>

#include "Platform/Engine/StaticState.h"

namespace assets {
namespace {

using BuiltIns = std::map<std::string, std::shared_ptr<engine::Object>, std::less<>>;

BuiltIns& Registered() {
    struct Tag;
    return engine::StaticState::Fresh<BuiltIns, Tag>();
}

}  // namespace

void Resources::Register(const std::string& path, std::shared_ptr<engine::Object> asset) {
    Registered()[path] = std::move(asset);
}

engine::Object* Resources::Find(std::string_view path) {
    auto found = Registered().find(path);
    return found != Registered().end() ? found->second.get() : nullptr;
}

}  // namespace assets

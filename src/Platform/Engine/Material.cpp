/*
 * Implements the copying and property queries of a material, and the global shader state behind
 * the static Shader methods. The globals live in one object fetched from StaticState on each call,
 * apart from the properties and keywords a single material holds.
 */
#include "Platform/Engine/Material.h"

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct GlobalShaderState {
    std::set<std::string, std::less<>> keywords;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Ref<Object>, std::less<>> textures;
};

GlobalShaderState& Globals() {
    return StaticState::Fresh<GlobalShaderState>();
}

// A name that was never set yields the fallback and adds no entry, unlike the subscript operator
// that the setters use.
template <class Map, class V>
V ReadGlobal(const Map& map, std::string_view name, V fallback) {
    auto found = map.find(name);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

// The copy is a new Object with its own instance id. Texture entries are copied as references, so
// both materials name the same textures. The pass is not carried over: the copy starts again at
// -1.
std::shared_ptr<Material> Material::Copy(const Material& source) {
    auto copy = std::make_shared<Material>(source.name());
    copy->ints_ = source.ints_;
    copy->floats_ = source.floats_;
    copy->vectors_ = source.vectors_;
    copy->colors_ = source.colors_;
    copy->textures_ = source.textures_;
    copy->tags_ = source.tags_;
    copy->keywords_ = source.keywords_;
    copy->renderQueue_ = source.renderQueue_;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return ints_.contains(name) || floats_.contains(name) || vectors_.contains(name) || colors_.contains(name) ||
           textures_.contains(name);
}

// The value is stored even when it is negative; only the result tells the caller that such a pass
// was refused.
bool Material::SetPass(int pass) {
    pass_ = pass;
    return pass >= 0;
}

void Shader::EnableKeyword(std::string_view keyword) { Globals().keywords.emplace(keyword); }
// Erasing by string_view needs C++23, so a string is built here, while contains can search with
// the view directly.
void Shader::DisableKeyword(std::string_view keyword) { Globals().keywords.erase(std::string(keyword)); }
bool Shader::IsKeywordEnabled(std::string_view keyword) { return Globals().keywords.contains(keyword); }
void Shader::SetGlobalColor(std::string_view name, Color value) { Globals().colors[std::string(name)] = value; }
Color Shader::GetGlobalColor(std::string_view name) { return ReadGlobal(Globals().colors, name, Color{0, 0, 0, 0}); }
void Shader::SetGlobalFloat(std::string_view name, float value) { Globals().floats[std::string(name)] = value; }
float Shader::GetGlobalFloat(std::string_view name) { return ReadGlobal(Globals().floats, name, 0.0f); }
void Shader::SetGlobalTexture(std::string_view name, Object* texture) {
    Globals().textures[std::string(name)] = Ref<Object>(texture);
}
Object* Shader::GetGlobalTexture(std::string_view name) {
    return ReadGlobal(Globals().textures, name, Ref<Object>()).Get();
}

}  // namespace engine

/*
 * Stores what the game sets on materials and on the global shader state so that it can be read
 * back by name. Each kind of value has its own map, the setters insert or overwrite, and the
 * getters go through one lookup that returns a default for a missing name. Material keeps its data
 * per object, while Shader is a set of static methods over one shared state. Neither falls back to
 * the other: a keyword enabled on Shader does not show up in a material's own query.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace engine {

// A material: named properties of each kind, shader keywords, override tags, a render queue and the pass
// last set, all kept so that the game's changes can be read back. A property exists once it is set.
class Material final : public Object {
public:
    explicit Material(std::string name) { SetName(std::move(name)); }
    // A separate copy, so that changes do not touch the shared asset.
    static std::shared_ptr<Material> Copy(const Material& source);

    // Searches the five value maps only; override tags and keywords do not count as properties.
    bool HasProperty(std::string_view name) const;
    // The kinds do not convert into each other. After SetInt("a", 3), GetInt("a") gives 3 but
    // GetFloat("a") still gives 0.
    void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
    int GetInt(std::string_view name) const { return Read(ints_, name, 0); }
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }
    void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const { return Read(vectors_, name, Vector4{}); }
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    Color GetColor(std::string_view name) const { return Read(colors_, name, Color{0, 0, 0, 0}); }
    // Passing null still creates an entry, so HasProperty then reports true for the name.
    void SetTexture(std::string_view name, Object* texture) { textures_[std::string(name)] = Ref<Object>(texture); }
    Object* GetTexture(std::string_view name) const { return Read(textures_, name, Ref<Object>()).Get(); }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(std::string(keyword)); }

    void SetOverrideTag(std::string_view tag, std::string_view value) { tags_[std::string(tag)] = value; }
    // An unset tag and a tag set to empty text both read as an empty string.
    std::string GetTag(std::string_view tag) const { return Read(tags_, tag, std::string()); }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool SetPass(int pass);
    int pass() const { return pass_; }

private:
    // V is deduced from the fallback and is also the return type, so callers pass a fallback of
    // the map's own value type, such as an empty Ref for textures.
    template <class Map, class V>
    static V Read(const Map& map, std::string_view name, V fallback) {
        auto found = map.find(name);
        return found != map.end() ? found->second : fallback;
    }

    // The transparent comparator std::less<> lets find and contains take a string_view without
    // building a string.
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Ref<Object>, std::less<>> textures_;
    std::map<std::string, std::string, std::less<>> tags_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = 2000;
    // Stays -1 until SetPass is called, so a material can be told apart from one whose pass 0 was
    // set.
    int pass_ = -1;
};

// The shader state shared by every material: global keywords and properties.
class Shader {
public:
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static void SetGlobalColor(std::string_view name, Color value);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalTexture(std::string_view name, Object* texture);
    static Object* GetGlobalTexture(std::string_view name);
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Math.h"

// The game's base materials; a value's name is the material's asset address.
enum class LVMaterials { LVBase = 0, LVVegetation = 1, LVSprite = 2, LVTrain = 3, LVToon = 4, LVToonClip = 5 };

constexpr auto EnumTable(LVMaterials) {
    using Entry = engine::EnumEntry<LVMaterials>;
    return std::to_array<Entry>({
        {LVMaterials::LVBase, "LVBase"},
        {LVMaterials::LVVegetation, "LVVegetation"},
        {LVMaterials::LVSprite, "LVSprite"},
        {LVMaterials::LVTrain, "LVTrain"},
        {LVMaterials::LVToon, "LVToon"},
        {LVMaterials::LVToonClip, "LVToonClip"},
    });
}

// Every change the game makes to shader state goes through here.
class LVShaderControl {
public:
    static void EnableGlobalKeyword(std::string_view keyword) { engine::Shader::EnableKeyword(keyword); }
    static void DisableGlobalKeyword(std::string_view keyword) { engine::Shader::DisableKeyword(keyword); }
    static bool IsGlobalKeywordEnabled(std::string_view keyword) { return engine::Shader::IsKeywordEnabled(keyword); }
    static void ToggleGlobalKeyword(std::string_view keyword);
    static void SetGlobalColor(std::string_view name, engine::Color colour) {
        engine::Shader::SetGlobalColor(name, colour);
    }
    static float GetGlobalFloat(std::string_view name) { return engine::Shader::GetGlobalFloat(name); }
    static void SetGlobalFloat(std::string_view name, float value) { engine::Shader::SetGlobalFloat(name, value); }
    static void SetGlobalTexture(std::string_view name, engine::Object* texture) {
        engine::Shader::SetGlobalTexture(name, texture);
    }

    static void SetInt(engine::Material& m, std::string_view name, int value) { m.SetInt(name, value); }
    static int GetInt(const engine::Material& m, std::string_view name) { return m.GetInt(name); }
    static void SetFloat(engine::Material& m, std::string_view name, float value) { m.SetFloat(name, value); }
    static float GetFloat(const engine::Material& m, std::string_view name) { return m.GetFloat(name); }
    static void SetVector(engine::Material& m, std::string_view name, engine::Vector4 v) { m.SetVector(name, v); }
    static engine::Vector4 GetVector(const engine::Material& m, std::string_view name) { return m.GetVector(name); }
    static void SetColor(engine::Material& m, std::string_view name, engine::Color c) { m.SetColor(name, c); }
    static engine::Color GetColor(const engine::Material& m, std::string_view name) { return m.GetColor(name); }
    static void SetTexture(engine::Material& m, std::string_view name, engine::Object* t) { m.SetTexture(name, t); }
    static engine::Object* GetTexture(const engine::Material& m, std::string_view name) { return m.GetTexture(name); }
    static bool HasProperty(const engine::Material& m, std::string_view name) { return m.HasProperty(name); }
    static void EnableKeyword(engine::Material& m, std::string_view keyword) { m.EnableKeyword(keyword); }
    static void DisableKeyword(engine::Material& m, std::string_view keyword) { m.DisableKeyword(keyword); }
    static bool IsKeywordEnabled(const engine::Material& m, std::string_view keyword) {
        return m.IsKeywordEnabled(keyword);
    }
    static bool SetPass(engine::Material& m, int pass) { return m.SetPass(pass); }

    // Curving is switched on only in the world map and above the lowest graphics quality.
    static void SetMapCurvingEnabled(bool enable = true);
    // Whether the screens allow curving now (in the world map, above the lowest quality): they know, this
    // layer does not, so they set the answer at start-up. Unset, curving stays off.
    static std::function<bool()>& MapCurvingAllowed();
    // A copy of the base material, so that changes leave the shared asset alone; nullptr when it is missing.
    static std::shared_ptr<engine::Material> LoadMaterial(LVMaterials mat);
    static void SetLerpColor(engine::Material& material, engine::Color colour);
    static void AnimateLerpColor(engine::Material& material, engine::Color colour, float duration);
    static void MakeMaterialOpaque(engine::Material& material);
    static void MakeMaterialClipped(engine::Material& material);
    static void MakeMaterialTransparent(engine::Material& material, int srcBlend, int dstBlend);
};

#include "Utilities/LVShaderControl.h"

#include "Platform/Tween/ColorTweens.h"
#include "Platform/Tween/Ease.h"
#include "UI/SettingsController.h"
#include "Utilities/LVAddressables.h"

namespace {

constexpr const char* kLerpColor = "_LerpColor";

void SetBlending(engine::Material& material, int srcBlend, int dstBlend, int zWrite) {
    material.SetInt("_SrcBlend", srcBlend);
    material.SetInt("_DstBlend", dstBlend);
    material.SetInt("_ZWrite", zWrite);
}

}  // namespace

void LVShaderControl::ToggleGlobalKeyword(std::string_view keyword) {
    if (IsGlobalKeywordEnabled(keyword)) {
        DisableGlobalKeyword(keyword);
    } else {
        EnableGlobalKeyword(keyword);
    }
}

void LVShaderControl::SetMapCurvingEnabled(bool enable) {
    if (!enable) {
        DisableGlobalKeyword("ALLOW_CURVE");
    } else if (SettingsController::m_IsInWorldMap && SettingsController::GFXQuality() != 0) {
        EnableGlobalKeyword("ALLOW_CURVE");
    }
}

std::shared_ptr<engine::Material> LVShaderControl::LoadMaterial(LVMaterials mat) {
    auto* shared = LVAddressables::LoadAssetObject<engine::Material>(std::string(engine::EnumName(mat)));
    return shared != nullptr ? engine::Material::Copy(*shared) : nullptr;
}

void LVShaderControl::SetLerpColor(engine::Material& material, engine::Color colour) {
    material.SetColor(kLerpColor, colour);
}

void LVShaderControl::AnimateLerpColor(engine::Material& material, engine::Color colour, float duration) {
    engine::Ref<engine::Material> target = &material;
    tween::ToColor([target] { return target ? target->GetColor(kLerpColor) : engine::Color{}; },
                   [target](engine::Color c) {
                       if (target) {
                           target->SetColor(kLerpColor, c);
                       }
                   },
                   colour, duration)
        ->SetTarget(target)
        .SetEase(tween::Ease::InOutCubic);
}

void LVShaderControl::MakeMaterialOpaque(engine::Material& material) {
    material.SetOverrideTag("RenderType", "Opaque");
    material.SetOverrideTag("Queue", "Geometry");
    material.SetRenderQueue(2000);
    material.DisableKeyword("_CLIPPING");
    material.DisableKeyword("_ALPHABLEND");
    SetBlending(material, 1, 0, 1);
}

void LVShaderControl::MakeMaterialClipped(engine::Material& material) {
    material.SetOverrideTag("RenderType", "Opaque");
    material.SetOverrideTag("Queue", "AlphaTest");
    material.SetRenderQueue(2450);
    material.EnableKeyword("_CLIPPING");
    material.DisableKeyword("_ALPHABLEND");
    material.SetInt("_CLIPPING", 1);
    SetBlending(material, 1, 0, 1);
}

void LVShaderControl::MakeMaterialTransparent(engine::Material& material, int srcBlend, int dstBlend) {
    material.SetOverrideTag("RenderType", "Transparent");
    material.SetOverrideTag("Queue", "Transparent");
    material.SetRenderQueue(3000);
    material.DisableKeyword("_CLIPPING");
    material.EnableKeyword("_ALPHABLEND");
    SetBlending(material, srcBlend, dstBlend, 0);
}

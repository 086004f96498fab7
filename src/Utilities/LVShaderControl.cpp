/*
 * Switches global shader keywords and rewrites material settings. The three MakeMaterial methods
 * each hand a row of values to Apply, which writes them in one place, while the lerp colour is set
 * at once or by a tween on the same property. Curving depends on a callback shared by the whole
 * program, which has to be set before curving can be switched on.
 */
#include "Utilities/LVShaderControl.h"

#include "Platform/Tween/ColorTweens.h"
#include "Platform/Tween/Ease.h"
#include "Utilities/LVAddressables.h"

namespace {

constexpr const char* kLerpColor = "_LerpColor";

struct RenderMode {
    const char* renderType;
    const char* queueTag;
    int queue;
    bool clipping;
    bool alphaBlend;
    int srcBlend;
    int dstBlend;
    int zWrite;
};

// Writes every field and switches each keyword explicitly on or off, so a material that changes
// mode keeps none of these settings from the mode before.
void Apply(engine::Material& material, const RenderMode& mode) {
    material.SetOverrideTag("RenderType", mode.renderType);
    material.SetOverrideTag("Queue", mode.queueTag);
    material.SetRenderQueue(mode.queue);
    mode.clipping ? material.EnableKeyword("_CLIPPING") : material.DisableKeyword("_CLIPPING");
    mode.alphaBlend ? material.EnableKeyword("_ALPHABLEND") : material.DisableKeyword("_ALPHABLEND");
    material.SetInt("_SrcBlend", mode.srcBlend);
    material.SetInt("_DstBlend", mode.dstBlend);
    material.SetInt("_ZWrite", mode.zWrite);
}

}  // namespace

void LVShaderControl::ToggleGlobalKeyword(std::string_view keyword) {
    if (IsGlobalKeywordEnabled(keyword)) {
        DisableGlobalKeyword(keyword);
    } else {
        EnableGlobalKeyword(keyword);
    }
}

// Switching off needs no permission. A refused request to switch on leaves the keyword as it was,
// and the first test keeps an unset callback from being called, which would throw
// std::bad_function_call.
void LVShaderControl::SetMapCurvingEnabled(bool enable) {
    if (!enable) {
        DisableGlobalKeyword("ALLOW_CURVE");
    } else if (MapCurvingAllowed() && MapCurvingAllowed()()) {
        EnableGlobalKeyword("ALLOW_CURVE");
    }
}

// Not fresh state: the screens set it once at start-up.
std::function<bool()>& LVShaderControl::MapCurvingAllowed() {
    static std::function<bool()> allowed;
    return allowed;
}

std::shared_ptr<engine::Material> LVShaderControl::LoadMaterial(LVMaterials mat) {
    auto* shared = LVAddressables::LoadAssetObject<engine::Material>(std::string(engine::EnumName(mat)));
    return shared != nullptr ? engine::Material::Copy(*shared) : nullptr;
}

void LVShaderControl::SetLerpColor(engine::Material& material, engine::Color colour) {
    material.SetColor(kLerpColor, colour);
}

void LVShaderControl::AnimateLerpColor(engine::Material& material, engine::Color colour, float duration) {
    // Both callbacks can run after this call has returned, so they hold a reference and test it
    // before each use; once it tests false, reads give a default colour and writes do nothing.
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
    Apply(material, {"Opaque", "Geometry", 2000, false, false, 1, 0, 1});
}

void LVShaderControl::MakeMaterialClipped(engine::Material& material) {
    Apply(material, {"Opaque", "AlphaTest", 2450, true, false, 1, 0, 1});
    material.SetInt("_CLIPPING", 1);
}

void LVShaderControl::MakeMaterialTransparent(engine::Material& material, int srcBlend, int dstBlend) {
    Apply(material, {"Transparent", "Transparent", 3000, false, true, srcBlend, dstBlend, 0});
}

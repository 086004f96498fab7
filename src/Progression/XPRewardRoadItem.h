#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class Resource;
class XPLevelsConfig;
namespace engine {
class GameObject;
}
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The progress panel on the VIP item: the VIP level and how far the balance is towards the next one.
class VizurXPRewardRoadVIP : public engine::Script {
public:
    engine::Ref<ui::RectTransform> m_Bar;
    engine::Ref<ui::RectTransform> m_BarFill;
    engine::Ref<ui::Text> m_ProgressText;
    engine::Ref<ui::Text> m_VIPLevel;
    engine::Ref<ui::CanvasGroup> ProgressBarFade;

    // `animated` changes nothing: the panel only ever shows where the balance is.
    void UpdateStats(std::int32_t displayLevel, std::int32_t progress, std::int32_t goal, bool animated);
};

// One item of a reward road: the instructions (road level 1), a level's first reward, the VIP chest or the
// coming-soon item. The road configures it for a level when it takes one and lays it out on every scroll,
// shrinking and fading it with its distance from the middle of the view.
class XPRewardRoadItem : public engine::Script {
public:
    engine::Ref<ui::CanvasGroup> m_Header;
    engine::Ref<ui::RectTransform> m_ItemIconParent;
    engine::Ref<ui::Text> m_RewardName;
    engine::Ref<ui::Text> m_SubText;
    engine::Ref<ui::Image> m_RewardIcon;
    engine::Ref<ui::RectTransform> m_XPLevelIcon;
    engine::Ref<ui::Text> m_LevelNumber;
    engine::Ref<ui::Button> m_ClaimButton;
    engine::Ref<engine::GameObject> m_InstructionsPrefab;
    engine::Ref<engine::GameObject> m_VIPPrefab;
    bool AvailableForRecycling = true;

    void Init(std::function<void()> onClick, std::function<void()> onClaim);
    void ConfigureFor(XPLevelsConfig& table, std::int32_t roadLevel);
    // x: the item's place in the road; contentX: the road's scroll (the content's anchored x).
    void Layout(float x, float canvasWidth, float contentX);
    void UpdateClaimable(XPLevelsConfig& table);
    // "x1 500" for a currency of more than one; a catalogue item's term by its class; else empty.
    static std::string GetSubText(const Resource& reward);

    std::int32_t XPLevel() const { return xpLevel_; }
    float Priority() const { return priority_; }
    bool ShowsAsActive() const { return showAsActive_; }
    engine::GameObject* CustomContent() const { return customContent_.Get(); }

private:
    void ConfigureInstructions(XPLevelsConfig& table);
    void ConfigureVIP(XPLevelsConfig& table);
    void ConfigureLevel(XPLevelsConfig& table);
    void UseCustomContent(const engine::Ref<engine::GameObject>& prefab);
    void DropCustomContent();

    std::int32_t xpLevel_ = 0;
    float priority_ = 0.0F;
    bool showAsActive_ = false;
    bool isFirst_ = false;
    bool isVIP_ = false;
    bool isComingSoon_ = false;
    engine::Ref<engine::GameObject> customContent_;
    engine::Ref<engine::GameObject> customContentPrefab_;
};

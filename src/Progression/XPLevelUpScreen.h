#pragma once

#include <memory>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class LevelUpInfo;
class XPRewardRoad;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// Plays over a reward road while a level-up is celebrated: the title, the big level number counting from the
// level left to the level reached in one jump, then the road takes over again and shows the rewards. The VIP
// template ends by showing the rewards at once; the normal one leaves them for when the player closes the road.
class XPLevelUpScreen : public engine::Script {
public:
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::RectTransform> m_BigLevel;
    engine::Ref<ui::Text> m_BigLevelNumber;
    engine::Ref<ui::Text> m_ItemUnlockedText;
    // The VIP template's script.
    bool m_IsVIPChestScreen = false;

    // Seconds from the start to the number reaching the new level, and from there to the road's return.
    static constexpr float kCountSeconds = 0.5F;
    static constexpr float kHoldSeconds = 1.0F;

    void StartAnimation(XPRewardRoad& road, std::shared_ptr<LevelUpInfo> up);

private:
    void ShowReachedLevel();
    void HandBack();

    engine::Ref<XPRewardRoad> road_;
    std::shared_ptr<LevelUpInfo> up_;
};

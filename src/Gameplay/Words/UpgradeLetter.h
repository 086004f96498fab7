#pragma once

#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace ui

// A letter cell of a letter-upgrade list: the letter, its score, a fading upgrade icon and a shine. No list of
// the game shows one yet.
class UpgradeLetter : public engine::Script {
public:
    static constexpr float FadeSeconds = 0.3f;

    std::string Letter;
    engine::Ref<ui::RectTransform> m_Rect;
    engine::Ref<ui::Graphic> m_UpgradeIcon;
    engine::Ref<ui::Text> m_LetterLabel;
    engine::Ref<ui::Text> m_ScoreLabel;
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::GameObject> m_ShineHolder;
    engine::Ref<engine::GameObject> m_Shine;

    // The icon hidden, the cell opaque at full size, the letter shown in upper case and its rect named after it,
    // the shine hidden.
    void Init();
    // Full size, and shown or hidden: at once or over FadeSeconds.
    void SetEnabled(bool enabled, bool instant);
    void EnableUpgradeIcon(bool active, bool instant);
    void SetScore(int score);
    engine::Vector2 GetLetterUIPosition() const;
};

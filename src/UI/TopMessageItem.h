#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace tween {
class Sequence;
}
namespace ui {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui

// One banner of the top messages ("prefabs/TopMessageItem.prefab"): its text and icon, dropped in from
// above the screen's top edge and risen out again.
class TopMessageItem : public engine::Script {
public:
    static constexpr float FadeDuration = 0.01F;
    // Where the banner waits above the screen, and where it rises to.
    static constexpr float ParkedY = 350.0F;
    static constexpr float LeftY = 300.0F;
    static constexpr float BelowSafeTop = 20.0F;

    engine::Ref<ui::Text> m_LabelText;
    engine::Ref<ui::Image> m_Icon;
    float ShowDuration = 2.0F;
    float AnimateDuration = 0.3F;

    // The banner unseen, with its text and, when there is one, its icon.
    void SetMessage(const std::string& text, ui::Sprite* icon);
    // Appends the drop in: from above the screen to just below the safe area's top, fading in.
    virtual void Show(tween::Sequence& sequence);
    // Appends the rise out, and fades the banner when it is out of sight.
    virtual void Hide(tween::Sequence& sequence);

    ui::RectTransform& RectTransform();
    // "TopMessageItem." + what + "." + the banner's own number: the id of its sequences, so that dismissing
    // one banner stops only its own.
    std::string SequenceId(const char* what) const;
};

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Fwd.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Tween/Sequence.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

// A button at the side of the level screen (a hint button's slot, the shuffle button): it rests off screen at
// its edge and slides in and out along x. A hint slot carries the hint button of the type the scene gives it:
// a press runs the hint, and the button's counts refresh as time passes; its badges show them.
class LevelSideButton : public engine::Script {
public:
    static constexpr float kOnScreenX = 0;

    std::string m_HintType;
    engine::Ref<ui::Button> m_Button;
    // The badges of the carried hint button's price: the hint items held, the coin price, the ad.
    engine::Ref<engine::GameObject> m_HintsBG;
    engine::Ref<ui::Text> m_NumHints;
    engine::Ref<engine::GameObject> m_CoinsBG;
    engine::Ref<ui::Text> m_NumCoins;
    engine::Ref<engine::GameObject> m_AdBG;

    LevelSideButton();
    ~LevelSideButton() override;

    // Makes this slot the button of that hint type.
    void CarryHint(std::string hintType);
    // The slot's hint button; nullptr for a button that carries none.
    HintButton* Hint() const { return m_Hint.get(); }
    // The hint button serves that level and runs those hints; its letters start where the slot is.
    void StartHint(HintLevel* level, WordHints* hints);

    ui::RectTransform& Rect() const;
    float X() const;
    void SetX(float x);
    // Slides to x in `duration` seconds, then calls `arrived`.
    tween::TweenPtr SlideTo(float x, float duration, bool easeIn, std::function<void()> arrived = {});
    bool IsActive() const;
    void SetActive(bool active);

protected:
    void Start() override;
    void Update() override;

private:
    // The badges take what the hint button shows now; an unchanged frame writes nothing.
    void ShowBadges();

    std::unique_ptr<HintButton> m_Hint;
};

#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/EventHandlers.h"

namespace engine {
class Transform;
}

// The click sounds a button can make.
enum class ButtonClickSFX : std::int32_t {
    Default = 0,
    ShuffleLetters = 1,
    GetReward = 2,
    SkipStory = 3,
    Hint1 = 4,
    Hint2 = 5,
    Hint3 = 6,
    Hint4 = 7,
    ReceiveDistance = 8,
    ReceiveLevelGem = 9,
    UpgradeLetter = 10,
    ChestDefault = 11,
    ChestBig = 12,
    ChestTrainPart = 13,
    PlaceLetterOnGrid = 14,
    CharacterXP = 15,
    LevelUpCharacter = 16,
    CustomSFX = 17,
    None = 18,
};

// Put on a button or a toggle: a press plays its click sound and shrinks it to 95 % until it is released. It
// keeps quiet, and keeps its size, while the control or a canvas group above it does not take input.
class ClickFeedback : public engine::Script, public ui::PointerDownHandler, public ui::PointerUpHandler {
public:
    enum class SoundTrigger : std::int32_t { OnClick = 0, OnRelease = 1, Both = 2 };

    static constexpr float kPressedScale = 0.95f;

    SoundTrigger m_SoundTrigger = SoundTrigger::OnClick;
    ButtonClickSFX m_onClickSFX = ButtonClickSFX::Default;
    std::string m_onClickSFXType = "button_click";
    ButtonClickSFX m_onReleaseSFX = ButtonClickSFX::Default;
    std::string m_onReleaseSFXType = "button_click";
    bool m_ScaleOnClick = true;
    // Shrunk instead of the own transform when set.
    engine::Ref<engine::Transform> m_ProxyTransform;

    ButtonClickSFX OnClickSFX() const { return m_onClickSFX; }
    ButtonClickSFX OnReleaseSFX() const { return m_onReleaseSFX; }
    bool ScaleOnClick() const { return m_ScaleOnClick; }
    void SetOnClickSFX(ButtonClickSFX sfx) { m_onClickSFX = sfx; }

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void PointerClickSFX(ButtonClickSFX type);
    // The control's own interactable flag (its button's, else its toggle's; true without either).
    bool IsFeedbackEnabled() const;
    // False when a canvas group above the control does not take input.
    bool IsFeedbackAllTheWayEnabled() const;

protected:
    void Awake() override;

private:
    bool Enabled() const { return IsFeedbackEnabled() && IsFeedbackAllTheWayEnabled(); }
    engine::Transform* Scaled();

    engine::Ref<engine::Transform> m_Transform;
    engine::Vector3 m_OriginalScale{0, 0, 0};
};

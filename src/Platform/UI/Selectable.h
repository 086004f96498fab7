#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/UI/ColorBlock.h"
#include "Platform/UI/EventHandlers.h"

namespace ui {

class Graphic;

// The base of the controls that take input. A control is interactable when its own flag is set and no
// canvas group above it forbids interaction. Its visual state follows the pointer and the flag; each change
// goes through `DoStateTransition`, which tints the target graphic by the colour block.
class Selectable : public engine::Script, public PointerDownHandler, public PointerUpHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    // Enabled, on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }

    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    const engine::Ref<Graphic>& targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(engine::Ref<Graphic> graphic) { targetGraphic_ = std::move(graphic); }

    SelectionState currentSelectionState() const { return state_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows a state; `instant` skips any fade.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void Refresh(bool instant);

    bool interactable_ = true;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    engine::Ref<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    bool pressed_ = false;
};

}  // namespace ui

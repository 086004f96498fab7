#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace ui {

class Graphic;
class ToggleGroup;

// An on/off control. A click flips it; its check-mark graphic shows while it is on. In a group, turning
// one toggle on turns the others off, and the last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    const engine::Ref<Graphic>& graphic() const { return graphic_; }
    void SetGraphic(engine::Ref<Graphic> graphic);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    UIEvent<bool> onValueChanged_;
    engine::Ref<Graphic> graphic_;
    engine::Ref<ToggleGroup> group_;
};

}  // namespace ui

/*
 * Holds an on/off state and keeps it in step with a graphic and an optional group. Clicks and both
 * setters meet in `Set`, which may call the group, which in turn calls `Set` on the other toggles
 * to turn them off.
 */
#include "Platform/UI/Toggle.h"

#include "Platform/UI/Graphic.h"
#include "Platform/UI/ToggleGroup.h"

namespace ui {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* owner = group_.Get();
    if (!value && owner != nullptr && !owner->allowSwitchOff() && isOn_ && owner->ActiveToggles().size() == 1) {
        return;  // the group keeps its last toggle on
    }
    if (isOn_ == value) {
        return;
    }
    isOn_ = value;
    // The others go off before this toggle's own callback runs, so its listener finds them already
    // off. `notify` is passed on, so a silent change stays silent for them too.
    if (isOn_ && owner != nullptr) {
        owner->NotifyToggleOn(this, notify);
    }
    ShowGraphic();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::SetGraphic(engine::Ref<Graphic> graphic) {
    graphic_ = std::move(graphic);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* shown = graphic_.Get()) {
        shown->SetEnabled(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first keeps the toggle from being listed in two groups.
    if (ToggleGroup* previous = group_.Get()) {
        previous->UnregisterToggle(this);
    }
    group_ = group;
    if (group != nullptr) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins over the one already on, and the callbacks of those
        // turned off are raised.
        if (isOn_) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0 && IsActive() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* owner = group_.Get()) {
        owner->UnregisterToggle(this);
    }
}

}  // namespace ui

/*
 * Enforces a single choice among registered toggles. A toggle that turns on reports here, and the
 * group turns the others off through their own setters, so their graphics and callbacks follow.
 */
#include "Platform/UI/ToggleGroup.h"

#include <algorithm>

#include "Platform/UI/Toggle.h"

namespace ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Registering twice leaves one entry.
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const engine::Ref<Toggle>& entry) { return entry.Unchecked() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (const engine::Ref<Toggle>& entry : toggles_) {
        Toggle* other = entry.Get();
        // Entries whose toggle is gone give nullptr and are passed over.
        if (other == nullptr || other == toggle || !other->isOn()) {
            continue;
        }
        TurnOff(*other, sendCallback);
    }
}

void ToggleGroup::TurnOff(Toggle& toggle, bool sendCallback) {
    // `Toggle::Set` asks the group for this flag. With two toggles on, `SetAllTogglesOff` would
    // otherwise be refused at the second, by then the last one on.
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;  // the group itself may turn its last toggle off
    if (sendCallback) {
        toggle.SetIsOn(false);
    } else {
        toggle.SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allow;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const engine::Ref<Toggle>& entry : toggles_) {
        if (Toggle* toggle = entry.Get(); toggle != nullptr && toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // The loop walks a separate list of pointers, so toggles going off do not disturb it.
    for (Toggle* toggle : ActiveToggles()) {
        TurnOff(*toggle, sendCallback);
    }
}

}  // namespace ui

#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace ui {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public engine::Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    void TurnOff(Toggle& toggle, bool sendCallback);

    std::vector<engine::Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace ui

#pragma once

#include <array>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Script.h"

// A component told of every visual state change of a hookable button that lists it.
class ButtonStateObserver : public engine::Script {
public:
    // The button's own visual states, in the button's order.
    enum class State { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    friend constexpr auto EnumTable(State) {
        return std::to_array<engine::EnumEntry<State>>({{State::Normal, "Normal"},
                                                        {State::Highlighted, "Highlighted"},
                                                        {State::Pressed, "Pressed"},
                                                        {State::Selected, "Selected"},
                                                        {State::Disabled, "Disabled"}});
    }

    virtual void OnButtonStateTransition(State state, bool instant) = 0;
};

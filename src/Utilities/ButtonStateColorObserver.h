#pragma once

#include <functional>

#include "Platform/UI/ColorBlock.h"
#include "Utilities/ButtonStateObserver.h"

// Tints the graphic of its object (and sets the alpha of its canvas group) by a colour per button state.
class ButtonStateColorObserver : public ButtonStateObserver {
public:
    // White for every state but disabled, which is grey (200/255) at half alpha (127/255).
    static const ui::ColorBlock defaultColors;

    ui::ColorBlock Colors = defaultColors;

    // The selected state shows the pressed colour; `instant` is not used (no fade).
    void OnButtonStateTransition(State state, bool instant) override;
    // Applies the colour that `getter` picks; a block left all zero is first replaced by the default one.
    void SetColorState(const std::function<engine::Color(const ui::ColorBlock&)>& getter);
};

/*
 * Maps each button state to one colour of a ColorBlock and applies it to the components on the
 * same object. A transition hands SetColorState a getter for the matching field, and SetColorState
 * makes sure the block is filled in before it reads the colour.
 */
#include "Utilities/ButtonStateColorObserver.h"

#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Utilities/Colors.h"

namespace {

ui::ColorBlock MakeDefaultColors() {
    ui::ColorBlock block;
    block.normalColor = engine::Color::white();
    block.highlightedColor = engine::Color::white();
    block.pressedColor = engine::Color::white();
    block.selectedColor = engine::Color::white();
    // The alpha byte comes first: 0x7F is 127, followed by three times 0xC8, which is 200.
    block.disabledColor = Colors::FromHex(0x7FC8C8C8);
    block.colorMultiplier = 1.0f;
    block.fadeDuration = 0.1f;
    return block;
}

// One non-zero field is enough to keep a block: with only fadeDuration set to 0.1, the block
// counts as filled in and its clear colours are used.
bool AllZero(const ui::ColorBlock& block) {
    const engine::Color zero = engine::Color::clear();
    return block.normalColor == zero && block.highlightedColor == zero && block.pressedColor == zero &&
           block.selectedColor == zero && block.disabledColor == zero && block.colorMultiplier == 0.0f &&
           block.fadeDuration == 0.0f;
}

}  // namespace

const ui::ColorBlock ButtonStateColorObserver::defaultColors = MakeDefaultColors();

void ButtonStateColorObserver::OnButtonStateTransition(State state, bool instant) {
    (void)instant;
    switch (state) {
        case State::Normal:
            SetColorState([](const ui::ColorBlock& c) { return c.normalColor; });
            break;
        case State::Highlighted:
            SetColorState([](const ui::ColorBlock& c) { return c.highlightedColor; });
            break;
        case State::Pressed:
        case State::Selected:
            SetColorState([](const ui::ColorBlock& c) { return c.pressedColor; });
            break;
        case State::Disabled:
            SetColorState([](const ui::ColorBlock& c) { return c.disabledColor; });
            break;
    }
}

void ButtonStateColorObserver::SetColorState(const std::function<engine::Color(const ui::ColorBlock&)>& getter) {
    if (AllZero(Colors)) {
        Colors = defaultColors;
    }
    const engine::Color color = getter(Colors);
    // Graphic and canvas group are each optional, and an object with neither shows no change.
    if (auto* graphic = GetComponent<ui::Graphic>()) {
        graphic->SetColor(color);
    }
    if (auto* group = GetComponent<ui::CanvasGroup>()) {
        group->SetAlpha(color.a);
    }
}

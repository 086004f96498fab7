#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace ui {

class Graphic;
class Text;

// A text the player types. A character limit above zero cuts longer texts (counted in 16-bit units, as the
// game counts text; a character is never split). Every change raises `onValueChanged`; ending the edit raises
// `onEndEdit` with the final text. The text label shows the text; the placeholder shows while it is empty.
// Gaining the focus selects the whole text, as the engine's field does: what is typed first replaces it.
class InputField : public Selectable, public PointerClickHandler {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    const engine::Ref<Text>& textComponent() const { return textComponent_; }
    void SetTextComponent(engine::Ref<Text> label);
    const engine::Ref<Graphic>& placeholder() const { return placeholder_; }
    void SetPlaceholder(engine::Ref<Graphic> placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: raises `onEndEdit` when it was focused.
    void DeactivateInputField();
    // Types at the end of the text, as the keyboard does while focused.
    void Append(std::string_view typed);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
    engine::Ref<Text> textComponent_;
    engine::Ref<Graphic> placeholder_;
    bool focused_ = false;
    bool allSelected_ = false;
};

}  // namespace ui

/*
 * Holds the typed text and passes each change through Set, which limits it, stores it, refreshes
 * the label and placeholder, then notifies. Focus decides whether typing is accepted and when the
 * edit ends.
 */
#include "Platform/UI/InputField.h"

#include <utility>

#include "Platform/Text/Unicode.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Text.h"

namespace ui {

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0 && engine::text::Utf16Length(text) > static_cast<std::size_t>(characterLimit_)) {
        std::size_t units = 0;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t next = pos;
            const std::size_t width = engine::text::Utf16Width(engine::text::DecodeAt(text, next));
            // With a limit of 3, "ab" followed by a two-unit character stops at 2 + 2 > 3, leaving
            // "ab".
            if (units + width > static_cast<std::size_t>(characterLimit_)) {
                break;
            }
            units += width;
            pos = next;
        }
        text.resize(pos);
    }
    return text;
}

void InputField::Set(std::string text, bool notify) {
    std::string next = Limited(std::move(text));
    // Compared after limiting, so typing past a full limit changes nothing and raises no event.
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    Show();
    if (notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    // Setting the text again cuts it to the new limit, with an event only if something was cut.
    SetText(text_);
}

void InputField::SetTextComponent(engine::Ref<Text> label) {
    textComponent_ = std::move(label);
    Show();
}

void InputField::SetPlaceholder(engine::Ref<Graphic> placeholder) {
    placeholder_ = std::move(placeholder);
    Show();
}

void InputField::Show() {
    if (Text* label = textComponent_.Get()) {
        label->SetText(text_);
    }
    if (Graphic* shown = placeholder_.Get()) {
        shown->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (!focused_ && IsActive() && IsInteractable()) {
        focused_ = true;
        allSelected_ = true;
    }
}

void InputField::DeactivateInputField() {
    if (focused_) {
        // Cleared before the event, so a listener that deactivates the field again does not raise
        // it twice.
        focused_ = false;
        onEndEdit_.Invoke(text_);
    }
}

void InputField::Append(std::string_view typed) {
    if (focused_) {
        // The exchange clears the selection on first use: with "abc" selected, typing "x" then "y"
        // gives "x", then "xy".
        SetText(std::exchange(allSelected_, false) ? std::string(typed) : text_ + std::string(typed));
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    ActivateInputField();
}

void InputField::OnDisable() {
    // A field disabled while being edited still reports its final text.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace ui

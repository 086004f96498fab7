/*
 * Looks up the focused input field afresh on each call, keeping no state between calls, and judges
 * whether typing was taken by the field's own text.
 */
#include "TypedText.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/InputField.h"

namespace typed_text {

ui::InputField* FocusedField() {
    for (ui::InputField* field : engine::Object::FindObjectsOfType<ui::InputField>()) {
        if (field->isFocused() && field->isActiveAndEnabled()) {
            return field;
        }
    }
    return nullptr;
}

bool TypeIntoFocusedField(std::string_view text) {
    ui::InputField* field = FocusedField();
    if (field == nullptr || text.empty()) {
        return false;
    }
    const std::string before = field->text();
    field->Append(text);
    // A field may refuse the text, so comparing before and after tells.
    return field->text() != before;
}

}  // namespace typed_text

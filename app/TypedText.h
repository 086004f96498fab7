#pragma once

#include <string_view>

namespace ui {
class InputField;
}

// Text the player types while a field on screen has the focus (the redeem panel's code) goes to that field,
// not to the ring: the window's keys, the terminal's and a session's `type` command.
namespace typed_text {

// The field that takes typing now, or nullptr.
ui::InputField* FocusedField();
// Appends `text` to the focused field; false when none has the focus or the field took nothing of it.
bool TypeIntoFocusedField(std::string_view text);

}  // namespace typed_text

/*
 * Refills a dropdown's options and maps between an option's text and the integer index held as the
 * dropdown's value.
 */
#include "Utilities/Dropdowns.h"

void Dropdowns::SetOptions(ui::Dropdown& dropdown, const std::optional<std::vector<std::string>>& options) {
    dropdown.ClearOptions();
    if (options) {
        dropdown.AddOptions(*options);
    }
}

// Matching is case-sensitive, and with duplicate texts the lowest index wins.
void Dropdowns::SelectOption(ui::Dropdown& dropdown, std::string_view option, bool select0IfNotFound) {
    const std::vector<ui::Dropdown::OptionData>& options = dropdown.options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].text == option) {
            dropdown.SetValue(static_cast<int>(i));
            return;
        }
    }
    if (select0IfNotFound) {
        dropdown.SetValue(-1);
    }
}

std::string Dropdowns::GetText(const ui::Dropdown& dropdown) {
    const int value = dropdown.value();
    const auto& options = dropdown.options();
    // With two options, values 0 and 1 give a text, while -1 or 2 gives an empty string.
    return value >= 0 && static_cast<std::size_t>(value) < options.size() ? options[static_cast<std::size_t>(value)].text
                                                                            : std::string();
}

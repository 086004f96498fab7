#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/Dropdown.h"
#include "Utilities/Enums.h"

// Filling a dropdown with texts or an enumeration's names, choosing an option by its text and reading the
// chosen text.
class Dropdowns {
public:
    // Replaces the options with one per text, in order (none for absent texts).
    static void SetOptions(ui::Dropdown& dropdown, const std::optional<std::vector<std::string>>& options);
    template <engine::NamedEnum E>
    static void SetEnumOptions(ui::Dropdown& dropdown) {
        SetOptions(dropdown, Enums::Names<E>());
    }
    // Chooses the first option with exactly that text; when none has it, the lowest allowed value with
    // `select0IfNotFound`, else nothing changes.
    static void SelectOption(ui::Dropdown& dropdown, std::string_view option, bool select0IfNotFound = false);
    // The chosen option's text; empty when the value is outside the options.
    static std::string GetText(const ui::Dropdown& dropdown);
};

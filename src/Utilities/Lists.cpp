/*
 * Re-reads a text as 16-bit units so that the index wraps over units, not bytes: of three units,
 * -1 picks the last.
 */
#include "Utilities/Lists.h"

#include <string>

#include "Platform/Text/Unicode.h"

char16_t Lists::Mod(std::string_view str, int idx) {
    if (str.empty()) {
        throw std::out_of_range("Lists::Mod: the text is empty");
    }
    std::u16string units;
    engine::text::Utf16Reader reader(str);
    while (!reader.AtEnd()) {
        units.push_back(reader.Next());
    }
    return units[static_cast<std::size_t>(ModIdx(units.size(), idx))];
}

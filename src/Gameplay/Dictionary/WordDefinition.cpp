/*
 * Picks the text shown for a word: without a display name, "ice_cream" becomes "IceCream".
 */
#include "Gameplay/Dictionary/WordDefinition.h"

#include "Utilities/Strings.h"

std::string WordDefinition::VisibleText() const {
    return DisplayName.empty() ? Strings::ToCamelCase(Word) : DisplayName;
}

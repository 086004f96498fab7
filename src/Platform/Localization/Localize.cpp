/*
 * Puts the translation of a stored term on the object's label, when the term is set and on each
 * later DoLocalize.
 */
#include "Platform/Localization/Localize.h"

#include "Platform/Localization/Localization.h"
#include "Platform/UI/Text.h"

namespace loc {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    DoLocalize(true);
}

void Localize::DoLocalize(bool force) {
    (void)force;
    // Without a term the label keeps its text.
    if (term_.empty()) {
        return;
    }
    if (ui::Text* label = GetComponent<ui::Text>()) {
        label->SetText(Localization::GetTranslation(term_).value_or(std::string()));
    }
}

}  // namespace loc

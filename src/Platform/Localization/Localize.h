#pragma once

#include <string>

#include "Platform/Localization/Localizable.h"

namespace loc {

// Shows a term on the label of its object and shows it again after every language change; a term missing
// from the current language shows as the empty text.
class Localize final : public Localizable {
public:
    const std::string& Term() const { return term_; }
    // Sets the term and shows it at once.
    void SetTerm(std::string term);
    void DoLocalize(bool force) override;

private:
    std::string term_;
};

}  // namespace loc

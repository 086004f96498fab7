#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace loc {

// The localisation table: per language, the translation of each term ("UI/pretty_timer_day"), and the
// current language. A term missing from the current language has no translation.
class Localization {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    // Adds or replaces the terms of one language.
    static void AddTerms(const std::string& language, const Terms& terms);
    static void SetCurrentLanguage(std::string language);
    static const std::string& CurrentLanguage();

    static std::optional<std::string> GetTranslation(std::string_view term);
};

}  // namespace loc

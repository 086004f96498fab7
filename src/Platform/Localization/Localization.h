#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"

namespace loc {

// The localisation table: per language, the translation of each term ("UI/pretty_timer_day"), and the
// current language. The tables come from content/Localization/, one file per language named after its code
// ("fr-FR.json"), each a JSON object {"name": "Français", "terms": {"UI/ok": "D'accord", ...}}, read on first
// use. A file that cannot be read is reported on the engine log and skipped, so one broken table never takes
// the others down.
//
// A term missing from the current language has no translation; shown on a label it reads as the empty
// text. Changing the language raises `OnLocalizeEvent`, which every localisable component listens to so
// that the shown texts follow the language.
class Localization {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    // Replaces every table with those of `folder`.
    static void LoadFrom(const std::filesystem::path& folder);
    static std::filesystem::path DefaultFolder();
    // Adds or replaces the terms of one language (its display name defaults to its code).
    static void AddTerms(const std::string& language, const Terms& terms);
    static void SetLanguageName(const std::string& language, std::string name);

    static std::vector<std::string> GetAllLanguagesCode();
    static bool HasLanguage(std::string_view language);

    // The current language's code; "en-US" until another one is chosen.
    static const std::string& CurrentLanguage();
    static std::string CurrentLanguageName();
    // Switches language and tells every listener, also when the language is the current one (a forced
    // refresh). A language without a table is accepted, every term then missing; returns whether it has one.
    static bool SetCurrentLanguage(std::string language);
    // Raises the change notification without changing the language.
    static void LocalizeAll();

    static std::optional<std::string> GetTranslation(std::string_view term);
    // The term's translation in that language, whichever is current.
    static std::optional<std::string> GetTranslationIn(std::string_view language, std::string_view term);
    static bool TryGetTranslation(std::string_view term, std::string& translation);
    static bool TermExists(std::string_view term);

    // Right-to-left languages would reorder glyphs for display; the game ships none, so the fix is the
    // identity and no language reads as right-to-left.
    static bool IsRight2Left();
    static std::string ApplyRTLfix(std::string_view text);

    static engine::Event<>& OnLocalizeEvent();
};

}  // namespace loc

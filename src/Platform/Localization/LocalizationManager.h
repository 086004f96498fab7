#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"

namespace loc {

// One language's term table: term -> translated text.
struct LanguageSource {
    std::string code;  // "en-US"
    std::string name;  // "English"
    std::map<std::string, std::string, std::less<>> terms;
};

// The term tables of every language and the language the player chose. The tables come from the folder
// content/Localization/, one file per language named after its code ("fr-FR.json"), each a JSON object
// {"name": "Français", "terms": {"UI/ok": "D'accord", ...}}. They are read on first use; a file that cannot
// be read is reported on the engine log and skipped, so one broken table never takes the others down.
//
// A missing term is no error: it reads as the empty text. Changing the language raises `OnLocalizeEvent`,
// which every localisable component listens to so that the shown texts follow the language.
class LocalizationManager {
public:
    // Replaces the tables with those of `folder` (tests point it at their own files).
    static void LoadFrom(const std::filesystem::path& folder);
    // Adds or replaces one language's table (tests and builders).
    static void AddSource(LanguageSource source);

    static std::vector<std::string> GetAllLanguagesCode();
    static bool HasLanguageCode(std::string_view code);

    // The current language; "en-US" until another one is chosen.
    static const std::string& CurrentLanguageCode();
    static std::string CurrentLanguage();
    // Switches to a loaded language and tells every listener; false (and no change) for an unknown code.
    // Choosing the current language again re-raises the notification, as a forced refresh.
    static bool SetCurrentLanguageCode(std::string_view code);
    // Raises the change notification without changing the language.
    static void LocalizeAll();

    // The translation of `term` in the current language; empty when the language lacks it.
    static std::string GetTranslation(std::string_view term);
    static bool TryGetTranslation(std::string_view term, std::string& translation);
    static bool TermExists(std::string_view term);

    // Right-to-left languages would reorder the glyphs for display; the game ships none, so the fix is the
    // identity and no language reads as right-to-left.
    static bool IsRight2Left();
    static std::string ApplyRTLfix(std::string_view text);

    static engine::Event<>& OnLocalizeEvent();

    static std::filesystem::path DefaultFolder();
};

}  // namespace loc

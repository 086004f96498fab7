/*
 * Looks up translated terms in per-language tables held in one shared Tables state. Operations
 * that need the tables go through Loaded, which reads the default folder on first use, while those
 * that need just the current code or the event use State and trigger no reading. Lookups pass
 * through Find and FindIn, and found texts leave through ApplyRTLfix as copies. Changing the
 * language stores the new code first and then raises the event, so listeners that query from their
 * handlers see the new language.
 */
#include "Platform/Localization/Localization.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Json/Serial.h"

namespace loc {
namespace {

struct Language {
    std::string name;
    Localization::Terms terms;
};

// The languages are keyed by code, and the transparent comparator lets a string_view be looked up
// without building a string.
struct Tables {
    bool loaded = false;
    std::map<std::string, Language, std::less<>> languages;
    std::string current = "en-US";
    engine::Event<> changed;
};

Tables& State() {
    return engine::StaticState::Fresh<Tables>();
}

// Reads one file into the tables. A failure is logged and not passed on, so LoadFolder goes on to
// the next file.
void ReadLanguage(Tables& tables, const std::filesystem::path& file) {
    const engine::FileAccess::Result text = engine::FileAccess::ReadRegularFile(file);
    if (!text.Read()) {
        engine::Debug::LogError("Localization: cannot read " + file.string() + ": " + text.problem);
        return;
    }
    try {
        // The shared reader refuses nesting deeper than any table has, before it can exhaust the stack.
        const serial::Doc document = serial::ParseText(text.bytes);
        // Filled apart from the tables and stored after the last term converts, so a file that
        // fails halfway, say on a numeric term, adds nothing.
        Language language;
        language.name = document.value("name", file.stem().string());
        // A term given twice takes its last text, as JSON readers do.
        for (const auto& [term, text] : document.at("terms").items()) {
            language.terms.insert_or_assign(term, text.get<std::string>());
        }
        // The key is the file's stem, not the name inside it: "fr-FR.json" is found as "fr-FR"
        // whatever display name it carries.
        tables.languages.insert_or_assign(file.stem().string(), std::move(language));
    } catch (const std::exception& error) {
        engine::Debug::LogError("Localization: cannot read " + file.string() + ": " + error.what());
    }
}

void LoadFolder(Tables& tables, const std::filesystem::path& folder) {
    tables.languages.clear();
    // Set before any file is read, so a folder that cannot be listed is reported once and not
    // tried again on every lookup.
    tables.loaded = true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            ReadLanguage(tables, entry.path());
        }
    }
    if (error) {
        engine::Debug::LogError("Localization: cannot list " + folder.string() + ": " + error.message());
    }
}

Tables& Loaded() {
    Tables& tables = State();
    if (!tables.loaded) {
        LoadFolder(tables, Localization::DefaultFolder());
    }
    return tables;
}

// Returns null for an unknown language as well as for an unknown term. The pointer leads into the
// table, so it must not be kept across a reload, which clears the languages.
const std::string* FindIn(std::string_view languageCode, std::string_view term) {
    const Tables& tables = Loaded();
    const auto language = tables.languages.find(languageCode);
    if (language == tables.languages.end()) {
        return nullptr;
    }
    const auto entry = language->second.terms.find(term);
    return entry == language->second.terms.end() ? nullptr : &entry->second;
}

const std::string* Find(std::string_view term) { return FindIn(Loaded().current, term); }

}  // namespace

std::filesystem::path Localization::DefaultFolder() {
    return std::filesystem::path(RINGWORD_CONTENT_DIR) / "Localization";
}

// Starts from State rather than Loaded, so the default folder is not read just to be thrown away.
// The current language stays and no event is raised.
void Localization::LoadFrom(const std::filesystem::path& folder) { LoadFolder(State(), folder); }

void Localization::AddTerms(const std::string& language, const Terms& terms) {
    Tables& tables = Loaded();
    // An existing language keeps its display name and its other terms; a new one is named by its
    // code.
    auto [entry, added] = tables.languages.try_emplace(language);
    if (added) {
        entry->second.name = language;
    }
    for (const auto& [term, text] : terms) {
        entry->second.terms.insert_or_assign(term, text);
    }
}

void Localization::SetLanguageName(const std::string& language, std::string name) {
    // A code without a table gets one here with no terms, and HasLanguage then reports it.
    Loaded().languages[language].name = std::move(name);
}

std::vector<std::string> Localization::GetAllLanguagesCode() {
    std::vector<std::string> codes;
    for (const auto& [code, language] : Loaded().languages) {
        codes.push_back(code);
    }
    return codes;
}

bool Localization::HasLanguage(std::string_view language) { return Loaded().languages.contains(language); }

const std::string& Localization::CurrentLanguage() { return State().current; }

std::string Localization::CurrentLanguageName() {
    const Tables& tables = Loaded();
    const auto language = tables.languages.find(tables.current);
    return language == tables.languages.end() ? tables.current : language->second.name;
}

bool Localization::SetCurrentLanguage(std::string language) {
    Tables& tables = Loaded();
    tables.current = std::move(language);
    tables.changed.Invoke();
    // Looked up after the listeners have run, so a table added by one of them counts.
    return tables.languages.contains(tables.current);
}

void Localization::LocalizeAll() { State().changed.Invoke(); }

std::optional<std::string> Localization::GetTranslation(std::string_view term) {
    const std::string* text = Find(term);
    // A term whose text is empty still yields a value; nullopt is kept for a missing term or
    // language.
    return text == nullptr ? std::nullopt : std::optional<std::string>(ApplyRTLfix(*text));
}

std::optional<std::string> Localization::GetTranslationIn(std::string_view language, std::string_view term) {
    const std::string* text = FindIn(language, term);
    return text == nullptr ? std::nullopt : std::optional<std::string>(ApplyRTLfix(*text));
}

bool Localization::TryGetTranslation(std::string_view term, std::string& translation) {
    std::optional<std::string> found = GetTranslation(term);
    // A miss overwrites the caller's string with the empty text instead of leaving its old
    // content.
    translation = found.value_or(std::string());
    return found.has_value();
}

bool Localization::TermExists(std::string_view term) { return Find(term) != nullptr; }

bool Localization::IsRight2Left() { return false; }

std::string Localization::ApplyRTLfix(std::string_view text) { return std::string(text); }

engine::Event<>& Localization::OnLocalizeEvent() { return State().changed; }

}  // namespace loc

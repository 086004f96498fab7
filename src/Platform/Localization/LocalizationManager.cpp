/*
 * Serves translations from one LanguageSource per language code, kept in a single static State.
 * Functions that need the sources call Loaded, which fills them from the default folder once; the
 * current code, the event and LoadFrom work on TheState directly. A language can be made current
 * only when it has a source, and a successful change raises the event after the code is stored.
 * Reloading can still remove the current language's source, in which case lookups find nothing.
 */
#include "Platform/Localization/LocalizationManager.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace loc {
namespace {

constexpr std::string_view kDefaultLanguage = "en-US";

struct State {
    bool loaded = false;
    std::map<std::string, LanguageSource, std::less<>> sources;
    std::string current{kDefaultLanguage};
    engine::Event<> changed;
};

// The registered reset assigns a fresh State into the same object, so references to it stay valid
// while its contents go back to the defaults, unloaded. The static flag makes the registration
// happen once, on the first call.
State& TheState() {
    static State state;
    static const bool registered = engine::StaticState::Register([] { state = State(); });
    (void)registered;
    return state;
}

// Gives nullopt after logging when the file cannot be parsed, lacks "terms" or holds a term that
// is not a string. A file that cannot be opened ends here too, since parsing an empty stream
// throws.
std::optional<LanguageSource> ReadSource(const std::filesystem::path& file) {
    try {
        std::ifstream in(file);
        const nlohmann::json document = nlohmann::json::parse(in);
        LanguageSource source;
        source.code = file.stem().string();
        source.name = document.value("name", source.code);
        for (const auto& [term, text] : document.at("terms").items()) {
            source.terms.emplace(term, text.get<std::string>());
        }
        return source;
    } catch (const std::exception& error) {
        engine::Debug::LogError("Localization: cannot read " + file.string() + ": " + error.what());
        return std::nullopt;
    }
}

void LoadFolder(State& state, const std::filesystem::path& folder) {
    state.sources.clear();
    // Marks the attempt, not its success: after a failed listing, later lookups work on empty
    // sources without trying the folder again.
    state.loaded = true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            if (auto source = ReadSource(entry.path())) {
                state.sources.insert_or_assign(source->code, std::move(*source));
            }
        }
    }
    if (error) {
        engine::Debug::LogError("Localization: cannot list " + folder.string() + ": " + error.message());
    }
}

State& Loaded() {
    State& state = TheState();
    if (!state.loaded) {
        LoadFolder(state, LocalizationManager::DefaultFolder());
    }
    return state;
}

// The result points into the source's terms and is null when the current language or the term is
// absent. Callers copy the text at once, before a reload or replacement could destroy it.
const std::string* Find(std::string_view term) {
    const State& state = Loaded();
    const auto language = state.sources.find(state.current);
    if (language == state.sources.end()) {
        return nullptr;
    }
    const auto entry = language->second.terms.find(term);
    return entry == language->second.terms.end() ? nullptr : &entry->second;
}

}  // namespace

std::filesystem::path LocalizationManager::DefaultFolder() {
    return std::filesystem::path(RINGWORD_CONTENT_DIR) / "Localization";
}

void LocalizationManager::LoadFrom(const std::filesystem::path& folder) { LoadFolder(TheState(), folder); }

// Replaces a source of the same code whole: adding "fr-FR" with two terms leaves just those two.
// No event is raised, so texts already shown stay until the next one.
void LocalizationManager::AddSource(LanguageSource source) {
    State& state = Loaded();
    // The key needs its own copy, because the same call moves the source, its code included, into
    // the map.
    std::string code = source.code;
    state.sources.insert_or_assign(std::move(code), std::move(source));
}

std::vector<std::string> LocalizationManager::GetAllLanguagesCode() {
    std::vector<std::string> codes;
    for (const auto& [code, source] : Loaded().sources) {
        codes.push_back(code);
    }
    return codes;
}

bool LocalizationManager::HasLanguageCode(std::string_view code) { return Loaded().sources.contains(code); }

const std::string& LocalizationManager::CurrentLanguageCode() { return TheState().current; }

std::string LocalizationManager::CurrentLanguage() {
    const State& state = Loaded();
    const auto language = state.sources.find(state.current);
    // Falls back to the code when the current language has no source to name it.
    return language == state.sources.end() ? state.current : language->second.name;
}

bool LocalizationManager::SetCurrentLanguageCode(std::string_view code) {
    State& state = Loaded();
    // An unknown code changes nothing and raises no event; the current code itself passes and
    // raises it again.
    if (!state.sources.contains(code)) {
        return false;
    }
    state.current = std::string(code);
    state.changed.Invoke();
    return true;
}

void LocalizationManager::LocalizeAll() { TheState().changed.Invoke(); }

// A missing term and an empty translation both read as empty here; TryGetTranslation tells them
// apart by its result.
std::string LocalizationManager::GetTranslation(std::string_view term) {
    const std::string* text = Find(term);
    return text == nullptr ? std::string() : ApplyRTLfix(*text);
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& translation) {
    const std::string* text = Find(term);
    translation = text == nullptr ? std::string() : ApplyRTLfix(*text);
    return text != nullptr;
}

bool LocalizationManager::TermExists(std::string_view term) { return Find(term) != nullptr; }

bool LocalizationManager::IsRight2Left() { return false; }

std::string LocalizationManager::ApplyRTLfix(std::string_view text) { return std::string(text); }

engine::Event<>& LocalizationManager::OnLocalizeEvent() { return TheState().changed; }

}  // namespace loc

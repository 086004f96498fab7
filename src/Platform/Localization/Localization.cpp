#include "Platform/Localization/Localization.h"

#include "Platform/Engine/StaticState.h"

namespace loc {
namespace {

struct Tables {
    std::map<std::string, Localization::Terms, std::less<>> languages;
    std::string current = "en-US";
};

Tables& State() {
    static Tables tables;
    static const bool registered = engine::StaticState::Register([] { State() = Tables{}; });
    (void)registered;
    return tables;
}

}  // namespace

void Localization::AddTerms(const std::string& language, const Terms& terms) {
    Terms& table = State().languages[language];
    for (const auto& [term, text] : terms) {
        table.insert_or_assign(term, text);
    }
}

void Localization::SetCurrentLanguage(std::string language) {
    State().current = std::move(language);
}

const std::string& Localization::CurrentLanguage() {
    return State().current;
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) {
    const Tables& tables = State();
    const auto language = tables.languages.find(tables.current);
    if (language == tables.languages.end()) {
        return std::nullopt;
    }
    const auto entry = language->second.find(term);
    if (entry == language->second.end()) {
        return std::nullopt;
    }
    return entry->second;
}

}  // namespace loc

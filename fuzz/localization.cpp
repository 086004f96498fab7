// Arbitrary bytes as a language file of the localisation folder, beside the built-in English: loading never
// fails, a file that cannot be read is left out (reported), and every term of a language that loaded is found
// with its text once that language is the current one.
#include "FuzzWorld.h"
#include "Platform/Localization/Localization.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    const auto folder = fuzz::DataFolder() / "Localization";
    fuzz::WriteFile(folder / "xx-XX.json", input);
    loc::Localization::LoadFrom(folder);
    if (!loc::Localization::HasLanguage("xx-XX") || !loc::Localization::SetCurrentLanguage("xx-XX")) {
        return 0;
    }
    (void)loc::Localization::CurrentLanguageName();
    loc::Localization::LocalizeAll();
    const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    if (!document.is_object() || !document.contains("terms")) {
        fuzz::Fail("a language loaded from a file without terms");
    }
    // The last text of a term given twice is the one found, as this reader keeps it too.
    for (const auto& [term, text] : document["terms"].items()) {
        if (loc::Localization::GetTranslation(term) != text.get<std::string>()) {
            fuzz::Fail("the term \"" + term + "\" of a loaded language is not found with its text");
        }
    }
    return 0;
}

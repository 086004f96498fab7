// Arbitrary bytes read as a dictionary file. It reads or is refused whole; every word it holds validates to
// itself, and a search over the first letters of the input finds only words spelt from them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Gameplay/Dictionary/WordList.h"
#include "Platform/Engine/StaticState.h"

namespace {

bool SpeltFrom(std::string word, std::string letters) {
    std::sort(word.begin(), word.end());
    std::sort(letters.begin(), letters.end());
    return std::includes(letters.begin(), letters.end(), word.begin(), word.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = WordList::FromText(text, "en-US");
    if (!list->LoadFailure().empty() && list->WordCount() != 0) {
        std::abort();
    }
    for (int32_t length = WordList::MIN_DICT_WORD_LENGTH; length <= WordList::MAX_DICT_WORD_LENGTH; ++length) {
        for (const WordDefinition& definition : *list->GetList(length)) {
            if (list->GetWord(definition.Word) != &definition) {
                std::abort();
            }
        }
    }
    const std::string letters(text.substr(0, std::min<std::size_t>(text.size(), 9)));
    for (const std::string& word : list->GetAllWordsWithLetters(letters, 3, 7, nullptr)) {
        if (!SpeltFrom(word, letters)) {
            std::abort();
        }
    }
    engine::StaticState::ResetAll();
    return 0;
}

// Arbitrary bytes read as a dictionary file. It reads or is refused whole; every word it holds validates to
// itself, and a search over the first letters of the input finds only words spelt from them. A text the direct
// reader of the plain form takes reads to the same words, in the same order and with the same fields, as the
// JSON reader reads it.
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

bool SameDefinition(const WordDefinition& a, const WordDefinition& b) {
    return a.Word == b.Word && a.DisplayName == b.DisplayName && a.MeaningText == b.MeaningText &&
           a.IsBadWord == b.IsBadWord && a.CrossReference == b.CrossReference;
}

// The plain reader never takes a text the JSON reader refuses, nor reads one to other words.
void CheckPlainReaderAgrees(std::string_view text) {
    const auto plain = WordList::FromPlainText(text, "en-US");
    if (plain == nullptr) {
        return;
    }
    const auto json = WordList::FromJsonText(text, "en-US");
    if (!json->LoadFailure().empty() || json->WordCount() != plain->WordCount()) {
        std::abort();
    }
    for (int32_t length = WordList::MIN_DICT_WORD_LENGTH; length <= WordList::MAX_DICT_WORD_LENGTH; ++length) {
        const auto& ours = *plain->GetList(length);
        const auto& theirs = *json->GetList(length);
        if (!std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.end(), SameDefinition)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckPlainReaderAgrees(text);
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

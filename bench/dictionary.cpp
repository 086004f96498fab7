// The language dictionary against plain containers on the full "en-US" dictionary: loading it against a plain
// nlohmann parse of the same file (target 3 ms, well under the parse; the game reads it off the main thread
// while the boot signs in, so the first level does not wait for it), a word check against a std::unordered_set<std::string> lookup
// of the same words (at most 2x, in ns per word), and every word spelt from a 7-letter ring (target under
// 200 us per ring).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_set>
#include <vector>

#include "Gameplay/Dictionary/WordList.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"

namespace {

const std::string& DictionaryText() {
    static const std::string text = [] {
        const auto* file = assets::Resources::Load<assets::TextAsset>(WordList::ResourcePath("en-US"));
        return file != nullptr ? file->text() : std::string();
    }();
    return text;
}

const WordList& Dictionary() {
    static const auto list = WordList::FromText(DictionaryText(), "en-US");
    return *list;
}

// Every hundredth word of the dictionary, each also in upper case and with a letter changed, so that about
// a third are found, as traced words are.
const std::vector<std::string>& CheckedWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> picked;
        for (int32_t length = WordList::MIN_DICT_WORD_LENGTH; length <= WordList::MAX_DICT_WORD_LENGTH; ++length) {
            const auto& bucket = *Dictionary().GetList(length);
            for (std::size_t index = 0; index < bucket.size(); index += 100) {
                std::string word = bucket[index].Word;
                picked.push_back(word);
                std::string upper = word;
                for (char& c : upper) {
                    c = static_cast<char>(c - 32);
                }
                picked.push_back(upper);
                word.back() = word.back() == 'q' ? 'x' : 'q';
                picked.push_back(word);
            }
        }
        return picked;
    }();
    return words;
}

// The time of one item, in units of 1/scale seconds (1e9: ns), over every item the run processed.
benchmark::Counter TimePerItem(const benchmark::State& state, std::size_t itemsPerIteration, double scale) {
    return benchmark::Counter(static_cast<double>(state.iterations() * itemsPerIteration) / scale,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DictionaryLoad_NlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(DictionaryText()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * DictionaryText().size()));
}

void BM_DictionaryLoad_WordList(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordList::FromText(DictionaryText(), "en-US"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * DictionaryText().size()));
    state.counters["words"] = static_cast<double>(Dictionary().WordCount());
}

// The baseline holds the lower-case words; the word list also lower-cases what it is asked.
void BM_WordCheck_UnorderedSet(benchmark::State& state) {
    std::unordered_set<std::string> words;
    for (int32_t length = WordList::MIN_DICT_WORD_LENGTH; length <= WordList::MAX_DICT_WORD_LENGTH; ++length) {
        for (const WordDefinition& definition : *Dictionary().GetList(length)) {
            words.insert(definition.Word);
        }
    }
    const auto& checked = CheckedWords();
    for (auto _ : state) {
        for (const std::string& word : checked) {
            benchmark::DoNotOptimize(words.find(word));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * checked.size()));
    state.counters["ns_per_word"] = TimePerItem(state, checked.size(), 1e9);
}

void BM_WordCheck_WordList(benchmark::State& state) {
    const WordList& dictionary = Dictionary();
    const auto& checked = CheckedWords();
    for (auto _ : state) {
        for (const std::string& word : checked) {
            benchmark::DoNotOptimize(dictionary.ValidateWord(word));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * checked.size()));
    state.counters["ns_per_word"] = TimePerItem(state, checked.size(), 1e9);
}

void BM_SpellFromRing_SevenLetters(benchmark::State& state) {
    const std::vector<std::string> rings = {"plaster", "maidens", "coursed", "gunshot", "letdown", "tribune", "aeiorst"};
    std::size_t found = 0;
    for (auto _ : state) {
        for (const std::string& ring : rings) {
            const auto words = Dictionary().GetAllWordsWithLetters(ring, 3, 7, nullptr);
            found = words.size();
            benchmark::DoNotOptimize(words.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rings.size()));
    state.counters["us_per_ring"] = TimePerItem(state, rings.size(), 1e6);
    state.counters["words_last_ring"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK(BM_DictionaryLoad_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DictionaryLoad_WordList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordCheck_UnorderedSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordCheck_WordList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpellFromRing_SevenLetters)->Unit(benchmark::kMicrosecond);

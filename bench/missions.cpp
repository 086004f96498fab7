// The puzzle kinds: 10,000 traced words classified against a 7-letter crossword level (target under 1 us
// per word) beside a bare lookup of each word among the level's entries, and the largest checked-in
// crossword level's puzzle and mission box built and laid out from its definition, in us per build.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Dictionary/WordList.h"
#include "Gameplay/Missions/CrossWordsMission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"

namespace {

// The levels and traced words are prepared once, on first use, and kept in function statics that
// the benchmarks share. The two word benchmarks walk the same list of spellings, one probing a
// hash set of the level's entries and the other asking a mission to classify each word, so their
// times per word can be set side by side. The build benchmark takes the level with the most cells
// and times mission, box and layout as one piece of work.
std::vector<MissionTypeConfig::LevelPtr> CrosswordLevels() {
    // Static because both level choosers call this function: the configuration is read and parsed
    // only the first time, while each call gathers a new vector of level pointers.
    static const auto config =
        MissionTypeConfig::FromText(GameVersionHandler::ReadLocalDataFromBuild("TitleData/crossword"));
    std::vector<MissionTypeConfig::LevelPtr> levels;
    for (const auto& sized : config->levelsByWordSize) {
        levels.insert(levels.end(), sized.begin(), sized.end());
    }
    return levels;
}

LevelData& SevenLetterLevel() {
    // The first seven-letter level in configuration order is copied into a static, so the returned
    // reference and pointers taken from it stay valid for later benchmarks.
    static LevelData level = [] {
        for (const auto& candidate : CrosswordLevels()) {
            if (candidate->letterSet.size() == 7) {
                return *candidate;
            }
        }
        return LevelData();
    }();
    return level;
}

LevelData& LargestLevel() {
    static LevelData level = [] {
        LevelData largest;
        // Starting below zero lets even a level of no cells be chosen over the default one.
        int64_t cells = -1;
        for (const auto& candidate : CrosswordLevels()) {
            // The width is widened first so that the product is computed in 64 bits. The strict
            // comparison below keeps the earliest of equals: a 9 by 8 level (72) replaces one of
            // 60 cells, and a later 72 does not replace it.
            const int64_t size = int64_t{candidate->missionData->width} * candidate->missionData->height();
            if (size > cells) {
                cells = size;
                largest = *candidate;
            }
        }
        return largest;
    }();
    return level;
}

// Every word the ring spells, in upper and lower case, with the level's last entry left out so that the
// puzzle never ends and every word is classified in full; cycled to 10,000.
const std::vector<std::string>& TracedWords() {
    static const std::vector<std::string> words = [] {
        // When the dictionary resource is not found, the word list is built from an empty text
        // instead.
        const auto* file = assets::Resources::Load<assets::TextAsset>(WordList::ResourcePath("en-US"));
        const auto dictionary = WordList::FromText(file != nullptr ? file->text() : std::string(), "en-US");
        LevelData& level = SevenLetterLevel();
        const std::string& lastEntry = level.missionData->crosswords.back().word;
        std::vector<std::string> spelt;
        // The word is taken by value because it is rewritten in place: the spelling as found is
        // pushed first, then the same string in upper case.
        for (std::string word : dictionary->GetAllWordsWithLetters(level.letterSet, 3, 7, nullptr)) {
            if (word != lastEntry) {
                spelt.push_back(word);
                for (char& c : word) {
                    // Upper and lower case letters lie 32 apart in ASCII, so 'c' (99) becomes 'C'
                    // (67). This holds only for the letters a to z.
                    c = static_cast<char>(c - 32);
                }
                spelt.push_back(word);
            }
        }
        std::vector<std::string> cycled;
        for (std::size_t n = 0; n < 10000 && !spelt.empty(); ++n) {
            cycled.push_back(spelt[n % spelt.size()]);
        }
        return cycled;
    }();
    return words;
}

// The scale picks the unit, 1e9 for nanoseconds and 1e6 for microseconds. For 100 iterations of
// 10,000 words in 0.5 s, 1e6 / 1e9 = 0.001 becomes a rate of 0.002, and its inverse is 500 ns per
// word.
benchmark::Counter TimePerItem(const benchmark::State& state, std::size_t itemsPerIteration, double scale) {
    return benchmark::Counter(static_cast<double>(state.iterations() * itemsPerIteration) / scale,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Classify10000_EntryLookup(benchmark::State& state) {
    std::unordered_set<std::string> entries;
    for (const auto& entry : SevenLetterLevel().missionData->crosswords) {
        // The set compares strings exactly, so the two casings of a traced word are separate keys
        // and cost a probe each.
        entries.insert(entry.word);
    }
    // Fetched before the loop so that building the list on first use is not timed.
    const auto& words = TracedWords();
    for (auto _ : state) {
        for (const std::string& word : words) {
            benchmark::DoNotOptimize(entries.find(word));
        }
    }
    state.counters["ns_per_word"] = TimePerItem(state, words.size(), 1e9);
}

void BM_Classify10000_Crossword(benchmark::State& state) {
    const auto& words = TracedWords();
    WordMadeAt made;
    for (auto _ : state) {
        // A new mission for every pass starts with no words made, so a pass does the same work as
        // the one before. Its setup is timed too, but is spread over the whole word list.
        CrossWordsMission mission;
        mission.SetLevelData(&SevenLetterLevel());
        mission.CreatePuzzle();
        for (const std::string& word : words) {
            // Only the word changes between calls; one record is reused so that making it anew
            // does not weigh on the time per word.
            made.word = word;
            benchmark::DoNotOptimize(mission.MissionWordMade(nullptr, made, false));
        }
    }
    state.counters["ns_per_word"] = TimePerItem(state, words.size(), 1e9);
    // Shows 10,000 when the ring spelt any word and 0 when it spelt none, in which case the time
    // per word means nothing.
    state.counters["words"] = static_cast<double>(words.size());
}

void BM_BuildLargestCrossword(benchmark::State& state) {
    LevelData& level = LargestLevel();
    for (auto _ : state) {
        // Mission and box are made and destroyed inside the loop, so the time per build includes
        // taking them down.
        auto mission = std::make_shared<CrossWordsMission>();
        mission->SetLevelData(&level);
        MissionWidget box;
        box.SetMission(mission);
        box.UpdateLayout(-1);
        benchmark::DoNotOptimize(mission->Tiles().Lists.data());
    }
    state.counters["us_per_build"] = TimePerItem(state, 1, 1e6);
    state.counters["cells"] = static_cast<double>(level.missionData->width * level.missionData->height());
}

}  // namespace

BENCHMARK(BM_Classify10000_EntryLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Classify10000_Crossword)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildLargestCrossword)->Unit(benchmark::kMicrosecond);

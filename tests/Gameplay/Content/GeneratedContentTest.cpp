// The content tool's output, checked with the game's own readers: the checked-in content, and the tool run
// afresh over a small word list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Data/Config/MissionData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Gameplay/Dictionary/WordList.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Data/Journey/LevelState.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/Enums.h"

namespace {

namespace fs = std::filesystem;

// The build passes the source tree's path in as a macro; the content, the word lists and the
// content tool are all found below it.
const fs::path kSource = RINGWORD_SOURCE_DIR;

// Reads the bytes unchanged, so two files can be compared exactly. A file that cannot be opened
// gives an empty string, not an error, and callers have to notice that themselves.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A plain word list of the content: one word a line, blank lines and # comments skipped.
std::set<std::string> ReadList(const fs::path& file) {
    std::set<std::string> words;
    std::istringstream lines(Read(file));
    for (std::string line; std::getline(lines, line);) {
        // Without a '#' find returns npos and substr keeps the whole line; with one, a note after
        // a word is cut off and the word stays.
        line = line.substr(0, line.find('#'));
        // On a line of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // whole line is erased and the test below skips it. The '\r' is there for lists with
        // Windows line ends.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (!line.empty()) {
            words.insert(line);
        }
    }
    return words;
}

fs::path WordLists(const std::string& language) { return kSource / "content" / "WordLists" / language; }

// Takes copies because both strings are sorted, which std::includes needs. Repeated letters count:
// "noon" needs two n and two o among the letters. The comparison is by byte, so case and accents
// must already agree.
bool SpeltFrom(std::string word, std::string letters) {
    std::sort(word.begin(), word.end());
    std::sort(letters.begin(), letters.end());
    return std::includes(letters.begin(), letters.end(), word.begin(), word.end());
}

// Puts the levels kept for tasks and those grouped by word size into one list. Only the pointers
// are copied, so a change made through the list reaches the configuration's own levels.
std::vector<MissionTypeConfig::LevelPtr> AllLevels(const MissionTypeConfig& config) {
    std::vector<MissionTypeConfig::LevelPtr> levels = config.tasksLevels;
    for (const auto& sized : config.levelsByWordSize) {
        levels.insert(levels.end(), sized.begin(), sized.end());
    }
    return levels;
}

class GeneratedContentTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    static std::unique_ptr<WordList> Dictionary(const fs::path& content, const std::string& language) {
        // The root is a parameter because the checked-in content and a fresh run of the tool share
        // one layout, and the same checks serve both.
        return WordList::FromText(Read(content / "Resources" / "Dictionary" / language / "dictionary.json"), language);
    }

    // Every level reads and can be played; its words are dictionary words spelt from its ring, and each kind
    // holds the puzzle it needs. Returns the kinds found.
    static std::set<MissionType> CheckLevels(const fs::path& content, const WordList& dictionary) {
        std::set<MissionType> kinds;
        const fs::path titleData = content / "TitleData" / "TitleData";
        // gameplayTypes is a list of keys, and each key is also the name of a file beside it.
        for (const std::string& key : serial::FromText<std::vector<std::string>>(Read(titleData / "gameplayTypes"))) {
            const auto config = MissionTypeConfig::FromText(Read(titleData / key));
            for (const auto& level : AllLevels(*config)) {
                // Inserted per level, not per file, so a kind whose file holds no level is missing
                // from the result.
                kinds.insert(config->type);
                CheckLevel(*level, config->type, dictionary);
            }
        }
        return kinds;
    }

    static void CheckLevel(const LevelData& level, MissionType type, const WordList& dictionary) {
        // Names the level in each failure. An ASSERT below ends only this level's check;
        // CheckLevels goes on to the next.
        SCOPED_TRACE(level.id);
        ASSERT_NE(level.missionData, nullptr);
        MissionData& puzzle = *level.missionData;
        ASSERT_TRUE(puzzle.IsPlayable()) << puzzle.Refusal();
        for (const std::string& word : puzzle.words()) {
            const WordDefinition* known = dictionary.ValidateWord(word);
            ASSERT_NE(known, nullptr) << word;
            EXPECT_FALSE(known->IsBadWord) << word;
            // A level must not ask for a word that it also lists as hidden.
            EXPECT_EQ(std::count(level.hiddenWords.begin(), level.hiddenWords.end(), word), 0) << word << " is hidden";
            EXPECT_TRUE(SpeltFrom(word, level.letterSet)) << word;
        }
        switch (type) {
            case MissionType::Crossword: {
                // An entry can cross another only when there are at least two.
                ASSERT_GE(puzzle.crosswords.size(), 2u);
                // The letter is not used; the call comes before the m_Overlap marks are read, so
                // keep the order.
                puzzle.GetLetter(0);
                EXPECT_TRUE(std::all_of(puzzle.crosswords.begin(), puzzle.crosswords.end(),
                                        [](const CrosswordWord& entry) { return entry.m_Overlap == Overlap::Overlapped; }))
                    << "every entry crosses another";
                // Writes the entries into a grid string and reads them back. The result must equal
                // the original list, so no entry may get lost or altered on the way.
                const auto grid = MissionData::WordList2GridString(puzzle.crosswords, puzzle.width);
                ASSERT_TRUE(grid.has_value());
                EXPECT_EQ(MissionData::GridString2WordList(*grid, puzzle.width), puzzle.crosswords);
                break;
            }
            case MissionType::Doveva:
                EXPECT_EQ(level.letterSet.size(), 6u);
                EXPECT_LE(puzzle.wordList.size(), 6u);
                EXPECT_FALSE(puzzle.wordList.empty());
                break;
            case MissionType::FreeWordAmount:
                EXPECT_GE(puzzle.amount, 1);
                // An amount above the number of words the ring yields could never be reached.
                // SolvingWords makes the same query, so both agree on which words count.
                EXPECT_LE(static_cast<std::size_t>(puzzle.amount),
                          dictionary.GetAllWordsWithLetters(level.letterSet, 3, 7, &level.hiddenWords).size());
                break;
            case MissionType::Treasure:
                // The extra word stands outside the word list, so it gets its own dictionary check
                // before the common one.
                EXPECT_NE(dictionary.ValidateWord(puzzle.extra), nullptr) << puzzle.extra;
                [[fallthrough]];
            default:
                EXPECT_FALSE(puzzle.wordList.empty());
        }
    }

    // Runs the content tool over the two small word lists and returns the folder it wrote to; the
    // caller removes that folder.
    static fs::path Generate(const std::string& name) {
        // The process id keeps test programs that run side by side apart, and the name keeps the
        // two runs within one test apart.
        const fs::path out = fs::temp_directory_path() / fmt::format("ringword-content-{}-{}", ::getpid(), name);
        // Clears what an earlier process with the same id may have left, so that only files of
        // this run are found.
        fs::remove_all(out);
        const fs::path data = kSource / "tests" / "Gameplay" / "Content";
        const std::string command =
            fmt::format("python3 '{}' '{}' --french '{}' --out '{}' 2>/dev/null", (kSource / "scripts" / "generate-sample").string(),
                        (data / "small-english.txt").string(), (data / "small-french.txt").string(), out.string());
        // The tool's error output is discarded, so the command is printed on failure and can be
        // run by hand. The path is returned even then.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return out;
    }
};

TEST_F(GeneratedContentTest, TheCheckedInLevelsOfEveryKindArePlayableDictionaryWords) {
    const fs::path content = kSource / "content";
    const auto english = Dictionary(content, "en-US");
    ASSERT_EQ(english->LoadFailure(), "");
    EXPECT_GT(english->WordCount(), 20000u);
    const std::set<MissionType> kinds = CheckLevels(content, *english);
    // As many kinds as the enum has values, so a new MissionType without checked-in levels fails
    // here.
    EXPECT_EQ(kinds.size(), Enums::Values<MissionType>().size());
}

// The words that solve a level by its kind's rules: its puzzle words, or for the free-word kind as many
// dictionary words as it asks for.
std::vector<std::string> SolvingWords(Mission& mission, const LevelData& level, const WordList& dictionary) {
    if (level.MissionType != MissionType::FreeWordAmount) {
        return mission.GetAllWordsInPuzzle();
    }
    auto words = dictionary.GetAllWordsWithLetters(level.letterSet, 3, 7, &level.hiddenWords);
    // The smaller of the two sizes matters: resizing beyond the words found would add empty
    // strings. With 40 words and a target of 12 the first 12 stay.
    words.resize(std::min(words.size(), static_cast<std::size_t>(mission.GetTargetAmount())));
    return words;
}

// Fills in only the text of the word and returns the mission's verdict on it.
WordResult Make(Mission& mission, const std::string& word) {
    WordMadeAt made;
    made.word = word;
    return mission.MissionWordMade(nullptr, made, false);
}

// Each level is solved by its own words, and stays open with the last of them missing unless the others
// already revealed every cell of it.
TEST_F(GeneratedContentTest, EveryCheckedInLevelPlaysToItsEndThroughItsKindsRules) {
    const fs::path content = kSource / "content";
    const auto english = Dictionary(content, "en-US");
    const fs::path titleData = content / "TitleData" / "TitleData";
    std::size_t played = 0;
    std::size_t openWithOneMissing = 0;
    for (const std::string& key : serial::FromText<std::vector<std::string>>(Read(titleData / "gameplayTypes"))) {
        const auto config = MissionTypeConfig::FromText(Read(titleData / key));
        for (const auto& level : AllLevels(*config)) {
            SCOPED_TRACE(level->id);
            // Filled in from the configuration before the level is loaded; SolvingWords also
            // chooses by this field.
            level->MissionType = config->type;
            level->ResetMissionInstance();
            const auto mission = level->Load();
            ASSERT_NE(mission, nullptr);
            mission->CreatePuzzle();
            const std::vector<std::string> words = SolvingWords(*mission, *level, *english);
            ASSERT_FALSE(words.empty());
            // A word whose cells the others already revealed may reveal nothing itself.
            const auto revealed = [&](const std::string& word) {
                const TileList tiles = mission->GetGridTilesForWord(word);
                // std::all_of is true for an empty list, so a word without grid tiles has to be
                // ruled out first. Otherwise a kind that has none would count each word as already
                // revealed.
                return !tiles.empty() &&
                       std::all_of(tiles.begin(), tiles.end(), [](const GridTilePtr& tile) { return tile->IsCompleted(); });
            };
            // Leaves out the last word. Written as i + 1 so that nothing is subtracted from an
            // unsigned size.
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                // Asked before the word is made, since making it reveals its cells and the answer
                // would then be true.
                const bool before = revealed(words[i]);
                EXPECT_TRUE(Make(*mission, words[i]) != WordResult::BonusWord || before) << words[i];
            }
            // Before the last word the level may be done only if the others have already revealed
            // all cells of that word, as crossing entries can.
            EXPECT_EQ(mission->IsMissionDone(), revealed(words.back()));
            openWithOneMissing += mission->IsMissionDone() ? 0 : 1;
            Make(*mission, words.back());
            EXPECT_TRUE(mission->IsMissionDone());
            // Being done is not enough: the progress shown must also arrive exactly at the target.
            EXPECT_EQ(mission->GetProgressAmount(), mission->GetTargetAmount());
            ++played;
        }
    }
    EXPECT_GT(played, 20u);
    // Guards the check above: if most levels were done before their last word, it would say little
    // about when a level ends.
    EXPECT_GT(openWithOneMissing, played / 2);
}

TEST_F(GeneratedContentTest, TheCheckedInDictionariesMarkOffensiveWordsAndHoldTheStoryWord) {
    const fs::path content = kSource / "content";
    for (const auto& [language, offensive] : {std::pair("en-US", "slut"), std::pair("fr-FR", "merde")}) {
        const auto dictionary = Dictionary(content, language);
        ASSERT_EQ(dictionary->LoadFailure(), "") << language;
        ASSERT_NE(dictionary->ValidateWord(offensive), nullptr) << language;
        EXPECT_TRUE(dictionary->ValidateWord(offensive)->IsBadWord) << language;
        // The story's word and its letters are translations, so the language has to be chosen
        // before they are looked up.
        loc::Localization::SetCurrentLanguage(language);
        const auto word = loc::Localization::GetTranslation("StoryLevels/story_intro_1_word");
        const auto letters = loc::Localization::GetTranslation("StoryLevels/story_intro_1_set");
        // Checked together before either is dereferenced below.
        ASSERT_TRUE(word && letters) << language;
        EXPECT_NE(dictionary->ValidateWord(*word), nullptr) << language;
        EXPECT_TRUE(SpeltFrom(*word, *letters)) << language;
    }
}

// A new player meets the first hint early: the journey's first task hands out the feature that unlocks it,
// the catalogue knows the feature, and every word level offers its button.
TEST_F(GeneratedContentTest, TheFirstTaskUnlocksTheFirstHintThatEveryWordLevelOffers) {
    const fs::path titleData = kSource / "content" / "TitleData";
    const auto hints = nlohmann::json::parse(Read(titleData / "TitleData" / "hintsConfig"));
    // The id is read from the hint's configuration, so the test follows when the hint is tied to
    // another feature.
    const std::string feature = hints.at("oneHint").at("featureId");
    const auto regions = nlohmann::json::parse(Read(titleData / "TitleData" / "regionsConfig"));
    const auto& firstTask = regions.at("regions").at(0).at("tasks").at(0);
    EXPECT_TRUE(firstTask.at("unlockConditions").empty()) << "the journey starts with it";
    // The rewards are searched as text, wherever in their structure the id stands. The quotes
    // around it keep a longer id that merely contains this one from matching.
    EXPECT_NE(firstTask.at("rewards").dump().find("\"" + feature + "\""), std::string::npos) << firstTask.dump();
    const auto catalogue = nlohmann::json::parse(Read(titleData / "catalog"));
    EXPECT_TRUE(std::any_of(catalogue.begin(), catalogue.end(), [&](const nlohmann::json& item) {
        return item.at("ItemId") == feature && item.at("ItemClass") == "Feature";
    }));
    for (const std::string& key :
         serial::FromText<std::vector<std::string>>(Read(titleData / "TitleData" / "gameplayTypes"))) {
        const auto config = MissionTypeConfig::FromText(Read(titleData / "TitleData" / key));
        if (config->type != MissionType::Doveva) {
            // Exactly one: a missing entry would leave the level without the button, and a
            // repeated one would list it twice.
            EXPECT_EQ(std::count(config->hints.begin(), config->hints.end(), "oneHint"), 1) << key;
        }
    }
}

// The lists the content tool reads: the entries of the word lists that are no words stay out of the
// dictionary, and every blocked word it holds is marked, so that no level asks for one.
TEST_F(GeneratedContentTest, TheDictionariesLeaveOutTheNoWordsAndMarkEveryBlockedWord) {
    const fs::path content = kSource / "content";
    for (const std::string language : {"en-US", "fr-FR"}) {
        SCOPED_TRACE(language);
        const auto dictionary = Dictionary(content, language);
        const std::set<std::string> blocked = ReadList(WordLists(language) / "blocked.txt");
        // A list that could not be read is empty and would let the loop below pass without
        // checking a word.
        EXPECT_GT(blocked.size(), 20u);
        std::size_t held = 0;
        for (const std::string& word : blocked) {
            if (const WordDefinition* known = dictionary->ValidateWord(word)) {
                ++held;
                EXPECT_TRUE(known->IsBadWord) << word;
            }
        }
        // A blocked word need not be in the dictionary, but more than half must be, or the marking
        // would hardly be tested.
        EXPECT_GT(held, blocked.size() / 2);
        for (const std::string& word : ReadList(WordLists(language) / "not-words.txt")) {
            EXPECT_EQ(dictionary->ValidateWord(word), nullptr) << word;
        }
    }
    const std::set<std::string> english = ReadList(WordLists("en-US") / "blocked.txt");
    // The loop above checks only what the list happens to hold; this fixed sample makes sure the
    // list itself covers such words.
    for (const char* word : {"nigger", "rape", "rapist", "slut", "fuck", "kill", "murder"}) {
        EXPECT_TRUE(english.contains(word)) << word << ": slurs, sexual and violent words are blocked";
    }
    const auto dictionary = Dictionary(content, "en-US");
    for (const char* number : {"xiv", "lxi", "viii"}) {
        EXPECT_EQ(dictionary->ValidateWord(number), nullptr) << number;
    }
    // "mix" also reads as a Roman numeral, 1009, yet it is a real word, so the rule that drops
    // "xiv" (14) and "lxi" (61) must not take it along.
    EXPECT_NE(dictionary->ValidateWord("mix"), nullptr);
}

TEST_F(GeneratedContentTest, TheToolWritesTheSameCheckedContentFromTheSameWords) {
    const fs::path first = Generate("first");
    const fs::path second = Generate("second");
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (entry.is_regular_file()) {
            ++files;
            // Compares byte for byte, so an order or value that varies between runs shows up. A
            // file missing from the second run reads as empty and differs from any file with
            // content.
            EXPECT_EQ(Read(entry.path()), Read(second / fs::relative(entry.path(), first))) << entry.path();
        }
    }
    // Without this, a run that wrote next to nothing would pass the comparison.
    EXPECT_GT(files, 10u);

    const auto english = Dictionary(first, "en-US");
    ASSERT_EQ(english->LoadFailure(), "");
    EXPECT_EQ(english->ValidateWord("paris"), nullptr) << "names are no words";
    EXPECT_EQ(english->ValidateWord("amt"), nullptr) << "abbreviations are no words";
    EXPECT_EQ(english->ValidateWord("xiv"), nullptr) << "numbers are no words";
    ASSERT_NE(english->ValidateWord("rape"), nullptr);
    EXPECT_TRUE(english->ValidateWord("rape")->IsBadWord);
    const std::set<MissionType> kinds = CheckLevels(first, *english);
    // Unlike the checked-in content, the small list is not expected to yield every kind; only
    // these two are required.
    EXPECT_TRUE(kinds.contains(MissionType::Crossword));
    EXPECT_TRUE(kinds.contains(MissionType::Lingo));

    const auto french = Dictionary(first, "fr-FR");
    ASSERT_EQ(french->LoadFailure(), "");
    // The dictionary holds French words without accents or ligatures: "the" is found here, while
    // the accented "thé" below is not.
    for (const char* word : {"the", "ete", "oeuf", "chat", "lezard"}) {
        EXPECT_NE(french->ValidateWord(word), nullptr) << word;
    }
    for (const char* word : {"thé", "paris", "ca"}) {
        EXPECT_EQ(french->ValidateWord(word), nullptr) << word;
    }
    EXPECT_TRUE(french->ValidateWord("merde")->IsBadWord);
    fs::remove_all(first);
    fs::remove_all(second);
}

}  // namespace

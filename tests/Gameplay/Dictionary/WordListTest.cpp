/*
 * Checks how a word list is read from JSON text, how it validates words and finds those that a set
 * of letters can spell, and how DictionaryManager swaps lists when the language changes.
 * WordList::FromText gives back a list even when the text is bad; LoadFailure and the crash log
 * then say why, and the list knows no words. The first fixture reads one small dictionary straight
 * from text. The second registers dictionaries as resources, so that the manager and
 * WordList::Create look them up by language.
 */
#include "Gameplay/Dictionary/WordList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Data/Config/MissionData.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"

namespace {

// Dictionary order is deliberately not alphabetical, so that a search that sorts is caught.
constexpr std::string_view kDictionary = R"({
  "Language": "xx",
  "words": [
    [{"w": "tea", "m": ["a drink"]}, {"w": "eat"}, {"w": "ate", "x": "eat"}, {"w": "tee"}, {"w": "cat", "b": 0},
     {"w": "gin", "b": 1, "n": "Gin!"}, {"w": "Dog"}],
    [{"w": "teal", "extra": {"deep": [1, {"a": null}]}}, {"w": "late", "m": null, "x": null}, {"w": "tale"}, {"w": "seat"}],
    [{"w": "petal"}, {"w": "plate"}, {"w": "leapt"}],
    [],
    [{"w": "palette"}]
  ]
})";

// Each test gets a newly read list, so level words added in one test do not reach the next.
class WordListTest : public ::testing::Test {
protected:
    // Declared before the list so that the engine is up while the list is read and goes away after
    // it.
    engine::TestHost host_;
    std::unique_ptr<WordList> list_ = WordList::FromText(kDictionary, "en-US");

    // A failed load is written to the crash log as well as kept in LoadFailure; this looks for a
    // part of the message in the logged lines.
    static bool Reported(std::string_view part) {
        const auto& lines = sdk::crash::LogLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(WordListTest, WordsValidateInAnyCaseAndOnlyAtThreeToSevenLetters) {
    ASSERT_EQ(list_->LoadFailure(), "");
    // The language is the one passed in, not the "xx" written in the text.
    EXPECT_EQ(list_->Language, "en-US");
    for (const char* text : {"CAT", "Cat", "cat"}) {
        const WordDefinition* found = list_->ValidateWord(text);
        ASSERT_NE(found, nullptr) << text;
        EXPECT_EQ(found->Word, "cat");
        EXPECT_FALSE(found->IsBadWord);
    }
    // The input is put in lower case before the lookup, so the entry "Dog" can be reached neither
    // as dog nor as Dog. "ca" and "palettes" fall outside three to seven letters, and "cat " shows
    // that spaces are not trimmed.
    for (const char* text : {"", "ca", "palettes", "dog", "Dog", "xyz", "cat "}) {
        EXPECT_EQ(list_->ValidateWord(text), nullptr) << text;
    }
    // GetWord, unlike ValidateWord, takes the word exactly as it is written.
    EXPECT_EQ(list_->GetWord("Cat"), nullptr);
    // A length outside 3 to 7 has no list at all, while a length without words, such as 6, has an
    // empty one. Callers must tell null from empty.
    EXPECT_EQ(list_->GetList(2), nullptr);
    EXPECT_EQ(list_->GetList(8), nullptr);
    EXPECT_EQ(list_->GetList(6)->size(), 0u);
    EXPECT_EQ(list_->GetList(4)->at(1).Word, "late");
}

TEST_F(WordListTest, TheFileGivesMeaningsCrossReferencesAndBadWords) {
    const WordDefinition* gin = list_->ValidateWord("gin");
    ASSERT_NE(gin, nullptr);
    EXPECT_TRUE(gin->IsBadWord);
    // The name under "n" is shown when there is one; otherwise it is the word with a capital, as
    // teal becomes Teal below. The nested "extra" on teal is skipped.
    EXPECT_EQ(gin->VisibleText(), "Gin!");
    EXPECT_EQ(list_->ValidateWord("tea")->MeaningText, (std::vector<std::string>{"a drink"}));
    EXPECT_FALSE(list_->ValidateWord("eat")->MeaningText.has_value());
    EXPECT_EQ(list_->ValidateWord("ate")->CrossReference, "eat");
    EXPECT_EQ(list_->ValidateWord("teal")->VisibleText(), "Teal");
    // A null under "m" reads the same as no "m" at all.
    EXPECT_FALSE(list_->ValidateWord("late")->MeaningText.has_value());
}

TEST_F(WordListTest, TheSearchUsesEachLetterAsOftenAsGivenLongestFirstInDictionaryOrder) {
    struct Case {
        std::string letters;
        int32_t min;
        int32_t max;
        std::vector<std::string> expected;
    };
    // "tee" needs two letters e, so teea finds it and tea does not. A smallest length above the
    // largest gives nothing, as does a largest length of 2, and limits beyond 3 to 7 do no harm: 7
    // to 9 still finds palette.
    const Case cases[] = {
        {"tea", 3, 3, {"tea", "eat", "ate"}},
        {"teea", 3, 3, {"tea", "eat", "ate", "tee"}},
        {"atel", 3, 7, {"teal", "late", "tale", "tea", "eat", "ate"}},
        {"ptleae", 4, 7, {"petal", "plate", "leapt", "teal", "late", "tale"}},
        {"ptleae", 5, 4, {}},
        {"lapette", 7, 9, {"palette"}},
        {"at", 1, 7, {}},
        {"tea", 1, 2, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list_->GetAllWordsWithLetters(c.letters, c.min, c.max, nullptr), c.expected) << c.letters;
    }
}

// Past a few thousand sets of letters the search reads the whole dictionary instead; both must agree.
TEST_F(WordListTest, ALongRowOfLettersFindsWhatAShortOneDoes) {
    // The 34 letters hold the whole alphabet and then palettes, which gives the second e and t
    // that palette needs. Every word but Dog is found, the bad word gin among them, longest first
    // and then in dictionary order.
    const std::vector<std::string> expected = {"palette", "petal", "plate", "leapt", "teal", "late", "tale", "seat",
                                               "tea", "eat", "ate", "tee", "cat", "gin"};
    EXPECT_EQ(list_->GetAllWordsWithLetters("abcdefghijklmnopqrstuvwxyzpalettes", 3, 7, nullptr), expected);
}

TEST_F(WordListTest, HiddenWordsAreLeftOutOfTheSearchButStillValidate) {
    // Without hidden words the same letters also give eat and tale, as in the cases above.
    const std::vector<std::string> hidden = {"eat", "tale"};
    EXPECT_EQ(list_->GetAllWordsWithLetters("atel", 3, 4, &hidden), (std::vector<std::string>{"teal", "late", "tea", "ate"}));
    EXPECT_NE(list_->ValidateWord("eat"), nullptr);
}

TEST_F(WordListTest, LevelWordsMissingFromTheDictionaryBecomeKnownOnce) {
    // Zed and zed are one word in two cases, tea is already known, and zo is too short to be taken
    // in.
    const auto level = serial::FromText<MissionData>(R"({"n":5,"W":["Zed","zed","tea","zo","zigzags"]})");
    list_->AddLevelWords(&level);
    // A level that is null is accepted and adds nothing.
    list_->AddLevelWords(nullptr);
    const WordDefinition* zed = list_->ValidateWord("ZED");
    ASSERT_NE(zed, nullptr);
    EXPECT_FALSE(zed->MeaningText.has_value());
    // New words go to the end of the list for their length, so the dictionary's own words keep
    // their places in search results.
    EXPECT_EQ(list_->GetList(3)->back().Word, "zed");
    // A single zed also shows that the second spelling did not add it again.
    EXPECT_EQ(list_->GetAllWordsWithLetters("dez", 3, 3, nullptr), std::vector<std::string>{"zed"});
    EXPECT_EQ(list_->ValidateWord("zo"), nullptr);
    EXPECT_EQ(list_->ValidateWord("tea")->MeaningText->size(), 1u) << "a known word keeps its definition";
}

TEST_F(WordListTest, AFileThatCannotBeReadIsReportedAndValidatesNoWord) {
    struct Case {
        std::string text;
        std::string report;
    };
    // Each text breaks one rule of the format: five lists under a single "words", each word in the
    // list of its length, "w" present as a text, "m" a list and "b" a number.
    const Case cases[] = {
        {"", "cannot be read"},
        {"{\"words\": [[{\"w\": \"tea\"}]", "cannot be read"},
        {"[]", "a list where none belongs"},
        {R"({"Language": "en"})", "no \"words\""},
        {R"({"words": [[{"w": "tea"}], [], [], []]})", "fewer than five"},
        {R"({"words": [[], [], [], [], [], []]})", "more than five"},
        {R"({"words": [[{"w": "teal"}], [], [], [], []]})", "\"teal\" among the words of 3 letters"},
        {R"({"words": [[{"m": ["x"]}], [], [], [], []]})", "without \"w\""},
        {R"({"words": [[{"w": 7}], [], [], [], []]})", "a number where none belongs"},
        {R"({"words": null})", "null where none belongs"},
        {R"({"words": [[{"w": "tea", "m": "x"}], [], [], [], []]})", "a text under \"m\""},
        {R"({"words": [[{"w": "tea", "b": true}], [], [], [], []]})", "a boolean"},
        {R"({"words": [["tea"], [], [], [], []]})", "a text where none belongs"},
        {R"({"words": [[{"w": "tea"}], [], [], [], []], "words": []})", "\"words\" twice"},
    };
    for (const Case& c : cases) {
        const auto list = WordList::FromText(c.text, "en-US");
        EXPECT_NE(list->LoadFailure().find(c.report), std::string::npos) << c.text << " -> " << list->LoadFailure();
        EXPECT_TRUE(Reported(c.report)) << c.text;
        // Nothing read before the fault may stay: several of these texts hold a proper tea ahead
        // of the error, and it must not validate.
        EXPECT_EQ(list->WordCount(), 0u) << c.text;
        EXPECT_EQ(list->ValidateWord("tea"), nullptr) << c.text;
        EXPECT_TRUE(list->GetAllWordsWithLetters("tea", 3, 3, nullptr).empty()) << c.text;
    }
}

// The form the game writes its dictionaries in is read directly; the same words in any other form JSON allows
// go to the JSON reader and read the same.
TEST_F(WordListTest, ThePlainFormAndEveryOtherFormOfTheSameWordsReadAlike) {
    const std::string plain = R"({"Language":"xx","words":[
        [{"w":"tea","m":["a drink",""],"x":"eat"},{"w":"eat","b":1},{"w":"tea"}],
        [{"w":"teal","n":"Teal","b":-0}],[],[],[{"w":"palette","m":[]}]]})";
    // The first text spells the e of tea as a JSON escape and puts "Language" last. The second
    // adds an unknown nested key, a null name and a number as the language. All of this is valid
    // JSON that the plain reader does not take.
    const std::string others[] = {
        R"({"words":[[{"w":"t\u0065a","m":["a drink",""],"x":"eat"},{"w":"eat","b":1},{"w":"tea"}],)"
        R"([{"w":"teal","n":"Teal","b":0}],[],[],[{"w":"palette","m":[]}]],"Language":"xx"})",
        R"({"words":[[{"w":"tea","m":["a drink",""],"x":"eat","deep":{"a":[1.5]}},{"w":"eat","b":1,"n":null},)"
        R"({"w":"tea"}],[{"w":"teal","n":"Teal"}],[],[],[{"w":"palette","m":[]}]],"Language":7})",
    };
    const auto expected = WordList::FromPlainText(plain, "en-US");
    ASSERT_NE(expected, nullptr);
    // Five entries give four words, because the second tea is dropped together with its lack of
    // meanings.
    EXPECT_EQ(expected->WordCount(), 4u) << "a word listed twice keeps its first definition";
    EXPECT_TRUE(expected->ValidateWord("eat")->IsBadWord);
    EXPECT_FALSE(expected->ValidateWord("teal")->IsBadWord);
    for (const std::string& other : others) {
        // The refusal is checked first; it shows that the comparison below really sets the JSON
        // reader against the plain one.
        EXPECT_EQ(WordList::FromPlainText(other, "en-US"), nullptr) << other;
        const auto read = WordList::FromText(other, "en-US");
        ASSERT_EQ(read->LoadFailure(), "") << other;
        for (int32_t length = WordList::MIN_DICT_WORD_LENGTH; length <= WordList::MAX_DICT_WORD_LENGTH; ++length) {
            const auto& ours = *read->GetList(length);
            const auto& theirs = *expected->GetList(length);
            // The sizes must match before the loop goes through both lists with one index.
            ASSERT_EQ(ours.size(), theirs.size()) << other;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                EXPECT_EQ(ours[i].Word, theirs[i].Word);
                EXPECT_EQ(ours[i].DisplayName, theirs[i].DisplayName);
                // These are optionals, so the empty "m" of palette must not turn into a missing
                // one in just one of the readers.
                EXPECT_EQ(ours[i].MeaningText, theirs[i].MeaningText);
                EXPECT_EQ(ours[i].IsBadWord, theirs[i].IsBadWord);
                EXPECT_EQ(ours[i].CrossReference, theirs[i].CrossReference);
            }
        }
    }
    EXPECT_EQ(expected->GetAllWordsWithLetters("alet", 3, 4, nullptr), (std::vector<std::string>{"teal", "tea", "eat"}));
}

class DictionaryManagerTest : public WordListTest {
protected:
    DictionaryManagerTest() {
        // This folder is not created here, so the dictionaries come from the two registrations
        // below and not from files on the disk.
        assets::Resources::SetFolder(DataFolder());
        assets::Resources::Register("Dictionary/en-US/dictionary", std::make_shared<assets::TextAsset>("dictionary", std::string(kDictionary)));
        // The word thé has three letters but takes four bytes in UTF-8, so it belongs in the first
        // list only if letters are counted.
        assets::Resources::Register("Dictionary/fr-FR/dictionary",
                                    std::make_shared<assets::TextAsset>("dictionary", R"({"words":[[{"w":"thé"}],[],[],[],[]]})"));
    }
    static std::filesystem::path DataFolder() { return std::filesystem::temp_directory_path() / "ringword-no-resources"; }
};

TEST_F(DictionaryManagerTest, TheDictionaryFollowsTheLanguageAndDropsLevelWordsWithTheOldOne) {
    loc::Localization::SetCurrentLanguage("en-US");
    const auto level = serial::FromText<MissionData>(R"({"W":["zed"]})");
    DictionaryManager::WordList().AddLevelWords(&level);
    EXPECT_NE(DictionaryManager::WordList().ValidateWord("zed"), nullptr);
    // Asking for the manager twice gives the same one.
    EXPECT_EQ(DictionaryManager::Create(), DictionaryManager::Create());

    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(DictionaryManager::WordList().Language, "fr-FR");
    // Lower case has to work beyond ASCII here: É must become é.
    EXPECT_NE(DictionaryManager::WordList().ValidateWord("THÉ"), nullptr);
    EXPECT_EQ(DictionaryManager::WordList().ValidateWord("tea"), nullptr);

    loc::Localization::SetCurrentLanguage("en-US");
    EXPECT_NE(DictionaryManager::WordList().ValidateWord("tea"), nullptr);
    // Coming back to English reads the dictionary anew, so zed, which was added for a level, is
    // gone.
    EXPECT_EQ(DictionaryManager::WordList().ValidateWord("zed"), nullptr);
}

// The boot starts reading the dictionary of its language; the word list of that language is what it read, and
// one of another language is read as ever.
TEST_F(DictionaryManagerTest, ADictionaryReadAheadIsTheOneOfItsLanguageOnly) {
    WordList::Prefetch("en-US");
    const auto english = WordList::Create("en-US");
    EXPECT_NE(english->ValidateWord("palette"), nullptr);
    EXPECT_EQ(english->Language, "en-US");
    // French is read ahead, yet English is asked for first. That list must still hold English
    // words, and the French one must be right afterwards.
    WordList::Prefetch("fr-FR");
    const auto other = WordList::Create("en-US");
    EXPECT_NE(other->ValidateWord("palette"), nullptr);
    const auto french = WordList::Create("fr-FR");
    EXPECT_NE(french->ValidateWord("thé"), nullptr);
    EXPECT_EQ(french->Language, "fr-FR");
}

TEST_F(DictionaryManagerTest, ALanguageWithoutADictionaryIsReportedAndValidatesNoWord) {
    loc::Localization::SetCurrentLanguage("de-DE");
    // The manager still gives a list to call, one that knows no words; the report names the
    // language and the path that was tried.
    EXPECT_EQ(DictionaryManager::WordList().ValidateWord("tea"), nullptr);
    EXPECT_TRUE(Reported("no dictionary for de-DE at Dictionary/de-DE/dictionary"));
}

}  // namespace

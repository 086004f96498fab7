#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Fwd.h"
#include "Gameplay/Dictionary/WordDefinition.h"
#include "Gameplay/Dictionary/WordIndex.h"

// The dictionary of one language: its words of 3 to 7 letters, by length in the order of the file, each
// found at once by its text, and searchable by the letters it is spelt from.
//
// The file ("Dictionary/" + language + "/dictionary" among the built-in resources) is one JSON object:
// "words" holds five arrays, the words of 3 letters up to those of 7, each word an object with "w" (the word
// in lower case), and optionally "n" (display name), "m" (meanings), "b" (non-zero: offensive) and "x"
// (cross reference). Letters are compared byte by byte; the game's dictionaries spell their words in a to z.
class DictionaryDialog;

class WordList {
public:
    static constexpr int32_t MIN_DICT_WORD_LENGTH = 3;
    static constexpr int32_t MAX_DICT_WORD_LENGTH = 7;
    // The words of one length. Their places stay while words are added, so that a definition handed out
    // stays valid as long as the list.
    using Bucket = std::pmr::deque<WordDefinition>;

    std::string Language;

    WordList() : WordList(0) {}
    // Takes room for about this many words at once, so that reading a dictionary allocates a few blocks
    // rather than a small one for every few words.
    explicit WordList(std::size_t expectedWords);
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    // The dictionary of the language. A file that is missing or cannot be read is reported, and the list is
    // empty: no word validates, and the level can still be left.
    static std::unique_ptr<WordList> Create(const std::string& language);
    // Starts reading the dictionary of the language on a thread of its own, so that the boot goes on
    // meanwhile; the next Create of that language takes what it read.
    static void Prefetch(const std::string& language);
    // Reads a dictionary text; on failure the list is empty and LoadFailure says why.
    static std::unique_ptr<WordList> FromText(std::string_view text, std::string language);
    // Reads a text in the form the game's dictionaries are written in, touching nothing else (it may run on
    // any thread); nullptr for a text in another form, which FromText reads.
    static std::unique_ptr<WordList> FromPlainText(std::string_view text, std::string language);
    // Reads a text in any form JSON allows, as FromText does when it is not in the plain form.
    static std::unique_ptr<WordList> FromJsonText(std::string_view text, std::string language);
    static std::string ResourcePath(std::string_view language);
    // The length of a text as the game counts letters: in UTF-16 units.
    static int32_t LetterCount(std::string_view text);

    // Empty when the dictionary was read.
    const std::string& LoadFailure() const { return m_LoadFailure; }

    // The definition of the text in lower case; nullptr for empty text and unknown words.
    const WordDefinition* ValidateWord(std::string_view text) const;
    // The definition whose word is exactly the text; nullptr outside 3 to 7 letters or for unknown words.
    const WordDefinition* GetWord(std::string_view text) const;
    // The words of one length in dictionary order; nullptr outside 3 to 7.
    const Bucket* GetList(int32_t length) const;
    std::size_t WordCount() const;

    // Makes the level's words known (a name in a story level), with no meanings, until the list is replaced.
    void AddLevelWords(const MissionData* missionData);
    // The words spelt from the letters, each letter used at most as often as it is given, of min to max
    // letters: longer words first, in dictionary order within a length, hidden words left out.
    std::vector<std::string> GetAllWordsWithLetters(std::string_view letters, int32_t min, int32_t max,
                                                    const std::vector<std::string>* hidden) const;
    // Adds the definitions of the words made that the dictionary knows to the dialog, as restored words.
    void AddLevelStateWordsToDictionaryDialog(const std::vector<std::shared_ptr<WordMadeAt>>& wordsMade,
                                              DictionaryDialog& dialog) const;

private:
    // Where a definition stands: its bucket and its place in it.
    struct Place {
        uint8_t bucket;
        uint32_t index;
    };

    // Where the words' places come from; it goes with the list.
    std::pmr::monotonic_buffer_resource m_Memory;
    std::array<Bucket, MAX_DICT_WORD_LENGTH - MIN_DICT_WORD_LENGTH + 1> m_Words;
    WordIndex m_ByWord;
    // Every word by its letters sorted and packed (WordIndex::Pack), in signature order once indexed, so
    // that the words spelt from exactly some letters are found by one binary search.
    std::vector<std::pair<uint64_t, Place>> m_BySignature;
    // Words whose letters do not pack, read through on every search.
    std::vector<Place> m_Unpacked;
    std::string m_LoadFailure;

    // Adds one definition at the end of its length; false (and nothing added) when its length is outside
    // 3 to 7 or it is known already. The search finds it once the signatures are indexed again.
    bool Add(WordDefinition definition);
    // The definition last placed among the words of its length joins the index; false, and it is taken back,
    // when its word is known already.
    bool IndexLast(uint8_t bucket);
    void IndexSignatures();
    void Clear(std::string failure);
    // False, finding nothing, when the letters make too many sets to look up one by one.
    bool CollectSpelt(std::string_view letters, int32_t shortest, int32_t longest, std::vector<std::vector<uint32_t>>& found) const;
    void ScanSpelt(std::string_view letters, int32_t shortest, int32_t longest, std::vector<std::vector<uint32_t>>& found) const;

    friend class WordListReader;
    friend class PlainDictionaryReader;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct WordDefinition;

// Definitions by their word, for a check on every traced word. A word of up to seven bytes -- every word of
// a dictionary in the letters a to z -- is packed into one integer with its length and found in an open-
// addressing table without touching the word's text; longer words (letters of several bytes) are kept in a
// map beside it.
class WordIndex {
public:
    static constexpr std::size_t kMostPackedBytes = 7;

    // The word and its length in one integer; nothing for an empty word or one of more than seven bytes.
    static std::optional<uint64_t> Pack(std::string_view word);

    // False, and nothing changes, when the word is held already.
    bool Insert(std::string_view word, const WordDefinition* definition);
    // Makes room for this many packed words, so that inserting them never grows the table.
    void Reserve(std::size_t words);
    const WordDefinition* Find(std::string_view word) const;
    std::size_t size() const { return m_Count + m_Long.size(); }
    void clear();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    // Slot by slot: the packed word (0 is a free slot: a packed word has a length) and its definition, apart
    // so that a search reads only keys, eight to a cache line.
    std::vector<uint64_t> m_Keys;
    std::vector<const WordDefinition*> m_Definitions;
    std::size_t m_Count = 0;
    int m_Shift = 64;
    std::unordered_map<std::string, const WordDefinition*, Hash, std::equal_to<>> m_Long;

    std::size_t SlotOf(uint64_t key) const;
    void Grow();
    void Resize(std::size_t slots);
};

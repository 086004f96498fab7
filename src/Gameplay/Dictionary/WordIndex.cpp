/*
 * Implements a hash table with linear probing for short words and a map for the rest. Pack decides
 * which of the two holds a word, so Insert and Find must both go through it. The table's size is a
 * power of two and it is kept at most half full, so each probe ends at a free slot. The index
 * stores the definitions' addresses without owning them.
 */
#include "Gameplay/Dictionary/WordIndex.h"

#include <bit>
#include <cstring>

std::optional<uint64_t> WordIndex::Pack(std::string_view word) {
    if (word.empty() || word.size() > kMostPackedBytes) {
        return std::nullopt;
    }
    uint64_t bytes = 0;
    // The text fills the lower seven bytes and the length the top one. On a little-endian machine
    // "cat" becomes 0x0300000000746163.
    std::memcpy(&bytes, word.data(), word.size());
    return bytes | (static_cast<uint64_t>(word.size()) << 56);
}

// Fibonacci hashing: the top bits of the product spread neighbouring words over the whole table.
std::size_t WordIndex::SlotOf(uint64_t key) const {
    // With 1024 slots m_Shift is 54, which leaves ten bits, 0 to 1023. Callers make sure the table
    // is not empty, as a shift by 64 is undefined.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_Shift);
}

bool WordIndex::Insert(std::string_view word, const WordDefinition* definition) {
    const auto key = Pack(word);
    if (!key) {
        return m_Long.emplace(std::string(word), definition).second;
    }
    // The 513th packed word makes 1026 > 1024 and doubles the table.
    if ((m_Count + 1) * 2 > m_Keys.size()) {
        Grow();
    }
    const std::size_t mask = m_Keys.size() - 1;
    for (std::size_t slot = SlotOf(*key);; slot = (slot + 1) & mask) {
        if (m_Keys[slot] == *key) {
            return false;
        }
        if (m_Keys[slot] == 0) {
            m_Keys[slot] = *key;
            m_Definitions[slot] = definition;
            ++m_Count;
            return true;
        }
    }
}

const WordDefinition* WordIndex::Find(std::string_view word) const {
    const auto key = Pack(word);
    if (!key) {
        const auto found = m_Long.find(word);
        return found == m_Long.end() ? nullptr : found->second;
    }
    if (m_Keys.empty()) {
        return nullptr;
    }
    const std::size_t mask = m_Keys.size() - 1;
    for (std::size_t slot = SlotOf(*key);; slot = (slot + 1) & mask) {
        if (m_Keys[slot] == *key) {
            return m_Definitions[slot];
        }
        // Words are never removed one by one, so a free slot proves that the word is absent.
        if (m_Keys[slot] == 0) {
            return nullptr;
        }
    }
}

void WordIndex::clear() {
    m_Keys.clear();
    m_Definitions.clear();
    m_Count = 0;
    m_Shift = 64;
    m_Long.clear();
}

// Never shrinks the table. For 600 words 1024 slots are too few, so it takes 2048.
void WordIndex::Reserve(std::size_t words) {
    std::size_t size = m_Keys.empty() ? 1024 : m_Keys.size();
    while (size < words * 2) {
        size *= 2;
    }
    if (size > m_Keys.size()) {
        Resize(size);
    }
}

void WordIndex::Grow() { Resize(m_Keys.empty() ? 1024 : m_Keys.size() * 2); }

// The size must be a power of two, for the mask and the shift, and larger than the number of words
// held.
void WordIndex::Resize(std::size_t size) {
    const std::vector<uint64_t> oldKeys = std::move(m_Keys);
    const std::vector<const WordDefinition*> oldDefinitions = std::move(m_Definitions);
    m_Keys.assign(size, 0);
    m_Definitions.assign(size, nullptr);
    m_Shift = 64 - std::countr_zero(size);
    m_Count = 0;
    const std::size_t mask = size - 1;
    for (std::size_t old = 0; old < oldKeys.size(); ++old) {
        if (oldKeys[old] == 0) {
            continue;
        }
        std::size_t slot = SlotOf(oldKeys[old]);
        // The old keys are all different, so only a free slot is looked for.
        while (m_Keys[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        m_Keys[slot] = oldKeys[old];
        m_Definitions[slot] = oldDefinitions[old];
        ++m_Count;
    }
}

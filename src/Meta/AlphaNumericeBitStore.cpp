/*
 * Converts between a bit sequence and text, five bits to a character. Writing collects bits in
 * m_NumberToStore and moves each full group to m_Numbers, which ToString maps to characters;
 * reading starts from text already split into such numbers. m_BitCounter is the fill of the open
 * group when writing but the position in the whole text when reading, so one store should do only
 * one of the two.
 */
#include "Meta/AlphaNumericeBitStore.h"

AlphaNumericeBitStore::AlphaNumericeBitStore(std::string_view text) {
    m_Numbers.reserve(text.size());
    for (const char c : text) {
        const auto index = GridLUT.find(c);
        // Every bit of -1 is set, so an unknown character reads as five ones.
        m_Numbers.push_back(index == std::string_view::npos ? -1 : static_cast<int>(index));
    }
}

void AlphaNumericeBitStore::StoreBit(bool set) {
    if (set) {
        m_NumberToStore |= 1 << m_BitCounter;
    }
    if (++m_BitCounter == BitCapacity) {
        m_Numbers.push_back(m_NumberToStore);
        m_BitCounter = 0;
        m_NumberToStore = 0;
    }
}

void AlphaNumericeBitStore::StoreBits(int value, int count) {
    // ReadBits builds its value in the opposite order: 6 stored in three bits goes out as 0, 1, 1
    // and reads back as 3.
    for (int bit = 0; bit < count; ++bit) {
        StoreBit(((value >> bit) & 1) != 0);
    }
}

int AlphaNumericeBitStore::ReadBit(int index) const {
    const auto number = static_cast<std::size_t>(index / BitCapacity);
    // Division rounds toward zero, so -1 / 5 is 0 and a negative index needs its own test. Index 7
    // is bit 2 of the second number.
    if (index < 0 || number >= m_Numbers.size()) {
        return 0;
    }
    return (m_Numbers[number] >> (index % BitCapacity)) & 1;
}

int AlphaNumericeBitStore::ReadBits(int count) {
    int value = 0;
    for (int bit = 0; bit < count; ++bit) {
        value = (value << 1) | ReadBit();
    }
    return value;
}

std::string AlphaNumericeBitStore::ToString() const {
    std::string text;
    text.reserve(m_Numbers.size() + 1);
    // A number read from a character outside the table has no character to go back to.
    for (const int number : m_Numbers) {
        if (number >= 0) {
            text.push_back(GridLUT[static_cast<std::size_t>(number)]);
        }
    }
    // An unfinished group is written with its missing high bits as 0; the store itself is not
    // changed, so more bits can still be added.
    if (m_BitCounter > 0) {
        text.push_back(GridLUT[static_cast<std::size_t>(m_NumberToStore)]);
    }
    return text;
}

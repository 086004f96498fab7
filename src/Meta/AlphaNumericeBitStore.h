#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Packs bits five to a character of a 32-letter alphabet, the first bit of each group its least significant,
// and reads them back: the compact text form of a friends game's result grid.
class AlphaNumericeBitStore {
public:
    static constexpr int BitCapacity = 5;
    static constexpr std::string_view GridLUT = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-.";

    // An empty store for writing.
    AlphaNumericeBitStore() = default;
    // A store reading the text from its first bit; a character outside the table reads as all bits set.
    explicit AlphaNumericeBitStore(std::string_view text);

    void StoreBit(bool set);
    // `count` bits of `value`, least significant first.
    void StoreBits(int value, int count);
    // A bit beyond the text reads as 0.
    int ReadBit(int index) const;
    int ReadBit() { return ReadBit(m_BitCounter++); }
    // The first bit read becomes the most significant of the result.
    int ReadBits(int count);
    std::string ToString() const;

private:
    int m_BitCounter = 0;
    int m_NumberToStore = 0;
    std::vector<int> m_Numbers;
};

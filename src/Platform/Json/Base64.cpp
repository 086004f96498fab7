/*
 * Converts bytes to base64 text and back through 24-bit groups, each holding three bytes or four
 * 6-bit values. The decoder is strict: it accepts only text that the encoder would itself produce,
 * and reports anything else by throwing Error with an empty path.
 */
#include "Platform/Json/Base64.h"

#include "Platform/Json/Error.h"

#include <array>
#include <cstdint>

namespace serial {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Zero is the valid value of 'A', so unused entries need a marker of their own.
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kDecode = MakeDecodeTable();

[[noreturn]] void Fail(const std::string& what) { throw Error("base64: " + what, ""); }

int SixBits(char c) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed. '=' is
    // not in the alphabet either, so misplaced padding fails here.
    const int value = kDecode[static_cast<unsigned char>(c)];
    if (value == kNotInAlphabet) {
        Fail("a character outside the alphabet");
    }
    return value;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const std::uint32_t group = (std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16) |
                                    (std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8) |
                                    std::uint32_t{static_cast<unsigned char>(bytes[i + 2])};
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes remain, and the missing low bits stay zero: "M" becomes "TQ==" and "Ma"
    // becomes "TWE=".
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
        if (rest == 2) {
            group |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
        }
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Fail("the length is not a multiple of four");
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group; in earlier ones '=' goes to SixBits and is
        // refused.
        const std::size_t padding = !last ? 0 : text[i + 3] != '=' ? 0 : text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // Padded places shift in zeros, so the first byte is still in bits 16 to 23.
            group = (group << 6) | (j < 4 - padding ? static_cast<std::uint32_t>(SixBits(text[i + j])) : 0u);
        }
        bytes += static_cast<char>((group >> 16) & 0xff);
        if (padding < 2) {
            bytes += static_cast<char>((group >> 8) & 0xff);
        }
        if (padding < 1) {
            bytes += static_cast<char>(group & 0xff);
        }
        // "TQ==" gives 0x4D0000 and passes; "TR==" gives 0x4D1000, whose low 16 bits are not zero,
        // so it is refused although its byte is the same.
        const std::uint32_t spareBits = padding == 2 ? (group & 0xffff) : padding == 1 ? (group & 0xff) : 0;
        if (spareBits != 0) {
            Fail("non-zero bits after the last byte");
        }
    }
    return bytes;
}

}  // namespace serial

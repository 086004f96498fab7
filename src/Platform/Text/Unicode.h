#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Unicode text work over UTF-8 `std::string`s. The game counts and indexes text in 16-bit units (a character
// outside the basic plane is two units), so these helpers translate between UTF-8 bytes and 16-bit units.
// Case mapping is the invariant one: simple one-to-one code point mappings from utf8proc's tables, so a text
// keeps its length in units (ß stays ß in upper case).
namespace engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `pos` and advances `pos` past it. Malformed bytes decode to U+FFFD,
// one byte at a time, so every input terminates.
char32_t DecodeMultiByteAt(std::string_view s, std::size_t& pos);
inline char32_t DecodeAt(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    return DecodeMultiByteAt(s, pos);
}

// Appends the UTF-8 form of `c`; a lone surrogate or a value beyond U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// The number of 16-bit units of `c` (1 or 2).
constexpr std::size_t Utf16Width(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}

// The length of `s` in 16-bit units.
std::size_t Utf16Length(std::string_view s);

// The byte offset at which the first `units` 16-bit units of `s` end. A cut that would split a surrogate pair
// keeps the whole pair out; `units` beyond the length gives s.size().
std::size_t ByteOffsetOfUnit(std::string_view s, std::size_t units);

// Reads a UTF-8 text as its sequence of 16-bit units without allocating.
class Utf16Reader {
public:
    explicit Utf16Reader(std::string_view s) : text_(s) {}

    bool AtEnd() const { return pendingLow_ == 0 && pos_ >= text_.size(); }
    // The next unit; only valid when !AtEnd().
    char16_t Next();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    char16_t pendingLow_ = 0;
};

// Writes a series of 16-bit units as UTF-8, joining surrogate pairs; a lone surrogate becomes U+FFFD.
class Utf16Writer {
public:
    explicit Utf16Writer(std::string& out) : out_(out) {}
    ~Utf16Writer() { Flush(); }
    Utf16Writer(const Utf16Writer&) = delete;
    Utf16Writer& operator=(const Utf16Writer&) = delete;

    void Append(char16_t unit);
    // Writes a pending lone high surrogate.
    void Flush();

private:
    std::string& out_;
    char16_t pendingHigh_ = 0;
};

std::string FromUtf16(std::u16string_view units);

char32_t ToLowerBeyondAscii(char32_t c);
char32_t ToUpperBeyondAscii(char32_t c);
inline char32_t ToLower(char32_t c) {
    return c < 0x80 ? (c >= U'A' && c <= U'Z' ? c + 32 : c) : ToLowerBeyondAscii(c);
}
inline char32_t ToUpper(char32_t c) {
    return c < 0x80 ? (c >= U'a' && c <= U'z' ? c - 32 : c) : ToUpperBeyondAscii(c);
}
char32_t ToTitle(char32_t c);
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

bool IsLetter(char32_t c);
bool IsUpper(char32_t c);
bool IsLower(char32_t c);
bool IsDecimalDigitBeyondAscii(char32_t c);
inline bool IsDecimalDigit(char32_t c) {
    return c < 0x80 ? (c >= U'0' && c <= U'9') : IsDecimalDigitBeyondAscii(c);
}
// White space as the runtime's character classes define it (separators and the control characters
// U+0009 to U+000D, U+0085).
bool IsWhiteSpace(char32_t c);

constexpr bool IsAsciiUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
constexpr bool IsAsciiLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
constexpr bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace engine::text

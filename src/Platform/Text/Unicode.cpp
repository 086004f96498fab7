/*
 * Converts between UTF-8 bytes, code points and 16-bit units, and answers case and character-class
 * questions from utf8proc's tables. Reading goes through DecodeAt, which hands non-ASCII lead
 * bytes to DecodeMultiByteAt, and writing goes through AppendUtf8; both replace what is not a
 * valid code point with U+FFFD. Utf16Reader and Utf16Writer each hold back at most one surrogate,
 * because a character beyond U+FFFF is one code point but two units.
 */
#include "Platform/Text/Unicode.h"

#include <utf8proc.h>

namespace engine::text {
namespace {

constexpr bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

constexpr bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

utf8proc_category_t Category(char32_t c) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

// Decodes, maps and re-encodes one code point at a time. Malformed bytes therefore come out as
// U+FFFD, and the result may need more bytes than were reserved.
template <class Map>
std::string MapEach(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        AppendUtf8(out, map(DecodeAt(s, pos)));
    }
    return out;
}

}  // namespace

// Needs pos < s.size(). The lead byte gives the length, its first bits and the smallest value that
// needs this length; each further byte adds six bits. E2 82 AC goes 0x2, 0x82, 0x20AC.
char32_t DecodeMultiByteAt(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        // A failure skips just this byte, so a valid character right after it is still found.
        ++pos;
        return kReplacementCharacter;
    }
    if (pos + length > s.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if (!IsContinuation(b)) {
            ++pos;
            return kReplacementCharacter;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects values written with more bytes than needed: C0 AF would give 0x2F, which is below
    // the two-byte minimum of 0x80.
    if (c < minimum || c > 0x10FFFF || IsSurrogate(c)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += length;
    return c;
}

// Each continuation byte carries six bits, the highest ones going first: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) {
        c = kReplacementCharacter;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t Utf16Length(std::string_view s) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        units += Utf16Width(DecodeAt(s, pos));
    }
    return units;
}

// Looks ahead with `next` and moves `pos` only if the whole character fits. With 'a' followed by
// U+1F600, two units give offset 1 and three give offset 5.
std::size_t ByteOffsetOfUnit(std::string_view s, std::size_t units) {
    std::size_t pos = 0;
    std::size_t counted = 0;
    while (pos < s.size()) {
        std::size_t next = pos;
        const std::size_t width = Utf16Width(DecodeAt(s, next));
        if (counted + width > units) {
            break;
        }
        counted += width;
        pos = next;
    }
    return pos;
}

// Splits a character beyond U+FFFF in two and keeps the low half for the next call: U+1F600 gives
// D83D, then DE00. Zero can mean "nothing pending" because a low surrogate is never zero.
char16_t Utf16Reader::Next() {
    if (pendingLow_ != 0) {
        const char16_t low = pendingLow_;
        pendingLow_ = 0;
        return low;
    }
    const char32_t c = DecodeAt(text_, pos_);
    if (c < 0x10000) {
        return static_cast<char16_t>(c);
    }
    const char32_t v = c - 0x10000;
    pendingLow_ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    return static_cast<char16_t>(0xD800 + (v >> 10));
}

void Utf16Writer::Append(char16_t unit) {
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (low && pendingHigh_ != 0) {
        AppendUtf8(out_, 0x10000 + ((char32_t{pendingHigh_} - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
        pendingHigh_ = 0;
        return;
    }
    // A high surrogate still waiting here has no partner, so its replacement must be written
    // before the current unit to keep the order. A low surrogate without a high one is replaced by
    // AppendUtf8.
    Flush();
    if (high) {
        pendingHigh_ = unit;
    } else {
        AppendUtf8(out_, unit);
    }
}

void Utf16Writer::Flush() {
    if (pendingHigh_ != 0) {
        AppendUtf8(out_, kReplacementCharacter);
        pendingHigh_ = 0;
    }
}

std::string FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    {
        // The inner scope destroys the writer before the return, so that a high surrogate at the
        // very end is still flushed into `out`.
        Utf16Writer writer(out);
        for (const char16_t unit : units) {
            writer.Append(unit);
        }
    }
    return out;
}

char32_t ToLowerBeyondAscii(char32_t c) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

char32_t ToUpperBeyondAscii(char32_t c) {
    // The invariant culture has no one-character capital for ß; utf8proc's tables give U+1E9E.
    if (c == U'\u00DF') {
        return c;
    }
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

// Title case differs from upper case for a few letter pairs: U+01C6 gives U+01C5 here but U+01C4
// in ToUpper.
char32_t ToTitle(char32_t c) {
    return static_cast<char32_t>(utf8proc_totitle(static_cast<utf8proc_int32_t>(c)));
}

std::string ToLower(std::string_view s) {
    return MapEach(s, [](char32_t c) { return ToLower(c); });
}

std::string ToUpper(std::string_view s) {
    return MapEach(s, [](char32_t c) { return ToUpper(c); });
}

bool IsLetter(char32_t c) {
    switch (Category(c)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

// Title-case letters such as U+01C5 have their own category, so they are letters but neither upper
// nor lower.
bool IsUpper(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_LU;
}

bool IsLower(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_LL;
}

// Covers decimal digits of other scripts, such as U+0660, but not superscripts or Roman numerals.
bool IsDecimalDigitBeyondAscii(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_ND;
}

bool IsWhiteSpace(char32_t c) {
    // These are control characters by category, so the switch below would miss them. The no-break
    // space U+00A0 is a space separator and counts as white space.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) {
        return true;
    }
    switch (Category(c)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
            return true;
        default:
            return false;
    }
}

}  // namespace engine::text

/*
 * Builds new strings from views and leaves the input untouched; no call keeps state for a later
 * one. Work that concerns ASCII characters alone runs byte by byte, since no byte of a longer
 * UTF-8 sequence can equal an ASCII character. The rest goes through DecodeAt, which reads one
 * character and moves the position past it, mostly inside the two walks KeepOnly and MapEach.
 * Lengths given by callers are turned from 16-bit units into byte offsets before a text is cut.
 * Natural ordering reads both texts unit by unit and falls back to a culture-style comparison for
 * ties.
 */
#include "Utilities/Strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Platform/Engine/SecureRandom.h"

namespace {

using engine::text::AppendUtf8;
using engine::text::DecodeAt;

std::size_t Units(std::string_view s) {
    return engine::text::Utf16Length(s);
}

// The start of `s`, up to `units` 16-bit units. Both callers have already checked that the text is
// longer than the cut.
std::string_view Head(std::string_view s, std::size_t units) {
    return s.substr(0, engine::text::ByteOffsetOfUnit(s, units));
}

// The last `units` 16-bit units of `s`; a pair split by the cut is left out.
std::string_view Tail(std::string_view s, std::size_t units) {
    const std::size_t total = Units(s);
    if (units >= total) {
        return s;
    }
    const std::size_t skip = total - units;
    std::size_t pos = 0;
    std::size_t counted = 0;
    // Steps over whole characters until at least `skip` units are behind. With 5 units, of which
    // the second and third form a pair, a tail of 3 skips 2: the count goes 1, then 3, so the pair
    // is dropped and 2 units remain.
    while (pos < s.size() && counted < skip) {
        counted += engine::text::Utf16Width(DecodeAt(s, pos));
    }
    return s.substr(pos);
}

// Copies the characters that `keep` accepts as their original bytes, not encoded anew, so what
// stays is byte for byte what came in. The predicate is asked once per character, in order.
template <class Keep>
std::string KeepOnly(std::string_view s, Keep keep) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t start = pos;
        if (keep(DecodeAt(s, pos))) {
            out.append(s, start, pos - start);
        }
    }
    return out;
}

// Hands every character to `map`, which appends whatever should stand in its place: nothing, one
// character or several. The reserve is only a first guess, as the result may grow past the input.
template <class Map>
std::string MapEach(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        map(out, DecodeAt(s, pos));
    }
    return out;
}

// Letters whose base letter is not reached by canonical decomposition.
std::string_view SpecialFold(char32_t c) {
    switch (c) {
        case U'ß': return "ss";
        case U'ẞ': return "SS";
        case U'æ': return "ae";
        case U'Æ': return "AE";
        case U'œ': return "oe";
        case U'Œ': return "OE";
        case U'ø': return "o";
        case U'Ø': return "O";
        case U'ð': return "d";
        case U'Ð': return "D";
        case U'đ': return "d";
        case U'Đ': return "D";
        case U'þ': return "th";
        case U'Þ': return "Th";
        case U'ł': return "l";
        case U'Ł': return "L";
        case U'ı': return "i";
        case U'ħ': return "h";
        case U'Ħ': return "H";
        default: return {};
    }
}

// The ASCII base letter of a decomposable Latin letter (é gives e), or 0.
char AsciiBase(char32_t c) {
    utf8proc_int32_t parts[8];
    int boundclass = 0;
    const auto n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts, 8, UTF8PROC_DECOMPOSE, &boundclass);
    // A count below 2 means that the character has no decomposition or that the library reported
    // an error, which is negative. The first part must also be an ASCII letter, as it is returned
    // as a single char.
    if (n < 2 || parts[0] >= 0x80 || !engine::text::IsLetter(static_cast<char32_t>(parts[0]))) {
        return 0;
    }
    // Everything after the base has to be a combining mark. For é the parts are e and U+0301, a
    // non-spacing mark, so the result is e.
    for (utf8proc_ssize_t k = 1; k < n; ++k) {
        const auto category = utf8proc_category(parts[k]);
        if (category != UTF8PROC_CATEGORY_MN && category != UTF8PROC_CATEGORY_MC) {
            return 0;
        }
    }
    return static_cast<char>(parts[0]);
}

// Apostrophes, straight or curly, and combining marks continue a word, so "don't" is one word and
// a decomposed accent does not split its word in two.
bool IsWordPart(char32_t c) {
    if (engine::text::IsLetter(c) || engine::text::IsDecimalDigit(c) || c == U'\'' || c == U'\u2019') {
        return true;
    }
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC;
}

// Percent-unescaping; a value whose escapes do not decode to UTF-8 text stays as it was written.
std::string Unescape(std::string_view s) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A percent sign without two hexadecimal digits after it is copied as it stands, so "100%"
        // is unchanged. Escapes yield raw bytes, and a character may need several: "%C3%A9"
        // becomes the two bytes of é.
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    // Bytes can be judged only once all escapes are joined. The decoder reports bad input as
    // U+FFFD, but the text may also hold a real U+FFFD, so its three bytes are compared to tell
    // them apart. "%FF" fails here and comes back as "%FF".
    for (std::size_t pos = 0; pos < out.size();) {
        const std::size_t start = pos;
        if (DecodeAt(out, pos) == engine::text::kReplacementCharacter && out.compare(start, 3, "\xEF\xBF\xBD") != 0) {
            return std::string(s);
        }
    }
    return out;
}

bool IsDigitUnit(char16_t c) {
    return engine::text::IsDecimalDigit(c);
}

// Invariant, case-insensitive first; a lower-case letter before its upper-case form on a tie.
int CultureCompare(std::string_view a, std::string_view b) {
    engine::text::Utf16Reader ra(a), rb(b);
    int caseTie = 0;
    while (!ra.AtEnd() && !rb.AtEnd()) {
        const char16_t ca = ra.Next();
        const char16_t cb = rb.Next();
        if (ca == cb) {
            continue;
        }
        const char32_t la = engine::text::ToLower(char32_t{ca});
        const char32_t lb = engine::text::ToLower(char32_t{cb});
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
        // Only the first difference in case is remembered, and it counts only if nothing else
        // differs: "a" sorts before "A", but "Ab" still sorts before "ac".
        if (caseTie == 0) {
            caseTie = engine::text::IsLower(ca) ? -1 : 1;
        }
    }
    // One text is a prefix of the other, apart from case; the shorter one comes first, whatever
    // the case tie says.
    if (!ra.AtEnd()) {
        return 1;
    }
    if (!rb.AtEnd()) {
        return -1;
    }
    return caseTie;
}

// A text read as 16-bit units with random access, without a copy for the common case.
class Units16 {
public:
    // Pure ASCII text has one unit per byte, so the view itself can be indexed. Other text is
    // expanded once, because a unit's place in UTF-8 can't be computed from its index.
    explicit Units16(std::string_view s) {
        bool ascii = true;
        for (const char c : s) {
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        }
        if (ascii) {
            ascii_ = s;
        } else {
            engine::text::Utf16Reader reader(s);
            while (!reader.AtEnd()) {
                wide_.push_back(reader.Next());
            }
        }
    }
    // An empty `wide_` stands for the ASCII form; size() and the index operator must choose by the
    // same test.
    std::size_t size() const { return wide_.empty() ? ascii_.size() : wide_.size(); }
    char16_t operator[](std::size_t i) const {
        return wide_.empty() ? static_cast<char16_t>(static_cast<unsigned char>(ascii_[i])) : wide_[i];
    }

private:
    // Not a copy: the text passed in must outlive this object.
    std::string_view ascii_;
    std::u16string wide_;
};

}  // namespace

std::optional<std::string> Strings::NullIfEmpty(std::string_view value) {
    if (value.empty()) {
        return std::nullopt;
    }
    return std::string(value);
}

std::string Strings::Or(std::string_view value, std::string_view value2) {
    return std::string(value.empty() ? value2 : value);
}

std::string Strings::If(std::string_view value, bool condition) {
    return condition ? std::string(value) : std::string();
}

std::string Strings::NotEmptyThen(std::string_view value, std::string_view result) {
    return value.empty() ? std::string() : std::string(result);
}

std::string Strings::NotEmptyPrepend(std::string_view value, std::string_view prepend) {
    return value.empty() ? std::string() : std::string(prepend).append(value);
}

std::string Strings::NotEmptyAppend(std::string_view value, std::string_view append) {
    return value.empty() ? std::string() : std::string(value).append(append);
}

std::string Strings::AppendIfZero(std::string_view value, int number) {
    return number == 0 ? std::string(value).append("_0") : std::string(value);
}

std::string Strings::AppendIfOne(std::string_view value, int number) {
    return number == 1 ? std::string(value).append("_1") : std::string(value);
}

std::string Strings::Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('"');
    out.append(s);
    out.push_back('"');
    return out;
}

std::string Strings::Quoted(const std::string* s) {
    return s == nullptr ? std::string("null") : Quoted(std::string_view(*s));
}

std::string Strings::Quoted(char16_t c) {
    if (c == 0) {
        return "\\0";
    }
    std::string out("'");
    engine::text::Utf16Writer writer(out);
    writer.Append(c);
    // Flushed before the closing apostrophe, so that anything the writer still holds lands inside
    // the quotes.
    writer.Flush();
    out.push_back('\'');
    return out;
}

std::string Strings::Repeat(std::string_view s, int n) {
    // Tested before the count, so an empty text gives an empty result even for a negative `n`.
    if (s.empty()) {
        return {};
    }
    if (n < 0) {
        throw std::invalid_argument("Strings::Repeat: the count must not be negative");
    }
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        out.append(s);
    }
    return out;
}

std::string Strings::RemoveAll(std::string_view s, std::string_view txt) {
    if (txt.empty()) {
        throw std::invalid_argument("Strings::RemoveAll: the text to remove must not be empty");
    }
    // One pass only: removing "ab" from "aabb" leaves "ab", as text joined by a removal is not
    // searched again.
    return ReplaceAll(s, txt, "");
}

std::string Strings::ReplaceAll(std::string_view s, std::string_view txt, std::string_view replacement) {
    // An empty text would be found at every position without moving `from`, and the loop below
    // would never end.
    if (txt.empty()) {
        throw std::invalid_argument("Strings::ReplaceAll: the text to replace must not be empty");
    }
    std::string out;
    out.reserve(s.size());
    std::size_t from = 0;
    for (std::size_t at = s.find(txt); at != std::string_view::npos; at = s.find(txt, from)) {
        out.append(s, from, at - from).append(replacement);
        // The search goes on in the source behind the match, so replacements are never searched.
        // Replacing "aa" by "a" in "aaa" matches at 0, then copies the last "a", giving "aa".
        from = at + txt.size();
    }
    out.append(s, from);
    return out;
}

std::string Strings::RemoveAny(std::string_view s, std::span<const char16_t> characters) {
    if (characters.empty()) {
        return KeepOnly(s, [](char32_t c) { return !engine::text::IsWhiteSpace(c); });
    }
    return KeepOnly(s, [characters](char32_t c) {
        for (const char16_t removed : characters) {
            // A whole character is compared with single units, so one beyond U+FFFF matches no
            // entry and stays.
            if (c == removed) {
                return false;
            }
        }
        return true;
    });
}

std::string Strings::RemoveSpaces(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (const char c : str) {
        // Only U+0020 is dropped; tabs and no-break spaces stay.
        if (c != ' ') {
            out.push_back(c);
        }
    }
    return out;
}

std::string Strings::StraightQuotes(std::string_view s) {
    return MapEach(s, [](std::string& out, char32_t c) {
        if (c == U'\u2018' || c == U'\u2019') {
            out.push_back('\'');
        } else if (c == U'\u201C' || c == U'\u201D') {
            out.push_back('"');
        } else {
            AppendUtf8(out, c);
        }
    });
}

std::string Strings::EscNewlines(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (const char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The separator is one byte and has to be ASCII; a higher value could match inside a longer
// character and cut it.
std::vector<std::string> Strings::Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
        parts.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(s.substr(start));
    return parts;
}

std::string Strings::RemoveSpecialCharacters(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                          c == '\'' || c == '.' || c == '@';
        if (keep) {
            out.push_back(c);
        }
    }
    // Trimming comes after filtering, since a dropped character can leave spaces at the ends: "- a
    // -" is first reduced to " a ". Spaces inside the text are not merged.
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string Strings::Truncate(std::string_view s, int maxLength, std::string_view trunc) {
    if (maxLength >= 0 && Units(s) <= static_cast<std::size_t>(maxLength)) {
        return std::string(s);
    }
    // Signed 64-bit arithmetic lets the difference go below zero instead of wrapping. "Hello
    // world" with a limit of 8 and "..." has a cut of 5 and gives "Hello...". A negative limit
    // gets here for any text and throws.
    const auto cut = static_cast<std::int64_t>(maxLength) - static_cast<std::int64_t>(Units(trunc));
    if (cut < 0) {
        throw std::invalid_argument("Strings::Truncate: the ellipsis does not fit into the length");
    }
    return std::string(Head(s, static_cast<std::size_t>(cut))).append(trunc);
}

std::string Strings::Trunc(std::string_view s, int maxLength, std::string_view trunc, float pos) {
    if (maxLength >= 0 && Units(s) <= static_cast<std::size_t>(maxLength)) {
        return std::string(s);
    }
    const std::int64_t room = static_cast<std::int64_t>(maxLength) - static_cast<std::int64_t>(Units(trunc));
    if (room <= 0) {
        return std::string(trunc);
    }
    const float where = pos < 0.0f ? 0.0f : (pos > 1.0f ? 1.0f : pos);
    // Shares the room between head and tail. Twelve letters "abcdefghijkl" with a limit of 10,
    // "..." and 0.5 have room 7; 3.5 rounds to 4, leaving 3, so the result is "abcd...jkl". In the
    // default rounding mode a half goes to the even number, so room 5 gives a head of 2.
    const auto head = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(where) * static_cast<double>(room)));
    std::string out(Head(s, static_cast<std::size_t>(head)));
    out.append(trunc);
    out.append(Tail(s, static_cast<std::size_t>(room - head)));
    return out;
}

std::string Strings::LatinizeCharacters(std::string_view str, const ConversionTable& conversionTable) {
    return MapEach(str, [&conversionTable](std::string& out, char32_t c) {
        // The table is keyed by single 16-bit units. Without this test the cast would cut U+10041
        // down to U+0041 and pick the entry for "A".
        if (c < 0x10000) {
            if (const auto it = conversionTable.find(static_cast<char16_t>(c)); it != conversionTable.end()) {
                out += it->second;
                return;
            }
        }
        AppendUtf8(out, c);
    });
}

std::string Strings::Plain(std::string_view str, const ConversionTable& conversionTable, bool keepSpace) {
    std::string latin = LatinizeCharacters(str, conversionTable);
    // Spaces go after the conversion, so those brought in by the table's replacements are removed
    // too.
    return keepSpace ? latin : RemoveSpaces(latin);
}

std::string Strings::ConvertWesternEuropeanToASCII(std::string_view str) {
    return MapEach(str, [](std::string& out, char32_t c) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (const std::string_view special = SpecialFold(c); !special.empty()) {
            // The order matters: letters that don't decompose are looked up first, then AsciiBase
            // is tried up to U+024F, where Latin Extended-B ends. A combining mark standing alone
            // lies above that limit, so a decomposed é becomes "e?".
            out += special;
        } else if (const char base = c <= 0x24F ? AsciiBase(c) : 0; base != 0) {
            out.push_back(base);
        } else {
            out.push_back('?');
        }
    });
}

char16_t Strings::ToLowercase(char16_t c) {
    const char32_t lower = engine::text::ToLower(char32_t{c});
    // The mapped character is returned only if it fits one unit; otherwise the input comes back
    // unchanged.
    return lower < 0x10000 ? static_cast<char16_t>(lower) : c;
}

std::string Strings::ToLowercase(std::string_view s) {
    return engine::text::ToLower(s);
}

char16_t Strings::ToUppercase(char16_t c) {
    const char32_t upper = engine::text::ToUpper(char32_t{c});
    return upper < 0x10000 ? static_cast<char16_t>(upper) : c;
}

std::string Strings::ToUppercase(std::string_view s) {
    return engine::text::ToUpper(s);
}

std::string Strings::ToTitleCase(std::string_view text, bool forceLowercase) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const char32_t c = DecodeAt(text, next);
        // Anything that is not a letter passes through and can't open a word, so in "2nd" the word
        // starts at n and the result is "2Nd".
        if (!engine::text::IsLetter(c)) {
            AppendUtf8(out, c);
            pos = next;
            continue;
        }
        std::size_t end = next;
        bool allUpper = engine::text::IsUpper(c);
        while (end < text.size()) {
            std::size_t after = end;
            const char32_t w = DecodeAt(text, after);
            if (!IsWordPart(w)) {
                break;
            }
            // Digits, marks and apostrophes don't count against an upper-case word: "XP2" still
            // qualifies, while "iOS" does not and becomes "Ios".
            allUpper = allUpper && (!engine::text::IsLetter(w) || engine::text::IsUpper(w));
            end = after;
        }
        const std::string_view word = text.substr(pos, end - pos);
        if (allUpper && !forceLowercase) {
            out += word;
        } else {
            // Title case differs from upper case for a few digraph letters, such as ǆ, whose title
            // form is ǅ.
            AppendUtf8(out, engine::text::ToTitle(c));
            out += engine::text::ToLower(text.substr(next, end - next));
        }
        pos = end;
    }
    return out;
}

namespace {

// Whether an underscore goes before the ASCII capital at `i` (i > 0).
bool StartsWord(std::string_view s, std::size_t i) {
    // A capital opens a word when an ASCII lower-case letter follows, which puts the break in
    // "XPLevel" before the L. The last character has no follower, so there the one before decides:
    // "LevelA" splits, "XP" does not.
    const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
    return i + 1 < s.size() ? engine::text::IsAsciiLower(next)
                            : !engine::text::IsAsciiUpper(static_cast<unsigned char>(s[i - 1]));
}

std::string AsciiLowercaseUnderscores(std::string_view s) {
    std::size_t underscores = 0;
    // Counts with the same test the writing loop uses, so the reserve is exact. It starts at 1
    // because the first character never gets an underscore and StartsWord may read the byte before
    // `i`.
    for (std::size_t i = 1; i < s.size(); ++i) {
        underscores += engine::text::IsAsciiUpper(static_cast<unsigned char>(s[i])) && StartsWord(s, i);
    }
    std::string out;
    out.reserve(s.size() + underscores);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0 && StartsWord(s, i)) {
            out.push_back('_');
        }
        out.push_back(upper ? static_cast<char>(c + ('a' - 'A')) : c);
    }
    return out;
}

}  // namespace

std::string Strings::ToLowercaseUnderscores(std::string_view camelCase) {
    // ASCII text, the empty one included, takes the bytewise path; the walk below applies the same
    // rules to decoded characters.
    if (std::all_of(camelCase.begin(), camelCase.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return AsciiLowercaseUnderscores(camelCase);
    }
    // One pass to learn where the underscores go and how long the result is, one to write it: the result is
    // the only allocation, and none for short texts.
    auto walk = [camelCase](auto&& emitUnderscore, auto&& emit) {
        char32_t previous = 0;
        std::size_t pos = 0;
        bool first = true;
        while (pos < camelCase.size()) {
            const char32_t c = DecodeAt(camelCase, pos);
            if (!first && engine::text::IsAsciiUpper(c)) {
                const bool last = pos >= camelCase.size();
                // `pos` is already past the current character, so camelCase[pos] is the first byte
                // of the next. If that character is not ASCII, its lead byte is not a lower-case
                // ASCII letter and no underscore is written.
                const bool boundary = last ? !engine::text::IsAsciiUpper(previous)
                                           : engine::text::IsAsciiLower(static_cast<unsigned char>(camelCase[pos]));
                if (boundary) {
                    emitUnderscore();
                }
            }
            emit(engine::text::ToLower(c));
            previous = c;
            first = false;
        }
    };
    std::size_t length = 0;
    // The measuring pass adds each character's UTF-8 length, 1 to 4 bytes. It measures the lowered
    // character, since lowering can change the length.
    walk([&length] { ++length; },
         [&length](char32_t lower) { length += lower < 0x80 ? 1 : (lower < 0x800 ? 2 : (lower < 0x10000 ? 3 : 4)); });
    std::string out;
    out.reserve(length);
    walk([&out] { out.push_back('_'); }, [&out](char32_t lower) { AppendUtf8(out, lower); });
    return out;
}

std::string Strings::ToCamelCase(std::string_view lower_underscore) {
    std::string out;
    out.reserve(lower_underscore.size());
    // Starts true so that the first letter is raised. Repeated underscores merely set it again, so
    // "level__won" gives "LevelWon"; a digit uses it up, so "level_2won" gives "Level2won".
    bool upperNext = true;
    for (std::size_t pos = 0; pos < lower_underscore.size();) {
        const char32_t c = DecodeAt(lower_underscore, pos);
        if (c == U'_') {
            upperNext = true;
            continue;
        }
        AppendUtf8(out, upperNext ? engine::text::ToUpper(c) : c);
        upperNext = false;
    }
    return out;
}

std::string Strings::ToDromedary(std::string_view lower_underscore) {
    std::string out;
    out.reserve(lower_underscore.size());
    bool first = true;
    bool afterUnderscore = false;
    for (std::size_t pos = 0; pos < lower_underscore.size();) {
        const char32_t c = DecodeAt(lower_underscore, pos);
        if (c == U'_') {
            afterUnderscore = true;
        } else if (first) {
            AppendUtf8(out, engine::text::ToLower(c));
        } else {
            AppendUtf8(out, afterUnderscore ? engine::text::ToUpper(c) : c);
            afterUnderscore = false;
        }
        // Cleared by a leading underscore as well, which is why the letter after it is raised
        // rather than lowered.
        first = false;
    }
    return out;
}

std::string Strings::ToNumberString(std::int64_t i) {
    // Enough for the longest value, 19 digits and a minus sign; to_chars adds no terminator.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    const std::size_t separators = length > 3 ? (length - 1) / 3 : 0;
    std::string out;
    out.reserve(length + separators * HairSpace.size());
    // Separators stand at length - 3, length - 6, ... counted from the start, the sign included.
    std::size_t firstGroup = length % 3 == 0 ? 3 : length % 3;
    // The first group takes what is left over from threes, or a full three. 1234567 has length 7,
    // so it starts with "1", then "234" and "567"; 123456 starts with "123" and gets one
    // separator.
    out.append(digits, firstGroup);
    for (std::size_t k = firstGroup; k < length; k += 3) {
        out.append(HairSpace);
        out.append(digits + k, 3);
    }
    return out;
}

std::int32_t Strings::SearchForInt(std::string_view s) {
    const std::size_t start = s.find_first_of("0123456789");
    if (start == std::string_view::npos) {
        return 0;
    }
    std::size_t end = start;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9') {
        ++end;
    }
    std::int32_t value = 0;
    // from_chars leaves `value` alone when the number is too large and reports an error, so
    // "99999999999" gives 0. A minus sign before the digits is not part of the run: "-5" gives 5.
    const auto r = std::from_chars(s.data() + start, s.data() + end, value);
    return r.ec == std::errc{} ? value : 0;
}

std::map<std::string, std::string> Strings::GetUrlParams(std::string_view s) {
    std::map<std::string, std::string> params;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '?' && s[i] != '&') {
            ++i;
            continue;
        }
        const std::size_t nameStart = i + 1;
        const std::size_t nameEnd = s.find_first_of("&=", nameStart);
        // A name without "=" or an empty name is skipped by moving on one character, so the next
        // "&" is still found: "?flag&x=1" yields only x. The npos test must come first, as it
        // guards the index.
        if (nameEnd == std::string_view::npos || nameEnd == nameStart || s[nameEnd] != '=') {
            ++i;
            continue;
        }
        const std::size_t valueStart = nameEnd + 1;
        // The text is split before it is unescaped, so an escaped separator stays within its
        // value: "?q=a%26b" gives "a&b". An empty value is kept as an empty text.
        std::size_t valueEnd = s.find_first_of("&=#", valueStart);
        if (valueEnd == std::string_view::npos) {
            valueEnd = s.size();
        }
        // A deep link is outside input: a repeated name keeps the first value instead of failing.
        params.try_emplace(Unescape(s.substr(nameStart, nameEnd - nameStart)),
                           Unescape(s.substr(valueStart, valueEnd - valueStart)));
        // Stops on the delimiter rather than behind it, because an "&" there opens the next pair.
        i = valueEnd;
    }
    return params;
}

// Ids are kept in saves and sent to the backend: they come from the system's random source, so that no two
// devices, nor two processes forked from one, make the same sequence. The first digit is drawn again until it is
// a letter, which leaves the eight digits evenly spread.
std::string Strings::GetNewUID() {
    std::uint32_t value = 0;
    do {
        engine::SecureRandom::Fill(&value, sizeof(value));
    } while ((value >> 28) < 0xA);
    char text[9];
    // to_chars writes no leading zeros. With the top digit at least A, the number always fills all
    // eight places.
    std::to_chars(text, text + 8, value, 16);
    return std::string(text, 8);
}

int Strings::AlphaNumericCompare(std::string_view x, std::string_view y) {
    // An empty text sorts first. From here on both texts have at least one unit, so `n - 1` in
    // skipZeros can't wrap.
    if (x.empty() || y.empty()) {
        return x.empty() == y.empty() ? 0 : (y.empty() ? 1 : -1);
    }
    const Units16 s1(x);
    const Units16 s2(y);
    const std::size_t p = s1.size();
    const std::size_t q = s2.size();
    std::size_t i = 0;
    std::size_t j = 0;
    bool zerosSkipped = false;
    auto skipZeros = [&zerosSkipped](const Units16& s, std::size_t& k, std::size_t n) {
        // Drops leading zeros but keeps the last digit, so "000" still counts as the number 0. It
        // meets only the start of a digit run, since the loop below consumes runs whole.
        while (s[k] == u'0' && k < n - 1 && IsDigitUnit(s[k + 1])) {
            ++k;
            zerosSkipped = true;
        }
    };
    auto runLength = [](const Units16& s, std::size_t k, std::size_t n) {
        std::size_t r = 0;
        while (k + r < n && IsDigitUnit(s[k + r])) {
            ++r;
        }
        return r;
    };
    while (i < p && j < q) {
        skipZeros(s1, i, p);
        skipZeros(s2, j, q);
        const char16_t c1 = s1[i];
        const char16_t c2 = s2[j];
        const bool d1 = IsDigitUnit(c1);
        const bool d2 = IsDigitUnit(c2);
        if (d1 != d2) {
            return int{c1} - int{c2};
        }
        if (d1) {
            const std::size_t r1 = runLength(s1, i, p);
            const std::size_t r2 = runLength(s2, j, q);
            // Without leading zeros the longer run is the larger number, so no value is computed
            // and long runs can't overflow. For item2 and item10 the lengths are 1 and 2, giving
            // -1.
            if (r1 != r2) {
                return static_cast<int>(r1) - static_cast<int>(r2);
            }
            for (std::size_t k = 0; k < r1; ++k) {
                if (s1[i + k] != s2[j + k]) {
                    return int{s1[i + k]} - int{s2[j + k]};
                }
            }
            i += r1;
            j += r2;
        } else {
            if (c1 != c2) {
                return int{c1} - int{c2};
            }
            ++i;
            ++j;
        }
    }
    // All compared parts were equal, so the text with something left over sorts last.
    if (i < p) {
        return 1;
    }
    if (j < q) {
        return -1;
    }
    // Texts that differ only in leading zeros would otherwise count as equal. For "a01" and "a1"
    // the full comparison meets 0 against 1 and puts "a01" first.
    return zerosSkipped ? CultureCompare(x, y) : 0;
}

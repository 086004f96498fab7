#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Text/Format.h"
#include "Platform/Text/Unicode.h"

// Text helpers every subsystem calls. Texts are UTF-8; lengths, positions and characters count 16-bit units
// (a character beyond U+FFFF is two), and a character argument is one such unit. A cut is never made inside
// a surrogate pair: such a cut leaves the whole pair out. Case changes use the invariant culture's simple
// mappings; formatting uses the "en-US" forms.
class Strings {
public:
    static constexpr char16_t NoBreakSpace = u'\u00A0';
    static constexpr std::string_view ThinSpace = "\u2009";
    static constexpr std::string_view HairSpace = "\u200A";
    static constexpr std::string_view AvailableCurrencySymbols =
        "\u00A3\u00A5\u0142\u20A9\u20AA\u20AB\u20AC\u20B1\u20B9\u20BA";

    using ConversionTable = std::unordered_map<char16_t, std::string>;

    // Tests and fallbacks. A text in this code base is never absent; an absent value is an empty one, except
    // where an overload takes a pointer or an optional.
    static bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
    static bool IsNullOrEmpty(const char* value) { return value == nullptr || *value == '\0'; }
    static bool IsNullOrEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }
    static bool Empty(std::string_view s) { return s.empty(); }
    static std::optional<std::string> NullIfEmpty(std::string_view value);
    static std::string Or(std::string_view value, std::string_view value2);
    static std::string If(std::string_view value, bool condition);
    static std::string NotEmptyThen(std::string_view value, std::string_view result);
    static std::string NotEmptyPrepend(std::string_view value, std::string_view prepend);
    static std::string NotEmptyAppend(std::string_view value, std::string_view append);
    static std::string AppendIfZero(std::string_view value, int number);
    static std::string AppendIfOne(std::string_view value, int number);

    // "null" for an absent object, else its own text form (its `ToString()`).
    template <class Pointer>
    static std::string OrNull(const Pointer& o) {
        return o ? std::string(o->ToString()) : std::string("null");
    }

    static std::string Quoted(std::string_view s);
    // "null" for an absent text.
    static std::string Quoted(const std::string* s);
    // The two characters \0 for U+0000, else the character between apostrophes.
    static std::string Quoted(char16_t c);
    static std::string String(bool b) { return b ? "true" : "false"; }

    // A text made of a sequence of 16-bit characters.
    template <std::ranges::input_range Chars>
        requires std::same_as<std::ranges::range_value_t<Chars>, char16_t>
    static std::string String(Chars&& e) {
        std::string out;
        engine::text::Utf16Writer writer(out);
        for (const char16_t c : e) {
            writer.Append(c);
        }
        writer.Flush();
        return out;
    }

    // Composite formatting: "{0}", "{1:N0}"... (see engine::text::FormatComposite). A malformed format or a
    // placeholder without argument throws engine::text::FormatError.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const engine::text::FormatArg list[] = {engine::text::FormatArg(args)..., engine::text::FormatArg()};
        return engine::text::FormatComposite(format, std::span<const engine::text::FormatArg>(list, sizeof...(Args)));
    }
    static std::string Format(std::string_view format, std::span<const engine::text::FormatArg> args) {
        return engine::text::FormatComposite(format, args);
    }

    // `s` written `n` times; a negative `n` with a non-empty `s` throws std::invalid_argument.
    static std::string Repeat(std::string_view s, int n);

    // `s` followed by the characters of `chars`, one by one.
    template <std::ranges::input_range Chars>
        requires std::same_as<std::ranges::range_value_t<Chars>, char16_t>
    static std::string Concat(std::string_view s, Chars&& chars) {
        std::string out(s);
        engine::text::Utf16Writer writer(out);
        for (const char16_t c : chars) {
            writer.Append(c);
        }
        writer.Flush();
        return out;
    }

    // Editing.
    // Every occurrence of `txt` removed; an empty `txt` throws std::invalid_argument.
    static std::string RemoveAll(std::string_view s, std::string_view txt);
    // Every occurrence of `txt` replaced, left to right; an empty `txt` throws std::invalid_argument.
    static std::string ReplaceAll(std::string_view s, std::string_view txt, std::string_view replacement);
    // Every one of `characters` removed; with no characters, every white-space character instead.
    static std::string RemoveAny(std::string_view s, std::span<const char16_t> characters);
    static std::string RemoveSpaces(std::string_view str);
    static std::string StraightQuotes(std::string_view s);
    static std::string EscNewlines(std::string_view s);
    // The parts between the separators, empty ones included: "a__b" gives "a", "", "b"; "" gives one empty part.
    static std::vector<std::string> Split(std::string_view s, char separator);
    // Only ASCII letters, digits, space, apostrophe, full stop and "@" kept, then trimmed.
    static std::string RemoveSpecialCharacters(std::string_view s);
    // At most `maxLength` characters: the head of `s` and `trunc`. Throws std::invalid_argument when `s` is
    // longer and `trunc` does not fit.
    static std::string Truncate(std::string_view s, int maxLength, std::string_view trunc = "...");
    // At most `maxLength` characters, `trunc` placed at the relative position `pos` (1 keeps the start, 0
    // the end, 0.5 both halves).
    static std::string Trunc(std::string_view s, int maxLength, std::string_view trunc = "...", float pos = 1.0f);
    static std::string LatinizeCharacters(std::string_view str, const ConversionTable& conversionTable);
    static std::string Plain(std::string_view str, const ConversionTable& conversionTable, bool keepSpace = false);
    // Western European letters folded to their ASCII base letters (é gives e, ß gives ss, æ gives ae); every
    // other character above U+007F becomes "?".
    static std::string ConvertWesternEuropeanToASCII(std::string_view str);

    // Case and naming styles.
    static char16_t ToLowercase(char16_t c);
    static std::string ToLowercase(std::string_view s);
    static char16_t ToUppercase(char16_t c);
    static std::string ToUppercase(std::string_view s);
    // First letter of each word upper case, the rest lower case; words wholly in upper case stay unless
    // `forceLowercase`.
    static std::string ToTitleCase(std::string_view text, bool forceLowercase);
    // WordMade gives word_made, XPLevelUp gives xp_level_up, Level2Won gives level2_won.
    static std::string ToLowercaseUnderscores(std::string_view camelCase);
    // level_won gives LevelWon.
    static std::string ToCamelCase(std::string_view lower_underscore);
    // level_won gives levelWon; _level gives Level.
    static std::string ToDromedary(std::string_view lower_underscore);

    // Numbers, parsing, identifiers, ordering.
    // Groups of three digits separated by a hair space (U+200A); the minus sign counts as a digit.
    static std::string ToNumberString(std::int64_t i);
    // The first run of ASCII digits as a 32-bit integer; 0 when there is none or it does not fit.
    static std::int32_t SearchForInt(std::string_view s);
    // The "name=value" pairs after "?" or "&", percent-decoded ("+" stays "+"). A name that occurs again
    // keeps its first value.
    static std::map<std::string, std::string> GetUrlParams(std::string_view s);
    // Eight lower-case hexadecimal characters, the first a letter.
    static std::string GetNewUID();
    // Natural order: item2 before item10; negative, zero or positive.
    static int AlphaNumericCompare(std::string_view x, std::string_view y);
    // Values that are not texts compare by their own ordering.
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static int AlphaNumericCompare(const T& x, const T& y) {
        const auto order = x <=> y;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
};

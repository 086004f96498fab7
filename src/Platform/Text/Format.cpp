/*
 * Turns numbers, single arguments and whole format texts into strings. FormatComposite copies
 * literal text, splits each hole into index, alignment and spec, and lets FormatArg::AppendTo
 * write the chosen argument; FormatNumber goes straight to AppendTo. Fixed, percent and custom
 * forms first become a Decimal, a sign with two digit strings, so that rounding, grouping and
 * padding work on characters instead of on binary values. The shortest form of reals and the
 * hexadecimal form of integers bypass that step. No state is kept between calls; text is built by
 * appending to a string the caller passes in.
 */
#include "Platform/Text/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "Platform/Text/Unicode.h"

namespace engine::text {
namespace {

// A number as decimal digits: integer part without leading zeros (empty for 0) and fraction digits.
struct Decimal {
    // The sign is held apart from the digits, so a zero can still be negative; whether its minus
    // is shown is decided by the function that writes it.
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// Extra digits past the wanted precision, so that the half decision reads the exact binary value.
constexpr int kGuardDigits = 30;

// Negating in unsigned arithmetic also covers the lowest value, whose magnitude does not fit a
// signed 64-bit integer: -9223372036854775808 gives the digits 9223372036854775808.
Decimal DecimalOf(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    const std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        d.integer = fmt::format("{}", magnitude);
    }
    return d;
}

Decimal DecimalOf(std::uint64_t value) {
    Decimal d;
    if (value != 0) {
        d.integer = fmt::format("{}", value);
    }
    return d;
}

// Lets fmt write the magnitude with the wanted digits plus the guard digits and splits that text
// at the point. 2.5 for one decimal gives the integer "2" and 31 fraction digits.
Decimal DecimalOf(double value, int decimals) {
    Decimal d;
    d.negative = std::signbit(value);
    const std::string text = fmt::format("{:.{}f}", std::fabs(value), decimals + kGuardDigits);
    const std::size_t dot = text.find('.');
    d.integer = text.substr(0, dot);
    d.fraction = text.substr(dot + 1);
    // fmt writes 0.5 with a leading "0"; erasing it restores the rule that an integer part of zero
    // is empty, which IsZero and the minimum-digit padding rely on.
    const std::size_t first = d.integer.find_first_not_of('0');
    d.integer.erase(0, first == std::string::npos ? d.integer.size() : first);
    return d;
}

// Keeps `decimals` fraction digits; a dropped part of one half or more rounds the magnitude up.
void RoundTo(Decimal& d, std::size_t decimals) {
    // Padding first means the fraction has at least the wanted digits, so an integer with an empty
    // fraction gets its "00" for two decimals here.
    d.fraction.resize(std::max(d.fraction.size(), decimals), '0');
    // Looking at the first dropped digit is enough: '5' or more means the dropped part is at least
    // one half.
    const bool up = d.fraction.size() > decimals && d.fraction[decimals] >= '5';
    d.fraction.resize(decimals);
    if (!up) {
        return;
    }
    // Both parts are joined so that a carry can run across the decimal point. 9.996 to two
    // decimals: "999" turns into "000", a leading '1' makes "1000", and the split gives "10" and
    // "00".
    std::string digits = d.integer + d.fraction;
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    // Reached when all digits were nines or there were none at all: 0.5 to zero decimals has empty
    // digits and becomes "1".
    if (i == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i - 1];
    }
    d.integer = digits.substr(0, digits.size() - decimals);
    d.fraction = digits.substr(digits.size() - decimals);
}

// Relies on the integer part having no leading zeros; "0" there would not count as zero.
bool IsZero(const Decimal& d) {
    return d.integer.empty() && d.fraction.find_first_not_of('0') == std::string::npos;
}

// A comma goes before a digit when the number of digits still to come, that digit included, is a
// multiple of three: in "1234567" before '2' (six left) and '5' (three left). Zeros added as
// padding are grouped as well.
void AppendGrouped(std::string& out, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
}

// Takes the Decimal by value because rounding changes it. The minus follows the sign of the input
// even if rounding leaves only zeros, so -0.001 with two decimals gives -0.00; AppendCustom drops
// it in that case. The default of one integer digit is what writes the 0 in 0.50.
void AppendFixed(std::string& out, Decimal d, std::size_t decimals, bool grouped, std::size_t minIntegerDigits = 1) {
    RoundTo(d, decimals);
    if (d.negative) {
        out.push_back('-');
    }
    std::string integer = d.integer;
    if (integer.size() < minIntegerDigits) {
        integer.insert(0, minIntegerDigits - integer.size(), '0');
    }
    if (grouped) {
        AppendGrouped(out, integer);
    } else {
        out += integer;
    }
    if (decimals > 0) {
        out.push_back('.');
        out += d.fraction;
    }
}

// Shortest round-trip digits of a real, written as the runtime writes them by default.
template <class Real>
void AppendShortest(std::string& out, Real value, int scientificFrom) {
    // NaN and the infinities are settled first, because the code below expects a mantissa and an
    // exponent.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";
        return;
    }
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same value, so
    // Real must be the argument's own type: 0.1f handled as a double would show digits the float
    // never had. 1234.5 comes out as 1.2345e+03.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus but no plus, so the plus must go before the exponent is
    // read.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string_view mantissa = text.substr(0, e);
    if (mantissa.front() == '-') {
        out.push_back('-');
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    // The minus has already been written here, so negative zero gives -0.
    if (digits == "0") {
        out.push_back('0');
        return;
    }
    // The digits have an implied point after the first one. From scientificFrom on, or below
    // 1E-04, they are written with an exponent of at least two digits, such as 1E+15 or 1.5E-05.
    if (exponent >= scientificFrom || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return;
    }
    // The exponent is -4 to -1 here. 0.00012 has the digits "12" and exponent -4, so three zeros
    // follow the point.
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // Fewer digits than integer places means a whole number whose trailing zeros were left out:
    // 1500 has digits "15" and exponent 3, so two zeros are added. 1234.5 takes the other branch
    // and gets its point after four digits.
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, integerDigits);
        out.push_back('.');
        out.append(digits, integerDigits);
    }
}

// The defaults describe an empty spec: the general form, with -1 meaning that no precision was
// given. Each form then picks its own default.
struct StandardSpec {
    char letter = 'G';
    int precision = -1;
};

// Accepts an empty spec or one ASCII letter with up to two characters of precision. It does not
// check whether the letter is a known form; the switches in AppendReal and AppendInteger do that.
// On false, `out` may already hold the letter.
bool ParseStandard(std::string_view spec, StandardSpec& out) {
    if (spec.empty()) {
        return true;
    }
    const char letter = spec[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || spec.size() > 3) {
        return false;
    }
    out.letter = letter;
    if (spec.size() > 1) {
        int precision = 0;
        const auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
        if (r.ec != std::errc{} || r.ptr != spec.data() + spec.size()) {
            return false;
        }
        out.precision = precision;
    }
    return true;
}

[[noreturn]] void Unsupported(std::string_view spec) {
    throw FormatError(fmt::format("Format specifier was invalid: \"{}\"", spec));
}

StandardSpec StandardOf(std::string_view spec) {
    StandardSpec s;
    if (!ParseStandard(spec, s)) {
        Unsupported(spec);
    }
    return s;
}

// Custom patterns: literal text around one run of "0", "#", "," and "." placeholders; "%" scales by 100.
struct CustomPattern {
    std::string prefix;
    std::string suffix;
    // For "#,##0.0#" the fields become minInteger 1, minFraction 1, maxFraction 2 and grouped
    // true.
    std::size_t minInteger = 0;
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
    bool grouped = false;
    bool percent = false;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

// Reads a literal prefix, one run of placeholders and a literal suffix, with `i` shared by the
// lambda and the loop. A second run of placeholders leaves `i` short of the end and fails.
CustomPattern ParseCustom(std::string_view spec) {
    CustomPattern p;
    std::size_t i = 0;
    auto literal = [&](std::string& into) {
        while (i < spec.size() && !IsPlaceholder(spec[i])) {
            const char c = spec[i++];
            // Only a bare '%' asks for scaling; one that is quoted or follows a backslash is
            // copied as plain text.
            if (c == '%') {
                p.percent = true;
                into.push_back(c);
            } else if (c == '\\' && i < spec.size()) {
                into.push_back(spec[i++]);
            } else if (c == '\'' || c == '"') {
                const std::size_t close = spec.find(c, i);
                if (close == std::string_view::npos) {
                    Unsupported(spec);
                }
                into.append(spec.substr(i, close - i));
                i = close + 1;
            } else {
                into.push_back(c);
            }
        }
    };
    literal(p.prefix);
    bool inFraction = false;
    bool seenZero = false;
    for (; i < spec.size() && IsPlaceholder(spec[i]); ++i) {
        const char c = spec[i];
        if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            p.grouped = p.grouped || !inFraction;
        } else if (inFraction) {
            ++p.maxFraction;
            if (c == '0') {
                // A '0' makes the optional places before it required too, so "0.#0" has at least
                // two decimals.
                p.minFraction = p.maxFraction;
            }
        } else if (c == '0' || seenZero) {
            // After the first '0' a '#' also counts as a required digit, so "0#" pads to two
            // digits; before it a '#' adds nothing to the minimum.
            seenZero = true;
            ++p.minInteger;
        }
    }
    literal(p.suffix);
    if (i != spec.size()) {
        Unsupported(spec);
    }
    return p;
}

void AppendCustom(std::string& out, Decimal d, const CustomPattern& p) {
    // Rounding to the most decimals comes first, then zeros are trimmed down to the fewest: 1.5
    // with "0.0##" goes through "500" to "5".
    RoundTo(d, p.maxFraction);
    while (d.fraction.size() > p.minFraction && d.fraction.back() == '0') {
        d.fraction.pop_back();
    }
    // Tested after rounding, so -0.04 with "0.0" gives 0.0 without a minus. The sign stands before
    // the prefix.
    if (d.negative && !IsZero(d)) {
        out.push_back('-');
    }
    out += p.prefix;
    std::string integer = d.integer;
    if (integer.size() < p.minInteger) {
        integer.insert(0, p.minInteger - integer.size(), '0');
    }
    if (p.grouped) {
        AppendGrouped(out, integer);
    } else {
        out += integer;
    }
    if (!d.fraction.empty()) {
        out.push_back('.');
        out += d.fraction;
    }
    out += p.suffix;
}

// Standard forms win: "D0" contains a '0' but parses as a letter with a precision. A spec that is
// neither kind ends in StandardOf, which throws.
bool IsCustom(std::string_view spec) {
    StandardSpec ignored;
    return !ParseStandard(spec, ignored) && spec.find_first_of("0#") != std::string_view::npos;
}

// `single` says that the value came from a float; casting back to float for the shortest form
// loses nothing. Letters meant for integers, such as D and X, reach the default branch and throw.
void AppendReal(std::string& out, double value, std::string_view spec, int scientificFrom, bool single) {
    if (IsCustom(spec)) {
        const CustomPattern p = ParseCustom(spec);
        const double scaled = p.percent ? value * 100 : value;
        AppendCustom(out, DecimalOf(scaled, static_cast<int>(p.maxFraction)), p);
        return;
    }
    const StandardSpec s = StandardOf(spec);
    const std::size_t decimals = s.precision < 0 ? 2 : static_cast<std::size_t>(s.precision);
    switch (s.letter) {
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            if (single) {
                AppendShortest(out, static_cast<float>(value), scientificFrom);
            } else {
                AppendShortest(out, value, scientificFrom);
            }
            return;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            AppendFixed(out, DecimalOf(value, static_cast<int>(decimals)), decimals, s.letter == 'N' || s.letter == 'n');
            return;
        case 'P':
        case 'p':
            AppendFixed(out, DecimalOf(value * 100, static_cast<int>(decimals)), decimals, true);
            out.push_back('%');
            return;
        default:
            Unsupported(spec);
    }
}

// `d` serves the decimal forms and `bits` the hexadecimal ones, where a negative number is shown
// as its two's complement.
void AppendInteger(std::string& out, const Decimal& d, std::uint64_t bits, std::string_view spec) {
    if (IsCustom(spec)) {
        const CustomPattern p = ParseCustom(spec);
        Decimal scaled = d;
        // Percent scaling appends two zeros to the digits, so it cannot overflow. Zero is skipped
        // because its integer part has to stay empty.
        if (p.percent && !scaled.integer.empty()) {
            scaled.integer += "00";
        }
        AppendCustom(out, scaled, p);
        return;
    }
    const StandardSpec s = StandardOf(spec);
    const std::size_t precision = s.precision < 0 ? 0 : static_cast<std::size_t>(s.precision);
    switch (s.letter) {
        case 'G':
        case 'g':
        case 'D':
        case 'd':
            // At least one digit is asked for, so zero prints as 0; 42 with "D5" gives 00042.
            AppendFixed(out, d, 0, false, std::max<std::size_t>(precision, 1));
            return;
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const std::size_t decimals = s.precision < 0 ? 2 : precision;
            AppendFixed(out, d, decimals, s.letter == 'N' || s.letter == 'n');
            return;
        }
        case 'P':
        case 'p': {
            Decimal scaled = d;
            if (!scaled.integer.empty()) {
                scaled.integer += "00";
            }
            const std::size_t decimals = s.precision < 0 ? 2 : precision;
            AppendFixed(out, scaled, decimals, true);
            out.push_back('%');
            return;
        }
        case 'X':
        case 'x': {
            const std::string hex = s.letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
            if (hex.size() < precision) {
                out.append(precision - hex.size(), '0');
            }
            out += hex;
            return;
        }
        default:
            Unsupported(spec);
    }
}

// The digits must be used up completely, so "1x", a minus sign or a number too large for the type
// throws. `format` is there only for the message.
std::size_t ParseIndex(std::string_view digits, std::string_view format) {
    std::size_t index = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || r.ec != std::errc{} || r.ptr != digits.data() + digits.size()) {
        throw FormatError(fmt::format("Input string was not in a correct format: \"{}\"", format));
    }
    return index;
}

// A positive alignment pads on the left, a negative one on the right. Width counts 16-bit units,
// not bytes, and an item longer than the width is kept whole.
void AppendAligned(std::string& out, std::string_view item, int alignment) {
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t length = Utf16Length(item);
    const std::size_t pad = length < width ? width - length : 0;
    if (alignment > 0) {
        out.append(pad, ' ');
    }
    out += item;
    if (alignment < 0) {
        out.append(pad, ' ');
    }
}

}  // namespace

// Dispatches on the stored type; booleans, text and characters ignore the spec. A bad spec throws
// before anything is appended, so `out` is then unchanged.
void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    struct Visitor {
        std::string& out;
        std::string_view spec;
        bool narrow;
        void operator()(std::monostate) const {}
        void operator()(bool b) const { out += b ? "True" : "False"; }
        void operator()(std::int64_t i) const {
            // Passing through 32 bits first drops the sign extension: -1 from an int gives
            // FFFFFFFF with "X", while a 64-bit -1 gives sixteen F digits.
            const auto bits = narrow ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) : static_cast<std::uint64_t>(i);
            AppendInteger(out, DecimalOf(i), bits, spec);
        }
        void operator()(std::uint64_t u) const { AppendInteger(out, DecimalOf(u), u, spec); }
        void operator()(float f) const { AppendReal(out, f, spec, 7, true); }
        void operator()(double d) const { AppendReal(out, d, spec, 15, false); }
        void operator()(const std::string& s) const { out += s; }
        void operator()(char32_t c) const { AppendUtf8(out, c); }
    };
    std::visit(Visitor{out, spec, narrow_}, value_);
}

// Scans byte by byte, which is sound for UTF-8 because bytes of multi-byte characters never equal
// a brace. For example, "{0,-9:N1}" with 1234.5 gives "1,234.5" and two trailing spaces.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::string item;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatError(fmt::format("Input string was not in a correct format: \"{}\"", format));
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The hole ends at the first closing brace, so a spec cannot contain one.
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            throw FormatError(fmt::format("Input string was not in a correct format: \"{}\"", format));
        }
        std::string_view hole = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The colon is split off before the comma is looked for; otherwise the comma in
        // "{0:#,##0}" would be taken for an alignment.
        if (const std::size_t colon = hole.find(':'); colon != std::string_view::npos) {
            spec = hole.substr(colon + 1);
            hole = hole.substr(0, colon);
        }
        int alignment = 0;
        if (const std::size_t comma = hole.find(','); comma != std::string_view::npos) {
            std::string_view width = hole.substr(comma + 1);
            while (!width.empty() && width.front() == ' ') {
                width.remove_prefix(1);
            }
            const auto r = std::from_chars(width.data(), width.data() + width.size(), alignment);
            if (width.empty() || r.ec != std::errc{} || r.ptr != width.data() + width.size()) {
                throw FormatError(fmt::format("Input string was not in a correct format: \"{}\"", format));
            }
            hole = hole.substr(0, comma);
        }
        while (!hole.empty() && hole.back() == ' ') {
            hole.remove_suffix(1);
        }
        const std::size_t index = ParseIndex(hole, format);
        if (index >= args.size()) {
            throw FormatError(
                fmt::format("Index (zero based) must be greater than or equal to zero and less than the size of the "
                            "argument list: \"{}\"",
                            format));
        }
        if (alignment == 0) {
            args[index].AppendTo(out, spec);
        } else {
            // An aligned item is built apart, since its length must be known before the padding
            // goes in; the buffer is reused from hole to hole.
            item.clear();
            args[index].AppendTo(item, spec);
            AppendAligned(out, item, alignment);
        }
        i = close + 1;
    }
    return out;
}

std::string FormatNumber(double value, std::string_view spec) {
    std::string out;
    FormatArg(value).AppendTo(out, spec);
    return out;
}

std::string FormatNumber(std::int64_t value, std::string_view spec) {
    std::string out;
    FormatArg(value).AppendTo(out, spec);
    return out;
}

}  // namespace engine::text

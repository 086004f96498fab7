#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// Composite formatting the way the game's format texts are written: "{0}", "{1,5}", "{0:N0}", "{{" for a
// brace. Numbers use the invariant "en-US" forms (group separator ",", decimal point "."). Fractional
// digits are cut from the exact binary value and a remaining half rounds away from zero (0.125 with "F2"
// gives 0.13). Supported format strings:
//   integers and reals: "" or "G" (integers in decimal, reals in their shortest round-trip form, with
//   "E+XX" from 1E+15 on and below 1E-04), "D<n>" (integers only: at least n digits), "F<n>" (n decimals,
//   default 2), "N<n>" (as F, with groups of three), "P<n>" (times 100, n decimals, "%"), "X<n>"/"x<n>"
//   (integers only: hexadecimal, at least n digits), and custom patterns of "0", "#", ".", "," and "%"
//   with literal text around them ("0.0", "#,##0", "00").
// Anything else fails with FormatError, as does a malformed format text or a missing argument.
namespace engine::text {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a format text. Absent ("null") arguments write nothing.
class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, char32_t>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool b) : value_(b) {}
    FormatArg(char c) : value_(static_cast<char32_t>(static_cast<unsigned char>(c))) {}
    FormatArg(char16_t c) : value_(static_cast<char32_t>(c)) {}
    FormatArg(char32_t c) : value_(c) {}
    template <std::signed_integral T>
    FormatArg(T i) : value_(static_cast<std::int64_t>(i)), narrow_(sizeof(T) <= 4) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
    FormatArg(T i) : value_(static_cast<std::uint64_t>(i)), narrow_(sizeof(T) <= 4) {}
    FormatArg(float f) : value_(f) {}
    FormatArg(double d) : value_(d) {}
    FormatArg(const char* s) : value_(std::string(s)) {}
    FormatArg(std::string_view s) : value_(std::string(s)) {}
    FormatArg(std::string s) : value_(std::move(s)) {}

    const Value& value() const { return value_; }
    // Whether an integer came from a 32-bit (or smaller) type: its hexadecimal form then has 32 bits.
    bool narrow() const { return narrow_; }

    // Appends this argument written with `spec` (the part after the colon in "{0:spec}").
    void AppendTo(std::string& out, std::string_view spec) const;

private:
    Value value_;
    bool narrow_ = false;
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

inline std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatComposite(format, std::span<const FormatArg>(args.begin(), args.size()));
}

// A number in one of the forms above, e.g. FormatNumber(1234.5, "N1") gives 1,234.5.
std::string FormatNumber(double value, std::string_view spec);
std::string FormatNumber(std::int64_t value, std::string_view spec);

}  // namespace engine::text

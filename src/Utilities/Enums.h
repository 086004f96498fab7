#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/EnumNames.h"
#include "Utilities/Strings.h"

// Values and names of the game's enumerations, and the loose reading of configuration texts into values:
// any casing style that gives the same lower_underscore form finds a value (HintUsed, hint_used, hintUsed
// and HINT_USED all find HintUsed). Every enumeration used here declares its name table beside itself
// (engine::EnumTable).
class Enums {
public:
    // The number of a value as a 32-bit integer; throws std::overflow_error when it does not fit.
    template <class E>
        requires std::is_enum_v<E>
    static std::int32_t ToInt(E enumValue) {
        const auto number = engine::EnumNumber(enumValue);
        if (std::cmp_less(number, std::numeric_limits<std::int32_t>::min()) ||
            std::cmp_greater(number, std::numeric_limits<std::int32_t>::max())) {
            throw std::overflow_error("Enums::ToInt: the value does not fit into 32 bits");
        }
        return static_cast<std::int32_t>(number);
    }

    template <engine::NamedEnum E>
    static int Count() {
        return static_cast<int>(engine::EnumEntries<E>().size());
    }

    // The declared values in ascending order of their numbers (compared as unsigned magnitudes).
    template <engine::NamedEnum E>
    static const std::vector<E>& Values() {
        static const std::vector<E> values = [] {
            std::vector<E> sorted;
            for (const auto& entry : Sorted<E>()) {
                sorted.push_back(entry.value);
            }
            return sorted;
        }();
        return values;
    }

    // The declared names in the order of `Values`.
    template <engine::NamedEnum E>
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : Sorted<E>()) {
            names.emplace_back(entry.name);
        }
        return names;
    }

    template <engine::NamedEnum E>
    static std::vector<std::string> GetLowercaseUnderscoreNames() {
        return UnderscoreNames<E>();
    }

    // The name of a value: its declared name, the names of its flags joined by ", " for a combination of a
    // flag enumeration, else its decimal number.
    template <engine::NamedEnum E>
    static std::string Name(E value) {
        if (const std::string_view declared = NameOf(value); !declared.empty()) {
            return std::string(declared);
        }
        if constexpr (engine::FlagEnum<E>) {
            if (std::string combined = FlagNames(value); !combined.empty()) {
                return combined;
            }
        }
        return std::to_string(engine::EnumNumber(value));
    }

    template <engine::NamedEnum E>
    static std::string ToLowercase(E value) {
        return Strings::ToLowercase(Name(value));
    }

    // The analytics form: WordMade gives word_made.
    template <engine::NamedEnum E>
    static std::string ToLowercaseUnderscores(E value) {
        if (const std::string_view declared = NameOf(value); !declared.empty()) {
            return std::string(UnderscoreName(value));
        }
        return Strings::ToLowercaseUnderscores(Name(value));
    }

    // True with `v` the first value whose name (the first declared name of its number) has the lower_underscore form of `value`; true with `def`
    // for an empty text; false with `def` when nothing matches.
    template <engine::NamedEnum E>
    static bool TryFind(std::string_view value, E& v, E def = E{}) {
        v = def;
        if (value.empty()) {
            return true;
        }
        const std::string key = Strings::ToLowercaseUnderscores(value);
        const auto& values = Values<E>();
        for (const E candidate : values) {
            if (UnderscoreName(candidate) == key) {
                v = candidate;
                return true;
            }
        }
        return false;
    }

    template <engine::NamedEnum E>
    static E Find(std::string_view value, E def = E{}) {
        E v{};
        TryFind(value, v, def);
        return v;
    }

    // `self` only names the type; the fallback is the value numbered 0.
    template <engine::NamedEnum E>
    static E FindEnum(E self, std::string_view value) {
        (void)self;
        return Find<E>(value, E{});
    }

    // The value whose declared name is exactly `value` (case-sensitive), else `def`.
    template <engine::NamedEnum E>
    static E FindExact(std::string_view value, E def = E{}) {
        if (value.empty()) {
            return def;
        }
        for (const auto& entry : Sorted<E>()) {
            if (entry.name == value) {
                return entry.value;
            }
        }
        return def;
    }

    // The value at the position where `values` (the caller's copy of GetLowercaseUnderscoreNames) holds the
    // lower_underscore form of `value`, else `def`. The position indexes `Values`, so enumerations with gaps
    // in their numbering map correctly.
    template <engine::NamedEnum E>
    static E FindEx(std::string_view value, std::span<const std::string> values, E def = E{}) {
        if (value.empty()) {
            return def;
        }
        const std::string key = Strings::ToLowercaseUnderscores(value);
        const auto& declared = Values<E>();
        for (std::size_t i = 0; i < values.size() && i < declared.size(); ++i) {
            if (values[i] == key) {
                return declared[i];
            }
        }
        return def;
    }

private:
    template <class E>
    static auto Magnitude(E value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(engine::EnumNumber(value));
    }

    template <engine::NamedEnum E>
    static const std::vector<engine::EnumEntry<E>>& Sorted() {
        static const std::vector<engine::EnumEntry<E>> sorted = [] {
            const auto entries = engine::EnumEntries<E>();
            std::vector<engine::EnumEntry<E>> copy(entries.begin(), entries.end());
            std::stable_sort(copy.begin(), copy.end(),
                             [](const auto& a, const auto& b) { return Magnitude(a.value) < Magnitude(b.value); });
            return copy;
        }();
        return sorted;
    }

    template <engine::NamedEnum E>
    static const std::vector<std::string>& UnderscoreNames() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> converted;
            for (const auto& entry : Sorted<E>()) {
                converted.push_back(Strings::ToLowercaseUnderscores(entry.name));
            }
            return converted;
        }();
        return names;
    }

    // The first declared name of a value, in the order of `Values`.
    template <engine::NamedEnum E>
    static std::string_view NameOf(E value) {
        for (const auto& entry : Sorted<E>()) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return {};
    }

    template <engine::NamedEnum E>
    static std::string_view UnderscoreName(E value) {
        const auto& sorted = Sorted<E>();
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (sorted[i].value == value) {
                return UnderscoreNames<E>()[i];
            }
        }
        return {};
    }

    // The names of the non-zero flags that make up `value`, highest first taken, written lowest first; empty
    // when the flags do not cover the value.
    template <engine::NamedEnum E>
    static std::string FlagNames(E value) {
        auto rest = Magnitude(value);
        const auto& sorted = Sorted<E>();
        std::vector<std::string_view> parts;
        for (auto it = sorted.rbegin(); it != sorted.rend() && rest != 0; ++it) {
            const auto bits = Magnitude(it->value);
            if (bits != 0 && (rest & bits) == bits) {
                rest = static_cast<decltype(rest)>(rest & ~bits);
                parts.push_back(it->name);
            }
        }
        if (rest != 0 || parts.empty()) {
            return {};
        }
        std::string joined;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
            if (!joined.empty()) {
                joined += ", ";
            }
            joined += *it;
        }
        return joined;
    }
};

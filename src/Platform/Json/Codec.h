#pragma once

// How each supported member type is read from a document, written to a value, and whether a write mode
// leaves it out. Records, shared records and class-named kinds are in Records.h; Serial.h brings both in.

#include "Platform/Engine/EnumNames.h"
#include "Platform/Json/Context.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace serial {

// Specialised for every supported type V:
//   static void Read(const Doc& value, V& out, Context& context);   // throws Error on a wrong value
//   static Json Write(const V& value, Context& context);
//   static bool Omit(const V& value, Mode mode);                    // left out of objects in this mode
template <class V>
struct Codec {
    static_assert(sizeof(V) == 0,
                  "serial:: cannot read or write this type: give it a static SerialMembers() or use a "
                  "supported member type");
};

namespace detail {

// The integer types std::in_range accepts: every integral type but bool and the character types.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                  !std::is_same_v<T, char32_t>;

inline bool OmitNothingOrEmpty(bool nothingOrEmpty, Mode mode) { return nothingOrEmpty && mode != Mode::All; }
inline bool OmitZero(bool zero, Mode mode) { return zero && mode == Mode::Sparse; }

template <class I>
std::string IntegerTypeName() {
    return fmt::format("{} {}-bit integer", std::is_signed_v<I> ? "a signed" : "an unsigned",
                       std::numeric_limits<I>::digits + (std::is_signed_v<I> ? 1 : 0));
}

template <class I>
bool FitsAsInteger(double value) {
    const double upper = std::ldexp(1.0, std::numeric_limits<I>::digits);
    const double lower = std::is_signed_v<I> ? -upper : 0.0;
    return value >= lower && value < upper;
}

template <class I>
I ReadInteger(const Doc& value, Context& context) {
    if (const auto* u = value.get_ptr<const Doc::number_unsigned_t*>()) {
        if (std::in_range<I>(*u)) {
            return static_cast<I>(*u);
        }
    } else if (const auto* s = value.get_ptr<const Doc::number_integer_t*>()) {
        if (std::in_range<I>(*s)) {
            return static_cast<I>(*s);
        }
    } else if (const auto* d = value.get_ptr<const Doc::number_float_t*>()) {
        if (std::trunc(*d) != *d) {
            context.Fail(fmt::format("expected a whole number, found {}", Describe(value)));
        }
        if (FitsAsInteger<I>(*d)) {
            return static_cast<I>(*d);
        }
    } else {
        context.Fail(fmt::format("expected an integer, found {}", Describe(value)));
    }
    context.Fail(fmt::format("{} is out of range of {}", value.dump(), IntegerTypeName<I>()));
}

template <class I>
I IntegerFromKey(std::string_view key, Context& context) {
    I parsed{};
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        context.Fail(fmt::format("the key is out of range of {}", IntegerTypeName<I>()));
    }
    if (error != std::errc{} || end != key.data() + key.size() || key.empty()) {
        context.Fail("expected an integer key");
    }
    return parsed;
}

// The float's shortest decimal form as a double, so that 0.1f is written "0.1" and not 0.10000000149011612.
inline double ShortestDouble(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, result.ptr, widened);
    return widened;
}

// Raw JSON written in a mode: object entries are dictionary entries and are left out like member values.
template <class J>
bool OmitRaw(const J& value, Mode mode) {
    switch (value.type()) {
        case J::value_t::null:
            return OmitNothingOrEmpty(true, mode);
        case J::value_t::string:
            return OmitNothingOrEmpty(value.template get_ref<const std::string&>().empty(), mode);
        case J::value_t::array:
        case J::value_t::object:
            return OmitNothingOrEmpty(value.empty(), mode);
        case J::value_t::boolean:
            return OmitZero(!value.template get<bool>(), mode);
        case J::value_t::number_integer:
        case J::value_t::number_unsigned:
        case J::value_t::number_float:
            return OmitZero(value == 0, mode);
        default:
            return false;
    }
}

// An entry is left out by what it is written as, not by what it was: an object whose own entries are all left
// out is written empty and so goes too, and the text written once reads back and writes the same.
template <class J>
Json WriteRaw(const J& value, Mode mode) {
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            Json written = WriteRaw(it.value(), mode);
            if (!OmitRaw(written, mode)) {
                out.emplace(it.key(), std::move(written));
            }
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& element : value) {
            out.push_back(WriteRaw(element, mode));
        }
        return out;
    }
    return Json(value);
}

template <class K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static std::string Read(std::string_view key, Context&) { return std::string(key); }
    static std::string Write(const std::string& key) { return key; }
};

template <Integer K>
struct KeyCodec<K> {
    static K Read(std::string_view key, Context& context) { return IntegerFromKey<K>(key, context); }
    static std::string Write(K key) { return std::to_string(key); }
};

template <engine::NamedEnum E>
struct KeyCodec<E> {
    static E Read(std::string_view key, Context& context) {
        if (const auto value = engine::EnumFromName<E>(key)) {
            return *value;
        }
        if (!key.empty() && (key.front() == '-' || (key.front() >= '0' && key.front() <= '9'))) {
            return static_cast<E>(IntegerFromKey<std::underlying_type_t<E>>(key, context));
        }
        context.Fail(fmt::format("\"{}\" names no value of the enumeration", key));
    }
    static std::string Write(E key) {
        const std::string_view name = engine::EnumName(key);
        return name.empty() ? std::to_string(engine::EnumNumber(key)) : std::string(name);
    }
};

template <class T>
struct IsBasicJson : std::false_type {};
template <>
struct IsBasicJson<nlohmann::json> : std::true_type {};
template <>
struct IsBasicJson<nlohmann::ordered_json> : std::true_type {};

}  // namespace detail

template <>
struct Codec<bool> {
    static void Read(const Doc& value, bool& out, Context& context) {
        if (!value.is_boolean()) {
            context.Fail(fmt::format("expected true or false, found {}", Describe(value)));
        }
        out = value.get<bool>();
    }
    static Json Write(bool value, Context&) { return value; }
    static bool Omit(bool value, Mode mode) { return detail::OmitZero(!value, mode); }
};

template <detail::Integer I>
struct Codec<I> {
    static void Read(const Doc& value, I& out, Context& context) { out = detail::ReadInteger<I>(value, context); }
    static Json Write(I value, Context&) { return value; }
    static bool Omit(I value, Mode mode) { return detail::OmitZero(value == 0, mode); }
};

template <std::floating_point F>
struct Codec<F> {
    static void Read(const Doc& value, F& out, Context& context) {
        if (!value.is_number()) {
            context.Fail(fmt::format("expected a number, found {}", Describe(value)));
        }
        const double number = value.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<F>::max())) {
            context.Fail(fmt::format("{} is out of range of a {}", value.dump(),
                                     std::is_same_v<F, float> ? "float" : "double"));
        }
        out = static_cast<F>(number);
    }
    static Json Write(F value, Context& context) {
        if (!std::isfinite(value)) {
            context.Fail(fmt::format("{} cannot be written as JSON", value));
        }
        if constexpr (std::is_same_v<F, float>) {
            return detail::ShortestDouble(value);
        } else {
            return static_cast<double>(value);
        }
    }
    static bool Omit(F value, Mode mode) { return detail::OmitZero(value == 0, mode); }
};

template <>
struct Codec<std::string> {
    static void Read(const Doc& value, std::string& out, Context& context) {
        if (value.is_null()) {
            out.clear();
            return;
        }
        if (!value.is_string()) {
            context.Fail(fmt::format("expected a text, found {}", Describe(value)));
        }
        out = value.get_ref<const std::string&>();
    }
    static Json Write(const std::string& value, Context&) { return value; }
    static bool Omit(const std::string& value, Mode mode) { return detail::OmitNothingOrEmpty(value.empty(), mode); }
};

// A character is written as a one-character text.
template <>
struct Codec<char> {
    static void Read(const Doc& value, char& out, Context& context) {
        if (!value.is_string() || value.get_ref<const std::string&>().size() != 1) {
            context.Fail(fmt::format("expected a one-character text, found {}", Describe(value)));
        }
        out = value.get_ref<const std::string&>().front();
    }
    static Json Write(char value, Context&) { return std::string(1, value); }
    static bool Omit(char value, Mode mode) { return detail::OmitZero(value == '\0', mode); }
};

// Written by its declared name (by number when the value has none); read from a name or a number.
template <engine::NamedEnum E>
struct Codec<E> {
    static void Read(const Doc& value, E& out, Context& context) {
        if (value.is_number()) {
            out = static_cast<E>(detail::ReadInteger<std::underlying_type_t<E>>(value, context));
            return;
        }
        if (!value.is_string()) {
            context.Fail(fmt::format("expected an enumeration name or number, found {}", Describe(value)));
        }
        const auto named = engine::EnumFromName<E>(value.get_ref<const std::string&>());
        if (!named) {
            context.Fail(fmt::format("{} names no value of the enumeration", Describe(value)));
        }
        out = *named;
    }
    static Json Write(E value, Context&) {
        const std::string_view name = engine::EnumName(value);
        if (name.empty()) {
            return engine::EnumNumber(value);
        }
        return std::string(name);
    }
    static bool Omit(E value, Mode mode) { return detail::OmitZero(engine::EnumNumber(value) == 0, mode); }
};

// A value that is present is always written; only "nothing" is left out.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Doc& value, std::optional<T>& out, Context& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        T read{};
        Codec<T>::Read(value, read, context);
        out = std::move(read);
    }
    static Json Write(const std::optional<T>& value, Context& context) {
        return value ? Codec<T>::Write(*value, context) : Json();
    }
    static bool Omit(const std::optional<T>& value, Mode mode) {
        return detail::OmitNothingOrEmpty(!value.has_value(), mode);
    }
};

// Elements are never left out; null reads as an empty list.
template <class T, class A>
struct Codec<std::vector<T, A>> {
    static void Read(const Doc& value, std::vector<T, A>& out, Context& context) {
        out.clear();
        if (value.is_null()) {
            return;
        }
        if (!value.is_array()) {
            context.Fail(fmt::format("expected a list, found {}", Describe(value)));
        }
        const auto& elements = value.get_ref<const Doc::array_t&>();
        out.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            PathScope scope(context, i);
            T element{};
            Codec<T>::Read(elements[i], element, context);
            out.push_back(std::move(element));
        }
    }
    static Json Write(const std::vector<T, A>& value, Context& context) {
        Json out = Json::array();
        out.get_ref<Json::array_t&>().reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            PathScope scope(context, i);
            out.push_back(Codec<T>::Write(value[i], context));
        }
        return out;
    }
    static bool Omit(const std::vector<T, A>& value, Mode mode) {
        return detail::OmitNothingOrEmpty(value.empty(), mode);
    }
};

// A dictionary keyed by text, integer (written in decimal) or enumeration (written by name). Entries whose
// value the mode leaves out are not written; null reads as an empty dictionary.
template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> {
    using Map = std::map<K, V, C, A>;

    static void Read(const Doc& value, Map& out, Context& context) {
        out.clear();
        if (value.is_null()) {
            return;
        }
        if (!value.is_object()) {
            context.Fail(fmt::format("expected an object, found {}", Describe(value)));
        }
        // A written dictionary keyed by text lists its keys in the map's own (ordinal) order, so each entry
        // usually goes last: with the end as the hint, that insertion takes constant time, not a search.
        for (const auto& [key, member] : value.get_ref<const Doc::object_t&>()) {
            PathScope scope(context, key);
            V entry{};
            Codec<V>::Read(member, entry, context);
            out.insert_or_assign(out.end(), detail::KeyCodec<K>::Read(key, context), std::move(entry));
        }
    }
    static Json Write(const Map& value, Context& context) {
        Json out = Json::object();
        for (const auto& [key, entry] : value) {
            if (Codec<V>::Omit(entry, context.WriteMode())) {
                continue;
            }
            std::string text = detail::KeyCodec<K>::Write(key);
            Json written = WriteEntry(text, entry, context);
            out.emplace(std::move(text), std::move(written));
        }
        return out;
    }
    static bool Omit(const Map& value, Mode mode) { return detail::OmitNothingOrEmpty(value.empty(), mode); }

private:
    static Json WriteEntry(std::string_view key, const V& entry, Context& context) {
        PathScope scope(context, key);
        return Codec<V>::Write(entry, context);
    }
};

// A raw JSON member, taken as it is. When written, its object entries are left out like dictionary entries.
template <class J>
    requires detail::IsBasicJson<J>::value
struct Codec<J> {
    static void Read(const Doc& value, J& out, Context&) { out = J(value); }
    static Json Write(const J& value, Context& context) { return detail::WriteRaw(value, context.WriteMode()); }
    static bool Omit(const J& value, Mode mode) { return detail::OmitRaw(value, mode); }
};

}  // namespace serial

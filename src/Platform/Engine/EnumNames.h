#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

// Names of enumeration values, the way the engine's reflection gives them. A named enumeration declares its
// table right beside itself; argument-dependent lookup finds it:
//
//   enum class ResType { Currency = 1, CatalogItem = 2 };
//   constexpr auto EnumTable(ResType) {
//       return std::to_array<engine::EnumEntry<ResType>>({{ResType::Currency, "Currency"},
//                                                          {ResType::CatalogItem, "CatalogItem"}});
//   }
//
// The table lists the values in declaration order; that order is the order of `EnumEntries`.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumTable(e); };

// An enumeration whose values combine bit-wise says so beside its table, and its names then read
// "A, B" for a combination:
//   constexpr bool EnumIsFlags(TitleData) { return true; }
template <class E>
concept FlagEnum = NamedEnum<E> && requires(E e) {
    { EnumIsFlags(e) } -> std::convertible_to<bool>;
};

template <NamedEnum E>
inline constexpr auto kEnumTable = EnumTable(E{});

template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return kEnumTable<E>;
}

template <class E>
constexpr auto EnumNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// The declared name of a value; empty for a value the table does not list.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : kEnumTable<E>) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    return !EnumName(value).empty();
}

// The value whose declared name is exactly `name`.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : kEnumTable<E>) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The value whose declared name equals `name` ignoring ASCII case (declared names are ASCII identifiers).
template <NamedEnum E>
constexpr std::optional<E> EnumFromNameIgnoreCase(std::string_view name) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& entry : kEnumTable<E>) {
        if (entry.name.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = lower(entry.name[i]) == lower(name[i]);
        }
        if (same) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine

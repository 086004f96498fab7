#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Utilities/Containers.h"

namespace containers {

// The stored value as an R when it is one: a shared reference of a derived class, an alternative of a
// variant, the content of an any, or a value of R itself.
template <class R, class V>
std::optional<R> As(const V& value) {
    if constexpr (std::same_as<R, V>) {
        return value;
    } else if constexpr (IsSharedPtr<R>::value && IsSharedPtr<V>::value) {
        if (auto cast = std::dynamic_pointer_cast<typename R::element_type>(value)) {
            return cast;
        }
        return std::nullopt;
    } else if constexpr (std::same_as<V, std::any>) {
        if (const R* held = std::any_cast<R>(&value)) {
            return *held;
        }
        return std::nullopt;
    } else if constexpr (requires { std::get_if<R>(&value); }) {
        if (const R* held = std::get_if<R>(&value)) {
            return *held;
        }
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}

}  // namespace containers

// Lookups on maps (std::map, std::unordered_map): a value or a fallback, a value of a wanted type,
// get-or-add, counting by key, and removing the entries that match a test.
class Dictionaries {
public:
    // The stored value (a stored absent value stays absent); `defaultValue` when the key is missing.
    template <class Map, class K>
    static typename Map::mapped_type Find(const Map& dict, const K& key,
                                          const typename Map::mapped_type& defaultValue = {}) {
        const auto it = dict.find(key);
        return it == dict.end() ? defaultValue : it->second;
    }

    // Key present: the stored value when it is an R, else R's default value (not `defaultValue`); key
    // missing: `defaultValue`.
    template <class R, class Map, class K>
        requires(!std::same_as<R, typename Map::mapped_type>)
    static R Find(const Map& dict, const K& key, const R& defaultValue = containers::DefaultOf<R>()) {
        const auto it = dict.find(key);
        if (it == dict.end()) {
            return defaultValue;
        }
        return containers::As<R>(it->second).value_or(containers::DefaultOf<R>());
    }

    // True with the stored value when the key is present and its value is a T; else false with T's default.
    template <class T, class Map, class K>
    static bool TryGetValue(const Map& self, const K& key, T& value) {
        value = containers::DefaultOf<T>();
        const auto it = self.find(key);
        if (it == self.end()) {
            return false;
        }
        if (auto cast = containers::As<T>(it->second)) {
            value = *std::move(cast);
            return true;
        }
        return false;
    }

    // Adds `num` to the stored count (0 when missing) and returns the sum; 32-bit wrap-around.
    template <class Map, class K>
        requires std::same_as<typename Map::mapped_type, std::int32_t>
    static std::int32_t Inc(Map& dict, const K& key, std::int32_t num = 1) {
        std::int32_t& count = dict[key];
        count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + static_cast<std::uint32_t>(num));
        return count;
    }

    // The stored value; a missing key first gets `defaultValue`.
    template <class Map, class K>
    static typename Map::mapped_type& Key(Map& dict, const K& key, const typename Map::mapped_type& defaultValue = {}) {
        return dict.try_emplace(key, defaultValue).first->second;
    }

    // The stored value; a missing key first gets a new value (a new object for shared references).
    template <class Map, class K>
    static typename Map::mapped_type& KeyOrNew(Map& dict, const K& key) {
        const auto it = dict.find(key);
        if (it != dict.end()) {
            return it->second;
        }
        return dict.emplace(key, containers::NewOf<typename Map::mapped_type>()).first->second;
    }

    // Tests every entry first, then removes the matches: the test never sees a changing map.
    template <class Map, class Pred>
    static int RemoveAll(Map& dict, Pred&& predicate) {
        std::vector<typename Map::key_type> matched;
        for (const auto& pair : dict) {
            if (predicate(pair)) {
                matched.push_back(pair.first);
            }
        }
        for (const auto& key : matched) {
            dict.erase(key);
        }
        return static_cast<int>(matched.size());
    }
};

class DictionaryExtensionMethods {
public:
    // Every pair of `merge`, in its order, set in `me`.
    template <class Map, class Other>
    static void Merge(Map& me, const Other& merge) {
        for (const auto& [key, value] : merge) {
            me.insert_or_assign(key, value);
        }
    }
};

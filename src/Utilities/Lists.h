#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Platform/Engine/Generator.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SeededRandom.h"
#include "Utilities/Containers.h"

// Small operations on lists (std::vector): single-item lists, adding without duplicates, pops at both ends,
// growing to reach an index, limiting the length, wrapped access, resizing and shuffling. Positions outside
// the list throw std::out_of_range; a bad argument std::invalid_argument.
class Lists {
public:
    template <class T>
    static std::vector<T> PutInList(T item) {
        std::vector<T> list;
        list.push_back(std::move(item));
        return list;
    }

    // Empty when `item` is absent (values of types that cannot be absent always go in).
    template <class T>
    static std::vector<T> PutInListIfNotNull(T item) {
        std::vector<T> list;
        if (containers::IsPresent(item)) {
            list.push_back(std::move(item));
        }
        return list;
    }

    // A walk that yields `item` once; every call is a new walk of the same item.
    template <class T>
    static engine::Generator<T> Enumerate(T item) {
        co_yield item;
    }

    template <std::ranges::input_range Range>
    static auto Copy(const Range& list) {
        return std::vector<std::ranges::range_value_t<Range>>(std::ranges::begin(list), std::ranges::end(list));
    }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>* list) {
        return list == nullptr ? std::vector<T>{} : *list;
    }
    template <class T>
    static std::optional<std::vector<T>> CopyOrNull(const std::vector<T>* list) {
        return list == nullptr ? std::nullopt : std::optional<std::vector<T>>(*list);
    }

    template <class T, class U>
    static T& PushTop(std::vector<T>& list, U&& item) {
        list.push_back(std::forward<U>(item));
        return list.back();
    }
    template <class T>
    static T& AddDefault(std::vector<T>& container) {
        return PushTop(container, containers::DefaultOf<T>());
    }
    template <class T>
    static T& AddNew(std::vector<T>& container) {
        return PushTop(container, containers::NewOf<T>());
    }

    template <class T>
    static bool AddIfNew(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) {
            return false;
        }
        list.push_back(item);
        return true;
    }

    template <class T, std::ranges::input_range Items>
    static int AddRangeIfNew(std::vector<T>& list, Items&& items) {
        int added = 0;
        for (auto&& item : items) {
            added += AddIfNew(list, static_cast<const T&>(item));
        }
        return added;
    }

    // Set union.
    template <class Set, std::ranges::input_range Items>
        requires requires(Set s) { typename Set::key_type; s.insert(std::declval<typename Set::key_type>()); } &&
                 (!requires { typename Set::mapped_type; })
    static void AddRangeIfNew(Set& set, Items&& items) {
        AddRange(set, std::forward<Items>(items));
    }
    template <class Set, std::ranges::input_range Items>
        requires requires(Set s) { typename Set::key_type; s.insert(std::declval<typename Set::key_type>()); } &&
                 (!requires { typename Set::mapped_type; })
    static void AddRange(Set& set, Items&& items) {
        for (auto&& item : items) {
            set.insert(item);
        }
    }

    // Each pair in order: set when `overwrite` or the key is missing, else skipped.
    template <class Map, std::ranges::input_range Items>
        requires requires { typename Map::mapped_type; }
    static void AddRange(Map& list, Items&& items, bool overwrite = true) {
        for (auto&& [key, value] : items) {
            if (overwrite) {
                list.insert_or_assign(key, value);
            } else {
                list.try_emplace(key, value);
            }
        }
    }

    // Moves `item` to the end; true when it was there before.
    template <class T>
    static bool AddOnTop(std::vector<T>& list, const T& item) {
        const auto found = std::find(list.begin(), list.end(), item);
        const bool removed = found != list.end();
        if (removed) {
            list.erase(found);
        }
        list.push_back(item);
        return removed;
    }

    template <class T>
    static int RemoveAll(std::vector<T>& container, const T& item) {
        return static_cast<int>(std::erase(container, item));
    }

    // Keeps the first `n` elements.
    template <class T>
    static void LimitCount(std::vector<T>& list, int n) {
        if (n < 0 && !list.empty()) {
            throw std::invalid_argument("Lists::LimitCount: the limit must not be negative");
        }
        if (list.size() > static_cast<std::size_t>(std::max(n, 0))) {
            list.erase(list.begin() + n, list.end());
        }
    }

    // Keeps the last `n` elements when n > 0; returns max(0, count - n).
    template <class T>
    static int KeepLast(std::vector<T>& container, int n) {
        const int r = std::max(0, static_cast<int>(container.size()) - n);
        if (n > 0) {
            container.erase(container.begin(), container.begin() + r);
        }
        return r;
    }

    // Forward Fisher-Yates: for i = 0 .. n - 2 swap i with i + draw(n - i); exactly n - 1 draws for n >= 2,
    // with the bounds n, n - 1, ..., 2.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, [](int bound) { return engine::Random::Range(0, bound); });
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::SeededRandom& rng) {
        Shuffle(list, [&rng](int bound) { return rng.Next(bound); });
    }
    template <class T, class Draw>
        requires std::is_invocable_r_v<int, Draw&, int>
    static void Shuffle(std::vector<T>& list, Draw&& random) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            const int bound = n - i;
            const int r = random(bound);
            if (r < 0 || r >= bound) {
                throw std::out_of_range("Lists::Shuffle: the draw lies outside [0, bound)");
            }
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(i + r)]);
        }
    }

    // Sorts in place (not stable) and returns the same list.
    template <class T>
    static std::vector<T>& Sorted(std::vector<T>& container) {
        std::sort(container.begin(), container.end());
        return container;
    }
    template <class T, class Comparison>
    static std::vector<T>& Sorted(std::vector<T>& container, const Comparison& comparison) {
        std::sort(container.begin(), container.end(),
                  [&comparison](const T& a, const T& b) { return containers::Less(comparison, a, b); });
        return container;
    }

    template <class T>
    static T Pop(std::vector<T>& container) {
        if (container.empty()) {
            throw std::out_of_range("Lists::Pop: the list is empty");
        }
        T last = std::move(container.back());
        container.pop_back();
        return last;
    }
    template <class T>
    static T PopFront(std::vector<T>& container) {
        if (container.empty()) {
            throw std::out_of_range("Lists::PopFront: the list is empty");
        }
        T first = std::move(container.front());
        container.erase(container.begin());
        return first;
    }
    template <class T>
    static T PopOrDefault(std::vector<T>* container) {
        return container == nullptr || container->empty() ? containers::DefaultOf<T>() : Pop(*container);
    }
    template <class T>
    static T PopOrDefault(std::vector<T>& container) {
        return PopOrDefault(&container);
    }
    template <class T>
    static T PopOrNew(std::vector<T>& container) {
        return container.empty() ? containers::NewOf<T>() : Pop(container);
    }

    // The position of the first element that satisfies `pred`, in one walk; -1 when none.
    template <std::ranges::input_range Range, class Pred>
    static int IndexOf(Range&& container, Pred&& pred) {
        int i = 0;
        for (auto&& element : container) {
            if (pred(element)) {
                return i;
            }
            ++i;
        }
        return -1;
    }

    template <std::ranges::input_range Range>
    static bool HasIndex(Range&& container, int idx) {
        if (idx < 0) {
            return false;
        }
        if constexpr (std::ranges::sized_range<Range>) {
            return static_cast<std::size_t>(idx) < std::ranges::size(container);
        } else {
            return std::ranges::distance(container) > idx;
        }
    }

    template <class T>
    static std::vector<T>& EnsureSize(std::vector<T>& container, int size, const T& def = containers::DefaultOf<T>()) {
        while (static_cast<int>(container.size()) < size) {
            container.push_back(def);
        }
        return container;
    }
    template <class T>
    static T& EnsureElementAt(std::vector<T>& container, int idx, const T& def = containers::DefaultOf<T>()) {
        if (idx < 0) {
            throw std::out_of_range("Lists::EnsureElementAt: the index must not be negative");
        }
        EnsureSize(container, idx + 1, def);
        return container[static_cast<std::size_t>(idx)];
    }
    template <class T>
    static T& EnsureObjectAt(std::vector<T>& container, int idx) {
        if (idx < 0) {
            throw std::out_of_range("Lists::EnsureObjectAt: the index must not be negative");
        }
        while (static_cast<int>(container.size()) <= idx) {
            AddNew(container);
        }
        return container[static_cast<std::size_t>(idx)];
    }

    // The wrapped index ((idx mod n) + n) mod n; -1 for an empty collection.
    static int ModIdx(std::size_t count, int idx) {
        if (count == 0) {
            return -1;
        }
        const auto n = static_cast<std::int64_t>(count);
        return static_cast<int>(((idx % n) + n) % n);
    }
    template <std::ranges::sized_range Range>
    static int ModIdx(const Range& container, int idx) {
        return ModIdx(std::ranges::size(container), idx);
    }
    // The element at the wrapped index; the default value for an empty list.
    template <std::ranges::random_access_range Range>
        requires(!std::convertible_to<const Range&, std::string_view>)
    static auto Mod(const Range& container, int idx) {
        using T = std::ranges::range_value_t<Range>;
        const int i = ModIdx(container, idx);
        return i < 0 ? containers::DefaultOf<T>() : T(std::ranges::begin(container)[i]);
    }
    // The 16-bit character at the wrapped index; an empty text throws std::out_of_range.
    static char16_t Mod(std::string_view str, int idx);

    // Cut to `size`, or filled up to it with copies of `element`.
    template <class T>
    static void Resize(std::vector<T>& list, int size, const T& element = containers::DefaultOf<T>()) {
        list.resize(static_cast<std::size_t>(std::max(size, 0)), element);
    }
    // Cut to `size`, or filled up to it with new objects.
    template <class T>
    static void ResizeWithObjects(std::vector<T>& list, int size) {
        if (static_cast<int>(list.size()) > size) {
            list.erase(list.begin() + std::max(size, 0), list.end());
        } else if (size > 0) {
            EnsureObjectAt(list, size - 1);
        }
    }
};

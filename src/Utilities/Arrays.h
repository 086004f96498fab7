#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Utilities/Containers.h"
#include "Utilities/Lists.h"

// Copies of arrays (std::vector) with an element added or removed, searches, wrapped access and in-place
// sorting. The add and remove forms copy the whole array.
class Arrays {
public:
    // A new array: the elements, then `item`; an absent array counts as empty.
    template <class T>
    static std::vector<T> Appended(const std::vector<T>* container, const T& item) {
        std::vector<T> copy;
        copy.reserve((container == nullptr ? 0 : container->size()) + 1);
        if (container != nullptr) {
            copy.insert(copy.end(), container->begin(), container->end());
        }
        copy.push_back(item);
        return copy;
    }
    template <class T>
    static std::vector<T> Appended(const std::vector<T>& container, const T& item) {
        return Appended(&container, item);
    }

    // A new array without the element at `idx`; throws std::out_of_range outside [0, n).
    template <class T>
    static std::vector<T> Removed(const std::vector<T>& container, int idx) {
        if (!HasIndex(container, idx)) {
            throw std::out_of_range("Arrays::Removed: the index lies outside the array");
        }
        std::vector<T> copy;
        copy.reserve(container.size() - 1);
        copy.insert(copy.end(), container.begin(), container.begin() + idx);
        copy.insert(copy.end(), container.begin() + idx + 1, container.end());
        return copy;
    }

    // Replaces the caller's array by a copy one element longer.
    template <class T>
    static void Add(std::vector<T>& container, const T& item) {
        container = Appended(&container, item);
    }
    template <class T>
    static bool AddIfNew(std::vector<T>& container, const T& item) {
        if (IndexOf(container, item) >= 0) {
            return false;
        }
        Add(container, item);
        return true;
    }

    template <class T, class Pred>
    static bool Exists(const std::vector<T>& container, Pred&& predicate) {
        return IndexOf(container, predicate) >= 0;
    }
    // The first element that satisfies `pred`; the default value when none.
    template <class T, class Pred>
    static T Find(const std::vector<T>& container, Pred&& pred) {
        const int i = IndexOf(container, pred);
        return i < 0 ? containers::DefaultOf<T>() : container[static_cast<std::size_t>(i)];
    }
    template <class T, class Pred>
    static T FindLast(const std::vector<T>& container, Pred&& pred) {
        const int i = FindLastIndex(container, pred);
        return i < 0 ? containers::DefaultOf<T>() : container[static_cast<std::size_t>(i)];
    }
    template <class T, class Pred>
    static int FindLastIndex(const std::vector<T>& container, Pred&& pred) {
        for (int i = static_cast<int>(container.size()) - 1; i >= 0; --i) {
            if (pred(container[static_cast<std::size_t>(i)])) {
                return i;
            }
        }
        return -1;
    }
    template <class T, class Pred>
        requires std::predicate<Pred&, const T&>
    static int IndexOf(const std::vector<T>& container, Pred&& pred) {
        return Lists::IndexOf(container, pred);
    }
    template <class T>
    static int IndexOf(const std::vector<T>& container, const T& item) {
        return Lists::IndexOf(container, [&item](const T& e) { return e == item; });
    }
    template <class T>
    static bool HasIndex(const std::vector<T>& container, int idx) {
        return Lists::HasIndex(container, idx);
    }

    // The function's result for the first element only; the default result for an empty array.
    template <class T, class Fn>
    static auto Locate(const std::vector<T>& container, Fn&& predicate) {
        using R = std::invoke_result_t<Fn&, const T&>;
        return container.empty() ? containers::DefaultOf<R>() : predicate(container.front());
    }

    template <class T>
    static T Mod(const std::vector<T>& container, int idx) {
        return Lists::Mod(container, idx);
    }

    template <class T>
    static void Sort(std::vector<T>& container) {
        Lists::Sorted(container);
    }
    template <class T, class Comparison>
    static void Sort(std::vector<T>& container, const Comparison& comparison) {
        Lists::Sorted(container, comparison);
    }
    template <class T>
    static std::vector<T>& Sorted(std::vector<T>& container) {
        return Lists::Sorted(container);
    }
    template <class T, class Comparison>
    static std::vector<T>& Sorted(std::vector<T>& container, const Comparison& comparison) {
        return Lists::Sorted(container, comparison);
    }
};

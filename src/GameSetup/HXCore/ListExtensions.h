#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The publisher framework's list operations.
class ListExtensions {
public:
    // Appends the item; returns the new count.
    template <class T>
    static std::int32_t Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return static_cast<std::int32_t>(list.size());
    }

    // Takes the last item (the default value of an empty list) and removes the first element equal to it,
    // which is the last one when the elements are distinct.
    template <class T>
        requires std::equality_comparable<T> && std::copyable<T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T last = list.back();
        list.erase(std::find(list.begin(), list.end(), last));
        return last;
    }

    // Items without a value equality (routines and other move-only handles) are each distinct: the last one
    // goes.
    template <class T>
        requires(!(std::equality_comparable<T> && std::copyable<T>))
    static T Pop(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // False for an absent list.
    static bool Contains(const std::vector<std::string>* list, std::string_view value) {
        return list != nullptr && std::find(list->begin(), list->end(), value) != list->end();
    }
};

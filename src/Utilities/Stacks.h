/*
 * Pushes one element, a whole range or a possibly absent value onto whatever stack type the caller
 * passes, relying only on its push().
 */
#pragma once

#include <ranges>
#include <stack>
#include <utility>

#include "Utilities/Containers.h"

class Stacks {
public:
    template <class Stack, class T>
    static void Add(Stack& stack, T&& item) {
        stack.push(std::forward<T>(item));
    }
    // Pushes in order, so the last element ends on top.
    template <class Stack, std::ranges::input_range Range>
    static void AddRange(Stack& stack, Range&& collection) {
        for (auto&& item : collection) {
            stack.push(item);
        }
    }
    template <class Stack, class T>
    static void PushIfNotNull(Stack& stack, T&& item) {
        // The test reads the item before the forward, which may let push() move from it.
        if (containers::IsPresent(item)) {
            stack.push(std::forward<T>(item));
        }
    }
};

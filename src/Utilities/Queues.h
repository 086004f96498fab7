/*
 * Thin helpers that push onto any queue type with a `push` method: one item, a whole range, or an
 * item that passes a presence check.
 */
#pragma once

#include <queue>
#include <ranges>
#include <utility>

#include "Utilities/Containers.h"

class Queues {
public:
    template <class Queue, class T>
    static void Add(Queue& queue, T&& item) {
        queue.push(std::forward<T>(item));
    }
    // Enqueues in order; a failure part-way leaves what was added.
    template <class Queue, std::ranges::input_range Range>
    static void AddRange(Queue& queue, Range&& collection) {
        for (auto&& item : collection) {
            // `item` is passed as an lvalue, so a std::queue copies it even from a temporary
            // collection.
            queue.push(item);
        }
    }
    template <class Queue, class T>
    static void EnqueueIfNotNull(Queue& queue, T&& item) {
        if (containers::IsPresent(item)) {
            queue.push(std::forward<T>(item));
        }
    }
};

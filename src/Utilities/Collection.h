#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Generator.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SeededRandom.h"
#include "Utilities/Containers.h"

// An element paired with a value computed from it.
template <class T, class R>
struct SelectWithPair {
    T source;
    R result;
};

// Questions asked of containers (absent or empty, size, occurrences, random picks, joined texts) and lazy
// sequences built from items and other sequences.
//
// The lazy builders only capture their arguments: nothing is read or tested until the walk reaches it. A
// source passed as an lvalue is referred to, one passed as an rvalue is kept inside the walk. Every call is
// one walk (an engine::Generator); call again for a new walk, which reads the sources afresh. A walk holds at
// most one open source cursor and releases it when that source is exhausted, on an error, and when the
// walk is destroyed early. A source that must compute its elements anew in every pass (RepeatEnumeration)
// is given as a function that returns a new walk. The eager operations that walk a plain sequence twice
// (Random, RandomIndex with Random, Linq::Clamped) need a source that can be walked again: a generator is
// one walk, so collect it into a list first.
class Collection {
public:
    // Absent or empty; a plain sequence is started and at most one element read.
    template <class Range>
    static bool NullOrEmpty(const Range* collection) {
        return collection == nullptr || Empty(*collection);
    }
    template <std::ranges::range Range>
    static bool NullOrEmpty(Range&& collection) {
        return Empty(std::forward<Range>(collection));
    }
    static bool NullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }

    template <std::ranges::range Range>
    static bool Empty(Range&& collection) {
        if constexpr (std::ranges::sized_range<Range>) {
            return std::ranges::size(collection) == 0;
        } else {
            return std::ranges::begin(collection) == std::ranges::end(collection);
        }
    }

    template <class Range>
    static int Size(const Range* collection) {
        return collection == nullptr ? 0 : Size(*collection);
    }
    template <std::ranges::sized_range Range>
    static int Size(const Range& collection) {
        return static_cast<int>(std::ranges::size(collection));
    }

    // The number of elements equal to `v`; walks the whole sequence.
    template <std::ranges::input_range Range, class T>
    static int Count(Range&& container, const T& v) {
        int count = 0;
        for (auto&& element : container) {
            count += element == v;
        }
        return count;
    }

    // A uniform index in [0, n) from the engine's shared generator; 0 for no elements.
    template <std::ranges::input_range Range>
    static int RandomIndex(Range&& container) {
        return engine::Random::Range(0, ElementCount(container));
    }
    // A generator seeded with `seed` for this call alone.
    template <std::ranges::input_range Range>
    static int RandomIndex(Range&& container, std::int32_t seed) {
        engine::SeededRandom rng(seed);
        return RandomIndex(std::forward<Range>(container), rng);
    }
    // Exactly one draw of `rng`.
    template <std::ranges::input_range Range>
    static int RandomIndex(Range&& container, engine::SeededRandom& rng) {
        return rng.Next(ElementCount(container));
    }

    // The element at the index of the matching RandomIndex form; no elements throws std::out_of_range.
    template <std::ranges::input_range Range, class... Source>
    static auto Random(Range&& container, Source&&... source) {
        const int index = RandomIndex(container, std::forward<Source>(source)...);
        return ElementAt(container, index);
    }

    // The texts with `separator` between neighbours.
    template <std::ranges::input_range Range>
    static std::string Join(Range&& container, std::string_view separator) {
        std::string out;
        bool first = true;
        for (auto&& text : container) {
            if (!first) {
                out += separator;
            }
            out += std::string_view(text);
            first = false;
        }
        return out;
    }
    // The separator also stands before the first text: s a s b; empty for no texts.
    template <std::ranges::input_range Range>
    static std::string JoinAll(Range&& container, std::string_view separator) {
        std::string out;
        for (auto&& text : container) {
            out += separator;
            out += std::string_view(text);
        }
        return out;
    }

    template <class T>
    static engine::Generator<T> Also(T item1, T item2) {
        co_yield item1;
        co_yield item2;
    }

    // Every element of `collection`, then of `and`, opened only when `collection` is exhausted.
    template <std::ranges::input_range First, std::ranges::input_range Second>
        requires std::convertible_to<std::ranges::range_value_t<Second>, std::ranges::range_value_t<First>>
    static auto And(First&& collection, Second&& and_) {
        return Chain<std::ranges::range_value_t<First>>(containers::Keep(std::forward<First>(collection)),
                                                         containers::Keep(std::forward<Second>(and_)));
    }
    // Every element of `collection`, then `and`.
    template <std::ranges::input_range First, class Item>
        requires(!std::ranges::input_range<Item> ||
                 !std::convertible_to<std::ranges::range_value_t<Item>, std::ranges::range_value_t<First>>) &&
                std::convertible_to<Item, std::ranges::range_value_t<First>>
    static auto And(First&& collection, Item&& and_) {
        using T = std::ranges::range_value_t<First>;
        return Append<T>(containers::Keep(std::forward<First>(collection)), T(std::forward<Item>(and_)));
    }
    // `item1`, then, from the second step on, every element of `items`.
    template <class Item, std::ranges::input_range Rest>
        requires(!std::ranges::input_range<Item> ||
                 !std::convertible_to<std::ranges::range_value_t<Item>, std::ranges::range_value_t<Rest>>) &&
                std::convertible_to<Item, std::ranges::range_value_t<Rest>>
    static auto And(Item&& item1, Rest&& items) {
        using T = std::ranges::range_value_t<Rest>;
        return Prepend<T>(T(std::forward<Item>(item1)), containers::Keep(std::forward<Rest>(items)));
    }

    // The whole of `collection`, `num` times over; every pass starts a new walk of it (so `collection`
    // is a range that can be walked again, or a function returning a new walk). With num <= 0 it is never
    // touched.
    template <class Source>
    static auto RepeatEnumeration(Source&& collection, int num) {
        if constexpr (std::invocable<Source&>) {
            using T = std::ranges::range_value_t<std::invoke_result_t<Source&>>;
            return RepeatFresh<T>(std::forward<Source>(collection), num);
        } else {
            using T = std::ranges::range_value_t<Source>;
            return RepeatFresh<T>(
                [kept = containers::Keep(std::forward<Source>(collection))]() mutable -> auto& { return kept.get(); },
                num);
        }
    }

    // Each element `num` times in a row; with num <= 0 nothing, after the whole source has been read.
    template <std::ranges::input_range Range>
    static auto RepeatItems(Range&& collection, int num) {
        return RepeatEach<std::ranges::range_value_t<Range>>(containers::Keep(std::forward<Range>(collection)), num);
    }

    // Every element not equal to `except`.
    template <std::ranges::input_range Range, class T>
    static auto Except(Range&& collection, T except) {
        return Without<std::ranges::range_value_t<Range>>(containers::Keep(std::forward<Range>(collection)),
                                                          std::ranges::range_value_t<Range>(std::move(except)));
    }

    // Every element for which `selector` is true, each removed from `list` when the walk moves past it. A
    // walk released after a yield leaves the element yielded last in the list.
    template <class T, class Selector>
    static engine::Generator<T> Extract(std::vector<T>& list, Selector selector) {
        std::size_t i = 0;
        while (i < list.size()) {
            if (selector(std::as_const(list[i]))) {
                co_yield list[i];
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    // (element, selector(element)) for every element; the selector runs when the walk reaches the element.
    template <std::ranges::input_range Range, class Selector>
    static auto SelectWith(Range&& collection, Selector selector) {
        using T = std::ranges::range_value_t<Range>;
        using R = std::remove_cvref_t<std::invoke_result_t<Selector&, const T&>>;
        return Pairs<T, R>(containers::Keep(std::forward<Range>(collection)), std::move(selector));
    }

    // The element count: without a walk for sized ranges.
    template <class Range>
    static int ElementCount(Range&& container) {
        if constexpr (std::ranges::sized_range<Range>) {
            return static_cast<int>(std::ranges::size(container));
        } else {
            return static_cast<int>(std::ranges::distance(container));
        }
    }

    // The element at `index`: read directly from random-access ranges, else by walking to it. Throws
    // std::out_of_range outside the elements.
    template <class Range>
    static std::ranges::range_value_t<Range> ElementAt(Range&& container, int index) {
        if constexpr (std::ranges::random_access_range<Range> && std::ranges::sized_range<Range>) {
            if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(container)) {
                throw std::out_of_range("Collection: index out of range");
            }
            return std::ranges::begin(container)[index];
        } else {
            int i = 0;
            for (auto&& element : container) {
                if (i++ == index) {
                    return element;
                }
            }
            throw std::out_of_range("Collection: index out of range");
        }
    }

private:
    template <class T, class A, class B>
    static engine::Generator<T> Chain(A first, B second) {
        for (auto&& e : first.get()) {
            co_yield static_cast<const T&>(e);
        }
        for (auto&& e : second.get()) {
            co_yield static_cast<const T&>(e);
        }
    }

    template <class T, class A>
    static engine::Generator<T> Append(A first, T item) {
        for (auto&& e : first.get()) {
            co_yield static_cast<const T&>(e);
        }
        co_yield item;
    }

    template <class T, class B>
    static engine::Generator<T> Prepend(T item, B rest) {
        co_yield item;
        for (auto&& e : rest.get()) {
            co_yield static_cast<const T&>(e);
        }
    }

    template <class T, class Open>
    static engine::Generator<T> RepeatFresh(Open open, int num) {
        for (int left = num; --left >= 0;) {
            auto&& pass = open();
            for (auto&& e : pass) {
                co_yield static_cast<const T&>(e);
            }
        }
    }

    template <class T, class A>
    static engine::Generator<T> RepeatEach(A source, int num) {
        for (auto&& e : source.get()) {
            const T element = e;
            for (int i = 0; i < num; ++i) {
                co_yield element;
            }
        }
    }

    template <class T, class A>
    static engine::Generator<T> Without(A source, T except) {
        for (auto&& e : source.get()) {
            if (!(e == except)) {
                co_yield static_cast<const T&>(e);
            }
        }
    }

    template <class T, class R, class A, class Selector>
    static engine::Generator<SelectWithPair<T, R>> Pairs(A source, Selector selector) {
        for (auto&& e : source.get()) {
            SelectWithPair<T, R> pair{e, selector(std::as_const(e))};
            co_yield pair;
        }
    }
};

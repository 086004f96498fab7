#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Platform/Engine/Generator.h"
#include "Platform/Engine/Routine.h"
#include "Utilities/Collection.h"
#include "Utilities/Containers.h"

// An element paired with its position in the walk.
template <class T>
struct IndexedValue {
    int Key;
    T Value;
};

// Queries that complement the standard ones: visiting with or without the index, projections with the
// index, dropping absent elements, the first present projection, clamped reads, flattening, minimum and
// maximum with a fallback, and the element with the greatest key. The lazy ones follow the contract of
// Collection's builders.
class Linq {
public:
    template <std::ranges::input_range Range, class Actor>
    static void ForEach(Range&& source, Actor&& actor) {
        for (auto&& element : source) {
            actor(element);
        }
    }

    // actor(i, e) with i = 0, 1, 2 ...; returns the number of elements visited.
    template <std::ranges::input_range Range, class Actor>
    static int For(Range&& source, Actor&& actor) {
        int i = 0;
        for (auto&& element : source) {
            actor(i, element);
            ++i;
        }
        return i;
    }

    // Runs the routine to its end before returning: every pause passes at once, nested routines and shared
    // enumerators run inside, and a wait for an operation or a task is repeated until it completes (so an
    // operation that completes only on a later frame must not be awaited: the call would never return).
    // An error of the routine reaches the caller.
    static void Await(engine::Routine source);

    // actor(i, e) for every element, computed when the walk reaches it.
    template <std::ranges::input_range Range, class Actor>
    static auto ForEnum(Range&& source, Actor actor) {
        using T = std::ranges::range_value_t<Range>;
        using R = std::remove_cvref_t<std::invoke_result_t<Actor&, int, const T&>>;
        return Enumerated<R>(containers::Keep(std::forward<Range>(source)), std::move(actor));
    }

    // (Key i, Value e) for every element.
    template <std::ranges::input_range Range>
    static auto SelectI(Range&& source) {
        using T = std::ranges::range_value_t<Range>;
        return Indexed<T>(containers::Keep(std::forward<Range>(source)));
    }

    // Every present element (every element, for types that cannot be absent).
    template <std::ranges::input_range Range>
    static auto NotNull(Range&& source) {
        using T = std::ranges::range_value_t<Range>;
        return Present<T>(containers::Keep(std::forward<Range>(source)));
    }

    // The elements of each inner sequence in turn; each opened when reached.
    template <std::ranges::input_range Range>
        requires std::ranges::input_range<std::ranges::range_reference_t<Range>>
    static auto SelectMany(Range&& source) {
        using T = std::ranges::range_value_t<std::ranges::range_value_t<Range>>;
        return Flattened<T>(containers::Keep(std::forward<Range>(source)));
    }

    // The first present projection; later elements are neither read nor projected. For results that are
    // never absent: the projection of the first element, or the zero value for no elements.
    template <std::ranges::input_range Range, class Selector>
    static auto FirstNotNull(Range&& source, Selector&& selector) {
        using R = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<Range>>>;
        for (auto&& element : source) {
            R result = selector(element);
            if (containers::IsPresent(result)) {
                return result;
            }
        }
        return containers::DefaultOf<R>();
    }

    // The element at idx clamped into [0, n - 1]; no elements throws std::out_of_range.
    template <std::ranges::input_range Range>
    static auto Clamped(Range&& source, int idx) {
        const int n = Collection::ElementCount(source);
        if (n == 0) {
            throw std::out_of_range("Linq::Clamped: the sequence is empty");
        }
        const int position = idx < 0 ? 0 : (idx > n - 1 ? n - 1 : idx);
        return Collection::ElementAt(source, position);
    }
    template <std::ranges::input_range Range>
    static auto ClampedOrDefault(Range&& source, int idx) {
        using T = std::ranges::range_value_t<Range>;
        return Collection::NullOrEmpty(source) ? containers::DefaultOf<T>() : Clamped(source, idx);
    }
    template <class Range>
    static auto ClampedOrDefault(const Range* source, int idx) {
        using T = std::ranges::range_value_t<Range>;
        return source == nullptr ? containers::DefaultOf<T>() : ClampedOrDefault(*source, idx);
    }

    template <std::ranges::input_range Range>
    static auto MaxOrDefault(Range&& source, std::ranges::range_value_t<Range> def = {}) {
        return Extreme(source, std::identity{}, std::move(def), std::greater<>{});
    }
    template <std::ranges::input_range Range, class Selector,
              class R = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<Range>>>>
        requires std::invocable<Selector&, std::ranges::range_reference_t<Range>>
    static R MaxOrDefault(Range&& source, Selector selector, R def = {}) {
        return Extreme(source, selector, std::move(def), std::greater<>{});
    }
    template <std::ranges::input_range Range>
    static auto MinOrDefault(Range&& source, std::ranges::range_value_t<Range> def = {}) {
        return Extreme(source, std::identity{}, std::move(def), std::less<>{});
    }
    template <std::ranges::input_range Range, class Selector,
              class R = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<Range>>>>
        requires std::invocable<Selector&, std::ranges::range_reference_t<Range>>
    static R MinOrDefault(Range&& source, Selector selector, R def = {}) {
        return Extreme(source, selector, std::move(def), std::less<>{});
    }

    // The first element with the greatest key (the selector runs once per element); the zero value for
    // no elements.
    template <std::ranges::input_range Range, class Selector>
    static auto WithMax(Range&& source, Selector&& selector) {
        using T = std::ranges::range_value_t<Range>;
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) {
            return containers::DefaultOf<T>();
        }
        T best = *it;
        auto bestKey = selector(std::as_const(best));
        for (++it; it != end; ++it) {
            auto key = selector(std::as_const(*it));
            if (key > bestKey) {
                bestKey = std::move(key);
                best = *it;
            }
        }
        return best;
    }

private:
    template <class Range, class Selector, class R, class Better>
    static R Extreme(Range& source, Selector selector, R def, Better better) {
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) {
            return def;
        }
        R best = std::invoke(selector, *it);
        for (++it; it != end; ++it) {
            R value = std::invoke(selector, *it);
            if (better(value, best)) {
                best = std::move(value);
            }
        }
        return best;
    }

    template <class R, class A, class Actor>
    static engine::Generator<R> Enumerated(A source, Actor actor) {
        int i = 0;
        for (auto&& e : source.get()) {
            const int index = i++;
            R result = actor(index, std::as_const(e));
            co_yield result;
        }
    }

    template <class T, class A>
    static engine::Generator<IndexedValue<T>> Indexed(A source) {
        int i = 0;
        for (auto&& e : source.get()) {
            IndexedValue<T> pair{i, e};
            ++i;
            co_yield pair;
        }
    }

    template <class T, class A>
    static engine::Generator<T> Present(A source) {
        for (auto&& e : source.get()) {
            if (containers::IsPresent(e)) {
                co_yield static_cast<const T&>(e);
            }
        }
    }

    template <class T, class A>
    static engine::Generator<T> Flattened(A source) {
        for (auto&& inner : source.get()) {
            for (auto&& e : inner) {
                co_yield static_cast<const T&>(e);
            }
        }
    }
};

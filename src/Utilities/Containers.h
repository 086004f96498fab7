#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

// What the container helpers mean by the default value and by a new value of an element type, and by an
// element being present.
namespace containers {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// Absent for shared references, zero, false or the all-zero record otherwise.
template <class T>
T DefaultOf() {
    return T{};
}

// A value made with the type's parameterless constructor: a new object for a shared reference.
template <class T>
T NewOf() {
    if constexpr (IsSharedPtr<T>::value) {
        return std::make_shared<typename T::element_type>();
    } else {
        return T{};
    }
}

template <class T>
concept Nullable = requires(const T& t) {
    { static_cast<bool>(t) };
    t == nullptr;
};

// Present: a non-empty reference, pointer or optional; every value of other types.
template <class T>
bool IsPresent(const T& value) {
    if constexpr (Nullable<T> || requires { value.has_value(); }) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

// A source kept by a lazy walk: referred to when it was passed as an lvalue, owned (moved in) when it was
// passed as an rvalue, so that a temporary source lives as long as the walk.
template <class R>
struct Referred {
    R* source;
    R& get() const { return *source; }
};
template <class R>
struct Owned {
    R source;
    R& get() { return source; }
};
template <class R>
auto Keep(R&& source) {
    if constexpr (std::is_lvalue_reference_v<R>) {
        return Referred<std::remove_reference_t<R>>{&source};
    } else {
        return Owned<std::remove_cvref_t<R>>{std::move(source)};
    }
}

// A C#-style comparison (negative, zero, positive) or a "less than" test, as a "less than" test.
template <class Comparison, class T>
bool Less(const Comparison& comparison, const T& a, const T& b) {
    if constexpr (std::same_as<std::invoke_result_t<const Comparison&, const T&, const T&>, bool>) {
        return comparison(a, b);
    } else {
        return comparison(a, b) < 0;
    }
}

}  // namespace containers

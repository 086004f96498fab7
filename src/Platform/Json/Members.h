#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace serial {

// How a declared member takes part in reading and writing.
enum class Mark {
    ReadWrite,  // written (unless the write mode leaves its value out) and read
    ReadOnly,   // an older or alternative key: accepted when reading, never written
    Always,     // written even when the write mode would leave its value out
    Never,      // declared to say so, but neither read nor written
};

inline constexpr Mark ReadOnly = Mark::ReadOnly;
inline constexpr Mark Always = Mark::Always;
inline constexpr Mark Never = Mark::Never;

namespace detail {

template <class Getter>
struct GetterTraits : GetterTraits<decltype(&Getter::operator())> {};
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class C, class R>
struct GetterTraits<R (C::*)() const noexcept> : GetterTraits<R (C::*)() const> {};
// A callable taking the record: [](const Resource& r) { return r.ID(); }
template <class F, class R, class C>
struct GetterTraits<R (F::*)(const C&) const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};

template <class Setter>
struct SetterTraits : SetterTraits<decltype(&Setter::operator())> {};
template <class C, class R, class P>
struct SetterTraits<R (C::*)(P)> {
    using Class = C;
    using Value = std::remove_cvref_t<P>;
};
template <class C, class R, class P>
struct SetterTraits<R (C::*)(P) noexcept> : SetterTraits<R (C::*)(P)> {};
// A callable taking the record and the value: [](Resource& r, int amount) { r.SetCurrency("CO", amount); }
template <class F, class R, class C, class P>
struct SetterTraits<R (F::*)(C&, P) const> {
    using Class = C;
    using Value = std::remove_cvref_t<P>;
};

}  // namespace detail

template <class C, class V>
struct FieldMember {
    using Class = C;
    using Value = V;

    std::string_view key;
    V C::*member;
    Mark mark;
};

template <class Getter, class Setter>
struct PropertyMember {
    using Class = typename detail::SetterTraits<Setter>::Class;
    using Value = typename detail::SetterTraits<Setter>::Value;
    static_assert(std::is_same_v<Value, typename detail::GetterTraits<Getter>::Value>,
                  "a property's getter and setter must agree on the value type");

    std::string_view key;
    Getter get;
    Setter set;
    Mark mark;
};

template <class Setter>
struct SetterMember {
    using Class = typename detail::SetterTraits<Setter>::Class;
    using Value = typename detail::SetterTraits<Setter>::Value;

    std::string_view key;
    Setter set;
};

template <class Base>
struct InheritedMembers {};

// A data member: Field("s", &PlayerTask::status), Field("status", &PlayerTask::status, serial::ReadOnly).
template <class C, class V>
    requires(!std::is_function_v<V>)
constexpr FieldMember<C, V> Field(std::string_view key, V C::*member, Mark mark = Mark::ReadWrite) {
    return {key, member, mark};
}

// A getter/setter pair: Property("ID", &Resource::ID, &Resource::SetID). Either side may also be a lambda
// taking the record ([](const Resource& r) { ... }, [](Resource& r, std::string id) { ... }).
template <class Getter, class Setter>
constexpr PropertyMember<Getter, Setter> Property(std::string_view key, Getter get, Setter set,
                                                  Mark mark = Mark::ReadWrite) {
    return {key, get, set, mark};
}

// A key that is only ever read, through a setter: Setter("RM", &Resource::SetRealMoney).
template <class S>
constexpr SetterMember<S> Setter(std::string_view key, S set) {
    return {key, set};
}

// Every member that the base record declares: Inherit<PlayerTask>().
template <class Base>
constexpr InheritedMembers<Base> Inherit() {
    return {};
}

// The list a record's SerialMembers() returns.
template <class... Descriptors>
constexpr std::tuple<Descriptors...> Members(Descriptors... descriptors) {
    return {descriptors...};
}

}  // namespace serial

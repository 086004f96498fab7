#pragma once

// Records (types with a static SerialMembers()), records shared by std::shared_ptr, and class-named kinds.

#include "Platform/Json/Codec.h"
#include "Platform/Json/Members.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace serial {

template <class T>
concept Record = requires { T::SerialMembers(); };

// A record whose kinds are named under "Class": the marked base declares `using SerialKindRoot = Base;`
// (its kinds inherit the declaration) and each kind registers itself with RegisterKind.
template <class T>
concept ClassNamed = Record<T> && requires { typename T::SerialKindRoot; };

template <Record T>
void ReadRecord(const Doc& value, T& out, Context& context);
template <Record T>
Json WriteRecord(const T& value, Context& context);

namespace detail {

template <class T>
struct MemberEntry {
    std::string key;
    std::function<void(T&, const Doc&, Context&)> read;
    // Adds the member to the written object unless the mode leaves it out; empty for read-only keys.
    std::function<void(const T&, Json::object_t&, Context&)> write;
};

struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
class MemberTable {
public:
    void Add(MemberEntry<T> entry) {
        const auto [it, added] = index_.emplace(entry.key, entries_.size());
        if (!added) {
            throw std::logic_error("serial: the key \"" + entry.key + "\" is declared twice");
        }
        entries_.push_back(std::move(entry));
    }

    const MemberEntry<T>* Find(std::string_view key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

    const std::vector<MemberEntry<T>>& Entries() const { return entries_; }

private:
    std::vector<MemberEntry<T>> entries_;
    std::unordered_map<std::string, std::size_t, TransparentHash, std::equal_to<>> index_;
};

template <class V>
void WriteMember(const std::string& key, const V& value, Mark mark, Json::object_t& out, Context& context) {
    if (mark != Mark::Always && Codec<V>::Omit(value, context.WriteMode())) {
        return;
    }
    PathScope scope(context, key);
    out.emplace(key, Codec<V>::Write(value, context));
}

template <class T, class C, class V>
void AddMember(MemberTable<T>& table, const FieldMember<C, V>& field) {
    static_assert(std::is_base_of_v<C, T>, "a field of another record");
    if (field.mark == Mark::Never) {
        return;
    }
    MemberEntry<T> entry{std::string(field.key), nullptr, nullptr};
    const auto member = field.member;
    entry.read = [member](T& record, const Doc& value, Context& context) {
        Codec<V>::Read(value, record.*member, context);
    };
    if (field.mark != Mark::ReadOnly) {
        entry.write = [member, key = entry.key, mark = field.mark](const T& record, Json::object_t& out,
                                                                    Context& context) {
            WriteMember(key, record.*member, mark, out, context);
        };
    }
    table.Add(std::move(entry));
}

template <class T, class V, class Setter>
auto ReadThroughSetter(Setter set) {
    return [set](T& record, const Doc& value, Context& context) {
        V read{};
        Codec<V>::Read(value, read, context);
        std::invoke(set, record, std::move(read));
    };
}

template <class T, class Getter, class Setter>
void AddMember(MemberTable<T>& table, const PropertyMember<Getter, Setter>& property) {
    using Property = PropertyMember<Getter, Setter>;
    using V = typename Property::Value;
    static_assert(std::is_base_of_v<typename Property::Class, T>, "a property of another record");
    if (property.mark == Mark::Never) {
        return;
    }
    MemberEntry<T> entry{std::string(property.key), nullptr, nullptr};
    entry.read = ReadThroughSetter<T, V>(property.set);
    if (property.mark != Mark::ReadOnly) {
        entry.write = [get = property.get, key = entry.key, mark = property.mark](
                          const T& record, Json::object_t& out, Context& context) {
            WriteMember<V>(key, std::invoke(get, record), mark, out, context);
        };
    }
    table.Add(std::move(entry));
}

template <class T, class Setter>
void AddMember(MemberTable<T>& table, const SetterMember<Setter>& setter) {
    using V = typename SetterMember<Setter>::Value;
    static_assert(std::is_base_of_v<typename SetterMember<Setter>::Class, T>, "a setter of another record");
    MemberEntry<T> entry{std::string(setter.key), nullptr, nullptr};
    entry.read = ReadThroughSetter<T, V>(setter.set);
    table.Add(std::move(entry));
}

template <class T>
const MemberTable<T>& TableOf();

template <class T, class Base>
void AddMember(MemberTable<T>& table, InheritedMembers<Base>) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Inherit names a base of the record");
    for (const MemberEntry<Base>& inherited : TableOf<Base>().Entries()) {
        MemberEntry<T> entry{inherited.key, nullptr, nullptr};
        entry.read = [read = inherited.read](T& record, const Doc& value, Context& context) {
            read(record, value, context);
        };
        if (inherited.write) {
            entry.write = [write = inherited.write](const T& record, Json::object_t& out, Context& context) {
                write(record, out, context);
            };
        }
        table.Add(std::move(entry));
    }
}

// Built once per record type from its declaration.
template <class T>
const MemberTable<T>& TableOf() {
    static const MemberTable<T> table = [] {
        MemberTable<T> built;
        std::apply([&built](const auto&... members) { (AddMember(built, members), ...); }, T::SerialMembers());
        return built;
    }();
    return table;
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void RunPostDeserialization(T& record, const Doc& raw) {
    if constexpr (requires { record.PostDeserialization(raw); }) {
        record.PostDeserialization(raw);
    } else if constexpr (requires { record.PostDeserialization(); }) {
        record.PostDeserialization();
    }
}

template <class T>
Json WriteMembers(const T& record, Context& context) {
    Json out = Json::object();
    auto& object = out.get_ref<Json::object_t&>();
    for (const MemberEntry<T>& entry : TableOf<T>().Entries()) {
        if (entry.write) {
            entry.write(record, object, context);
        }
    }
    return out;
}

// The written form a record supplies in its own place, or its members when it supplies none.
template <class T>
Json WriteCustomOrMembers(const T& record, Context& context) {
    if constexpr (requires { record.CustomSerialize(); }) {
        using Form = decltype(record.CustomSerialize());
        if constexpr (IsOptional<Form>::value) {
            if (auto form = record.CustomSerialize()) {
                return Codec<typename Form::value_type>::Write(*form, context);
            }
        } else {
            return Codec<Form>::Write(record.CustomSerialize(), context);
        }
    }
    return WriteMembers(record, context);
}

std::string TypeName(const std::type_info& type);

}  // namespace detail

// Sets each member whose key the object holds, in the order of the document's keys; other keys are ignored
// and missing ones leave the member as it was. Then the post-read hook sees the raw object.
template <Record T>
void ReadRecord(const Doc& value, T& out, Context& context) {
    if (!value.is_object()) {
        context.Fail(fmt::format("expected an object, found {}", Describe(value)));
    }
    const detail::MemberTable<T>& table = detail::TableOf<T>();
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (const detail::MemberEntry<T>* entry = table.Find(it.key())) {
            PathScope scope(context, it.key());
            entry->read(out, it.value(), context);
        }
    }
    detail::RunPostDeserialization(out, value);
}

template <Record T>
Json WriteRecord(const T& value, Context& context) {
    if constexpr (requires { value.BeforeSerialize(); }) {
        value.BeforeSerialize();
    }
    return detail::WriteCustomOrMembers(value, context);
}

// A record by value: never left out, even when all its members are.
template <Record T>
struct Codec<T> {
    static void Read(const Doc& value, T& out, Context& context) { ReadRecord(value, out, context); }
    static Json Write(const T& value, Context& context) { return WriteRecord(value, context); }
    static bool Omit(const T&, Mode) { return false; }
};

// The kinds of one class-named base, registered by the game next to each kind. Registration happens while
// the program starts, so the set is fixed before anything is read (and is not part of the state that tests
// reset: it describes the program, not a run).
template <class Root>
class KindRegistry {
public:
    struct Kind {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<Root>()> create;
        std::function<void(Root&, const Doc&, Context&)> read;
        std::function<Json(const Root&, Context&)> write;
    };

    static KindRegistry& Instance() {
        static KindRegistry registry;
        return registry;
    }

    void Add(Kind kind) {
        if (FindByName(kind.name) != nullptr || FindByType(kind.type) != nullptr) {
            throw std::logic_error("serial: the kind \"" + kind.name + "\" is registered twice");
        }
        kinds_.push_back(std::move(kind));
    }

    const Kind* FindByName(std::string_view name) const {
        for (const Kind& kind : kinds_) {
            if (kind.name == name) {
                return &kind;
            }
        }
        return nullptr;
    }

    const Kind* FindByType(std::type_index type) const {
        for (const Kind& kind : kinds_) {
            if (kind.type == type) {
                return &kind;
            }
        }
        return nullptr;
    }

private:
    std::vector<Kind> kinds_;
};

// Registers Kind under its short class name; returns true so that a header can hold
//   inline const bool kTravelPlayerTaskRegistered = serial::RegisterKind<TravelPlayerTask>("TravelPlayerTask");
// right after the class, and every program that can see the class can read it. The marked base may register
// too, so that a text naming it is read; it is still written without "Class".
template <class Kind>
bool RegisterKind(std::string name) {
    using Root = typename Kind::SerialKindRoot;
    static_assert(std::is_polymorphic_v<Root>, "a class-named base needs a virtual destructor");
    static_assert(std::is_base_of_v<Root, Kind>, "a kind derives from its class-named base");
    KindRegistry<Root>::Instance().Add({
        std::move(name),
        typeid(Kind),
        [] { return std::static_pointer_cast<Root>(std::make_shared<Kind>()); },
        [](Root& record, const Doc& value, Context& context) {
            ReadRecord(value, static_cast<Kind&>(record), context);
        },
        [](const Root& record, Context& context) { return WriteRecord(static_cast<const Kind&>(record), context); },
    });
    return true;
}

namespace detail {

inline constexpr std::string_view kClassKey = "Class";
inline constexpr std::string_view kTypeKey = "type";

template <class T>
[[noreturn]] void FailNoTypeFound(std::string_view name, const Doc& value, Context& context) {
    context.FailWithExactMessage(
        fmt::format("Field: {0} => No type found called {1}! Cannot construct field of type: {2}\n(Data: {3})",
                    context.FieldName(), name, TypeName(typeid(T)),
                    value.dump(-1, ' ', false, Doc::error_handler_t::replace)));
}

// The kind an object names: "Class" when it holds a non-empty value (which must name a kind), else "type"
// when that names a kind; nothing means the declared type.
template <class T>
const typename KindRegistry<typename T::SerialKindRoot>::Kind* NamedKind(const Doc& value, Context& context) {
    const auto& registry = KindRegistry<typename T::SerialKindRoot>::Instance();
    const auto named = value.find(kClassKey);
    const bool hasClass = named != value.end() && !named->is_null() &&
                          !(named->is_string() && named->template get_ref<const std::string&>().empty());
    if (hasClass) {
        const std::string name = named->is_string() ? named->template get<std::string>() : named->dump();
        const auto* kind = registry.FindByName(name);
        if (kind == nullptr) {
            FailNoTypeFound<T>(name, value, context);
        }
        return kind;
    }
    const auto type = value.find(kTypeKey);
    if (type != value.end() && type->is_string()) {
        return registry.FindByName(type->template get_ref<const std::string&>());
    }
    return nullptr;
}

template <ClassNamed T>
std::shared_ptr<T> ReadKind(const Doc& value, Context& context) {
    if (!value.is_object()) {
        context.Fail(fmt::format("expected an object, found {}", Describe(value)));
    }
    if (const auto* kind = NamedKind<T>(value, context)) {
        auto created = std::dynamic_pointer_cast<T>(kind->create());
        if (!created) {
            FailNoTypeFound<T>(kind->name, value, context);
        }
        kind->read(*created, value, context);
        return created;
    }
    if constexpr (std::is_abstract_v<T>) {
        FailNoTypeFound<T>("", value, context);
    } else {
        auto created = std::make_shared<T>();
        ReadRecord(value, *created, context);
        return created;
    }
}

template <ClassNamed T>
Json WriteKind(const T& value, Context& context) {
    using Root = typename T::SerialKindRoot;
    if (typeid(value) == typeid(Root)) {
        return WriteRecord(static_cast<const Root&>(value), context);
    }
    const auto* kind = KindRegistry<Root>::Instance().FindByType(typeid(value));
    if (kind == nullptr) {
        context.Fail("no class name is registered for " + TypeName(typeid(value)));
    }
    Json written = kind->write(value, context);
    if (written.is_object()) {
        written[std::string(kClassKey)] = kind->name;
    }
    return written;
}

}  // namespace detail

// A shared record: null is "nothing". A class-named record is created as the kind its object names.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Doc& value, std::shared_ptr<T>& out, Context& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if constexpr (ClassNamed<T>) {
            out = detail::ReadKind<T>(value, context);
        } else {
            auto created = std::make_shared<T>();
            ReadRecord(value, *created, context);
            out = std::move(created);
        }
    }
    static Json Write(const std::shared_ptr<T>& value, Context& context) {
        if (!value) {
            return Json();
        }
        if constexpr (ClassNamed<T>) {
            return detail::WriteKind(*value, context);
        } else {
            return WriteRecord(*value, context);
        }
    }
    static bool Omit(const std::shared_ptr<T>& value, Mode mode) { return detail::OmitNothingOrEmpty(!value, mode); }
};

}  // namespace serial

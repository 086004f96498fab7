#pragma once

// The codec of a record, generated from its SerialMembers(). Include this only in the .cpp that defines a
// record's entry points (SERIAL_DEFINE, see Record.h): every other unit calls them through Serial.h.

#include "Platform/Json/KeyIndex.h"
#include "Platform/Json/Records.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace serial::detail {

// One declared key of record T. The thunks are plain functions, one per kind of declaration, that find the
// declaration itself (a field's member pointer, a property's getter and setter) through `descriptor`: the
// declarations live as long as the program, in the record's member list kept by TableOf.
template <class T>
struct MemberEntry {
    using Read = void (*)(const void* descriptor, T& record, const Doc& value, Context& context);
    // Adds the member to the written object unless the mode leaves it out.
    using Write = void (*)(const void* descriptor, const T& record, Json::object_t& out, Context& context);

    std::string_view key;
    const void* descriptor = nullptr;
    Read read = nullptr;
    Write write = nullptr;  // null for keys that are only read
};

template <class T>
class MemberTable {
public:
    void Add(MemberEntry<T> entry) {
        if (Find(entry.key) != nullptr) {
            throw std::logic_error("serial: the key \"" + std::string(entry.key) + "\" is declared twice");
        }
        index_.Add(entry.key, entries_.size());
        entries_.push_back(entry);
    }

    // Looked up once for every key of every object read, so it is the codec's hottest path.
    const MemberEntry<T>* Find(std::string_view key) const {
        const std::size_t position = index_.Find(key, [this](std::size_t at) { return entries_[at].key; });
        return position == KeyIndex::kNotFound ? nullptr : &entries_[position];
    }

    const std::vector<MemberEntry<T>>& Entries() const { return entries_; }

private:
    std::vector<MemberEntry<T>> entries_;
    KeyIndex index_;
};

template <class V>
void WriteMember(std::string_view key, const V& value, Mark mark, Json::object_t& out, Context& context) {
    if (mark != Mark::Always && Codec<V>::Omit(value, context.WriteMode())) {
        return;
    }
    PathScope scope(context, key);
    out.emplace(std::string(key), Codec<V>::Write(value, context));
}

template <class T, class D>
void ReadField(const void* descriptor, T& record, const Doc& value, Context& context) {
    const D& field = *static_cast<const D*>(descriptor);
    Codec<typename D::Value>::Read(value, record.*field.member, context);
}

template <class T, class D>
void WriteField(const void* descriptor, const T& record, Json::object_t& out, Context& context) {
    const D& field = *static_cast<const D*>(descriptor);
    WriteMember(field.key, record.*field.member, field.mark, out, context);
}

template <class T, class D>
void ReadThroughSetter(const void* descriptor, T& record, const Doc& value, Context& context) {
    const D& declared = *static_cast<const D*>(descriptor);
    typename D::Value read{};
    Codec<typename D::Value>::Read(value, read, context);
    std::invoke(declared.set, record, std::move(read));
}

template <class T, class D>
void WriteThroughGetter(const void* descriptor, const T& record, Json::object_t& out, Context& context) {
    const D& property = *static_cast<const D*>(descriptor);
    WriteMember<typename D::Value>(property.key, std::invoke(property.get, record), property.mark, out, context);
}

// An inherited key reads and writes through the base's own entry.
template <class T, class Base>
void ReadInherited(const void* descriptor, T& record, const Doc& value, Context& context) {
    const MemberEntry<Base>& entry = *static_cast<const MemberEntry<Base>*>(descriptor);
    entry.read(entry.descriptor, record, value, context);
}

template <class T, class Base>
void WriteInherited(const void* descriptor, const T& record, Json::object_t& out, Context& context) {
    const MemberEntry<Base>& entry = *static_cast<const MemberEntry<Base>*>(descriptor);
    entry.write(entry.descriptor, record, out, context);
}

template <class T, class C, class V>
void AddMember(MemberTable<T>& table, const FieldMember<C, V>& field) {
    static_assert(std::is_base_of_v<C, T>, "a field of another record");
    using D = FieldMember<C, V>;
    if (field.mark == Mark::Never) {
        return;
    }
    table.Add({field.key, &field, &ReadField<T, D>, field.mark == Mark::ReadOnly ? nullptr : &WriteField<T, D>});
}

template <class T, class Getter, class Setter>
void AddMember(MemberTable<T>& table, const PropertyMember<Getter, Setter>& property) {
    using D = PropertyMember<Getter, Setter>;
    static_assert(std::is_base_of_v<typename D::Class, T>, "a property of another record");
    if (property.mark == Mark::Never) {
        return;
    }
    table.Add({property.key, &property, &ReadThroughSetter<T, D>,
               property.mark == Mark::ReadOnly ? nullptr : &WriteThroughGetter<T, D>});
}

template <class T, class Setter>
void AddMember(MemberTable<T>& table, const SetterMember<Setter>& setter) {
    using D = SetterMember<Setter>;
    static_assert(std::is_base_of_v<typename D::Class, T>, "a setter of another record");
    table.Add({setter.key, &setter, &ReadThroughSetter<T, D>, nullptr});
}

template <class T>
const MemberTable<T>& TableOf();

template <class T, class Base>
void AddMember(MemberTable<T>& table, InheritedMembers<Base>) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Inherit names a base of the record");
    for (const MemberEntry<Base>& inherited : TableOf<Base>().Entries()) {
        table.Add({inherited.key, &inherited, &ReadInherited<T, Base>,
                   inherited.write ? &WriteInherited<T, Base> : nullptr});
    }
}

// Built once per record type from its declaration, which it keeps for the thunks to find.
template <class T>
const MemberTable<T>& TableOf() {
    static const auto members = T::SerialMembers();
    static const MemberTable<T> table = [] {
        MemberTable<T> built;
        std::apply([&built](const auto&... declared) { (AddMember(built, declared), ...); }, members);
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
            entry.write(entry.descriptor, record, object, context);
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

// Sets each member whose key the object holds, in the order of the document's keys; other keys are ignored
// and missing ones leave the member as it was. Then the post-read hook sees the raw object.
template <Record T>
void ReadRecord(const Doc& value, T& out, Context& context) {
    if (!value.is_object()) {
        FailNotAnObject(value, context);
    }
    const MemberTable<T>& table = TableOf<T>();
    for (const auto& [key, member] : value.get_ref<const Doc::object_t&>()) {
        if (const MemberEntry<T>* entry = table.Find(key)) {
            PathScope scope(context, key);
            entry->read(entry->descriptor, out, member, context);
        }
    }
    RunPostDeserialization(out, value);
}

template <Record T>
Json WriteRecord(const T& value, Context& context) {
    if constexpr (requires { value.BeforeSerialize(); }) {
        value.BeforeSerialize();
    }
    return WriteCustomOrMembers(value, context);
}

}  // namespace serial::detail

// Defines the entry points SERIAL_RECORD declared, in the namespace of the record.
#define SERIAL_DEFINE(Type)                                                                                  \
    void SerialRead(const ::serial::Doc& value, Type& out, ::serial::Context& context, ::serial::Exact<Type>) { \
        ::serial::detail::ReadRecord(value, out, context);                                                   \
    }                                                                                                        \
    ::serial::Json SerialWrite(const Type& value, ::serial::Context& context, ::serial::Exact<Type>) {        \
        return ::serial::detail::WriteRecord(value, context);                                                \
    }

#pragma once

// Records (types with a static SerialMembers()), records shared by std::shared_ptr, and class-named kinds, as
// the units that only read and write them see them: every call goes to the entry points the record declares
// (Record.h) and defines in its own .cpp (RecordCodec.h), so nothing of a record's members is generated here.

#include "Platform/Json/Codec.h"
#include "Platform/Json/Record.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace serial {

template <class T>
concept Record = requires { T::SerialMembers(); };

// A record whose kinds are named under "Class": the marked base declares `using SerialKindRoot = Base;`
// (its kinds inherit the declaration) and each kind is registered with RegisterKind.
template <class T>
concept ClassNamed = Record<T> && requires { typename T::SerialKindRoot; };

// A record that declares its entry points (SERIAL_RECORD).
template <class T>
concept DeclaredRecord = requires(const Doc& document, T& out, const T& in, Context& context) {
    SerialRead(document, out, context, Exact<T>{});
    SerialWrite(in, context, Exact<T>{});
};

// A record by value: never left out, even when all its members are.
template <Record T>
struct Codec<T> {
    static_assert(DeclaredRecord<T>,
                  "serial: declare the record's entry points with SERIAL_RECORD(Type) inside the class and define "
                  "them with SERIAL_DEFINE(Type) in its .cpp");

    static void Read(const Doc& value, T& out, Context& context) { SerialRead(value, out, context, Exact<T>{}); }
    static Json Write(const T& value, Context& context) { return SerialWrite(value, context, Exact<T>{}); }
    static bool Omit(const T&, Mode) { return false; }
};

// The kinds of one class-named base. The game registers them explicitly, one registration function per
// subsystem, before anything is read (start-up, the test programs' main); the set describes the program, not
// a run, so resetting static state leaves it alone.
template <class Root>
class KindRegistry {
public:
    struct Kind {
        std::string name;
        std::type_index type;
        std::shared_ptr<Root> (*create)();
        void (*read)(Root& record, const Doc& value, Context& context);
        Json (*write)(const Root& record, Context& context);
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

// Registers Kind under its short class name. The marked base may register too, so that a text naming it is
// read; it is still written without "Class". Registering a kind twice throws std::logic_error, so a
// subsystem's registration function runs its registrations once.
template <class Kind>
void RegisterKind(std::string name) {
    using Root = typename Kind::SerialKindRoot;
    static_assert(std::is_polymorphic_v<Root>, "a class-named base needs a virtual destructor");
    static_assert(std::is_base_of_v<Root, Kind>, "a kind derives from its class-named base");
    KindRegistry<Root>::Instance().Add({
        std::move(name),
        typeid(Kind),
        [] { return std::static_pointer_cast<Root>(std::make_shared<Kind>()); },
        [](Root& record, const Doc& value, Context& context) {
            Codec<Kind>::Read(value, static_cast<Kind&>(record), context);
        },
        [](const Root& record, Context& context) { return Codec<Kind>::Write(static_cast<const Kind&>(record), context); },
    });
}

namespace detail {

std::string TypeName(const std::type_info& type);

inline constexpr std::string_view kClassKey = "Class";
inline constexpr std::string_view kTypeKey = "type";

[[noreturn]] void FailNoTypeFound(std::string_view name, const std::type_info& declared, const Doc& value,
                                  Context& context);
[[noreturn]] void FailNotAnObject(const Doc& value, Context& context);
[[noreturn]] void FailNoClassName(const std::type_info& type, Context& context);

// The name an object gives its kind: "Class" when it holds a non-empty value (which must name a kind); else
// "type", which is only a suggestion. Empty when it names none.
struct NamedKindText {
    std::string name;
    bool mandatory = false;
};
NamedKindText KindNameOf(const Doc& value);

template <class T>
const typename KindRegistry<typename T::SerialKindRoot>::Kind* NamedKind(const Doc& value, Context& context) {
    const auto& registry = KindRegistry<typename T::SerialKindRoot>::Instance();
    const NamedKindText named = KindNameOf(value);
    if (named.name.empty()) {
        return nullptr;
    }
    const auto* kind = registry.FindByName(named.name);
    if (kind == nullptr && named.mandatory) {
        FailNoTypeFound(named.name, typeid(T), value, context);
    }
    return kind;
}

template <ClassNamed T>
std::shared_ptr<T> ReadKind(const Doc& value, Context& context) {
    if (!value.is_object()) {
        FailNotAnObject(value, context);
    }
    if (const auto* kind = NamedKind<T>(value, context)) {
        auto created = std::dynamic_pointer_cast<T>(kind->create());
        if (!created) {
            FailNoTypeFound(kind->name, typeid(T), value, context);
        }
        kind->read(*created, value, context);
        return created;
    }
    if constexpr (std::is_abstract_v<T>) {
        FailNoTypeFound("", typeid(T), value, context);
    } else {
        auto created = std::make_shared<T>();
        Codec<T>::Read(value, *created, context);
        return created;
    }
}

template <ClassNamed T>
Json WriteKind(const T& value, Context& context) {
    using Root = typename T::SerialKindRoot;
    if constexpr (!std::is_abstract_v<Root>) {
        if (typeid(value) == typeid(Root)) {
            return Codec<Root>::Write(static_cast<const Root&>(value), context);
        }
    }
    const auto* kind = KindRegistry<Root>::Instance().FindByType(typeid(value));
    if (kind == nullptr) {
        FailNoClassName(typeid(value), context);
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
            Codec<T>::Read(value, *created, context);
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
            return Codec<T>::Write(*value, context);
        }
    }
    static bool Omit(const std::shared_ptr<T>& value, Mode mode) { return detail::OmitNothingOrEmpty(!value, mode); }
};

}  // namespace serial

#include "Platform/Json/Records.h"

#include <cstdlib>
#include <cxxabi.h>

#include <fmt/format.h>

namespace serial::detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void FailNoTypeFound(std::string_view name, const std::type_info& declared, const Doc& value, Context& context) {
    context.FailWithExactMessage(
        fmt::format("Field: {0} => No type found called {1}! Cannot construct field of type: {2}\n(Data: {3})",
                    context.FieldName(), name, TypeName(declared),
                    value.dump(-1, ' ', false, Doc::error_handler_t::replace)));
}

void FailNotAnObject(const Doc& value, Context& context) {
    context.Fail(fmt::format("expected an object, found {}", Describe(value)));
}

void FailNoClassName(const std::type_info& type, Context& context) {
    context.Fail("no class name is registered for " + TypeName(type));
}

NamedKindText KindNameOf(const Doc& value) {
    const auto named = value.find(kClassKey);
    const bool hasClass = named != value.end() && !named->is_null() &&
                          !(named->is_string() && named->get_ref<const std::string&>().empty());
    if (hasClass) {
        return {named->is_string() ? named->get<std::string>() : named->dump(), true};
    }
    const auto type = value.find(kTypeKey);
    if (type != value.end() && type->is_string()) {
        return {type->get<std::string>(), false};
    }
    return {};
}

}  // namespace serial::detail

/*
 * Turns an exception into what a report prints: a short class name and the next cause. A name goes
 * through WithoutNestingWrapper and then ShortNameStart; in the other order the wrapper's own name
 * would be kept instead of the thrower's. InnerException takes one step along the causes.
 */
#include "Utilities/Exceptions.h"

#include <string_view>
#include <utility>

#include "Platform/Engine/Debug.h"

AggregateException::AggregateException(const std::string& message, std::vector<std::exception_ptr> innerExceptions)
    : std::runtime_error(message), m_InnerExceptions(std::move(innerExceptions)) {}

namespace {

// The position after the last "::" that is not inside template arguments, so that
// "ns::Box<ns::Item>" gives "Box<ns::Item>".
std::size_t ShortNameStart(std::string_view name) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if ((c == '>' || c == ')') && depth > 0) {
            // A closing bracket without an opening one must not make the depth negative, or later
            // separators would be ignored.
            --depth;
        } else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':') {
            // In "game::Outer" the colon at 4 sets start to 6; the extra step skips the second
            // colon.
            start = i + 2;
            ++i;
        }
    }
    return start;
}

// `std::throw_with_nested` throws a library class derived from the thrower's; reports name the thrower's.
std::string_view WithoutNestingWrapper(std::string_view name) {
    for (const std::string_view wrapper : {"std::_Nested_exception<", "std::__nested<"}) {
        if (name.starts_with(wrapper) && name.ends_with('>')) {
            // "std::__nested<game::Outer>" leaves "game::Outer".
            std::string_view wrapped = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
            if (wrapped.ends_with(" const")) {
                wrapped.remove_suffix(std::string_view(" const").size());
            }
            return wrapped;
        }
    }
    return name;
}

}  // namespace

std::string Exceptions::ShortTypeName(const std::exception& exception) {
    const std::string fullName = engine::ExceptionTypeName(exception);
    // This view points into fullName, which must live until the result is copied.
    const std::string_view name = WithoutNestingWrapper(fullName);
    return std::string(name.substr(ShortNameStart(name)));
}

std::exception_ptr Exceptions::InnerException(const std::exception& exception) {
    // Asked first, so an aggregate that also carries a nested cause gives its list's first entry.
    if (const auto* aggregate = dynamic_cast<const AggregateException*>(&exception)) {
        return aggregate->InnerExceptions().empty() ? nullptr : aggregate->InnerExceptions().front();
    }
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&exception)) {
        return nested->nested_ptr();
    }
    return nullptr;
}

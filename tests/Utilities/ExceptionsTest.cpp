/*
 * Checks the helpers that describe an exception held in an exception_ptr: its short type name, its
 * inner cause and the visit that gives access to it. With rethrows nothing to the test; it reports
 * by its bool result whether the callback ran. Chains are built with WrappedIn, so they have the
 * form that std::throw_with_nested produces.
 */
#include "Utilities/Exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Utilities/ExceptionChains.h"

namespace {

class Outer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Scope {
    class Inner : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };
};

// Only the qualifiers in front of the template name are dropped; those inside the angle brackets
// stay.
template <class T>
class Box : public std::runtime_error {
public:
    Box() : std::runtime_error("box") {}
};

// Copies the name out during the visit. The result stays empty if With doesn't call back.
std::string ShortNameOf(const std::exception_ptr& pointer) {
    std::string name;
    Exceptions::With(pointer, [&](const std::exception& e) { name = Exceptions::ShortTypeName(e); });
    return name;
}

TEST(ExceptionsTest, ShortTypeNameDropsNamespacesAndEnclosingClasses) {
    const struct {
        std::exception_ptr exception;
        std::string expected;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("x")), "runtime_error"},
        {std::make_exception_ptr(Outer("x")), "Outer"},
        {std::make_exception_ptr(Scope::Inner("x")), "Inner"},
        {std::make_exception_ptr(Box<Scope::Inner>()), "Box<(anonymous namespace)::Scope::Inner>"},
        {std::make_exception_ptr(AggregateException("x", {})), "AggregateException"},
        {WrappedIn(std::make_exception_ptr(std::logic_error("cause")), Outer("x")), "Outer"},
    };
    // The wrapped case matters because throw_with_nested throws an unspecified type derived from
    // Outer, yet the name must still read "Outer".
    for (const auto& c : cases) {
        EXPECT_EQ(ShortNameOf(c.exception), c.expected);
    }
}

TEST(ExceptionsTest, InnerExceptionFollowsNestingAndAggregates) {
    const auto cause = std::make_exception_ptr(std::logic_error("cause"));
    const auto second = std::make_exception_ptr(std::runtime_error("second"));
    // Comparing exception_ptr values tests for the same exception object, not for equal messages.
    // An aggregate gives its first cause, and an empty one gives null.
    EXPECT_EQ(Exceptions::InnerException(AggregateException("all", {cause, second})), cause);
    EXPECT_EQ(Exceptions::InnerException(AggregateException("none", {})), nullptr);
    EXPECT_EQ(Exceptions::InnerException(Outer("alone")), nullptr);
    Exceptions::With(WrappedIn(cause, Outer("outer")), [&](const std::exception& outer) {
        EXPECT_EQ(Exceptions::InnerException(outer), cause);
    });
}

TEST(ExceptionsTest, WithSkipsWhatCannotBeDescribed) {
    int visits = 0;
    const auto count = [&](const std::exception&) { ++visits; };
    EXPECT_FALSE(Exceptions::With(nullptr, count));
    // An int can be thrown but is no std::exception, so there is nothing to pass to the callback.
    EXPECT_FALSE(Exceptions::With(std::make_exception_ptr(42), count));
    EXPECT_TRUE(Exceptions::With(std::make_exception_ptr(Outer("x")), count));
    EXPECT_EQ(visits, 1);
}

}  // namespace

#include "Utilities/Systems.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Utilities/Exceptions.h"
#include "Utilities/ExceptionChains.h"

namespace {

class Outer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Inner : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string DescriptionOf(const std::exception_ptr& pointer) {
    std::string text;
    Exceptions::With(pointer, [&](const std::exception& e) { text = Systems::GetDescription(e); });
    return text;
}

TEST(SystemsTest, GetDescriptionJoinsTheChainWithoutSeparator) {
    const auto inner = std::make_exception_ptr(Inner("inner"));
    const auto aggregate = std::make_exception_ptr(
        AggregateException("many", {std::make_exception_ptr(Inner("first")), std::make_exception_ptr(Inner("second"))}));
    const struct {
        std::exception_ptr exception;
        std::string expected;
    } cases[] = {
        {std::make_exception_ptr(Outer("alone")), "[Outer] alone"},
        {std::make_exception_ptr(Outer("")), "[Outer] "},
        {WrappedIn(inner, Outer("outer")), "[Outer] outer[Inner] inner"},
        {WrappedIn(WrappedIn(inner, Outer("middle")), Outer("top")), "[Outer] top[Outer] middle[Inner] inner"},
        {aggregate, "[AggregateException] many[Inner] first"},
        {WrappedIn(std::make_exception_ptr(7), Outer("outer")), "[Outer] outer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DescriptionOf(c.exception), c.expected);
    }
}

TEST(SystemsTest, GetDescriptionNeverHoldsANul) {
    const std::string withNul("bad\0name", 8);
    const auto cause = std::make_exception_ptr(Inner(withNul));
    const std::string text = DescriptionOf(WrappedIn(cause, Outer(withNul)));
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text, "[Outer] bad[Inner] bad");
}

}  // namespace

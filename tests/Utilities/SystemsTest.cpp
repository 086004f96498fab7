/*
 * Checks how Systems describes an exception and its causes, keeps clipboard text and reports the
 * end of a web request. The description tests only handle exception pointers; the other two run on
 * a fixture with an engine host, whose frames move the request's coroutine on.
 */
#include "Utilities/Systems.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/WebRequest.h"
#include "Utilities/CoroutineManager.h"

#include "Utilities/Exceptions.h"
#include "Utilities/ExceptionChains.h"

namespace {

// The class name appears in the expected texts, without its namespace, so renaming it breaks them.
class Outer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Inner : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// GetDescription takes a std::exception, so the pointer is opened first; the text stays empty if
// the callback is not run.
std::string DescriptionOf(const std::exception_ptr& pointer) {
    std::string text;
    Exceptions::With(pointer, [&](const std::exception& e) { text = Systems::GetDescription(e); });
    return text;
}

TEST(SystemsTest, GetDescriptionJoinsTheChainWithoutSeparator) {
    const auto inner = std::make_exception_ptr(Inner("inner"));
    const auto aggregate = std::make_exception_ptr(
        AggregateException("many", {std::make_exception_ptr(Inner("first")), std::make_exception_ptr(Inner("second"))}));
    // A wrapper comes before its cause. Of an aggregate only the first inner exception is
    // followed, so "second" does not appear. A cause that is no std::exception, such as the int 7,
    // adds nothing.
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
    // The length, 3 + 1 + 4, is given because the constructor would otherwise stop at the NUL.
    // what() returns a C string, so reading it ends at "bad".
    const std::string withNul("bad\0name", 8);
    const auto cause = std::make_exception_ptr(Inner(withNul));
    const std::string text = DescriptionOf(WrappedIn(cause, Outer(withNul)));
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text, "[Outer] bad[Inner] bad");
}

}  // namespace

namespace {

class SystemsServicesTest : public ::testing::Test, public engine::TestHost {};

TEST_F(SystemsServicesTest, TheClipboardKeepsTheLastText) {
    EXPECT_EQ(Systems::GetTextFromClipboard(), "");
    Systems::SetTextOnClipboard("PLAYER-1234");
    Systems::SetTextOnClipboard("PLAYER-5678");
    EXPECT_EQ(Systems::GetTextFromClipboard(), "PLAYER-5678");
}

TEST_F(SystemsServicesTest, AWebRequestCallsBackOnceItIsDone) {
    using Result = engine::WebRequest::Result;
    for (Result result : {Result::Success, Result::ConnectionError, Result::ProtocolError,
                          Result::DataProcessingError}) {
        auto request = std::make_shared<engine::WebRequest>("https://example.org");
        // A list, not a flag, so that a second callback would show. The callback holds it by
        // reference, so the routine has to finish within this pass of the loop.
        std::vector<bool> calls;
        CoroutineManager::StartRoutine(Systems::WebRequestCallback(request, [&](bool ok) { calls.push_back(ok); }));
        Frames(3);
        EXPECT_TRUE(calls.empty());
        request->Finish(result);
        Frames(2);
        EXPECT_EQ(calls, std::vector<bool>{result == Result::Success});
    }
}

}  // namespace

/*
 * Checks that log lines and recorded exceptions are kept in separate lists, in order of arrival,
 * until a relaunch empties both.
 */
#include "Platform/Crash/CrashReporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/TestHost.h"

namespace {

class CrashReporterTest : public ::testing::Test, protected engine::TestHost {};

TEST_F(CrashReporterTest, LogLinesAreKeptInOrder) {
    sdk::crash::Log("first");
    // An empty line counts as an entry and must not be dropped.
    sdk::crash::Log("");
    sdk::crash::Log("third");
    EXPECT_EQ(sdk::crash::LogLines(), (std::vector<std::string>{"first", "", "third"}));
    EXPECT_TRUE(sdk::crash::NonFatalExceptions().empty());
}

TEST_F(CrashReporterTest, NonFatalExceptionsKeepTheirTypeAndMessage) {
    sdk::crash::RecordException(std::out_of_range("index 7"));
    // The reference has the base type while the object is an invalid_argument, so the name
    // expected below can only come from the type at run time; the const reference also keeps the
    // temporary alive.
    const std::logic_error& asBase = std::invalid_argument("bad id");
    sdk::crash::RecordException(asBase);
    const auto& recorded = sdk::crash::NonFatalExceptions();
    // ASSERT stops the test here, since the lines below index both entries.
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].type, "std::out_of_range");
    EXPECT_EQ(recorded[0].message, "index 7");
    EXPECT_EQ(recorded[1].type, "std::invalid_argument");
    EXPECT_TRUE(sdk::crash::LogLines().empty());
}

TEST_F(CrashReporterTest, ARelaunchForgetsEverything) {
    sdk::crash::Log("line");
    sdk::crash::RecordException(std::runtime_error("boom"));
    Relaunch();
    EXPECT_TRUE(sdk::crash::LogLines().empty());
    EXPECT_TRUE(sdk::crash::NonFatalExceptions().empty());
}

}  // namespace

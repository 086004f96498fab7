/*
 * Checks that messages sent through engine::Debug reach a subscriber with the right level and
 * text. The fixture subscribes before each test and gathers what arrives in lines_, which the
 * tests then compare with what they logged. The handler captures this, so TearDown has to
 * unsubscribe before the fixture is destroyed.
 */
#include "Platform/Engine/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Line {
    engine::LogType type;
    std::string text;
};

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        token_ = engine::Debug::MessageReceived().Subscribe(
            [this](engine::LogType type, const std::string& text) { lines_.push_back({type, text}); });
    }
    void TearDown() override {
        engine::Debug::MessageReceived().Unsubscribe(token_);
        engine::Debug::SetConsoleEcho(true);
    }
    std::vector<Line> lines_;
    engine::Event<engine::LogType, const std::string&>::Token token_ = 0;
};

class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

TEST_F(DebugTest, EachLevelReachesTheSubscribers) {
    engine::Debug::Log("info");
    engine::Debug::LogWarning("warn");
    engine::Debug::LogError("error");
    ASSERT_EQ(lines_.size(), 3u);
    EXPECT_EQ(lines_[0].type, engine::LogType::Log);
    EXPECT_EQ(lines_[1].type, engine::LogType::Warning);
    EXPECT_EQ(lines_[2].text, "error");
}

TEST_F(DebugTest, ExceptionsAreLoggedWithTheirTypeName) {
    engine::Debug::LogException(GameError("boom"));
    // An exception_ptr has no static type to read, so the name std::out_of_range has to come from
    // the stored exception itself.
    engine::Debug::LogException(std::make_exception_ptr(std::out_of_range("far")));
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0].type, engine::LogType::Exception);
    EXPECT_EQ(lines_[0].text, "(anonymous namespace)::GameError: boom");
    EXPECT_EQ(lines_[1].text, "std::out_of_range: far");
}

}  // namespace

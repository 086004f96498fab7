#include "Platform/Analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        engine::Debug::SetConsoleEcho(false);
        engine::Debug::MessageReceived().Subscribe(
            [this](engine::LogType type, const std::string& text) {
                if (type == engine::LogType::Warning) {
                    warnings_.push_back(text);
                }
            });
        folder_ = fs::temp_directory_path() /
                  ("ringword-analytics-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        engine::Debug::SetConsoleEcho(true);
        engine::StaticState::ResetAll();
    }

    std::vector<std::string> FileLines() const {
        std::ifstream file(folder_ / sdk::analytics::kLogFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    fs::path folder_;
    std::vector<std::string> warnings_;
};

sdk::analytics::Parameters MixedParameters() {
    sdk::analytics::Parameters parameters;
    parameters["zeta"] = std::string("text");
    parameters["count"] = std::int64_t{3};
    parameters["ratio"] = 0.5;
    parameters["on"] = true;
    return parameters;
}

TEST_F(AnalyticsTest, EventsAreRecordedWithTheirParametersInOrder) {
    sdk::analytics::LogEvent("level_won", MixedParameters());
    sdk::analytics::LogEvent("empty", {});
    const auto& events = sdk::analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "level_won");
    EXPECT_EQ(events[0].parameters, MixedParameters());
    EXPECT_EQ(events[0].parameters.begin()->first, "zeta");
    EXPECT_TRUE(events[1].parameters.empty());
}

TEST_F(AnalyticsTest, WithoutAFolderNoFileIsWritten) {
    sdk::analytics::LogEvent("level_won", MixedParameters());
    EXPECT_TRUE(sdk::analytics::LogFolder().empty());
    EXPECT_FALSE(fs::exists(folder_));
    EXPECT_EQ(sdk::analytics::LoggedEvents().size(), 1u);
}

TEST_F(AnalyticsTest, EachEventIsAppendedAsOneJsonLine) {
    sdk::analytics::SetLogFolder(folder_);
    sdk::analytics::LogEvent("level_won", MixedParameters());
    sdk::analytics::LogEvent("assert", {{"tag", std::string("Tasks")}});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"level_won","params":{"zeta":"text","count":3,"ratio":0.5,"on":true}})");
    EXPECT_EQ(lines[1], R"({"event":"assert","params":{"tag":"Tasks"}})");
}

TEST_F(AnalyticsTest, EarlierLinesInTheFileAreKept) {
    fs::create_directories(folder_);
    std::ofstream(folder_ / sdk::analytics::kLogFileName) << "{\"event\":\"earlier\",\"params\":{}}\n";
    sdk::analytics::SetLogFolder(folder_);
    sdk::analytics::LogEvent("later", {});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "later");
}

TEST_F(AnalyticsTest, BrokenUtf8IsWrittenAsReplacementCharacters) {
    sdk::analytics::SetLogFolder(folder_);
    sdk::analytics::LogEvent("assert", {{"message", std::string("cut \xE2\x82")}});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["message"], "cut \xEF\xBF\xBD");
    EXPECT_EQ(std::get<std::string>(sdk::analytics::LoggedEvents()[0].parameters["message"]), "cut \xE2\x82");
}

TEST_F(AnalyticsTest, AnUnwritableFolderIsReportedOnceAndEventsStillRecorded) {
    fs::create_directories(folder_.parent_path());
    std::ofstream(folder_) << "a file where the folder should be";
    sdk::analytics::SetLogFolder(folder_);
    sdk::analytics::LogEvent("first", {});
    sdk::analytics::LogEvent("second", {});
    EXPECT_EQ(sdk::analytics::LoggedEvents().size(), 2u);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(sdk::analytics::kLogFileName), std::string::npos);
}

TEST_F(AnalyticsTest, ResetForgetsEventsAndFolder) {
    sdk::analytics::SetLogFolder(folder_);
    sdk::analytics::LogEvent("level_won", {});
    engine::StaticState::ResetAll();
    EXPECT_TRUE(sdk::analytics::LoggedEvents().empty());
    EXPECT_TRUE(sdk::analytics::LogFolder().empty());
}

}  // namespace

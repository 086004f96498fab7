/*
 * Logs events and reads back the two places they reach: the in-memory list returned by
 * LoggedEvents() and the JSON lines of the log file under the test's data path. TestHost supplies
 * that path, the captured log messages and Relaunch(), which stands for a new start of the
 * program. Together the tests fix the format of a line, the rollover of a full file, and the rule
 * that trouble with the file does not cost the recorded events.
 */
#include "Platform/Analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/TestHost.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test, protected engine::TestHost {
protected:
    fs::path FilePath() const { return DataPath() / sdk::analytics::kLogFileName; }

    std::vector<std::string> FileLines() const {
        std::ifstream file(FilePath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// The keys are out of alphabetical order, so a container that sorted them would show up: it would
// begin with "count" instead of "zeta". The four values cover text, a 64-bit integer, a fraction
// and a boolean.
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

TEST_F(AnalyticsTest, EachEventIsAppendedAsOneJsonLine) {
    sdk::analytics::LogEvent("level_won", MixedParameters());
    sdk::analytics::LogEvent("assert", {{"tag", std::string("Tasks")}});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"level_won","params":{"zeta":"text","count":3,"ratio":0.5,"on":true}})");
    EXPECT_EQ(lines[1], R"({"event":"assert","params":{"tag":"Tasks"}})");
}

TEST_F(AnalyticsTest, AFullFileIsSetAsideOnceAndTheNewOneStartsEmpty) {
    const std::string filler(2048, 'x');
    // Only the padding is counted here. Each line also carries its JSON wrapping, so more than
    // twice the bound is logged in all.
    for (std::uintmax_t written = 0; written < 2 * sdk::analytics::kLogFileBound; written += filler.size()) {
        sdk::analytics::LogEvent("filler", {{"pad", filler}});
    }
    const fs::path older = FilePath().string() + ".1";
    ASSERT_TRUE(fs::exists(older));
    EXPECT_GE(fs::file_size(older), sdk::analytics::kLogFileBound);
    // A line is 2048 characters of padding plus a short wrapper, so 4096 leaves room for the one
    // line that carries the file over the bound.
    EXPECT_LT(fs::file_size(older), sdk::analytics::kLogFileBound + 4096);
    EXPECT_LT(fs::file_size(FilePath()), sdk::analytics::kLogFileBound);
    EXPECT_FALSE(fs::exists(FilePath().string() + ".2")) << "one older file, never more";
}

TEST_F(AnalyticsTest, AMissingFolderIsCreated) {
    const fs::path deeper = DataPath() / "new" / "deeper";
    engine::Application::SetPersistentDataPath(deeper.string());
    sdk::analytics::LogEvent("first_open", {});
    std::ifstream file(deeper / sdk::analytics::kLogFileName);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, R"({"event":"first_open","params":{}})");
}

TEST_F(AnalyticsTest, EarlierLinesInTheFileAreKept) {
    // The temporary stream closes at the end of this statement, so the earlier line is on disk
    // before LogEvent appends to the file.
    std::ofstream(FilePath()) << "{\"event\":\"earlier\",\"params\":{}}\n";
    sdk::analytics::LogEvent("later", {});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "later");
}

TEST_F(AnalyticsTest, BrokenUtf8IsWrittenAsReplacementCharacters) {
    // The text ends with two bytes of a three-byte UTF-8 sequence. The file gets a single U+FFFD
    // for them, which keeps the line parseable as JSON, while the recorded event keeps the raw
    // bytes.
    sdk::analytics::LogEvent("assert", {{"message", std::string("cut \xE2\x82")}});
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["message"], "cut \xEF\xBF\xBD");
    EXPECT_EQ(std::get<std::string>(sdk::analytics::LoggedEvents()[0].parameters["message"]), "cut \xE2\x82");
}

TEST_F(AnalyticsTest, AnUnwritableFolderIsReportedOnceAndEventsStillRecorded) {
    const fs::path notAFolder = DataPath() / "occupied";
    // A regular file now stands where the data folder is expected, so no log file can be created
    // beneath it.
    std::ofstream(notAFolder) << "a file where the folder should be";
    engine::Application::SetPersistentDataPath(notAFolder.string());
    sdk::analytics::LogEvent("first", {});
    sdk::analytics::LogEvent("second", {});
    EXPECT_EQ(sdk::analytics::LoggedEvents().size(), 2u);
    const auto warnings = LogTexts(engine::LogType::Warning);
    // Two events failed to reach the file but only one warning is allowed, so a bad folder does
    // not flood the log.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((notAFolder / sdk::analytics::kLogFileName).string()), std::string::npos);
}

TEST_F(AnalyticsTest, ARelaunchForgetsTheEventsButKeepsTheFile) {
    sdk::analytics::LogEvent("level_won", {});
    Relaunch();
    EXPECT_TRUE(sdk::analytics::LoggedEvents().empty());
    sdk::analytics::LogEvent("level_won", {});
    // One line comes from before the relaunch and one from after it.
    EXPECT_EQ(FileLines().size(), 2u);
}

}  // namespace

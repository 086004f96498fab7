/*
 * Signs a new player in on a test host and compares the journey's log with the player data it
 * describes. SignIn starts the journey and drives the host's frames until it has started or
 * failed; LinesWith then searches what the host logged. Expected lines are built from UserData, so
 * the tests do not depend on the names in the sample content. SignIn has to succeed before the
 * current region is read.
 */
#include "Data/Journey/RegionPlayerData.h"
#include "SampleJourney.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/TestHost.h"

namespace {

// The first scene's journey: a new player signed in to the embedded backend over the built-in content and
// repaired, and the log that tells where the journey stands.
class SampleJourneyTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    // Runs frames until the journey is logged or loading stopped.
    bool SignIn() {
        // The callback sets the flag, so a failed load ends the loop at once. Otherwise 200 steps
        // of 0.1 s allow 20 seconds of game time, and a journey still not started by then counts
        // as a failure too.
        bool failed = false;
        SampleJourney::Start([&failed] { failed = true; });
        for (int step = 0; step < 200 && !failed && !SampleJourney::Started(); ++step) {
            host_.Advance(0.1f);
        }
        return SampleJourney::Started();
    }

    // Only plain log entries are searched, not warnings or errors. Each matching line is returned,
    // so a caller can check that something was logged exactly once.
    std::vector<std::string> LinesWith(std::string_view part) const {
        std::vector<std::string> lines;
        for (const auto& line : host_.LogTexts(engine::LogType::Log)) {
            if (line.find(part) != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(SampleJourneyTest, TheLogTellsTheRegionTheActiveTaskItsNextLevelAndEveryUnlockedTask) {
    ASSERT_TRUE(SignIn());
    EXPECT_TRUE(host_.LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(host_.LogTexts(engine::LogType::Warning).empty());

    const auto& region = UserData::Instance().CurrentRegion;
    ASSERT_NE(region, nullptr);
    ASSERT_NE(region->ActiveTask, nullptr) << "the login repair unlocks and activates the first task";
    ASSERT_FALSE(region->unlockedTasks.empty());

    const auto journey = LinesWith("Journey in " + region->id + ": train at " + region->currentLandmark);
    EXPECT_EQ(journey.size(), 1U);
    // The text stops after the slash, so the task has to stand at 0 while the total may be any
    // number.
    const auto active = LinesWith("Active task " + region->ActiveTask->id + " (story, 0/");
    ASSERT_EQ(active.size(), 1U);
    EXPECT_NE(active[0].find(": playable; next level "), std::string::npos) << active[0];
    EXPECT_EQ(active[0].find("next level none"), std::string::npos) << active[0];
    EXPECT_NE(active[0].find("\", letters "), std::string::npos) << active[0];
    for (const auto& task : region->unlockedTasks) {
        EXPECT_EQ(LinesWith("Unlocked task " + task->id + " (").size(), 1U) << task->id;
    }
    // Each unlocked task has its line by now; the equal total shows that no further task was
    // logged as unlocked.
    EXPECT_EQ(LinesWith("Unlocked task ").size(), region->unlockedTasks.size());
}

// What an earlier run may leave in the device cache: texts that are framed right but are not JSON, under
// versions that still name them, or versions with a tag the built-in copy has since moved past.
TEST_F(SampleJourneyTest, ABrokenOrStaleDeviceCacheNoLongerShadowsTheBuiltInContent) {
    // The first pair keeps the built-in versions, so only the text, cut off inside an array, tells
    // that the cache is broken. In the second pair "{}" is valid JSON, so only the tag "sample-0"
    // tells that it is stale.
    const std::vector<std::pair<std::string, std::string>> caches = {
        {GameVersionHandler::ReadLocalDataFromBuild("versions"), "{\"regions\":["},
        {R"({"version":"1.0.0.0","keys":{"regionsConfig":{"key":"regionsConfig","tagVersion":"sample-0"},)"
         R"("defaultPlayer":{"key":"defaultPlayer","tagVersion":"sample-0"}}})",
         "{}"},
    };
    for (const auto& [versions, text] : caches) {
        for (int start = 0; start < 2; ++start) {
            host_.Relaunch();
            // The cache is written after the relaunch and before signing in, so that loading meets
            // it. The second start writes nothing and so runs on whatever the first one left on
            // the device.
            if (start == 0) {
                GameVersionHandler::CacheLocalData("versions", versions);
                GameVersionHandler::CacheLocalData("TitleData/regionsConfig", text);
                GameVersionHandler::CacheLocalData("TitleData/defaultPlayer", text);
            }
            ASSERT_TRUE(SignIn()) << versions;
            const auto& region = UserData::Instance().CurrentRegion;
            ASSERT_NE(region, nullptr) << versions << ", start " << start;
            EXPECT_NE(region->ActiveTask, nullptr) << versions << ", start " << start;
            EXPECT_FALSE(UserData::Instance().SoftCurrency->currencies.empty()) << versions << ", start " << start;
        }
    }
}

TEST_F(SampleJourneyTest, TheNextLevelIsTheOneTheActiveTaskWouldPlay) {
    ASSERT_TRUE(SignIn());
    const auto& task = UserData::Instance().CurrentRegion->ActiveTask;
    ASSERT_NE(task, nullptr);
    const auto level = task->FindCurrentLevelData();
    ASSERT_NE(level, nullptr);

    // Id, name and letters are matched as one piece, so a line that mixes the data of two levels
    // would not count.
    EXPECT_EQ(LinesWith("next level " + level->id + " \"" + level->name + "\", letters " + level->letterSet).size(), 1U);
}

}  // namespace

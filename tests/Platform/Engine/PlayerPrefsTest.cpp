#include "Platform/Engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/TestHost.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test, public engine::TestHost {
protected:
    void WriteFile(const std::string& content) {
        std::ofstream(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc) << content;
    }
    std::string ReadFile() {
        std::ifstream in(PlayerPrefs::FilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndARestart) {
    PlayerPrefs::SetInt("coins", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Zoë");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath().string() + ".tmp"));
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, DeletingKeysAndEverything) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, UnreadableFilesCountAsEmptyAndTheNextSaveReplacesThem) {
    const std::string cases[] = {"{\"coins\": {\"int\": 5}", "not json at all", "[1, 2, 3]", "", "\x01\xff\xfe"};
    for (const std::string& content : cases) {
        ClearLogs();
        PlayerPrefs::DeleteAll();
        WriteFile(content);
        Relaunch();
        EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << content;
        EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 1u) << content;
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Save();
        Relaunch();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1) << content;
    }
}

TEST_F(PlayerPrefsTest, MalformedEntriesAreDroppedAndTheRestKept) {
    WriteFile(R"({"good": {"int": 3}, "huge": {"int": 9999999999}, "odd": 5, "two": {"int": 1, "float": 2},
                 "kind": {"bool": true}, "mismatch": {"string": 4}, "f": {"float": 2.5}})");
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    for (const char* key : {"huge", "odd", "two", "kind", "mismatch"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 5u);
}

// Found by fuzzing: 1e39 read as infinity, was saved as null and the entry was gone after the next start.
TEST_F(PlayerPrefsTest, AFloatBeyondTheFloatRangeIsMalformedAndTheLargestOneSurvivesASave) {
    WriteFile(R"({"far": {"float": 1e39}, "below": {"float": -1e39}, "edge": {"float": 3.4028234e38}})");
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("far"));
    EXPECT_FALSE(PlayerPrefs::HasKey("below"));
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 2u);
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetFloat("edge"), std::numeric_limits<float>::max());
}

TEST_F(PlayerPrefsTest, AFailedSaveIsLoggedAndKeepsTheValues) {
    engine::Application::SetPersistentDataPath("/proc/ringword-cannot-write-here");
    PlayerPrefs::SetInt("coins", 4);
    PlayerPrefs::Save();
    EXPECT_TRUE(Logged(engine::LogType::Error, "PlayerPrefs: could not save"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
}

TEST_F(PlayerPrefsTest, TheFileIsPlainJson) {
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("a", "x");
    PlayerPrefs::Save();
    EXPECT_EQ(ReadFile(), R"({"a":{"string":"x"},"b":{"int":2}})");
}

}  // namespace

/*
 * Checks how a level record is read from JSON, written back in sparse form and turned into a
 * mission. The tests parse a text with serial::FromText, inspect the fields and the nested
 * missionData, then compare serial::ToText or Load with a fixed expectation. Written output is
 * compared as exact text, so a changed key name or key order fails here.
 */
#include "Data/Config/LevelData.h"

#include <gtest/gtest.h>

#include "Data/Config/MissionData.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class LevelDataTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(LevelDataTest, ALevelRoundTripsUnderItsOwnKeys) {
    // The input doubles as the expected output, so its keys must stand in the writer's order:
    // sorted by byte, which puts the capital W before e and n.
    const std::string text =
        R"({"hiddenWords":["ate"],"id":"cw3_01","letterSet":"tea","missionData":{"W":"tea","e":"gold","n":3},)"
        R"("name":"tasks_intro_1"})";
    const auto level = serial::FromText<LevelData>(text);
    ASSERT_NE(level.missionData, nullptr);
    EXPECT_EQ(level.missionData->crosswords.size(), 1u);
    EXPECT_EQ(serial::ToText(level, serial::Mode::Sparse), text);
}

TEST_F(LevelDataTest, OlderKeysAreReadButNeverWritten) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
        std::string written;
    };
    // In the second case d holds the mission as JSON inside a string, so it takes a second parse.
    // A word list read from W is written under L, while a grid string stays under W.
    const Case cases[] = {
        {R"({"id":"a","n":"intro","s":"tea","m":{"W":["tea","eat"]}})", {"tea", "eat"},
         R"({"id":"a","letterSet":"tea","missionData":{"L":["tea","eat"]},"name":"intro"})"},
        {R"({"id":"a","n":"intro","word":"tea","d":"{\"n\":3,\"W\":\"tea\"}"})", {"tea"},
         R"({"id":"a","letterSet":"tea","missionData":{"W":"tea","n":3},"name":"intro"})"},
    };
    for (const Case& c : cases) {
        const auto level = serial::FromText<LevelData>(c.text);
        EXPECT_EQ(level.name, "intro") << c.text;
        EXPECT_EQ(level.letterSet, "tea") << c.text;
        ASSERT_NE(level.missionData, nullptr) << c.text;
        EXPECT_EQ(level.missionData->words(), c.words) << c.text;
        EXPECT_EQ(serial::ToText(level, serial::Mode::Sparse), c.written);
    }
}

TEST_F(LevelDataTest, TheMissionTypeIsReadFromAnySpellingAndFallsBackToCrossword) {
    struct Case {
        std::string text;
        MissionType expected;
    };
    const Case cases[] = {
        {R"({"t":"MultiLingo"})", MissionType::MultiLingo},
        {R"({"t":"multi_lingo"})", MissionType::MultiLingo},
        {R"({"missionType":"FREE_WORD_AMOUNT"})", MissionType::FreeWordAmount},
        {R"({"missionType":"doveva"})", MissionType::Doveva},
        {R"({"t":"treasure"})", MissionType::Treasure},
        {R"({"t":""})", MissionType::Crossword},
        {R"({"t":"stitch"})", MissionType::Crossword},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serial::FromText<LevelData>(c.text).MissionType, c.expected) << c.text;
    }
    // The type is read but not written back, so a level holding nothing else becomes an empty
    // object.
    EXPECT_EQ(serial::ToText(serial::FromText<LevelData>(R"({"t":"lingo"})"), serial::Mode::Sparse), "{}");
}

// The puzzles are made by the gameplay above (tests/Gameplay/Missions/MissionFactoryTest.cpp); without it a level
// has none.
TEST_F(LevelDataTest, WithoutTheGameplayALevelHasNoPuzzle) {
    auto level = serial::FromText<LevelData>(R"({"id":"l1","t":"lingo","m":{"W":["tea"]}})");
    EXPECT_EQ(level.Load(), nullptr);
}

TEST_F(LevelDataTest, ARefusedPuzzleGivesNoMission) {
    // The capital X makes the grid unreadable. missionData still exists after the refusal, so
    // callers must ask IsPlayable rather than test the pointer.
    auto level = serial::FromText<LevelData>(R"({"id":"l1","m":{"n":3,"W":"teX"}})");
    EXPECT_FALSE(level.missionData->IsPlayable());
    EXPECT_EQ(level.Load(), nullptr);
}

}  // namespace

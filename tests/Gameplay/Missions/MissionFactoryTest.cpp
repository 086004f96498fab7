/*
 * Checks that a level builds the puzzle its type asks for, links it to itself, and hands back the
 * same puzzle until it is reset. Each test goes through `LevelData::Load`; one also calls
 * `CreateMission` directly.
 */
#include "Gameplay/Missions/MissionFactory.h"

#include <gtest/gtest.h>

#include "Data/Config/LevelData.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Enums.h"

namespace {

class MissionFactoryTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(MissionFactoryTest, EveryPuzzleKindMakesAMissionLinkedToItsLevel) {
    for (const MissionType type : Enums::Values<MissionType>()) {
        LevelData level;
        level.MissionType = type;
        const auto mission = level.Load();
        ASSERT_NE(mission, nullptr) << Enums::Name(type);
        EXPECT_EQ(mission->Type(), type);
        EXPECT_EQ(mission->GetLevelData(), &level);
    }
}

TEST_F(MissionFactoryTest, ATypeWithoutAPuzzleKindMakesNone) {
    LevelData level;
    // Must stay outside the values the enum lists, since the test above demands a puzzle for each
    // of those.
    level.MissionType = static_cast<MissionType>(9);
    EXPECT_EQ(CreateMission(level), nullptr);
    EXPECT_EQ(level.Load(), nullptr);
}

// A copied level is another level: its puzzle must point at the copy, never at the level it came from.
TEST_F(MissionFactoryTest, ACopiedLevelMakesItsOwnPuzzle) {
    auto original = std::make_unique<LevelData>();
    const auto first = original->Load();
    LevelData copy = *original;
    original.reset();
    const auto own = copy.Load();
    ASSERT_NE(own, nullptr);
    // `first` keeps the old puzzle alive after its level is gone, so its address cannot be reused
    // and the inequality proves a new object.
    EXPECT_NE(own, first);
    EXPECT_EQ(own->GetLevelData(), &copy);
}

TEST_F(MissionFactoryTest, ALevelMakesItsPuzzleOnceUntilReset) {
    auto level = serial::FromText<LevelData>(R"({"id":"l1","t":"lingo","m":{"W":["tea"]}})");
    const auto mission = level.Load();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(level.Load(), mission);
    level.ResetMissionInstance();
    EXPECT_NE(level.Load(), mission);
}

}  // namespace

/*
 * Checks the saved form of tasks by turning text into a task and back. Reading goes through a
 * pointer to the base class, where the "Class" key selects the kind to create, and writing uses
 * the sparse mode, which leaves out values that equal their defaults. Most expectations compare
 * whole texts, so the order of keys and the choice of omitted fields are part of what is kept
 * stable. The later tests cover timers, a chest's landmark and the kind that refuses to be saved.
 */
#include "Data/Journey/PlayerTask.h"

#include <gtest/gtest.h>

#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/Journey/TreasurePlayerTask.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

using TaskPtr = std::shared_ptr<PlayerTask>;

class PlayerTaskJsonTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    static TaskPtr Read(const std::string& text) { return serial::FromText<TaskPtr>(text); }
    static std::string Write(const TaskPtr& task) { return serial::ToText(task, serial::Mode::Sparse); }
};

TEST_F(PlayerTaskJsonTest, OlderLongKeysReadAsTheShortKeysAndAreWrittenBackShort) {
    // The short keys depend on where they stand, as the long form below shows. "l" is the level
    // state at the top, levelsPlayed inside "s" and levelsLeft inside "t"; "u" is unlockMs at the
    // top and unlockedTimestamp inside "t".
    const std::string shortForm =
        R"({"id":"lm2_3","l":{"a":["tea","eat"],"id":"lvl_7"},"s":{"a":40,"l":3},"t":{"l":2,"u":1700000000000},)"
        R"("u":1690000000000})";
    const std::string longForm =
        R"({"id":"lm2_3","status":{"currentAmount":40,"levelsPlayed":3},)"
        R"("timerStatus":{"levelsLeft":2,"unlockedTimestamp":1700000000000},)"
        R"("levelState":{"levelId":"lvl_7","allWords":["tea","eat"]},"unlockMs":1690000000000})";

    for (const std::string& text : {shortForm, longForm}) {
        SCOPED_TRACE(text);
        const TaskPtr task = Read(text);
        ASSERT_NE(task, nullptr);
        // Compares the exact type, since a derived kind would pass every other check here.
        EXPECT_EQ(typeid(*task), typeid(PlayerTask));
        EXPECT_EQ(task->status.currentAmount, 40);
        EXPECT_EQ(task->status.levelsPlayed, 3);
        ASSERT_NE(task->timerStatus, nullptr);
        EXPECT_EQ(task->timerStatus->levelsLeft, 2);
        EXPECT_EQ(task->timerStatus->unlockedTimestamp, 1700000000000);
        ASSERT_NE(task->levelState, nullptr);
        EXPECT_EQ(task->levelState->levelId, "lvl_7");
        EXPECT_EQ(task->unlockMs, 1690000000000);
        // Text read with the long keys comes out in the short form, so an old save is converted
        // the next time it is written.
        EXPECT_EQ(Write(task), shortForm);
    }
}

// Each kind is written with its class name (a plain task with none) and reads back to the same text.
TEST_F(PlayerTaskJsonTest, EveryKindRoundTripsExactly) {
    // Keys are written in sorted order with capitals first, which puts "Class" in front. "s"
    // appears even when it is empty. A travel carries its whole definition under "task", and the
    // goal inside it names its own class in the same way.
    const std::vector<std::string> texts = {
        R"({"id":"lm1_1","s":{"a":5}})",
        R"({"Class":"TravelPlayerTask","endLandmark":"lm4","id":"travel_lm4","s":{"a":120,"l":2},)"
        R"("startLandmark":"lm1","task":{"goal":{"Class":"TaskCurrentAmountCondition","amount":300},)"
        R"("id":"travel_lm4","levelAmount":-1,"maxLevelAmount":-1,"missionType":"crossword","type":"travel"}})",
        R"({"Class":"TreasurePlayerTask","id":"chest_1","landmark":"lm3",)"
        R"("rewards":[{"CO":50},{"xp":40}],"s":{}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Write(Read(text)), text);
    }
}

TEST_F(PlayerTaskJsonTest, KindsAreCreatedFromTheirClassName) {
    EXPECT_TRUE(Read(R"({"Class":"TravelPlayerTask","id":"t"})")->IsTravelTask());
    EXPECT_TRUE(Read(R"({"Class":"TreasurePlayerTask","id":"c"})")->IsTreasureTask());
    const TaskPtr plain = Read(R"({"id":"p"})");
    EXPECT_FALSE(plain->IsTravelTask());
    EXPECT_FALSE(plain->IsTreasureTask());
}

TEST_F(PlayerTaskJsonTest, AClassNamingNoKindFailsTheRead) {
    // Caught by hand because the message matters as well as the type: it has to name the class
    // that was not found.
    try {
        Read(R"({"Class":"MagicPlayerTask","id":"x"})");
        FAIL() << "read a task of an unknown class";
    } catch (const serial::Error& error) {
        EXPECT_NE(std::string(error.what()).find("No type found called MagicPlayerTask!"), std::string::npos);
    }
}

// A used-up slot must survive a reload: read back as -1 it would give the player a level again.
TEST_F(PlayerTaskJsonTest, NoLevelsLeftIsWrittenAndReadsBackAsNone) {
    auto task = std::make_shared<PlayerTask>();
    task->id = "lm1_2";
    task->timerStatus = std::make_shared<TimerStatus>();
    // Zero differs from the default of -1, which is why the sparse form still writes it as "l":0.
    task->timerStatus->levelsLeft = 0;
    task->timerStatus->unlockedTimestamp = 5000;

    const std::string written = Write(task);
    EXPECT_EQ(written, R"({"id":"lm1_2","s":{},"t":{"l":0,"u":5000}})");
    EXPECT_EQ(Read(written)->timerStatus->levelsLeft, 0);
}

TEST_F(PlayerTaskJsonTest, AFreshTimerReadsBackUnfilled) {
    auto task = std::make_shared<PlayerTask>();
    task->timerStatus = std::make_shared<TimerStatus>();
    const TaskPtr back = Read(Write(task));
    ASSERT_NE(back->timerStatus, nullptr);
    // -1 marks a slot that has not been filled yet, as opposed to 0, which is one that is used up.
    EXPECT_EQ(back->timerStatus->levelsLeft, -1);
    EXPECT_EQ(back->timerStatus->unlockedTimestamp, 0);
}

TEST_F(PlayerTaskJsonTest, ALinkedChestWritesItsDefinitionsLandmarkAndAnUnlinkedOneKeepsItsOwn) {
    auto chest = std::dynamic_pointer_cast<TreasurePlayerTask>(
        Read(R"({"Class":"TreasurePlayerTask","id":"chest_1","landmark":"lm3"})"));
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(Write(chest).find(R"("landmark":"lm3")"), std::string::npos);

    // Once a definition is linked, its landmark replaces the chest's own lm3 in the text.
    chest->Task = std::make_shared<TaskData>();
    chest->Task->landmarks = {"lm5"};
    EXPECT_NE(Write(chest).find(R"("landmark":"lm5")"), std::string::npos);

    // With a definition that lists no landmark the key disappears; the chest does not fall back to
    // the lm3 it was read with.
    chest->Task->landmarks.clear();
    EXPECT_EQ(Write(chest).find("landmark"), std::string::npos);
}

TEST_F(PlayerTaskJsonTest, AFriendsTaskIsNeverSaved) {
    const TaskPtr friends = std::make_shared<FriendsPlayerTask>();
    // The kind fails on writing, so a friends' game that slips into saved data is noticed at once.
    EXPECT_THROW(Write(friends), serial::Error);
}

}  // namespace

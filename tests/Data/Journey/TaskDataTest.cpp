/*
 * Checks task definitions on their own: the predicates and icons derived from the type string, the
 * localisation terms, reading and writing as JSON, copying, and unlocking. Seldom-used members sit
 * behind Rare() for reading and EditRare() for changing, so several tests watch that this split
 * stays invisible in the JSON and between copies. The read and write tests start from JSON text,
 * build a task through serial::FromText and compare what serial::ToJson gives back. The last test
 * needs a player and therefore runs on the economy fixture, where the unlock conditions look at
 * the player's level and features.
 */
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Journey/TaskData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Player/ProgressData.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"

namespace {

TEST(TaskKinds, PredicatesAndBarIconsByType) {
    struct Case {
        std::string type;
        bool instant, sticker, treasure, travel, collection;
        std::string icon;
    };
    // Type names match case-sensitively, so "Sticker" answers like an unknown type: no predicate
    // holds and the icon is empty. A sticker or treasure task is also a collection task, while an
    // instant task shares the journal icon with a story without the two types being treated alike.
    const std::vector<Case> cases = {
        {"travel", false, false, false, true, false, ""},
        {"instant", true, false, false, false, false, "bar_icon_journal"},
        {"sticker", false, true, false, false, true, "bar_icon_collection"},
        {"treasure", false, false, true, false, true, "bar_icon_purple_chest"},
        {"story", false, false, false, false, false, "bar_icon_journal"},
        {"pickup", false, false, false, false, false, "bar_icon_passenger_on"},
        {"dropoff", false, false, false, false, false, "bar_icon_passenger_off"},
        {"friends", false, false, false, false, false, ""},
        {"Sticker", false, false, false, false, false, ""},
        {"", false, false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        TaskData task;
        task.type = c.type;
        EXPECT_EQ(task.IsInstant(), c.instant) << c.type;
        EXPECT_EQ(task.IsStickerType(), c.sticker) << c.type;
        EXPECT_EQ(task.IsTreasureType(), c.treasure) << c.type;
        EXPECT_EQ(task.IsTravelType(), c.travel) << c.type;
        EXPECT_EQ(task.IsCollectionType(), c.collection) << c.type;
        EXPECT_EQ(task.BarIcon(), c.icon) << c.type;
    }
}

TEST(TaskTexts, LocalisationTerms) {
    TaskData task;
    task.id = "t7";
    EXPECT_EQ(task.TitleLocalizationTerm(), "Tasks/taskTitle_t7");
    // The type is changed on the same task to show that it takes precedence: a treasure task is
    // titled by its type, even though the id "t7" is still set.
    task.type = "treasure";
    EXPECT_EQ(task.TitleLocalizationTerm(), "Tasks/taskTitle_treasure");
    EXPECT_EQ(TaskData::GetSpoilerLocalizationTerm("t7"), "Tasks/taskTitle_t7_dummy");
    EXPECT_EQ(TaskData::GetCantTravelLocalizationTerm("t7"), "Tasks/taskTitle_t7_notravel");
    EXPECT_EQ(TaskData::GetDefaultCantTravelLocalizationTerm(), "Tasks/taskTitle_notravel");
    EXPECT_EQ(TaskData::GetCantTravelHeaderLocalizationTerm(), "Tasks/taskTitle_notravel_header");
    EXPECT_EQ(TaskData::GetDummyLocalizationTerm(true), "Tasks/taskTitle_mystery");
    EXPECT_EQ(TaskData::GetDummyLocalizationTerm(false), "Tasks/taskTitle_travel_here");
    EXPECT_EQ(TaskData::RawQuestLocaTerm("q1"), "Quests/questTitle_q1");
}

TEST(TaskQuests, JournalQuestPrefersANonEmptyAlternative) {
    TaskData task;
    task.questTaskId = "q1";
    EXPECT_EQ(task.JournalQuestID(), "q1");
    // An alternative set to the empty string counts as none, so the journal falls back to
    // questTaskId instead of showing a quest without an id.
    task.EditRare().altQuestId = "";
    EXPECT_EQ(task.JournalQuestID(), "q1");
    task.EditRare().altQuestId = "q2";
    EXPECT_EQ(task.JournalQuestID(), "q2");
}

TEST(TaskDefaults, ConstructorValues) {
    // The task is const, so only Rare() can be used. It must be readable on a task whose rarely
    // set members were never edited, and then give their defaults.
    const TaskData task;
    EXPECT_EQ(task.levelAmount, -1);
    EXPECT_EQ(task.maxLevelAmount, -1);
    EXPECT_EQ(task.variation, VariationType::Default);
    EXPECT_FALSE(task.Rare().backgroundMusic.has_value());
    EXPECT_EQ(task.Rare().refreshDuration, nullptr);
    EXPECT_EQ(task.goal, nullptr);
}

// A single string under "landmark" ends up as a one-element landmarks list, so code that uses the
// task has just the list to deal with.
TEST(TaskRead, OlderSingleLandmarkKey) {
    const auto task = serial::FromText<std::shared_ptr<TaskData>>(R"({"id": "t", "landmark": "lm3"})");
    EXPECT_EQ(task->landmarks, std::vector<std::string>{"lm3"});
}

TEST(TaskRead, OnlyInstantTasksDropTheirBackground) {
    // The loop variable is a std::string rather than a character pointer, which is what lets the
    // type be joined with + between the two raw string pieces below.
    for (const std::string type : {"instant", "story"}) {
        const auto task = serial::FromText<std::shared_ptr<TaskData>>(
            R"({"id": "t", "type": ")" + type + R"(", "backgroundAnimationReference": [{"tileId": "x"}]})");
        // The same background is given to both types. It survives reading for "story" and is gone
        // for "instant", so an instant task cannot get a background from its JSON.
        EXPECT_EQ(task->Rare().backgroundAnimationReference.has_value(), type != "instant") << type;
    }
}

// The members few tasks set, each with a value other than its default.
const std::vector<std::pair<std::string, serial::Json>>& RareKeys() {
    // The static list is built on the first call and lives until the program ends, so the returned
    // reference stays valid. A new rarely set member needs a line here to be covered by both write
    // tests.
    static const std::vector<std::pair<std::string, serial::Json>> keys = {
        {"backgroundMusic", "harbour"},
        {"startStoryId", "story_start"},
        {"endStoryId", "story_end"},
        {"skipGameBackgroundInJournal", true},
        {"sequentialBackground", true},
        {"blockProgressComplete", true},
        {"reloadBackgroundAnimationOnComplete_hack", true},
        {"cantTravel", true},
        {"backgroundAnimationReference", serial::Json::parse(R"([{"tileId": "t1", "backgroundAnimation": "loop"}])")},
        {"refreshDuration", serial::Json::parse(R"({"durationInMinutes": 30})")},
        {"levelsMask", "lm1"},
        {"altQuestId", "q2"},
        {"bannerImage", "banner"},
        {"tileStates", serial::Json::array({"snow"})},
        {"breaksLandmarks", serial::Json::array({"lm2"})},
        {"fixesLandmarks", serial::Json::array({"lm3"})},
    };
    return keys;
}

TEST(TaskWrite, EachRarelySetKeyIsWrittenBackAloneAsItWasRead) {
    const serial::Json plain = serial::Json::parse(R"({"id": "t", "type": "story"})");
    // The baseline goes through the same read and sparse write as the cases. Whatever the writer
    // adds or leaves out for a plain task is then equal on both sides of the comparison.
    const serial::Json plainWritten =
        serial::ToJson(serial::FromText<std::shared_ptr<TaskData>>(plain.dump()), serial::Mode::Sparse);
    for (const auto& [key, value] : RareKeys()) {
        serial::Json text = plain;
        text[key] = value;
        const auto task = serial::FromText<std::shared_ptr<TaskData>>(text.dump());
        serial::Json written = serial::ToJson(task, serial::Mode::Sparse);
        EXPECT_EQ(written[key], value) << key;
        // With the one key removed, the rest must equal the baseline. This catches a writer that,
        // once one rarely set member is present, writes out its neighbours too. The value has to
        // be compared before the key is erased.
        written.erase(key);
        EXPECT_EQ(written, plainWritten) << key;
    }
}

TEST(TaskWrite, ATaskWithoutRarelySetKeysWritesTheirDefaultsInFull) {
    // Three of the keys are given explicitly with their default values. Reading them must leave
    // the task no different from one that never mentioned them.
    const auto task = serial::FromText<std::shared_ptr<TaskData>>(
        R"({"id": "t", "cantTravel": false, "startStoryId": "", "tileStates": []})");
    const serial::Json written = serial::ToJson(task, serial::Mode::All);
    const serial::Json fresh = serial::ToJson(TaskData{}, serial::Mode::All);
    for (const auto& [key, value] : RareKeys()) {
        // The key is asserted first because written is const here and the lookup below cannot add
        // a missing entry. A missing key ends the test at once.
        ASSERT_TRUE(written.contains(key)) << key;
        EXPECT_EQ(written[key], fresh[key]) << key;
    }
}

TEST(TaskCopy, ACopyChangesItsRarelySetMembersOnItsOwn) {
    TaskData original;
    original.EditRare().startStoryId = "story_a";
    // The copy is taken after the first edit, so there is already rarely set data that the two
    // could share by mistake. Both sides are then edited: a shared block would turn the original's
    // story into "story_b", or make the copy's cantTravel true.
    TaskData copy = original;
    copy.EditRare().startStoryId = "story_b";
    original.EditRare().cantTravel = true;
    EXPECT_EQ(original.Rare().startStoryId, "story_a");
    EXPECT_EQ(copy.Rare().startStoryId, "story_b");
    EXPECT_FALSE(copy.Rare().cantTravel);
}

}  // namespace

namespace {

// Adds nothing to the economy fixture except its own suite name; User() and Give() come from
// there.
class TaskUnlockTest : public EconomyTest {};

TEST_F(TaskUnlockTest, UnlockableOnlyWhenEveryUnlockConditionHolds) {
    TaskData task;
    // A task without unlock conditions is unlockable.
    EXPECT_TRUE(task.IsTaskUnlockable(User()));
    auto level = std::make_shared<VizurLevelCondition>();
    level->level = 3;
    auto feature = std::make_shared<FeatureUnlockedCondition>();
    feature->feature = "default_treasures";
    task.unlockConditions = {level, feature};

    User().Progress->vizurLevel = 3;
    // The level is reached but the feature is missing, so one condition that holds is not enough.
    EXPECT_FALSE(task.IsTaskUnlockable(User()));
    Give("default_treasures");
    EXPECT_TRUE(task.IsTaskUnlockable(User()));
    // Dropping below level 3 makes the task locked again. The answer is worked out from the
    // player's present state at each call and is not remembered from the earlier success.
    User().Progress->vizurLevel = 2;
    EXPECT_FALSE(task.IsTaskUnlockable(User()));
}

}  // namespace

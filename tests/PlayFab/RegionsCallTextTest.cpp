/*
 * Checks that the text RegionsCallText writes for the regions equals the section's own
 * GetJson(false) after each kind of change. One text_ object lives through a test, and what an
 * earlier Write left in it decides what a later one may reuse. Passing null asks for the whole
 * section, while passing a task names the one that changed since. A change to some other task has
 * to end in an exception, not in old text.
 */
#include "PlayFab/RegionsCallText.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "PlayFab/CloudCallRecorder.h"

namespace {

std::shared_ptr<PlayerTask> TaskWithWords(const std::string& id, int words) {
    auto task = std::make_shared<PlayerTask>();
    task->id = id;
    task->levelState = std::make_shared<LevelState>("lvl_" + id);
    for (int word = 0; word < words; ++word) {
        auto made = std::make_shared<WordMadeAt>();
        made->word = id + "_" + std::to_string(word);
        made->orbs = {0, 1, 2};
        task->levelState->wordsMade.push_back(made);
    }
    return task;
}

// Two regions, the first with three tasks of words made, the second with none.
class RegionsCallTextTest : public BackendEconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto north = std::make_shared<RegionPlayerData>("north");
        north->currentActiveTask = "a";
        north->completedTasks = {"x"};
        for (const char* id : {"a", "b", "c"}) {
            north->unlockedTasks.push_back(TaskWithWords(id, 3));
        }
        regions().activeRegion = "north";
        // The null third entry makes both writers meet a missing region, and "south" gives them
        // one without tasks.
        regions().regions = {north, std::make_shared<RegionPlayerData>("south"), nullptr};
    }

    RegionsPlayerData& regions() { return *User().Regions; }
    const std::shared_ptr<PlayerTask>& Task(std::size_t at) { return regions().regions[0]->unlockedTasks[at]; }

    RegionsCallText text_;
};

TEST_F(RegionsCallTextTest, TheSectionWrittenTaskByTaskIsTheSectionWrittenWhole) {
    EXPECT_EQ(text_.Write(regions(), nullptr), regions().GetJson(false));
    // Task(1) changes after its text was written once, so reusing that text would differ from
    // GetJson.
    Task(1)->levelState->wordsMade.push_back(std::make_shared<WordMadeAt>());
    EXPECT_EQ(text_.Write(regions(), Task(1).get()), regions().GetJson(false)) << "the changed task is written anew";
    // Growing the vector may move its pointers, but the tasks are shared objects, so Task(1).get()
    // stays the same address.
    regions().regions[0]->unlockedTasks.push_back(TaskWithWords("d", 1));
    regions().regions[0]->currentLandmark = "lm2";
    EXPECT_EQ(text_.Write(regions(), Task(1).get()), regions().GetJson(false))
        << "a task new to the section and the region's own members are always written";
    regions().regions.clear();
    EXPECT_EQ(text_.Write(regions(), nullptr), regions().GetJson(false));
}

// Every test program checks each call's section against the whole: a task that changed without a call naming
// the regions would travel stale in a word's call.
TEST_F(RegionsCallTextTest, ATaskChangedWithoutACallCarryingTheRegionsIsCaughtUnderTest) {
    ASSERT_TRUE(CloudCallRecorder::IsOn());
    text_.Write(regions(), nullptr);
    Task(2)->levelState->wordsMade.clear();
    // Names task "a" although "c" changed: the text kept for "c" still has its three words, the
    // section now has none, and the mismatch throws.
    EXPECT_THROW(text_.Write(regions(), Task(0).get()), std::logic_error);
    EXPECT_EQ(text_.Write(regions(), nullptr), regions().GetJson(false)) << "a call that writes it whole carries it";
}

}  // namespace

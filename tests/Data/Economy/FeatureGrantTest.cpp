/*
 * Grants catalogue items to a player whose region progress is already built and checks what opens.
 * Each test prepares the progress and the catalogue first and grants the feature last, because the
 * grant sets off the search for waiting tasks or chests. The results are read back from the
 * progress, the state flags and the task definition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/StateFlagManager.h"

namespace {

// A granted feature opens what waited for it in every region of the player: tasks it unlocks (announced
// by their flags) and, for the treasures feature, chests placed on the map.
class FeatureGrantTest : public RegionTest {
protected:
    bool Grant(const std::string& id) { return Manager().CatalogItems().GrantItem(id, 1, "claim", "task", false); }
};

TEST_F(FeatureGrantTest, TasksWaitingForTheFeatureUnlockWithTheirFlags) {
    auto hints = Def("hint_intro", "story", {"lm2"});
    auto condition = std::make_shared<FeatureUnlockedCondition>();
    condition->feature = "default_hints";
    hints->unlockConditions = {condition};
    auto progress = Progress({hints});
    AddToCatalog(Item("default_hints", "Feature"));
    AddToCatalog(Item("avatar_a", "Avatar"));

    // A control: this grant succeeds as well, so the list staying empty shows that success alone
    // unlocks nothing.
    ASSERT_TRUE(Grant("avatar_a"));
    EXPECT_TRUE(progress->unlockedTasks.empty()) << "only a feature looks for new tasks";
    ASSERT_TRUE(Grant("default_hints"));
    EXPECT_EQ(journey_test::CollectIds(progress->unlockedTasks), (std::vector<std::string>{"hint_intro"}));
    EXPECT_TRUE(User().StateFlags->HasFlag(StateFlagManager::NewTask, "hint_intro", false));
}

TEST_F(FeatureGrantTest, TheTreasuresFeaturePlacesTheWaitingChests) {
    auto progress = Progress({}, 4);
    progress->SetCurrentLandmark("lm1");
    // The player owns four landmarks, so places other than the current one are open to the chest.
    for (int i = 1; i <= 4; ++i) {
        Give(LandmarkConfig::GetCatalogID(LandmarkId(i)));
    }
    auto definition = Def("chest_a", "treasure", {});
    region_->tasks.push_back(definition);
    auto chest = std::make_shared<TreasurePlayerTask>();
    // The task shares the definition object, so the landmark chosen during the grant can be read
    // from definition->landmarks, which starts empty.
    chest->id = definition->id;
    chest->Task = definition;
    progress->unlockedTasks.push_back(chest);
    AddToCatalog(Item("default_treasures", "Feature"));

    ASSERT_TRUE(Grant("default_treasures"));
    ASSERT_EQ(definition->landmarks.size(), 1u);
    EXPECT_NE(definition->landmarks[0], "lm1") << "never where the train stands";
}

}  // namespace

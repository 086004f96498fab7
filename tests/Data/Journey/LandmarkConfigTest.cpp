/*
 * Checks how a landmark is classified, resolved to its main landmark, named in localization terms,
 * broken and repaired, animated and unlocked. Most tests build a bare landmark with the
 * journey_test builders and need no player data. The feature test runs on the economy fixture
 * instead, because unlocking depends on the items the player holds.
 */
#include "Data/Journey/LandmarkConfig.h"

#include <gtest/gtest.h>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/JourneyBuilders.h"

using namespace journey_test;

namespace {

TEST(LandmarkKinds, TrainJunctionAndNormal) {
    struct Case {
        std::string id;
        std::string junction;
        bool onlyStory;
        bool train;
        bool isJunction;
        bool normal;
    };
    // At most one kind holds for a landmark, and an onlyStory one is none of the three, so code
    // must not take "not train, not junction" to mean normal. A junction is known by its junction
    // field or by its id alone, as "North_Junction" shows.
    const std::vector<Case> cases = {
        {"lm1", "", false, false, false, true},      {"train", "", false, true, false, false},
        {"lm1_j", "lm1", false, false, true, false}, {"North_Junction", "", false, false, true, false},
        {"lm2", "", true, false, false, false},
    };
    for (const auto& c : cases) {
        auto landmark = Landmark(c.id, c.junction);
        landmark->onlyStory = c.onlyStory;
        EXPECT_EQ(landmark->IsTrain(), c.train) << c.id;
        EXPECT_EQ(landmark->IsJunction(), c.isJunction) << c.id;
        EXPECT_EQ(landmark->IsNormal(), c.normal) << c.id;
    }
}

TEST(LandmarkMainId, JunctionResolvesToItsMainLandmark) {
    auto region = Region("r", {Landmark("lm1"), Landmark("lm1_j", "lm1"), Landmark("lost_j", "nowhere")});
    // A junction resolves through the region's landmarks. Without a region, or when the main
    // landmark is not in it as for "lost_j", the junction's own id comes back, so the result can
    // still be used as an id.
    EXPECT_EQ(region->landmarks[1]->GetMainID(region.get()), "lm1");
    EXPECT_EQ(region->landmarks[1]->GetMainID(nullptr), "lm1_j");
    EXPECT_EQ(region->landmarks[2]->GetMainID(region.get()), "lost_j");
    EXPECT_EQ(region->landmarks[0]->GetMainID(region.get()), "lm1");
}

TEST(LandmarkTexts, TermsAndLightingPreset) {
    auto landmark = Landmark("lm3");
    // An untouched landmark reads as "day", while an assigned value is returned as it is and not
    // replaced by that default.
    EXPECT_EQ(landmark->LightingPreset(), "day");
    landmark->lightingPreset = "";
    EXPECT_EQ(landmark->LightingPreset(), "");
    EXPECT_EQ(LandmarkConfig::GetCatalogID("lm3"), "landmark_lm3");
    EXPECT_EQ(landmark->TitleLocalizationTerm(), "Landmarks/tileName_lm3");
    EXPECT_EQ(landmark->TravelLocalizationTerm(), "Tasks/taskTitle_travel_lm3");
    // The travel term has to stay equal to the title term of a task with the id "travel_lm3", so
    // both must change together.
    EXPECT_EQ(landmark->TravelLocalizationTerm(), TaskData::RawTitleLocalizationTerm("travel_lm3"));
}

TEST(LandmarkBrokenCounter, KeepsTheFirstBreakingTaskUntilRepaired) {
    auto landmark = Landmark("lm1");
    auto first = Task("first");
    auto second = Task("second");
    // Two breaks bring the counter to 2. The first repair leaves 1 and keeps the first task, and
    // the second reaches 0 and clears it, so breakingTask never moves on to the second breaker.
    landmark->IncBrokenCounter(first);
    landmark->IncBrokenCounter(second);
    EXPECT_TRUE(landmark->IsBroken());
    EXPECT_EQ(landmark->breakingTask, first);
    landmark->DecBrokenCounter();
    EXPECT_EQ(landmark->breakingTask, first);
    landmark->DecBrokenCounter();
    EXPECT_FALSE(landmark->IsBroken());
    EXPECT_EQ(landmark->breakingTask, nullptr);
}

TEST(LandmarkBrokenCounter, ResetTakesTheConfiguredCount) {
    auto landmark = Landmark("lm1");
    landmark->brokenCount = 2;
    landmark->IncBrokenCounter(Task("t"));
    // Reset assigns the configured count instead of adding to it: the counter goes from 1 to 2,
    // not to 3. The breaking task is forgotten, since a configured break has none.
    landmark->ResetBrokenCounter();
    EXPECT_EQ(landmark->brokenCounter, 2);
    EXPECT_EQ(landmark->breakingTask, nullptr);
}

TEST(LandmarkAnimation, DefaultBackgroundPlaysOnTheLandmarkTile) {
    // Only the tile depends on the landmark; the animation and cutscene names are the same fixed
    // defaults for others.
    const auto animation = Landmark("lm4")->DefaultBackgroundAnimation();
    EXPECT_EQ(animation->tileId, "tile_lm4");
    EXPECT_EQ(animation->backgroundAnimation, "default");
    EXPECT_EQ(animation->cutsceneId, "BackgroundLoops");
    EXPECT_TRUE(animation->colorizePreset.empty());
}

}  // namespace

namespace {

class LandmarkFeatureTest : public EconomyTest {};

TEST_F(LandmarkFeatureTest, JunctionsNeedNoFeatureOthersTheirLandmarkItem) {
    const auto normal = Landmark("lm4");
    const auto junction = Landmark("lm4_j", "lm4");
    // Checked before any item is given, so the junction's unlocked state cannot come from the item
    // handed out below.
    EXPECT_FALSE(normal->IsFeatureUnlocked());
    EXPECT_TRUE(junction->IsFeatureUnlocked());
    // The item id is the one GetCatalogID builds for lm4, so it unlocks that landmark and leaves
    // lm5 locked.
    Give("landmark_lm4");
    EXPECT_TRUE(LandmarkConfig::IsUnlockedByFeature("lm4"));
    EXPECT_TRUE(normal->IsFeatureUnlocked());
    EXPECT_FALSE(LandmarkConfig::IsUnlockedByFeature("lm5"));
}

}  // namespace

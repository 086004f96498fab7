/*
 * Checks which landmarks the region's progress offers for the next treasure chest. The tests
 * arrange held feature items, broken landmarks, the train, a travel or earlier chests, then mostly
 * collect the results of many seeded draws in a set and compare it with the exact set of
 * candidates. An empty string in that set means that a draw found no landmark.
 */
#include <gtest/gtest.h>

#include <set>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/ProgressData.h"

namespace {

// Ten landmarks on a line; the train at lm1 unless a test moves it. A landmark can hold a chest only once
// the player holds its feature item.
class TreasurePlacementTest : public RegionTest {
protected:
    std::shared_ptr<RegionPlayerData> progress_;

    void SetUp() override {
        RegionTest::SetUp();
        progress_ = Progress({}, 10);
        progress_->SetCurrentLandmark("lm1");
    }

    void Open(std::initializer_list<int> landmarks) {
        for (int i : landmarks) {
            Give(LandmarkConfig::GetCatalogID(LandmarkId(i)));
        }
    }

    // The landmarks drawn over many seeds.
    std::set<std::string> Draws(int seeds = 60) {
        std::set<std::string> drawn;
        // The seeds are fixed, so the set is the same on every run. The comparisons are exact, so
        // there must be enough draws for each candidate to turn up at least once.
        for (int seed = 0; seed < seeds; ++seed) {
            engine::SeededRandom rng(seed);
            drawn.insert(progress_->GetNextLandmarkForTreasure(rng));
        }
        return drawn;
    }

    // Puts a chest on the map the way the region sees it: the definition joins the region's tasks,
    // and a player task with the same id and definition joins the unlocked ones.
    void AddChestAt(const std::string& landmark) {
        auto definition = Def("chest_" + landmark, "treasure", {landmark});
        region_->tasks.push_back(definition);
        auto chest = std::make_shared<TreasurePlayerTask>();
        chest->id = definition->id;
        chest->Task = definition;
        progress_->unlockedTasks.push_back(chest);
    }
};

TEST_F(TreasurePlacementTest, OnlyOpenLandmarksTheTrainCanReachQualify) {
    Open({1, 2, 3, 4, 5});
    progress_->SetCurrentLandmark("lm2");
    progress_->lastTreasureLandmarks = {"lm3"};
    AddChestAt("lm4");
    Break("lm1");
    // lm1 is broken, lm2 holds the train, lm3 had the last chest, lm4 has one: only lm5 is left.
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm5"}));

    Break("lm5");
    EXPECT_EQ(Draws(), (std::set<std::string>{""}));
}

TEST_F(TreasurePlacementTest, TheTravelsEndsHoldNoChest) {
    Open({2, 3, 4});
    progress_->travelTask = Travel("lm2", "lm4");
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm3"}));
}

TEST_F(TreasurePlacementTest, ALandmarkBehindABrokenOneIsNoCandidate) {
    Open({2, 4});
    // The train stands at lm1, so the way to lm4 leads over the broken lm3. Holding the item of
    // lm4 does not help.
    Break("lm3");
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm2"}));
}

TEST_F(TreasurePlacementTest, NearLandmarksAreDrawnBeforeFarOnes) {
    // The routes to lm2 and lm3 have 2 and 3 entries and already offer a choice, so lm8 is not
    // considered.
    Open({2, 3, 8});
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm2", "lm3"}));
}

TEST_F(TreasurePlacementTest, TheDistanceGrowsUntilThereIsAChoice) {
    // Within the shorter distance lm3 would be the single candidate, which is no choice, so the
    // search widens until lm6 joins it.
    Open({3, 6});  // routes of 3 and 6 entries
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm3", "lm6"}));
}

TEST_F(TreasurePlacementTest, ALandmarkTheXPRoadGrantsLaterHoldsNoChestBeforeThatLevel) {
    TitleDataManager::TitleDataMap data = {{"vizurXP", R"({"levels": [
        {"xp": 100, "rewards": [{"CO": 5}]},
        {"xp": 300, "rewards": [{"CO": 9}, {"ID": "landmark_lm3"}]},
        {"xp": 600, "rewards": [{"ID": "landmark_lm3"}, {"ID": "landmark_lm4"}]}]})"}};
    Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
    EXPECT_EQ(region_->GetLandmark("lm3")->UnlocksAtVizurLevel(), 3) << "the first level that grants it";
    EXPECT_EQ(region_->GetLandmark("lm4")->UnlocksAtVizurLevel(), 4);
    EXPECT_EQ(region_->GetLandmark("lm2")->UnlocksAtVizurLevel(), 0) << "not on the road";

    Open({2, 3, 4});
    struct Case {
        int32_t vizurLevel;
        std::set<std::string> candidates;
    };
    // The player holds the items of all three landmarks throughout, so the level alone makes the
    // difference: lm3 waits for level 3 and lm4 for level 4.
    const std::vector<Case> cases = {{1, {"lm2"}}, {2, {"lm2"}}, {3, {"lm2", "lm3"}}, {4, {"lm2", "lm3", "lm4"}}};
    for (const auto& c : cases) {
        User().Progress->vizurLevel = c.vizurLevel;
        EXPECT_EQ(Draws(), c.candidates) << "Vizur level " << c.vizurLevel;
    }
}

TEST_F(TreasurePlacementTest, TheSameSeedPlacesTheSameWay) {
    Open({2, 3, 4, 5, 6, 7});
    for (int seed : {1, 17, 123456}) {
        engine::SeededRandom first(seed);
        engine::SeededRandom second(seed);
        EXPECT_EQ(progress_->GetNextLandmarkForTreasure(first), progress_->GetNextLandmarkForTreasure(second));
    }
}

}  // namespace

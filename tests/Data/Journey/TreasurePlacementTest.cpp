#include <gtest/gtest.h>

#include <set>

#include "Data/Economy/FeatureID.h"
#include "Data/Journey/RegionFixture.h"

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
        for (int seed = 0; seed < seeds; ++seed) {
            engine::SeededRandom rng(seed);
            drawn.insert(progress_->GetNextLandmarkForTreasure(rng));
        }
        return drawn;
    }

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
    Break("lm3");
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm2"}));
}

TEST_F(TreasurePlacementTest, NearLandmarksAreDrawnBeforeFarOnes) {
    Open({2, 3, 8});
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm2", "lm3"}));
}

TEST_F(TreasurePlacementTest, TheDistanceGrowsUntilThereIsAChoice) {
    Open({3, 6});  // routes of 3 and 6 entries
    EXPECT_EQ(Draws(), (std::set<std::string>{"lm3", "lm6"}));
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

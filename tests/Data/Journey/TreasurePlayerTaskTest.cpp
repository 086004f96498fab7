/*
 * Follows a chest through being opened by a won level, paying out, and moving to another landmark.
 * The region, the progress and the chest work on one shared definition, so the tests read the
 * chest's place from definition_->landmarks. Opening pays the contents, remembers the landmark as
 * the last one used and clears the chest; a new place follows once the treasures feature is held.
 */
#include "Data/Journey/TreasurePlayerTask.h"

#include <gtest/gtest.h>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TreasuresConfig.h"
#include "Platform/Json/Serial.h"

namespace {

// A chest "chest_1" of the region whose "default" treasure holds 25 coins.
class TreasurePlayerTaskTest : public RegionTest {
protected:
    std::shared_ptr<TaskData> definition_;
    std::shared_ptr<RegionPlayerData> progress_;
    std::shared_ptr<TreasurePlayerTask> chest_ = std::make_shared<TreasurePlayerTask>();

    void SetUp() override {
        RegionTest::SetUp();
        // A single treasure with a single drop leaves one possible outcome, so drawn contents are
        // 25 CO whatever the seed.
        Manager().TitleData().SetTreasures(TreasuresConfig::FromText(
            R"({"treasures": [{"id": "default", "contents": {"Class": "SingleResourceDrop", "weight": 1,)"
            R"( "resource": {"ResourceType": "Currency", "ID": "CO", "Amount": 25}}}]})"));
        definition_ = Def("chest_1", "treasure", {"lm3"});
        progress_ = Progress({definition_});
        chest_->LinkTaskData(definition_, false);
        progress_->unlockedTasks.push_back(chest_);
    }
};

TEST_F(TreasurePlayerTaskTest, OpeningAChestGivesTheChestAndItsContentsAndTakesItOffTheMap) {
    // These contents differ from the configured 25 CO, which shows that opening pays what the
    // chest already stores and draws nothing new.
    chest_->rewards = {Resource::Make(ResType::Currency, 3, "DI")};
    chest_->CreateLevelState("lvl_1");
    const ResourceList won = chest_->OnLevelWon();
    EXPECT_EQ(Describe(won), "Chest PurpleChest 1, Currency DI 3");
    EXPECT_TRUE(definition_->landmarks.empty());
    EXPECT_TRUE(chest_->rewards.empty());
    EXPECT_EQ(chest_->levelState->levelId, "");
    EXPECT_EQ(progress_->lastTreasureLandmarks, std::vector<std::string>{"lm3"});
    // The saved chest no longer names a landmark or contents.
    EXPECT_EQ(serial::ToText(std::static_pointer_cast<PlayerTask>(chest_), serial::Mode::Sparse),
              R"({"Class":"TreasurePlayerTask","id":"chest_1","l":{},"s":{}})");
}

TEST_F(TreasurePlayerTaskTest, AChestWhoseContentsWereNeverDrawnDrawsThemWhenOpened) {
    EXPECT_EQ(Describe(chest_->OnLevelWon()), "Chest PurpleChest 1, Currency CO 25");
}

TEST_F(TreasurePlayerTaskTest, MovingAChestGivesItNewContentsAndItsLandmark) {
    engine::SeededRandom rng(7);
    EXPECT_TRUE(chest_->ChangeLandmark("lm5", rng));
    EXPECT_EQ(definition_->landmarks, std::vector<std::string>{"lm5"});
    ASSERT_EQ(chest_->Landmarks.size(), 1U);
    EXPECT_EQ(chest_->Landmarks[0], progress_->GetLandmark("lm5"));
    EXPECT_EQ(Describe(chest_->rewards), "Currency CO 25");

    chest_->rewards.clear();
    // An empty landmark id is a failed move: no contents are drawn, and Landmarks keeps one null
    // entry instead of becoming empty, so code that walks it must expect null.
    EXPECT_FALSE(chest_->ChangeLandmark("", rng));
    EXPECT_TRUE(chest_->rewards.empty());
    EXPECT_EQ(chest_->Landmarks, (std::vector<std::shared_ptr<LandmarkConfig>>{nullptr}));
}

TEST_F(TreasurePlayerTaskTest, AnOpenedChestIsPlacedAgainElsewhereOnceTreasuresAreUnlocked) {
    // With the landmark items held from the start, the missing treasures item is what keeps the
    // first opening from placing the chest again.
    for (const char* landmark : {"lm2", "lm3", "lm4"}) {
        Give(LandmarkConfig::GetCatalogID(landmark));
    }
    progress_->SetCurrentLandmark("lm1");
    chest_->OnLevelWon();
    EXPECT_TRUE(definition_->landmarks.empty()) << "treasures are still locked";

    // The first opening cleared the landmark, so the chest is put back at lm3 to be opened there a
    // second time.
    definition_->landmarks = {"lm3"};
    Give(std::string(FeatureID::Treasures));
    chest_->OnLevelWon();
    ASSERT_EQ(definition_->landmarks.size(), 1U);
    // The train holds lm1 and the chest has just left lm3, so lm2 and lm4 remain, and either draw
    // is right.
    EXPECT_TRUE(definition_->landmarks[0] == "lm2" || definition_->landmarks[0] == "lm4") << definition_->landmarks[0];
    EXPECT_EQ(Describe(chest_->rewards), "Currency CO 25") << "the moved chest holds new contents";
    EXPECT_EQ(progress_->lastTreasureLandmarks, std::vector<std::string>{"lm3"});
}

}  // namespace

/*
 * Plays a two-word friends game from its start to its end and checks what the end sets off: the
 * summary sent to the backend, the player's friends record, the completion screen and the
 * analytics event. The setup puts the config, the requested level and the linked task in place;
 * the test then starts that task on an opened scene, moves the clock and makes both words. The
 * start time kept in the task's level state is what the summary's times are measured against.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Level/LevelEndFixture.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Meta/DovevaConfigFixture.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/LevelWonScreen.h"
#include "UI/UIController.h"

namespace {

// The daily word-guess game of a friends task: its summary goes with "friendGame" and into the friends data.
class FriendsGameTest : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        PlayFabManager::Instance().TitleData().SetFriendsConfig(DovevaFriendsConfig(3));

        // Both words can be spelled from the ring, as rate and tea use only letters of ratesx;
        // making the two of them completes the puzzle.
        auto request = std::make_shared<LevelToStartObject>();
        request->levelData = std::make_shared<LevelData>(
            serial::FromText<LevelData>(R"({"id":"dv1","t":"Doveva","letterSet":"ratesx","missionData":{"L":["rate","tea"]}})"));
        LevelToStartObject::Current() = request;
        task_ = std::make_shared<FriendsPlayerTask>();
        auto definition = std::make_shared<TaskData>();
        definition->id = "doveva_12";
        definition->type = "friends";
        // The definition and the player's task carry the same id, which the summary and the stored
        // game are both expected to repeat.
        task_->LinkTaskData(definition, true);
        task_->id = "doveva_12";
    }

    std::shared_ptr<FriendsPlayerTask> task_;
};

TEST_F(FriendsGameTest, TheSummaryCarriesTheGamesStartAndGoesWithFriendGame) {
    UIController::CreateInstance();
    LevelManager& level = OpenScene();
    level.StartGame(task_, false, {});
    ASSERT_TRUE(level.IsLevelPlaying());
    const std::int64_t startTime = task_->levelState->startTime;
    EXPECT_GT(startTime, 0) << "a fresh friends game starts its clock";
    // The start time was read before this step, so the 90,000 ms must show up as the difference
    // between the summary's t and i.
    AdvanceClock(90'000);
    play_->Make("rate");
    play_->Make("tea");
    ASSERT_TRUE(level.IsLevelEnding());

    EXPECT_EQ(CallsOf("finishLevel"), 0);
    const auto* call = LastCall("friendGame");
    ASSERT_NE(call, nullptr);
    const auto& game = call->parameters.at("game");
    EXPECT_EQ(game.at("Class"), "DovevaSummary");
    EXPECT_EQ(game.at("ID"), "doveva_12");
    EXPECT_EQ(game.at("p"), UserData::Instance().PlayFabId);
    EXPECT_EQ(game.at("i").get<std::int64_t>(), startTime);
    EXPECT_EQ(game.at("t").get<std::int64_t>() - startTime, 90'000);
    EXPECT_EQ(game.at("u"), 2);
    EXPECT_EQ(game.at("g").get<std::string>().size(), 16u);

    const auto& friends = *UserData::Instance().Friends;
    ASSERT_EQ(friends.Games.size(), 1u);
    EXPECT_EQ(friends.Games[0].at("ID"), "doveva_12");
    // Two words made in two turns stay within three, so the first game counted also begins a
    // streak of 1.
    EXPECT_EQ(friends.Saved().at("stats").at("doveva").at("num"), 1);
    EXPECT_EQ(friends.Saved().at("stats").at("doveva").at("streak"), 1) << "two turns is within the par of three";
    EXPECT_TRUE(friends.IsUserDataDirty());
    EXPECT_FALSE(level.LastResult()->RewardsForPerfect.has_value()) << "a friends game pays no perfect score";

    host_.Advance(3.0f);
    ASSERT_NE(LevelWonScreen::Instance(), nullptr);
    ASSERT_EQ(LevelWonScreen::Instance()->ShownResults().size(), 1u);
    EXPECT_EQ(LevelWonScreen::Instance()->ShownResults()[0].how, LevelWonScreen::Shown::DovevaComplete);
    EXPECT_EQ(EventsNamed("level_played"), 1);
    EXPECT_EQ(Number(*LastEvent("level_played"), "par"), -1);
}

}  // namespace

/*
 * Checks what winning a friends game pays and how the friends settings are read from title data.
 * The fixture loads the settings above the economy test world, and a won game looks its rewards up
 * there by the kind of game. A test can load other settings midway, and the next win then follows
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Meta/FriendsConfig.h"

namespace {

// The Doveva game pays 40 coins and 5 friend XP for every won game.
constexpr const char* kFriends = R"({
    "enabled": true,
    "friendsGivingLevelUpRewardsAmount": 3,
    "features": [
        {"id": "Doveva", "tabPrefab": "friends/doveva_tab", "startDate": 1709251200000, "parTurns": 6,
         "levelFinishedRewards": [{"CO": 40}, {"friend_xp": 5}]},
        {"id": 0, "parTurns": 9}
    ]
})";

class FriendsGameTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ReadFriends(kFriends);
    }

    // Can be called again to replace the settings. A text that can't be read leaves the earlier
    // ones in force.
    void ReadFriends(const std::string& text) {
        TitleDataManager::TitleDataMap data = {{"friends", text}};
        Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
    }

    const FriendsConfig& Config() { return *Manager().TitleData().FriendsConfig(); }

    // A friends game in the middle of its level.
    static std::shared_ptr<FriendsPlayerTask> Game() {
        auto game = std::make_shared<FriendsPlayerTask>();
        auto definition = std::make_shared<TaskData>();
        definition->id = "doveva_day_12";
        definition->type = "friends";
        game->LinkTaskData(definition, true);
        // Gives the level state some content, so that a test can tell that winning clears it.
        game->levelState->levelId = "doveva_12";
        game->levelState->allWords = {"crane"};
        return game;
    }
};

// The second entry's id is the number 0, which reads as the same kind as the name "Doveva". The
// lookup returns the first match in list order, so parTurns is 6 and not 9.
TEST_F(FriendsGameTest, TheFirstGameOfAKindIsItsFeature) {
    EXPECT_EQ(Config().friendsGivingLevelUpRewardsAmount, 3);
    ASSERT_EQ(Config().features.size(), 2U);
    const auto doveva = Config().FriendsFeature(FriendsFeatureType::Doveva);
    ASSERT_NE(doveva, nullptr);
    EXPECT_EQ(doveva, Config().features[0]);
    EXPECT_EQ(doveva->parTurns, 6);
    EXPECT_EQ(doveva->startDate, 1'709'251'200'000);
    EXPECT_EQ(doveva->tabPrefab, "friends/doveva_tab");
    EXPECT_EQ(Describe(doveva->levelFinishedRewards), "Currency CO 40, Soft friend_xp 5");
    EXPECT_EQ(Config().features[1]->id, FriendsFeatureType::Doveva);
}

TEST_F(FriendsGameTest, WithoutFriendsTitleDataThereIsNoFeature) {
    // Drops the shared static state, so the new manager starts from defaults instead of the
    // settings that the fixture loaded.
    engine::StaticState::ResetAll();
    const TitleDataManager fresh;
    EXPECT_TRUE(fresh.FriendsConfig()->enabled);
    EXPECT_EQ(fresh.FriendsConfig()->FriendsFeature(FriendsFeatureType::Doveva), nullptr);
}

// The texts fail in different ways: an object in place of a list, an unknown kind, a word in place
// of a number and JSON that breaks off. The same settings object must remain each time, so no
// half-read result takes its place.
TEST_F(FriendsGameTest, UnreadableFriendsTitleDataIsReportedAndKeepsTheConfiguration) {
    const auto before = Manager().TitleData().FriendsConfig();
    for (const char* text : {R"({"features": {"id": "Doveva"}})", R"({"features": [{"id": "Chess"}]})",
                             R"({"features": [{"parTurns": "six"}]})", R"({"enabled": )"}) {
        // Without this an error logged for an earlier text would satisfy the check for a later
        // one.
        host_.ClearLogs();
        ReadFriends(text);
        EXPECT_EQ(Manager().TitleData().FriendsConfig(), before) << text;
        EXPECT_TRUE(host_.Logged(engine::LogType::Error, "friends")) << text;
    }
}

// The rewards handed out must be separate objects, since a caller may change them. Raising the won
// coins from 40 to 4000 leaves the settings at 40, and the next win pays 40 again.
TEST_F(FriendsGameTest, AWonGameClearsItsLevelAndGivesCopiesOfTheGamesRewards) {
    const auto game = Game();
    const ResourceList won = game->OnLevelWon();
    EXPECT_EQ(Describe(won), "Currency CO 40, Soft friend_xp 5");
    EXPECT_TRUE(game->levelState->levelId.empty());
    EXPECT_TRUE(game->levelState->allWords.empty());

    const auto& configured = Config().FriendsFeature(FriendsFeatureType::Doveva)->levelFinishedRewards;
    ASSERT_EQ(won.size(), configured.size());
    for (std::size_t i = 0; i < won.size(); ++i) {
        EXPECT_NE(won[i], configured[i]);
    }
    won[0]->Amount = 4000;
    EXPECT_EQ(Describe(configured), "Currency CO 40, Soft friend_xp 5");
    EXPECT_EQ(Describe(game->OnLevelWon()), "Currency CO 40, Soft friend_xp 5");
}

// The level is cleared even if there is nothing to pay. In the second settings the null entries
// are passed over, and the feature without an id still matches this game, so only the 2 DI remain.
TEST_F(FriendsGameTest, AGameWhoseFeatureIsNotConfiguredWinsNothingExtra) {
    ReadFriends(R"({"features": []})");
    const auto game = Game();
    EXPECT_TRUE(game->OnLevelWon().empty());
    EXPECT_TRUE(game->levelState->levelId.empty());
    ReadFriends(R"({"features": [null, {"levelFinishedRewards": [null, {"DI": 2}]}]})");
    EXPECT_EQ(Describe(game->OnLevelWon()), "Currency DI 2");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "LetterPowers/LetterPowersData.h"
#include "Platform/Engine/Random.h"

namespace {

// Every letter starts with 1 gem, 2 travel distance and a wallet roll of 50 %, which gives 4 XP ration.
constexpr const char* kLetterPowers = R"({
    "powers": [
        {"id": "ProgressGems", "startPower": 1, "unlocksAt": [0, 2], "boost": [1, 2.5]},
        {"id": "Travel", "startPower": 1, "unlocksAt": [0], "boost": [2]},
        {"id": "Wallet", "startPower": 1, "unlocksAt": [0, 2], "boost": [50, 100]}
    ],
    "walletPowerMultiplier": 4
})";

class EarningsTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        ReadLetterPowers(kLetterPowers);
    }

    void ReadLetterPowers(const std::string& text) {
        TitleDataManager::TitleDataMap data = {{"letterPowers", text}};
        Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
    }

    // A task of that kind in the middle of a level of "tea", "eat" and "ate": the player made "tea" and "eat"
    // and the bonus word "tee", and collected 7 tracks and 3 extra tracks.
    static std::shared_ptr<PlayerTask> Playing(const std::string& type) {
        auto task = std::make_shared<PlayerTask>();
        task->Task = Def("t_" + type, type, {"lm1"});
        task->levelState = std::make_shared<LevelState>("cw3_01");
        task->levelState->allWords = {"tea", "eat", "ate"};
        for (const char* word : {"tea", "tee", "eat"}) {
            auto made = std::make_shared<WordMadeAt>();
            made->word = word;
            task->levelState->wordsMade.push_back(made);
        }
        task->levelState->collectionTracks = 7;
        task->levelState->extraCollectionTracks = 3;
        return task;
    }

    // The XP ration that the wallet rolls of `letters` letters give after seeding the shared generator.
    static int32_t WalletAfterSeed(std::int32_t seed, int letters, float chance, int32_t perSuccess) {
        engine::Random::InitState(seed);
        int32_t wallet = 0;
        for (int i = 0; i < letters; ++i) {
            wallet += engine::Random::value() * 100.0f <= chance ? perSuccess : 0;
        }
        engine::Random::InitState(seed);
        return wallet;
    }
};

TEST_F(EarningsTest, EachKindOfTaskEarnsFromItsOwnSourceAndEveryKindRollsTheWallet) {
    const struct {
        const char* type;
        int32_t basic;
        int32_t extra;
    } cases[] = {
        {"story", 6, 0},
        {"travel", 6, 12},
        {"sticker", 7, 3},
        {"treasure", 7, 3},
    };
    for (const auto& c : cases) {
        const auto task = Playing(c.type);
        for (std::int32_t seed = 1; seed <= 40; ++seed) {
            const int32_t wallet = WalletAfterSeed(seed, 6, 50.0f, 4);
            const PlayerTask::Earnings earnings = task->CalcEarnings();
            ASSERT_EQ(earnings.basic, c.basic) << c.type;
            ASSERT_EQ(earnings.extra, c.extra) << c.type;
            ASSERT_EQ(earnings.wallet, wallet) << c.type << " seed " << seed;
        }
    }
}

// A letter at gem level 2 is worth 2.5, counted as 2 for each of its letters: the two e's give 4, not 5.
TEST_F(EarningsTest, EachLettersBoostIsTruncatedBeforeItIsAdded) {
    LetterPowersData::Letter(u'e')->IncPowerLevel(LetterPower::ProgressGems, 1);
    LetterPowersData::Letter(u't')->IncPowerLevel(LetterPower::Wallet, 1);
    engine::Random::InitState(7);
    const PlayerTask::Earnings earnings = Playing("story")->CalcEarnings();
    EXPECT_EQ(earnings.basic, 8);
    EXPECT_GE(earnings.wallet, 8);
}

TEST_F(EarningsTest, WithoutLevelStateOrMadeWordsNothingIsEarned) {
    auto task = Playing("travel");
    task->levelState->wordsMade.clear();
    const PlayerTask::Earnings none = task->CalcEarnings();
    EXPECT_EQ(none.basic + none.extra + none.wallet, 0);
    task->levelState = nullptr;
    const PlayerTask::Earnings stateless = task->CalcEarnings();
    EXPECT_EQ(stateless.basic + stateless.extra + stateless.wallet, 0);
}

// A tuning that lacks a power: its share is nothing, reported when the wallet is missing; without any tuning
// a collection level still earns its tracks.
TEST_F(EarningsTest, AMissingPowerEarnsNothingOfItsShare) {
    ReadLetterPowers(R"({"powers": [{"id": "Wallet", "startPower": 1, "boost": [100]}], "walletPowerMultiplier": 2})");
    const PlayerTask::Earnings walletOnly = Playing("travel")->CalcEarnings();
    EXPECT_EQ(walletOnly.basic, 0);
    EXPECT_EQ(walletOnly.extra, 0);
    EXPECT_EQ(walletOnly.wallet, 12);

    // Letters met under the first tuning keep its start levels; these start under the second one.
    User().LetterPowers->letters.clear();
    ReadLetterPowers(R"({"powers": [{"id": "ProgressGems", "startPower": 1, "boost": [1]}]})");
    host_.ClearLogs();
    const PlayerTask::Earnings noWallet = Playing("story")->CalcEarnings();
    EXPECT_EQ(noWallet.basic, 6);
    EXPECT_EQ(noWallet.wallet, 0);
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "wallet"));

    Manager().TitleData().SetLetterPowers(nullptr);
    host_.ClearLogs();
    const PlayerTask::Earnings untuned = Playing("sticker")->CalcEarnings();
    EXPECT_EQ(untuned.basic, 7);
    EXPECT_EQ(untuned.extra, 3);
    EXPECT_EQ(untuned.wallet, 0);
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "letter powers"));
}

// What the level controller does with a won level: the earnings go into the task, the progress records and
// the XP ration, and the result reports them.
TEST_F(EarningsTest, AWonLevelsEarningsReachTheTaskAndTheResult) {
    auto definition = Def("lm1_travelish", "story", {"lm1"});
    definition->missionType = "crossword";
    definition->goal = std::make_shared<TaskCurrentAmountCondition>(100);
    auto task = Unlocked(*Progress({definition}), definition);
    task->levelState = Playing("story")->levelState;
    LetterPowersData::Letter(u'a')->IncPowerLevel(LetterPower::Wallet, 1);
    LetterPowersData::Letter(u'e')->IncPowerLevel(LetterPower::Wallet, 1);
    LetterPowersData::Letter(u't')->IncPowerLevel(LetterPower::Wallet, 1);

    const PlayerTask::Earnings earnings = task->CalcEarnings();
    ASSERT_EQ(earnings.basic, 6);
    ASSERT_EQ(earnings.wallet, 24);
    task->UpdateStatusValuesOnFinishLevel(earnings.basic, earnings.extra, 3, task->levelState->levelId);
    const auto result = task->FinishLevel(earnings.basic, earnings.extra, earnings.wallet);
    EXPECT_EQ(task->status.currentAmount, 6);
    EXPECT_EQ(result->BasicProgressEarned, 6);
    EXPECT_EQ(result->VizurXPRationEarned, 24);
    EXPECT_EQ(result->VizurXPEarnedForLevel(), 6);
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 18);
}

}  // namespace

/*
 * Checks what the daily word-guess puzzle reports once it is played: the player's summary, the
 * result made up for the built-in friend, and the tile that shows the verdict after the closing
 * flip. SetUp gives each test a par of 3, which a test may replace by calling SetFriends again.
 * The player's results come from words played through Make on a loaded mission. The built-in
 * result needs no mission, but the friends configuration and the Doveva levels must both be in the
 * title data before CreateZavuzGame is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Gameplay/Missions/DovevaWonTile.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Meta/DovevaSummary.h"
#include "Meta/DovevaConfigFixture.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Tween/Library.h"

namespace {

// Milliseconds, like kDayMs. Finish times are counted from here, so day 4 ends at
// 1'700'000'000'000 + 4 * 86'400'000 = 1'700'345'600'000.
constexpr std::int64_t kFirstDay = 1'700'000'000'000;
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

class DovevaResultTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        SetFriends(3, 0, 0);
    }

    // Replaces the whole friends configuration. The two percentages bound the share of the
    // built-in result that goes over par.
    void SetFriends(int par, int minPercent, int maxPercent) {
        Manager().TitleData().SetFriendsConfig(DovevaFriendsConfig(par, kFirstDay, minPercent, maxPercent));
    }

    // Two Doveva levels of six letters, as the Doveva catalogue lists them.
    void SetDovevaLevels() {
        auto doveva = std::make_shared<MissionTypeConfig>();
        doveva->id = "doveva";
        doveva->type = MissionType::Doveva;
        // Both levels go into the list at index 3, so the outer list must have four entries first;
        // the other three stay empty.
        doveva->levelsByWordSize.resize(4);
        for (const char* json : {R"({"id":"d1","t":"Doveva","letterSet":"ratesp","missionData":{"L":["prates","repast","tapers"]}})",
                                 R"({"id":"d2","t":"Doveva","letterSet":"elsida","missionData":{"L":["ideals","ladies"]}})"}) {
            doveva->levelsByWordSize[3].push_back(std::make_shared<LevelData>(serial::FromText<LevelData>(json)));
        }
        Manager().TitleData().SetMissionTypes({doveva});
    }

    DovevaMission& Doveva() {
        return LoadAs<DovevaMission>(R"({"t":"Doveva","letterSet":"ratesx","missionData":{"L":["rate","tea"]}})");
    }
};

TEST_F(DovevaResultTest, ThePlayersSummaryHoldsTheTurnsAndTheTurnEachLetterWasFoundOn) {
    auto& doveva = Doveva();
    // tops is turn 1 and matches the t of tea, oops is turn 2 and matches nothing, rate is turn 3
    // and tea is turn 4. The turns by letter are therefore 3, 3, 3, 3 for rate and 1, 4, 4 for
    // tea.
    Make("tops");
    Make("oops");
    Make("rate");
    Make("tea");
    ASSERT_TRUE(doveva.IsMissionDone());
    PlayerTask task;
    const auto summary = std::dynamic_pointer_cast<DovevaSummary>(doveva.CreateNewSummary(task));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Turns, 4);
    DovevaSummary expected;
    expected.SetGrid(doveva.PlayedOnTurn());
    EXPECT_EQ(summary->Grid, expected.Grid);
    // The first index is the letter's position and the second is the word. Entry [3][1] asks for a
    // fourth letter of tea, which does not exist.
    const auto& tiles = *summary->TileSpriteIndces;
    EXPECT_EQ(tiles[0][0], DovevaSummary::kOnPar) << "r of rate at turn 3, within the par of 3";
    EXPECT_EQ(tiles[0][1], DovevaSummary::kOnPar) << "t of tea at turn 1";
    EXPECT_EQ(tiles[1][1], DovevaSummary::kOverPar) << "e of tea at turn 4";
    EXPECT_EQ(tiles[3][1], DovevaSummary::kNoLetter);
}

TEST_F(DovevaResultTest, TheBuiltInFriendsResultIsTheSameForADayAndDrawsItsShareOverPar) {
    SetDovevaLevels();
    SetFriends(3, 20, 60);
    // Made twice from the same day and ID, so that the comparisons below catch a draw that differs
    // from call to call.
    const auto first = DovevaMission::CreateZavuzGame(4, "doveva_4");
    const auto again = DovevaMission::CreateZavuzGame(4, "doveva_4");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayFabId, "ZAVUZ");
    EXPECT_EQ(first->ID, "doveva_4");
    EXPECT_EQ(first->FinishTimestamp, kFirstDay + 4 * kDayMs);
    EXPECT_EQ(first->Grid, again->Grid);
    EXPECT_EQ(first->Turns, again->Turns);
    EXPECT_GT(first->NumTilesOverPar, 0);
    // Turns are par + groups / 2 + 1 in whole numbers, and this turns the formula around. The
    // halving loses an odd group, so the result is a lower bound: 3 groups give 3 + 1 + 1 = 5
    // turns, and (5 - 3 - 1) * 2 = 2.
    const int overPar = (first->Turns - 3 - 1) * 2;
    EXPECT_GE(first->Turns, 3 + 1) << "par + over par / 2 + 1";
    EXPECT_GE(first->NumTilesOverPar, overPar) << "every group put over par holds at least one letter";
    int letters = 0;
    for (const auto& column : *first->TileSpriteIndces) {
        // Entries other than 0 are letters. The second level has two words and would give 12
        // instead of 18.
        letters += static_cast<int>(std::count_if(column.begin(), column.end(), [](int v) { return v != 0; }));
    }
    EXPECT_EQ(letters, 18) << "day 4 of two levels is the first: three six-letter words";
}

TEST_F(DovevaResultTest, ARangeThatDrawsNothingStillPutsOneGroupOverPar) {
    SetDovevaLevels();
    SetFriends(3, 0, 0);
    const auto summary = DovevaMission::CreateZavuzGame(1, "doveva_1");
    ASSERT_NE(summary, nullptr);
    // 1 / 2 is 0 in whole numbers, so one group over par makes 4 turns.
    EXPECT_EQ(summary->Turns, 3 + 1 / 2 + 1);
    EXPECT_GE(summary->NumTilesOverPar, 1);
}

TEST_F(DovevaResultTest, NoDovevaConfigurationOrLevelGivesNoBuiltInResult) {
    EXPECT_EQ(DovevaMission::CreateZavuzGame(1, "doveva_1"), nullptr) << "no Doveva levels";
    // This configuration has no game in it and replaces the one from SetUp. With the levels added
    // next, the configuration alone accounts for the second null.
    Manager().TitleData().SetFriendsConfig(std::make_shared<FriendsConfig>());
    SetDovevaLevels();
    EXPECT_EQ(DovevaMission::CreateZavuzGame(1, "doveva_1"), nullptr) << "no Doveva game configured";
}

TEST_F(DovevaResultTest, TheWonTileSitsUnderTheLastTileWithTheVerdictAndComesInAtTheFlipsEnd) {
    auto& doveva = Doveva();
    // Four turns against a par of 3, which gives the difference of 1 and the verdict over par.
    for (const char* word : {"rate", "tops", "oops", "tea"}) {
        Make(word);
    }
    const float duration = doveva.AnimateFlipPlayField(0.5f, nullptr);
    const auto& won = doveva.WonTile();
    ASSERT_NE(won, nullptr);
    // Rows are six tiles wide and tea fills three of them, so the tile it hangs from is a filler
    // at the end of the last row.
    EXPECT_EQ(won->Parent().lock(), doveva.Tiles().Lists.back().back());
    EXPECT_EQ(won->Turns, 4);
    EXPECT_EQ(won->ShownVerdict, DovevaWonTile::Verdict::OverPar);
    EXPECT_EQ(won->Difference, 1);
    EXPECT_FLOAT_EQ(won->Scale, 0.0f);
    // The first update passes the end of the flip, where the won tile starts to grow from 0; the
    // second covers its own animation.
    tween::Library::Update(duration + 0.01f, duration + 0.01f);
    tween::Library::Update(DovevaWonTile::kAnimateInTime + 0.01f, DovevaWonTile::kAnimateInTime + 0.01f);
    EXPECT_FLOAT_EQ(won->Scale, 1.0f);
}

}  // namespace

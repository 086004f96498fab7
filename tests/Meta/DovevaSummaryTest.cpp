/*
 * Checks the summary of a finished game from packing its letters to counting it in the player's
 * statistics. SetGrid compares the turn of each letter with the par from the friends configuration
 * and packs the result into a short text, and reading that text back restores the tiles and the
 * count over par. The par therefore has to be set before a grid is made. AddLocalGame then updates
 * the streaks and the list of games.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Meta/DovevaSummary.h"
#include "Meta/DovevaConfigFixture.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendsData.h"
#include "Platform/Json/Serial.h"

namespace {

class DovevaSummaryTest : public EconomyTest {
protected:
    void SetPar(int par) { Manager().TitleData().SetFriendsConfig(DovevaFriendsConfig(par)); }

    // Six five-letter words, every letter found at `turn`, the first word's at `firstWordTurn`.
    static std::vector<std::vector<int>> SixWords(int turn, int firstWordTurn) {
        // One row per word and one column per letter. The first row is replaced as a whole, so it
        // alone can be put over par.
        std::vector<std::vector<int>> grid(6, std::vector<int>(5, turn));
        grid[0] = std::vector<int>(5, firstWordTurn);
        return grid;
    }

    // The turns used and the turns of the letters are independent inputs, so a test can vary the
    // length of a game without touching its grid.
    static std::shared_ptr<DovevaSummary> Played(const std::vector<std::vector<int>>& turns, int turnsUsed) {
        auto summary = std::make_shared<DovevaSummary>();
        summary->Turns = turnsUsed;
        summary->SetGrid(turns);
        return summary;
    }
};

TEST_F(DovevaSummaryTest, TheGridPacksEachLetterAgainstTheParIntoSixteenCharacters) {
    struct Case {
        const char* name;
        int firstWordTurn;
        const char* grid;
        int firstRowTile;
        int otherTile;
        int overPar;
    };
    // Par is 6. Letters found at turn 3 are gold only while no letter is over par: once the first
    // word comes at turn 7, its five letters count as over par and the others drop from gold to on
    // par.
    const Case cases[] = {
        {"all within par: gold", 3, "1vvtvnvvuvrvfvv5", DovevaSummary::kGold, DovevaSummary::kGold, 0},
        {"first word after par", 7, "1alsvnvvuvrvfvv5", DovevaSummary::kOverPar, DovevaSummary::kOnPar, 5},
    };
    SetPar(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto summary = Played(SixWords(3, c.firstWordTurn), 7);
        ASSERT_TRUE(summary->Grid.has_value());
        EXPECT_EQ(*summary->Grid, c.grid);
        EXPECT_EQ(summary->NumTilesOverPar, c.overPar);
        const auto& tiles = *summary->TileSpriteIndces;
        for (int word = 0; word < 6; ++word) {
            for (int letter = 0; letter < 6; ++letter) {
                // Tiles are indexed by letter first, then word. There are six letter places but
                // the words have five letters, so the last place stays empty.
                const int expected = letter == 5 ? DovevaSummary::kNoLetter : word == 0 ? c.firstRowTile : c.otherTile;
                EXPECT_EQ(tiles[letter][word], expected) << "letter " << letter << " of word " << word;
            }
        }
    }
}

TEST_F(DovevaSummaryTest, AGridTooShortOrWithForeignCharactersReadsWhatItCan) {
    auto summary = std::make_shared<DovevaSummary>();
    summary->Grid = "1";
    // Setting Grid directly does not unpack it. Reading from JSON ends with this step, so the test
    // calls it by hand.
    summary->PostDeserialization({});
    EXPECT_EQ((*summary->TileSpriteIndces)[0][0], DovevaSummary::kNoLetter) << "missing bits read as 0";
    summary->Grid = "1#";
    summary->PostDeserialization({});
    EXPECT_EQ((*summary->TileSpriteIndces)[0][0], DovevaSummary::kGold) << "a foreign character reads as all set";
}

TEST_F(DovevaSummaryTest, ASummaryTravelsUnderItsClassAndReadsBackWithItsGrid) {
    SetPar(6);
    // Held through the base class pointer, so the written Class entry is what lets the reader
    // create a DovevaSummary again.
    std::shared_ptr<FriendGameSummary> summary = Played(SixWords(3, 7), 7);
    summary->ID = "doveva_12";
    summary->PlayFabId = "P1";
    summary->InitiatedTimestamp = 1000;
    summary->FinishTimestamp = 5000;
    const auto json = serial::ToJson(summary, serial::Mode::Sparse);
    EXPECT_EQ(json.at("Class"), "DovevaSummary");
    EXPECT_EQ(json.at("p"), "P1");
    EXPECT_EQ(json.at("i"), 1000);
    EXPECT_EQ(json.at("t"), 5000);
    EXPECT_EQ(json.at("u"), 7);
    EXPECT_EQ(json.at("g"), "1alsvnvvuvrvfvv5");
    // The count over par is not stored, because it can be worked out from the grid. The summary
    // read below gets its 5 that way.
    EXPECT_FALSE(json.contains("NumTilesOverPar"));

    const auto read = serial::FromJson<std::shared_ptr<FriendGameSummary>>(json);
    const auto doveva = std::dynamic_pointer_cast<DovevaSummary>(read);
    ASSERT_NE(doveva, nullptr);
    // Finish minus start: 5000 - 1000 = 4000.
    EXPECT_EQ(doveva->TimeTaken(), 4000);
    EXPECT_EQ(doveva->NumTilesOverPar, 5) << "unpacked when read";

    // The long names of the entries are accepted as well as the short ones written above.
    const auto older = serial::FromText<std::shared_ptr<FriendGameSummary>>(
        R"({"Class":"DovevaSummary","ID":"d","PlayFabId":"P2","Turns":4,"Grid":"1vvtvnvvuvrvfvv5"})");
    const auto olderDoveva = std::dynamic_pointer_cast<DovevaSummary>(older);
    ASSERT_NE(olderDoveva, nullptr);
    EXPECT_EQ(olderDoveva->PlayFabId, "P2");
    EXPECT_EQ(olderDoveva->Turns, 4);
    EXPECT_EQ((*olderDoveva->TileSpriteIndces)[0][0], DovevaSummary::kGold);
}

TEST_F(DovevaSummaryTest, ALocalGameCountsTheStreakOfGamesOnParAndReplacesTheSameGame) {
    SetPar(4);
    FriendsData friends;
    // Puts a game in progress into the saved state, so that its removal by AddLocalGame can be
    // seen.
    friends.EditSaved()["stats"]["doveva"]["levelState"] = serial::Json::object({{"id", "dv1"}});
    const auto game = [](int turns) {
        // All letters are found at turn 1, so whether a game is on par depends on its number of
        // turns alone.
        auto summary = Played(SixWords(1, 1), turns);
        summary->ID = "doveva_12";
        summary->PlayFabId = "P1";
        return summary;
    };
    friends.AddLocalGame(game(3));
    // Four turns at par 4 still count as on par. Both calls carry the same id, yet num becomes 2:
    // the statistics count added games, while the Games list replaces the entry.
    friends.AddLocalGame(game(4));
    const auto& stats = friends.Saved().at("stats").at("doveva");
    EXPECT_EQ(stats.at("num"), 2);
    EXPECT_EQ(stats.at("numPar"), 2);
    EXPECT_EQ(stats.at("streak"), 2);
    EXPECT_EQ(stats.at("maxStreak"), 2);
    EXPECT_FALSE(stats.contains("levelState")) << "the game in progress is over";
    EXPECT_TRUE(friends.IsUserDataDirty());

    // Five turns exceed par 4, so the running streak returns to 0 while the best one stays at 2.
    friends.AddLocalGame(game(5));
    EXPECT_EQ(friends.Saved().at("stats").at("doveva").at("streak"), 0) << "over par breaks the streak";
    EXPECT_EQ(friends.Saved().at("stats").at("doveva").at("maxStreak"), 2);
    ASSERT_EQ(friends.Games.size(), 1u) << "one game per player, kind and id";
    EXPECT_EQ(friends.Games[0].at("u"), 5);
}

}  // namespace

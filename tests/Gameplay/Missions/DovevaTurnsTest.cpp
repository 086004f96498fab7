// The daily word-guess puzzle's rows and turns.
#include <gtest/gtest.h>

#include "Gameplay/Missions/DovevaMission.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Meta/DovevaConfigFixture.h"
#include "Meta/FriendsConfig.h"

namespace {

using R = WordResult;

class DovevaTest : public MissionTest {
protected:
    // Sets the par the final score is measured against. The colours of single letters do not
    // depend on it.
    void SetPar(int par) { Manager().TitleData().SetFriendsConfig(DovevaFriendsConfig(par)); }

    DovevaMission& Doveva() {
        return LoadAs<DovevaMission>(R"({"t":"Doveva","letterSet":"ratesi","missionData":{"L":["rate","tea","rise"]}})");
    }
};

TEST_F(DovevaTest, RowsHaveSixTilesWithDisabledFillers) {
    auto& doveva = Doveva();
    ASSERT_EQ(doveva.Tiles().Lists.size(), 3u);
    const TileList& tea = doveva.Tiles().Lists[1];
    ASSERT_EQ(tea.size(), 6u);
    EXPECT_EQ(tea[3]->TargetChar, '-');
    EXPECT_TRUE(tea[3]->DisabledShown);
    EXPECT_TRUE(tea[3]->IsEmpty());
    // 4 + 3 + 4 letters; the fillers that pad the rows to six are not counted.
    EXPECT_EQ(doveva.GetTargetAmount(), 11);
    EXPECT_EQ(Shown(doveva.GetGridTilesForWord("TEA")), "...") << "a word hint finds the row without its fillers";
}

TEST_F(DovevaTest, EveryNewWordIsATurnAndRevealsOnlyExactPositionMatches) {
    SetPar(2);
    auto& doveva = Doveva();
    LevelContext context;
    // Each guess is compared with all rows, position by position. The t of tops stands first, as
    // in tea, while rate and rise have no match, so one letter is enough to make it a puzzle word.
    EXPECT_EQ(Make("tops", &context), R::PuzzleWord) << "t of tea";
    EXPECT_EQ(Shown(context.playedTiles), "t");
    EXPECT_TRUE(context.completedWords.empty());
    EXPECT_EQ(Shown(doveva.Tiles().Lists[1]), "t..---");
    EXPECT_EQ(Shown(doveva.Tiles().Lists[0]), "....--") << "letters at other positions reveal nothing";
    EXPECT_EQ(Make("oops"), R::BonusWord);
    EXPECT_EQ(doveva.TurnsUsed(), 2) << "a word that reveals nothing is still a turn";
    // Turn 3 also uncovers the r and the e of rise, which stand at the same positions in rates.
    // The trailing s has no place in rate and does not stop the row from being completed.
    EXPECT_EQ(Make("rates", &context), R::PuzzleWord) << "longer than rate: reveals and completes it";
    ASSERT_EQ(context.completedWords.size(), 1u);
    EXPECT_EQ(Shown(context.completedWords[0]), "rate--") << "the whole row";
    EXPECT_EQ(Shown(doveva.Tiles().Lists[0]), "rate--");
    EXPECT_TRUE(doveva.HasMadeWord("rate"));
    EXPECT_EQ(doveva.PlayedOnTurn()[0], (std::vector<int>{3, 3, 3, 3}));
    // The numbers are the turns on which the letters were found, and 0 marks a letter still
    // hidden.
    EXPECT_EQ(doveva.PlayedOnTurn()[1], (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(doveva.Tiles().Lists[1][0]->SelectedSprite, DovevaMission::OnParSprite);
    EXPECT_EQ(Make("ri"), R::PuzzleWord) << "a shorter word reveals but never completes";
    EXPECT_FALSE(doveva.HasMadeWord("rise"));
    // The limit for a letter's colour is the number of words, 3 here, and not the par of 2 set
    // above. With the par as the limit, this letter from turn 3 would be over.
    EXPECT_EQ(doveva.Tiles().Lists[2][0]->SelectedSprite, DovevaMission::OnParSprite) << "turn 3 of 3 words";
    EXPECT_EQ(doveva.Tiles().Lists[2][1]->SelectedSprite, DovevaMission::OverParSprite) << "turn 4 of 3 words";
    EXPECT_EQ(Make("tea"), R::PuzzleWord);
    EXPECT_EQ(Make("rise"), R::PuzzleWord);
    EXPECT_TRUE(doveva.IsMissionDone());
    // Six turns were used: tops, oops, rates, ri, tea and rise. Taking off the par of 2 leaves 4.
    EXPECT_EQ(doveva.GetParScore(LevelState()), 6 - 2);
    EXPECT_TRUE(doveva.ShouldAnimateEndLevel());
}

TEST_F(DovevaTest, ReplayingTheSavedWordsRebuildsTheTurns) {
    auto& doveva = Doveva();
    LevelState state;
    // The repeated word is deliberate: each saved entry counts as a turn when loading, so rates
    // lands on turn 3 and not on turn 2.
    for (const char* word : {"tops", "tops", "rates"}) {
        state.wordsMade.push_back(Saved(word));
    }
    doveva.LoadLevel(state);
    EXPECT_EQ(doveva.TurnsUsed(), 3);
    EXPECT_EQ(doveva.GetProgressAmount(), 7) << "t of tea, rate, r and e of rise";
    EXPECT_EQ(doveva.PlayedOnTurn()[0], (std::vector<int>{3, 3, 3, 3}));
}

}  // namespace

/*
 * Plays words against small levels of the puzzle kinds and checks how each word is classified, how
 * progress grows and which letters show. A test loads a level from JSON through the fixture, which
 * builds the puzzle and keeps it in `mission_`, then makes words with `Make` or replays a saved
 * state with `LoadLevel`. Progress and made words accumulate in that one puzzle, so the order of
 * the calls inside a test matters, and a new `Load` starts from nothing. Further tests cover
 * golden gems, finding a tile by position and the delay of story levels.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Gameplay/Missions/CrossWordsMission.h"
#include "Gameplay/Missions/FreeWordAmountMission.h"
#include "Gameplay/Missions/LingoMission.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Platform/Localization/Localization.h"

namespace {

using R = WordResult;

// One word to make and what must hold right after it. `progress` is the running total, not the
// gain of this word.
struct Step {
    const char* word;
    WordResult result;
    int progress;
    bool done;
};

// A level and the words played on it in order. `name` becomes the suffix of the test name, so it
// must be unique and hold only letters, digits or underscores.
struct KindCase {
    const char* name;
    const char* level;
    std::vector<Step> steps;
};

// The classification of every kind: puzzle, bonus and repeated words, and what comes after the puzzle is done.
class ClassificationTest : public MissionTest, public ::testing::WithParamInterface<KindCase> {};

// The steps share one puzzle, so an expected result depends on the words before it. The trace
// names the word, because a failed expectation does not stop the loop.
TEST_P(ClassificationTest, WordsAreClassifiedByTheKindsRules) {
    Load(GetParam().level);
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.word);
        EXPECT_EQ(Make(step.word), step.result);
        EXPECT_EQ(mission_->GetProgressAmount(), step.progress);
        EXPECT_EQ(mission_->IsMissionDone(), step.done);
    }
}

// A repeated word is matched whatever its case: "ACT" is a bonus word, then "act" is already made.
// The kinds differ once the puzzle is done: the crossword answers AlreadyMade to "pot", while the
// other kinds that go on answer BonusWord, MultiLingo even for the "rate" it has just accepted.
// Doveva's total is 4 + 3 = 7 letters: "rat" gives 3, "tea" its own 3 for 6, and "rate" only the
// missing e for 7. FreeWordAmount stops counting at its target, so "ate" leaves progress at 2.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ClassificationTest,
    ::testing::Values(
        KindCase{"Crossword", kCatTop,
                 {{"ACT", R::BonusWord, 0, false},
                  {"act", R::AlreadyMade, 0, false},
                  {"Cat", R::PuzzleWord, 1, false},
                  {"cat", R::AlreadyMade, 1, false},
                  {"top", R::PuzzleWord, 2, true},
                  {"pot", R::AlreadyMade, 2, true}}},
        KindCase{"Lingo", R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate","tear"]}})",
                 {{"tare", R::BonusWord, 0, false},
                  {"tare", R::AlreadyMade, 0, false},
                  {"RATE", R::PuzzleWord, 1, false},
                  {"tear", R::PuzzleWord, 2, true},
                  {"eat", R::BonusWord, 2, true}}},
        KindCase{"MultiLingo", R"({"t":"MultiLingo","letterSet":"rate","missionData":{"L":["rate"]}})",
                 {{"tare", R::BonusWord, 0, false}, {"rate", R::PuzzleWord, 1, true}, {"rate", R::BonusWord, 1, true}}},
        KindCase{"Treasure", R"({"t":"Treasure","letterSet":"rate","missionData":{"L":["rate","tear"]}})",
                 {{"rate", R::PuzzleWord, 1, false}, {"rate", R::AlreadyMade, 1, false}, {"tear", R::PuzzleWord, 2, true}}},
        // Doveva counts revealed letters: "rat" reveals r,a,t of "rate" and nothing of "tea".
        KindCase{"Doveva", R"({"t":"Doveva","letterSet":"ratesx","missionData":{"L":["rate","tea"]}})",
                 {{"rat", R::PuzzleWord, 3, false},
                  {"rat", R::AlreadyMade, 3, false},
                  {"xxx", R::BonusWord, 3, false},
                  {"tea", R::PuzzleWord, 6, false},
                  {"rate", R::PuzzleWord, 7, true},
                  {"eat", R::BonusWord, 7, true}}},
        KindCase{"FreeWordAmount", R"({"t":"FreeWordAmount","letterSet":"rate","missionData":{"a":2}})",
                 {{"rat", R::PuzzleWord, 1, false},
                  {"RAT", R::AlreadyMade, 1, false},
                  {"tea", R::PuzzleWord, 2, true},
                  {"ate", R::BonusWord, 2, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// After "cat" and "ore" the c and o of "cow" are shown. The w of "wet" is the last cell "cow"
// needs, so one move finds two entries and progress goes from 2 to 4.
TEST_F(MissionTest, ACrosswordEntryCompletedByCrossingWordsIsFoundWithTheWordThatCompletesIt) {
    Load(kCow);
    EXPECT_EQ(Make("cat"), R::PuzzleWord);
    EXPECT_EQ(Make("ore"), R::PuzzleWord);
    LevelContext context;
    EXPECT_EQ(Make("wet", &context), R::PuzzleWord);
    EXPECT_EQ(mission_->GetProgressAmount(), 4) << "wet and cow";
    EXPECT_TRUE(mission_->HasMadeWord("cow"));
    // The shared w is listed once for each word, so five cells give six tiles here.
    EXPECT_EQ(Shown(context.playedTiles), "wetcow");
    // Both words arrive as one group of tiles, not as one group per word.
    ASSERT_EQ(context.completedWords.size(), 1u);
    EXPECT_EQ(Shown(context.completedWords[0]), "wetcow");
    EXPECT_TRUE(mission_->IsMissionDone());
}

TEST_F(MissionTest, AHintRevealedLetterCompletesNothingUntilItsWordIsMade) {
    auto& crossword = LoadAs<CrossWordsMission>(kCow);
    // Hints on the three cells of "cow" that the down words do not give: none of them.
    LevelState state;
    for (const char* word : {"cat", "ore"}) {
        state.wordsMade.push_back(Saved(word));
    }
    auto hint = std::make_shared<HintLetterState>();
    hint->idx = 2;  // the w of "cow" and "wet"
    hint->hintType = "oneHint";
    state.hints.push_back(hint);
    // Replays the saved words and the saved hint together. "cat" and "ore" complete the c and o,
    // while the w is only revealed by the hint, which gives "co+".
    mission_->LoadLevel(state);
    EXPECT_EQ(Shown(crossword.GetGridTilesForWord("cow")), "co+");
    EXPECT_FALSE(mission_->HasMadeWord("cow")) << "the hinted w completes nothing";
    EXPECT_EQ(mission_->GetProgressAmount(), 2);
    EXPECT_EQ(Make("wet"), R::PuzzleWord);
    // Making "wet" turns the hinted w into a completed one, and this is what finishes "cow" as
    // well.
    EXPECT_EQ(Shown(crossword.GetGridTilesForWord("cow")), "cow");
    EXPECT_TRUE(mission_->IsMissionDone());
}

TEST_F(MissionTest, ACrosswordCellStillCarryingAHintLeavesTheLevelOpen) {
    auto& crossword = LoadAs<CrossWordsMission>(kCatTop);
    // A cell's index is row * width + column. The grid is 4 wide, so the o in row 1, column 2 is 6
    // and the p in row 2, column 2 is 10. After "cat" every letter can be read, yet "top" was
    // never made and the level must stay open.
    crossword.Grid()[6]->SetHintActive("oneHint", false);  // the o of "top"
    crossword.Grid()[10]->SetHintActive("oneHint", false);  // the p of "top"
    EXPECT_EQ(Make("cat"), R::PuzzleWord);
    EXPECT_FALSE(mission_->IsMissionDone());
}

// A saved state that repeats a word (damaged data) must not count its entry twice: the level would end with
// an entry still hidden.
TEST_F(MissionTest, ReplayingSavedWordsRevealsAtOnceAndFindsARepeatedWordOnce) {
    for (const char* level : {kCatTop, R"({"t":"Lingo","letterSet":"tcaop","missionData":{"L":["cat","top"]}})"}) {
        SCOPED_TRACE(level);
        Load(level);
        LevelState state;
        // "act" is an entry of neither level. It must add no progress, but it must be remembered,
        // so that making it again below counts as a repeat.
        for (const char* word : {"cat", "cat", "act"}) {
            state.wordsMade.push_back(Saved(word));
        }
        mission_->LoadLevel(state);
        const TileList cat = mission_->GetGridTilesForWord("cat");
        EXPECT_EQ(Shown(cat), "cat");
        EXPECT_TRUE(cat[0]->LabelShown) << "no flying letter comes on a replay";
        EXPECT_EQ(cat[0]->PendingAnimationCount, 0);
        EXPECT_EQ(mission_->GetProgressAmount(), 1);
        EXPECT_FALSE(mission_->IsMissionDone());
        EXPECT_EQ(Make("act"), R::AlreadyMade);
        EXPECT_EQ(Make("top"), R::PuzzleWord);
        EXPECT_TRUE(mission_->IsMissionDone());
    }
}

TEST_F(MissionTest, TheCrosswordGridHoldsEveryCellWithShapesAndIndices) {
    auto& crossword = LoadAs<CrossWordsMission>(kCatTop);
    const TileList& grid = crossword.Grid();
    // "cat3o3p" reads as three letters, three empty cells, o, three empty cells and p. That covers
    // indices 0 to 10, and the grid is filled up to whole rows: 3 rows of 4 make 12.
    ASSERT_EQ(grid.size(), 12u);
    EXPECT_EQ(grid[5]->TileIndex, 5);
    EXPECT_EQ(grid[5]->GridPosition, std::pair(1, 1));
    EXPECT_FALSE(grid[3]->Active) << "an empty cell takes no part";
    EXPECT_EQ(grid[2]->GetDirection(), GridTileDirection::Both) << "the t of cat and top";
    // The t ends "cat" and starts "top", so its neighbours lie to the left and below, which makes
    // a corner. The c has a neighbour on one side only and gets a cap.
    EXPECT_EQ(grid[2]->Dir.ImageType, GridTile::TileImageType::Corner);
    EXPECT_EQ(grid[6]->GetDirection(), GridTileDirection::Vertical);
    EXPECT_EQ(grid[0]->Dir.ImageType, GridTile::TileImageType::Cap);
    EXPECT_EQ(mission_->GetAllWordsInPuzzle(), (std::vector<std::string>{"cat", "top"}));
    // The lookup ignores case and returns the tiles even while they are hidden. A word that is no
    // entry gives an empty list, not an error.
    EXPECT_EQ(Shown(crossword.GetGridTilesForWord("TOP")), "...");
    EXPECT_TRUE(crossword.GetGridTilesForWord("pot").empty());
}

// The level has no missionData, yet the fixture still calls `CreatePuzzle` on it. That call must
// leave an empty grid and a target of 0.
TEST_F(MissionTest, ACrosswordWithoutPuzzleDataBuildsAnEmptyGrid) {
    auto& crossword = LoadAs<CrossWordsMission>(R"({"id":"none","t":"Crossword"})");
    EXPECT_TRUE(crossword.Grid().empty());
    EXPECT_EQ(mission_->GetTargetAmount(), 0);
    EXPECT_TRUE(mission_->GetAllActiveGridTiles().empty());
}

TEST_F(MissionTest, LingoMarksMatchingLettersOfOtherWordsWithAHintButMultiLingoDoesNot) {
    for (const char* type : {"Lingo", "MultiLingo", "Treasure"}) {
        SCOPED_TRACE(type);
        Load(std::string(R"({"letterSet":"rate","missionData":{"L":["rate","tear"]},"t":")") + type + "\"}");
        // "tare" shares a and e with "rate" and t with "tear" at equal positions.
        EXPECT_EQ(Make("tare"), R::BonusWord);
        // Only Lingo carries a bonus word's letters over. "tare" against "rate" agrees at
        // positions 1 and 3, giving ".+.+", and against "tear" at position 0 only, giving "+...".
        const bool marks = std::string(type) == "Lingo";
        EXPECT_EQ(Shown(mission_->Tiles().Lists[0]), marks ? ".+.+" : "....");
        EXPECT_EQ(Shown(mission_->Tiles().Lists[1]), marks ? "+..." : "....");
        EXPECT_EQ(Make("rate"), R::PuzzleWord);
        EXPECT_EQ(Shown(mission_->Tiles().Lists[0]), "rate") << "making the word completes its hinted letters";
        EXPECT_FALSE(mission_->IsMissionDone());
    }
}

// Progress counts entries rather than distinct words. Both rows are completed by the one move, so
// the level ends and the context receives the eight tiles of the two rows.
TEST_F(MissionTest, ALingoWordListedTwiceIsFoundTwiceByOneMove) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate","rate"]}})");
    LevelContext context;
    EXPECT_EQ(Make("rate", &context), R::PuzzleWord);
    EXPECT_EQ(mission_->GetProgressAmount(), 2);
    EXPECT_TRUE(mission_->IsMissionDone());
    EXPECT_EQ(Shown(context.playedTiles), "raterate");
}

TEST_F(MissionTest, TheBaseParScoreNeedsCombos) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    LevelState state;
    state.wordsMade = {Saved("rate"), Saved("tea"), Saved("eat")};
    state.comboCounter = 3;
    EXPECT_EQ(mission_->GetParScore(state), 1) << "without combos no level is perfect";
    AddToCatalog(Item("default_combos", "Feature"));
    EXPECT_TRUE(Manager().CatalogItems().GrantItem("default_combos", 1, "claim", "task", false));
    // The same state is scored again, so the drop from 1 to 0 comes from the granted feature
    // alone.
    EXPECT_EQ(mission_->GetParScore(state), 0);
}

TEST_F(MissionTest, UnplayedWordsFollowThePatternAndRunOut) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate","tear","tare"]}})");
    mission_->SeedRandom(7);
    // Only "tear" starts with "te", so the answer does not depend on the seed.
    EXPECT_EQ(mission_->GetRandomUnplayedWordInPuzzle(std::regex("^te")), "tear");
    EXPECT_EQ(mission_->GetRandomUnplayedWordInPuzzle(std::regex("x")), "");
    for (const char* word : {"rate", "tear", "tare"}) {
        Make(word);
    }
    // An empty string means no word is left. Without a pattern every unmade word would qualify,
    // but all three have been made.
    EXPECT_EQ(mission_->GetRandomUnplayedWordInPuzzle(std::nullopt), "");
}

TEST_F(MissionTest, TheFreeWordMissionHasNoTilesAndNoTileHints) {
    Load(R"({"t":"FreeWordAmount","letterSet":"rate","missionData":{"a":3}})");
    EXPECT_TRUE(mission_->Tiles().Lists.empty());
    EXPECT_FALSE(mission_->CanUseTileHints());
    EXPECT_EQ(mission_->GetTargetAmount(), 3);
    EXPECT_TRUE(mission_->GetGridTilesForWord("rate").empty());
    // Must do nothing when there are no tiles to mark.
    mission_->SetPerfectGameGoldenGems();
    EXPECT_TRUE(mission_->Tiles().Lists.empty());
}

// Golden gems fall on cells that do not cross when a word has one, at most one per word, and the same seed
// marks the same cells.
TEST_F(MissionTest, GoldenGemsAreOnePerWordAndReproducibleFromTheSeed) {
    // Builds the puzzle anew on each call, so gems of an earlier seed cannot remain. The seed has
    // to be set before the gems are placed, because the choice of cells draws on it. Returns the
    // marked indices in grid order, which lets two runs be compared directly.
    const auto golden = [this](std::int32_t seed) {
        auto& crossword = LoadAs<CrossWordsMission>(kCatTop);
        mission_->SeedRandom(seed);
        mission_->SetPerfectGameGoldenGems();
        std::vector<int> marked;
        for (const auto& tile : crossword.Grid()) {
            if (tile->IsGoldenGem) {
                marked.push_back(tile->TileIndex);
                EXPECT_NE(tile->GetDirection(), GridTileDirection::Both);
            }
        }
        return marked;
    };
    for (std::int32_t seed : {1, 2, 3, 4}) {
        const auto marked = golden(seed);
        // One gem each for "cat" and "top". Their shared t at index 2 is ruled out, as both words
        // have cells that do not cross.
        EXPECT_EQ(marked.size(), 2u) << "perfectScoreMaxWords exceeds the two words";
        EXPECT_EQ(golden(seed), marked);
    }
}

TEST_F(MissionTest, AWordWhoseCellsAllCrossStillGetsAGoldenGem) {
    auto values = std::make_shared<ConfigValues>();
    // Limits the gems to one word, so exactly one cell must be marked whichever word is picked.
    // For "cow" the preference for cells that do not cross has to give way, or the count would be
    // 0.
    values->perfectScoreMaxWords = 1;
    Manager().TitleData().SetConfigValues(values);
    // Each seed picks one of the four words; "cow" is all crossing cells.
    for (std::int32_t seed = 0; seed < 8; ++seed) {
        Load(kCow);
        mission_->SeedRandom(seed);
        mission_->SetPerfectGameGoldenGems();
        const TileList& grid = dynamic_cast<CrossWordsMission&>(*mission_).Grid();
        EXPECT_EQ(std::count_if(grid.begin(), grid.end(), [](const auto& tile) { return tile->IsGoldenGem; }), 1);
    }
}

}  // namespace

namespace {

TEST_F(MissionTest, APointFindsTheHiddenTileWhoseCellHoldsIt) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    // No widget lays the tiles out here, so the test places them itself, with centres at x = 0,
    // 100, 200 and 300.
    const TileList row = RowLaidOut(100);
    row[1]->SetHintActive("oneHint", false);
    const float half = GridTile::GRID_SIZE / 2;
    EXPECT_EQ(mission_->GetUnplayedGridTileAtPosition({-half, -half}), row[0]) << "the lower left edge belongs to the cell";
    EXPECT_EQ(mission_->GetUnplayedGridTileAtPosition({half, 0}), nullptr) << "the right edge does not";
    EXPECT_EQ(mission_->GetUnplayedGridTileAtPosition({100, 0}), nullptr) << "a shown letter is no target";
    // The point lies 10 to the right of and 30 above the centre of the third tile, so it need not
    // hit the centre.
    EXPECT_EQ(mission_->GetUnplayedGridTileAtPosition({210, 30}), row[2]);
}

TEST_F(MissionTest, AStoryLevelWaitsForItsTextBeforePlay) {
    // The story text is looked up under "StoryLevels/" plus the level's name. "plain" has no such
    // term, so the second level starts without a delay.
    loc::Localization::AddTerms("en-US", {{"StoryLevels/intro", "Find the {0}"}});
    Load(R"({"t":"Lingo","name":"intro","letterSet":"rate","missionData":{"L":["rate"]}})");
    EXPECT_EQ(mission_->GetStoryText(), "Find the {0}");
    EXPECT_FLOAT_EQ(mission_->GetActivateLevelViewDelay(), 1.25f);
    Load(R"({"t":"Lingo","name":"plain","letterSet":"rate","missionData":{"L":["rate"]}})");
    EXPECT_FLOAT_EQ(mission_->GetActivateLevelViewDelay(), 0);
}

}  // namespace

/*
 * Checks the timing of tile animations that span a puzzle: the flips and flights at the end of a
 * level, the bump that spreads to neighbours, and the flight of a hint letter to its tile. For the
 * level end, the fixture moves the clock in small steps and writes down when each watched tile
 * turned over and when the mission asked for its flight. The tests solve words first, start the
 * animation with the recorder as callback, let time run, and compare the notes with the expected
 * schedule.
 */
#include <gtest/gtest.h>

#include <map>

#include "Gameplay/Missions/CrossWordsMission.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Tween/Library.h"

namespace {

// Short against the 0.02 s between two flips, which is four frames, so neighbouring flips fall
// into different frames.
constexpr float kStep = 0.005f;
// A change is noticed at most one frame away from its exact time; the extra millisecond covers
// rounding.
constexpr float kTolerance = kStep + 0.001f;

// Runs frames of a small step and notes when each tile turned over and when each flight to the top widget
// started, by the tile and from the start of the flip.
class LevelEndFlipTest : public MissionTest {
protected:
    std::map<const GridTile*, float> flippedAt_;
    std::map<const GridTile*, std::pair<float, float>> movedAt_;
    float now_ = 0;

    // The callback writes into this fixture, so it must not be called after the test has ended. It
    // notes now_ before the running frame is added, together with the flight time the mission
    // passes on.
    Mission::MoveTileToTopWidget Recorder() {
        return [this](const GridTilePtr& tile, float flyTime) { movedAt_[tile.get()] = {now_, flyTime}; };
    }

    // The argument is a point on the clock and not a length: the loop goes on from now_, so a
    // later call with a smaller value does nothing.
    void RunFor(float seconds, const TileList& watched) {
        for (; now_ < seconds; now_ += kStep) {
            host_.Step(kStep);
            for (const auto& tile : watched) {
                // The first frame that shows a tile flipped counts. Its time is the end of that
                // frame, because now_ is increased after the step.
                if (tile->Flipped && !flippedAt_.contains(tile.get())) {
                    flippedAt_[tile.get()] = now_ + kStep;
                }
            }
        }
    }

    void SolveWith(const std::vector<std::string>& words) {
        for (const auto& word : words) {
            Make(word);
        }
    }
};

TEST_F(LevelEndFlipTest, TheBaseFlipTurnsScoredTilesOneAfterAnotherAndSendsThemUp) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate","tea"]}})");
    SolveWith({"rate"});
    // Copies of the lists, which share ownership of the tiles whose addresses serve as keys in the
    // maps.
    const TileList rate = mission_->Tiles().Lists[0];
    const TileList tea = mission_->Tiles().Lists[1];
    const float end = mission_->AnimateFlipPlayField(0.5f, Recorder());
    EXPECT_FLOAT_EQ(end, 0.5f + 4 * Mission::GridFlipGemInterval) << "hidden tiles are neither flipped nor counted";
    EXPECT_FALSE(tween::Library::TweensById(Mission::kLevelEndAnimation).empty());
    TileList all = rate;
    all.insert(all.end(), tea.begin(), tea.end());
    RunFor(1.5f, all);
    for (std::size_t i = 0; i < rate.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(flippedAt_.contains(rate[i].get()));
        // The four tiles turn at 0.50, 0.52, 0.54 and 0.56 s, and each one leaves 0.35 s after its
        // turn, the last at 0.91 s. That is well inside the 1.5 s run.
        EXPECT_NEAR(flippedAt_[rate[i].get()], 0.5f + 0.02f * static_cast<float>(i), kTolerance);
        EXPECT_NEAR(movedAt_[rate[i].get()].first, 0.5f + 0.02f * static_cast<float>(i) + 0.35f, kTolerance);
        EXPECT_FLOAT_EQ(movedAt_[rate[i].get()].second, Mission::GridFlipGemFlyToTop);
        EXPECT_EQ(rate[i]->LabelText, "1") << "the score shows a half-flip later";
        EXPECT_EQ(rate[i]->AnimatorState, "letterspot_gem_a");
        EXPECT_FLOAT_EQ(rate[i]->Scale, 1);
    }
    for (const auto& tile : tea) {
        EXPECT_FALSE(tile->Flipped);
    }
}

TEST_F(LevelEndFlipTest, APuzzleWithoutScoredTilesFlipsNothingAndEndsAtItsDelay) {
    Load(R"({"t":"FreeWordAmount","letterSet":"rate","missionData":{"a":1}})");
    EXPECT_FLOAT_EQ(mission_->AnimateFlipPlayField(0.7f, Recorder()), 0.7f);
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    // A letter shown by a hint is not a completed one, so this row has nothing to flip and the
    // result is the delay alone.
    mission_->Tiles().Lists[0][0]->SetHintActive("oneHint", false);
    EXPECT_FLOAT_EQ(mission_->AnimateFlipPlayField(0.7f, Recorder()), 0.7f) << "a hint-revealed tile scores nothing";
}

TEST(GridTileGemTest, TheGemFollowsTheScore) {
    // The cases pin the step from a to b between 3 and 4, and the step from h to j between 38 and
    // 39. A negative score lands on j as well.
    const std::pair<int, const char*> cases[] = {{0, "letterspot_gem_a"},  {3, "letterspot_gem_a"},  {4, "letterspot_gem_b"},
                                                 {10, "letterspot_gem_c"}, {14, "letterspot_gem_d"}, {20, "letterspot_gem_e"},
                                                 {25, "letterspot_gem_f"}, {31, "letterspot_gem_g"}, {38, "letterspot_gem_h"},
                                                 {39, "letterspot_gem_j"}, {-1, "letterspot_gem_j"}};
    for (const auto& [score, state] : cases) {
        EXPECT_STREQ(GridTile::GemStateForScore(score), state) << score;
    }
}

TEST_F(LevelEndFlipTest, TheCrosswordSweepsFromTheTopLeftAndDoublesItsCrossingCell) {
    auto& crossword = LoadAs<CrossWordsMission>(kCatTop);
    SolveWith({"cat", "top"});
    const TileList grid = crossword.Grid();
    const float delay = 0.4f;
    const float end = crossword.AnimateFlipPlayField(delay, Recorder());
    // Times x * 0.95 + y * 1.05 over a 4 x 3 grid: 0 to 4.95, spread over (4.95 + 1) s of the value.
    const auto flipAt = [](int x, int y) { return (static_cast<float>(x) * 0.95f + static_cast<float>(y) * 1.05f) / 5.95f; };
    // The cell at (3, 2) is the last to turn: (3 * 0.95 + 2 * 1.05) / 5.95 is about 0.83, and one
    // more second brings it to about 1.83. With the delay of 0.4 the whole sequence ends near 2.23
    // s.
    const float lastMove = flipAt(3, 2) + 1.0f;
    EXPECT_FLOAT_EQ(end, delay + lastMove) << "the result includes the delay, as the other kinds' flips do";
    const TileList order = crossword.GetGridTilesForLevelEndSequence();
    ASSERT_EQ(order.size(), grid.size() + 1) << "one crossing cell, one double";
    // The t of cat is also the t of top. It scores for both words, so a second tile stands at the
    // same place (2, 0) and stays hidden until its turn.
    const auto fake = std::find_if(order.begin(), order.end(), [](const auto& tile) { return tile->IsFakeDouble; });
    ASSERT_NE(fake, order.end());
    EXPECT_EQ((*fake)->GridPosition, std::pair(2, 0));
    EXPECT_FALSE((*fake)->Shown);
    EXPECT_EQ((*fake)->LabelText, "T");
    RunFor(end + 0.5f, order);
    EXPECT_TRUE((*fake)->Shown);
    // Cells without a letter take part in the sweep too, so no tile of the sequence may be missing
    // from either map.
    for (const auto& tile : order) {
        ASSERT_TRUE(flippedAt_.contains(tile.get()));
        ASSERT_TRUE(movedAt_.contains(tile.get()));
        EXPECT_FLOAT_EQ(movedAt_[tile.get()].second, 0.4f);
    }
    // The sweep follows the eased value of one tween, so only the order of the flips is fixed in time.
    EXPECT_LT(flippedAt_[grid[0].get()], flippedAt_[grid[2].get()]);
    // The double turns after the cell it copies, so the first gem is already under way when the
    // second appears.
    EXPECT_LT(flippedAt_[grid[2].get()], flippedAt_[fake->get()]);
    // Indices count along rows of four, so 6 is (2, 1) and 10 is (2, 2). Their weights are 2.95
    // and 4.0, so the upper one turns first.
    EXPECT_LT(flippedAt_[grid[6].get()], flippedAt_[grid[10].get()]);
    EXPECT_GE(flippedAt_[grid[0].get()], delay - kTolerance);
    EXPECT_EQ(grid[0]->LabelText, "1");
}

TEST_F(LevelEndFlipTest, MovingThePlayfieldSendsEveryTileOfTheSequence) {
    auto& crossword = LoadAs<CrossWordsMission>(kCatTop);
    const TileList grid = crossword.Grid();
    // No word was solved, and still all 12 cells are sent, 0.02 s apart and without a flip before
    // them. The last one leaves at 0.22 s, and the 0.6 is passed on as its flight time.
    crossword.MovePlayfieldToTopWidget(0.6f, Recorder());
    RunFor(1.0f, grid);
    ASSERT_EQ(movedAt_.size(), grid.size()) << "hidden and empty cells included";
    EXPECT_NEAR(movedAt_[grid[11].get()].first, 11 * 0.02f, kTolerance);
    EXPECT_FLOAT_EQ(movedAt_[grid[11].get()].second, 0.6f);
}

TEST_F(LevelEndFlipTest, DovevaFlipsRevealedLettersWithTheirParFaces) {
    // Four turns are played in both rounds. A par of 1 leaves a score of 3 and the on-par and
    // over-par faces; a par of 10 gives -6 and turns the letters gold.
    for (const int par : {1, 10}) {
        SCOPED_TRACE(par);
        auto config = std::make_shared<FriendsConfig>();
        config->features.push_back(std::make_shared<FriendsFeature>());
        config->features.back()->parTurns = par;
        Manager().TitleData().SetFriendsConfig(config);
        // The notes are kept by tile address, and a tile of the second round may get the address
        // of one already freed. An old entry would then hide its flip, so the map is cleared and
        // the clock restarted.
        flippedAt_.clear();
        now_ = 0;
        auto& doveva = LoadAs<DovevaMission>(R"({"t":"Doveva","letterSet":"ratesx","missionData":{"L":["rate","tea"]}})");
        SolveWith({"rat", "xxx", "tea", "rate"});  // 4 turns: the e of rate on turn 4, beyond the 2 words
        const float end = doveva.AnimateFlipPlayField(0.3f, nullptr);
        EXPECT_FLOAT_EQ(end, 0.3f + 7 * Mission::GridFlipGemInterval);
        // Drops the fillers of the six-wide rows, leaving 4 + 3 = 7 letters.
        TileList letters = Mission::NonEmptyTiles(doveva.Tiles().Lists[0]);
        const TileList tea = Mission::NonEmptyTiles(doveva.Tiles().Lists[1]);
        letters.insert(letters.end(), tea.begin(), tea.end());
        RunFor(end + 0.3f, letters);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const GridTile& tile = *letters[i];
            // The first letter turns one interval after the delay and not right at it, so the
            // seven flips run from 0.32 to 0.44 s.
            EXPECT_NEAR(flippedAt_[&tile], 0.3f + 0.02f * static_cast<float>(i + 1), kTolerance);
            EXPECT_TRUE(tile.IsDoveva);
            EXPECT_FALSE(tile.LabelShown);
            EXPECT_EQ(tile.IsGoldenGem, par >= 4) << "a par score of 0 or less turns every letter gold";
        }
        if (par == 10) {
            EXPECT_TRUE(letters[0]->IsGoldenGem) << "4 turns within a par of 10";
            EXPECT_EQ(letters[0]->AnimatorState, "letterspot_gem_gold");
            EXPECT_EQ(tween::Library::TweensById(letters.back()->SequenceID() + ".DoGoldspark").size(), 1u)
                << "the last gold letter still sparkles";
        } else {
            // The r was found on turn 1, within the limit of two words, while the e further down
            // came on turn 4.
            EXPECT_TRUE(letters[0]->IsOnPar);
            EXPECT_EQ(*letters[0]->FlipBackground, DovevaMission::OnParSprite);
            EXPECT_EQ(letters[0]->AnimatorState, "letterspot_gem_f");
            EXPECT_TRUE(letters[3]->IsOverPar) << "the e of rate came on turn 4";
            EXPECT_EQ(*letters[3]->FlipBackground, DovevaMission::OverParSprite);
            EXPECT_EQ(letters[3]->AnimatorState, "letterspot_base_turn_purple_reverse");
        }
    }
}

}  // namespace

namespace {

class BumpTest : public MissionTest {};

// Tiles one cell from the origin bump fully and at once; two cells away with range 1 they are out of reach.
TEST_F(BumpTest, NeighboursBumpByTheirDistanceFromTheOrigin) {
    Load(R"({"t":"Lingo","letterSet":"rateas","missionData":{"L":["rates"]}})");
    const TileList row = RowLaidOut(76.0f);
    mission_->BumpTileNeighbors({row[2]}, 1);
    EXPECT_FLOAT_EQ(row[1]->BumpStrength(), 1);
    EXPECT_FLOAT_EQ(row[3]->BumpStrength(), 1);
    EXPECT_FLOAT_EQ(row[2]->BumpStrength(), 0) << "the origin itself does not bump";
    // Tile 0 is 152 from the origin, 76 farther than the nearest neighbour. The reach beyond that
    // neighbour is 76 * 1.1 = 83.6, which leaves a strength of about 0.09.
    EXPECT_NEAR(row[0]->BumpStrength(), 1 - 76.0f / (76 * 1.1f), 1e-4f);
    host_.Step(0.001f);
    EXPECT_GT(row[1]->Scale, 1.5f) << "a full bump swells at once";
    host_.Advance(1.0f);
    EXPECT_FLOAT_EQ(row[1]->Scale, 1);
    // The strength falls back to 0 with the end of the bump, so a later weak bump is not held off
    // by an old strong one.
    EXPECT_EQ(row[1]->BumpStrength(), 0);
}

TEST_F(BumpTest, AWeakerBumpWhileAStrongerRunsIsIgnored) {
    auto shared = std::make_shared<GridTile>();
    shared->BumpTile(0.8f);
    // No time passes between these calls, so the first bump is still running. A weaker one is
    // dropped, and a stronger one takes over and becomes the mark for the next call.
    shared->BumpTile(0.5f);
    EXPECT_FLOAT_EQ(shared->BumpStrength(), 0.8f);
    shared->BumpTile(0.9f);
    EXPECT_FLOAT_EQ(shared->BumpStrength(), 0.9f) << "the restarted bump keeps its strength";
    shared->BumpTile(0.85f);
    EXPECT_FLOAT_EQ(shared->BumpStrength(), 0.9f);
}

TEST_F(BumpTest, TilesWithinTenUnitsOfEachOtherUseTheTileSizeAsSpacing) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    // The tiles lie 2, 4 and 6 from the origin. If 2 were taken as the spacing, the farthest would
    // be out of reach by the distance rule of the first bump test; with 79 they all count as
    // direct neighbours.
    const TileList row = RowLaidOut(2.0f);
    mission_->BumpTileNeighbors({row[0]}, 1);
    for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_FLOAT_EQ(row[i]->BumpStrength(), 1) << "all within one spacing of 79";
    }
}

}  // namespace

namespace {

class HintFlightTest : public MissionTest {};

TEST_F(HintFlightTest, AHintLetterFliesInLandsOnItsMarkerAndBumpsTheNeighbours) {
    Load(R"({"t":"Lingo","letterSet":"rates","missionData":{"L":["rates"]}})");
    const TileList row = RowLaidOut(76.0f);
    // The letter counts as revealed from this call on, while its marker waits for the landing.
    // Meanwhile a copy of the tile makes the flight.
    row[2]->AnimateHintUsed("oneHint", {0, -900}, 0.2f, true);
    EXPECT_TRUE(row[2]->IsHintRevealed());
    ASSERT_NE(row[2]->FlyingCopy, nullptr);
    // The middle point bends the path to the side, and the last one is the tile's own place.
    ASSERT_EQ(row[2]->FlightPath.size(), 3u);
    EXPECT_GT(row[2]->FlightPath[1].first, 0) << "a start on the left swings out to the right";
    EXPECT_EQ(row[2]->FlightPath[2], row[2]->LocalPosition);
    const auto flight = tween::Library::TweensById(row[2]->SequenceID());
    ASSERT_EQ(flight.size(), 1u);
    // The parts add up to 1.26 s, with the delay of 0.2 s as the first. The checks at 1.1 s and
    // 1.3 s lie on either side of the landing.
    EXPECT_FLOAT_EQ(flight[0]->Duration(), 0.2f + 0.01f + 0.15f + 0.8f + 0.1f);
    host_.Advance(1.1f);
    EXPECT_FALSE(row[2]->HintMarkerShown) << "still in the air";
    host_.Advance(0.2f);
    EXPECT_TRUE(row[2]->HintMarkerShown);
    EXPECT_GT(row[1]->BumpStrength(), 0) << "a delayed hint bumps two cells around";
    EXPECT_GT(row[0]->BumpStrength(), 0);
    EXPECT_TRUE(row[2]->ShineShown);
    // By 1.9 s the copy has been dropped and the shine has ended.
    host_.Advance(0.6f);
    EXPECT_EQ(row[2]->FlyingCopy, nullptr);
    EXPECT_FALSE(row[2]->ShineShown);
}

TEST_F(HintFlightTest, ALetterPlayedBeforeTheHintLandsKeepsItsPlayedLook) {
    Load(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    const GridTilePtr tile = mission_->Tiles().Lists[0][0];
    tile->AnimateHintUsed("multiHint", {500, 0}, 0, false);
    EXPECT_LT(tile->FlightPath[1].first, 500) << "a start on the right swings out to the left";
    // Played while the hint letter is still in the air. When it lands later, it must find the tile
    // completed and add no marker.
    Make("rate");
    host_.Advance(1.5f);
    EXPECT_TRUE(tile->IsCompleted());
    EXPECT_FALSE(tile->HintMarkerShown);
    // A second hint on the same tile must leave its completed state as it is.
    tile->AnimateHintUsed("oneHint", {0, 0}, 0, false);
    EXPECT_TRUE(tile->IsCompleted()) << "a shown letter takes no hint";
}

}  // namespace

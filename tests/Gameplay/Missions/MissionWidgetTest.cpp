/*
 * Checks the box that presents a puzzle: its progress counter, the room it gives the puzzle, the
 * layout of the tiles and its slides in and out. `Show` in the first fixture builds a level's
 * puzzle, hands it to the box and runs the layout, after which the tests read the area's scale and
 * position and the tiles' places. Animations are started on the box and then driven by
 * `host_.Advance`, so positions are checked at known times. The last tests follow the end of a
 * story level, where the found word can stay on screen while the box leaves.
 */
#include "Gameplay/Missions/MissionWidget.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/MissionData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Gameplay/Missions/CrossWordsMission.h"
#include "Gameplay/Missions/LingoMission.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Library.h"
#include "Utilities/DoTween.h"

namespace {

// Adds a box to the level fixture and shows levels in it. Tests that check only the counter, the
// sizes or the slides use the box without a mission.
class MissionWidgetTest : public MissionTest {
protected:
    MissionWidget box_;

    // The level with its puzzle built inside the box, as the level start shows it.
    Mission& Show(const std::string& json) {
        // The puzzle points back to its level, so the level is kept in the fixture rather than in
        // a local variable.
        level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(json));
        return Show(*level_);
    }
    // Shows a level that the caller keeps alive. Resetting the instance first makes `Load` build a
    // new puzzle, so a level can be shown again at another screen height without tiles from the
    // last time.
    Mission& Show(LevelData& level) {
        level.ResetMissionInstance();
        mission_ = level.Load();
        box_.ResetMission();
        box_.SetMission(mission_);
        // A negative height makes the box lay the mission out; a positive one would only set the
        // area's height.
        box_.UpdateLayout(-1);
        return *mission_;
    }
};

TEST_F(MissionWidgetTest, WithoutAMissionTextNoCounterShowsAndTheAreaStaysFiftyUp) {
    Show(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    EXPECT_FALSE(box_.ProgressCounter.Shown);
    loc::Localization::AddTerms("en-US", {{"UI/missionText_FreeWordAmount", "Make {0} words"}});
    // A second box receives its mission after the term was added, so it finds a text for its kind,
    // fills in the target 4 and shows the counter.
    MissionWidget other;
    level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(R"({"t":"FreeWordAmount","missionData":{"a":4}})"));
    other.SetMission(level_->Load());
    EXPECT_TRUE(other.ProgressCounter.Shown);
    EXPECT_EQ(other.ProgressCounter.Title, "Make 4 words");
    EXPECT_EQ(other.ProgressCounter.ProgressText, "0<color=#FFFF00>/4</color>");
    other.UpdateLayout(-1);
    EXPECT_EQ(other.MissionGFXArea.height, 0) << "the free-word kind reserves no puzzle area";
}

TEST_F(MissionWidgetTest, APositiveHeightDoesNotLayTheMissionOutAgain) {
    Show(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})");
    int layouts = 0;
    // Replaces the mission's own layout with a counter, which tells whether the box asked for one.
    mission_->UpdateLayoutOverride = [&](Mission&) { ++layouts; };
    box_.UpdateLayout(200);
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(box_.MissionGFXArea.height, 200);
    box_.UpdateLayout(-1);
    EXPECT_EQ(layouts, 1);
}

TEST_F(MissionWidgetTest, TheCounterBurstsOnlyWhenTheNumberRises) {
    box_.ProgressCounter.TargetCount = 5;
    box_.SetProgressCounterProgress(3, true);
    box_.SetProgressCounterProgress(3, true);
    box_.SetProgressCounterProgress(4, false);
    // Only the first call bursts: the second leaves the number at 3, and the third raises it to 4
    // with the burst turned off. The text follows the number either way.
    EXPECT_EQ(box_.ProgressCounter.Bursts, 1);
    EXPECT_EQ(box_.ProgressCounter.ProgressText, "4<color=#FFFF00>/5</color>");
}

TEST_F(MissionWidgetTest, TheStoryWordShowsAsUnbreakableDots) {
    box_.StoryText = "Find the {0}!";
    // Without a word the placeholder stays as it is.
    box_.InsertStoryWordIntoText(std::nullopt);
    EXPECT_EQ(box_.StoryText, "Find the {0}!");
    box_.InsertStoryWordIntoText("cat");
    // One dot for each letter of "cat", joined by no-break spaces, so the line cannot wrap inside
    // the hidden word.
    EXPECT_EQ(box_.StoryText, "Find the <nobr>.\u00A0.\u00A0.</nobr>!");
    // A text with an unclosed brace cannot be formatted. It must come through unchanged instead of
    // failing.
    box_.StoryText = "Broken {";
    box_.InsertStoryWordIntoText("cat");
    EXPECT_EQ(box_.StoryText, "Broken {");
}

TEST_F(MissionWidgetTest, TheRoomBetweenTheSideButtonsIsChosenOnlyWhenItFitsBetter) {
    const float full = box_.GetMissionGFXMaxWidth(false, 30);
    EXPECT_EQ(full, 1080 - 60);
    EXPECT_EQ(box_.GetMissionGFXMaxWidth(true, 30), full - 360);
    // -130 is the height at which the box rests once shown, and 60 is the border of 30 above and
    // below. The result is 750.
    EXPECT_EQ(box_.GetMissionGFXMaxHeight(false, 30), -130 + 1920 - 60 - 980);
    EXPECT_EQ(box_.GetMissionGFXMaxSize({0, 100}, 30).first, full);
    // A tall, narrow puzzle is limited by the height, which the side buttons leave larger.
    EXPECT_EQ(box_.GetMissionGFXMaxSize({100, 2000}, 30).first, full - 360);
    // The full area scales this puzzle by 1020 / 2000 = 0.51, the room between the buttons only by
    // 660 / 2000 = 0.33. The tall one above is held to 750 / 2000 = 0.375 in the full area, so
    // more height helps it although width is lost.
    EXPECT_EQ(box_.GetMissionGFXMaxSize({2000, 100}, 30).first, full);
}

// The letters of this level fill all three columns, so their centre is already the centre of the
// grid.
TEST_F(MissionWidgetTest, ACrosswordSpanningTheFullWidthIsNotShifted) {
    Show(kCow);
    EXPECT_EQ(box_.MissionGFXArea.anchoredPosition.first, 0);
    EXPECT_GT(box_.MissionGFXArea.scale, 0.1f);
    EXPECT_LE(box_.MissionGFXArea.scale, MissionWidget::DEFAULT_TILE_MAX_SCALE);
}

// Grid width 5 with the letters in columns 0 to 2: the area moves right by one cell to centre them.
TEST_F(MissionWidgetTest, ACrosswordIsCentredOnItsLetterCells) {
    Show(R"({"t":"Crossword","letterSet":"cat","missionData":{"n":5,"W":[{"w":"cat","s":0},{"w":"cot","s":0,"v":true}]}})");
    // The middle of the grid is column 2 and the middle of the letters is column 1. The shift is
    // therefore one cell of 76 units, at the scale the area was given.
    const float step = 76 * box_.MissionGFXArea.scale;
    EXPECT_FLOAT_EQ(box_.MissionGFXArea.anchoredPosition.first, step);
}

// The box's moves, checked from their named sequences and from the eased place at sampled times.
TEST_F(MissionWidgetTest, TheBoxSlidesInAndOutOnItsNamedSequences) {
    box_.Show(true, 0.5f);
    const auto show = tween::Library::TweensById("MissionWidget.Show");
    ASSERT_EQ(show.size(), 1u);
    // The delay is part of the sequence: 0.5 of waiting and 1.5 of sliding.
    EXPECT_FLOAT_EQ(show[0]->Duration(), 0.5f + 1.5f);
    EXPECT_FALSE(box_.Active) << "nothing shows before the delay";
    host_.Advance(0.5f + 0.75f);
    EXPECT_TRUE(box_.Active);
    // Halfway through the slide, within a frame's move.
    EXPECT_NEAR(box_.WidgetY, 70 - 200 * DoTween::Ease(0.75f / 1.5f, tween::Ease::OutSine), 6);
    host_.Advance(1.0f);
    EXPECT_FLOAT_EQ(box_.WidgetY, -130);
    EXPECT_FLOAT_EQ(box_.Alpha, 1);

    // The returned 1.5 is shorter than the whole sequence of 0.3 + 1.35 = 1.65, so code that waits
    // for the returned time goes on before the sequence has ended.
    EXPECT_FLOAT_EQ(box_.AnimateWidgetDown(0.3f, 100), 1.5f);
    EXPECT_FLOAT_EQ(tween::Library::TweensById("MissionWidget.AnimateWidgetDown")[0]->Duration(), 0.3f + 1.35f);
    host_.Advance(2.0f);
    // The distance is added to the resting place: -130 + 100.
    EXPECT_FLOAT_EQ(box_.WidgetY, -30);

    box_.Hide(true);
    EXPECT_FLOAT_EQ(tween::Library::TweensById("MissionWidget.Hide")[0]->Duration(), 1.2f);
    host_.Advance(1.3f);
    EXPECT_FALSE(box_.Active);
    EXPECT_FLOAT_EQ(box_.Alpha, 0);
    EXPECT_FLOAT_EQ(box_.WidgetY, 70);
}

TEST_F(MissionWidgetTest, WithoutAnimationTheBoxJumpsToItsPlace) {
    // The delay of 1 is ignored without animation: the box is active and in place at once.
    box_.Show(false, 1);
    EXPECT_TRUE(box_.Active);
    EXPECT_EQ(box_.WidgetY, -130);
    box_.Hide(false);
    EXPECT_FALSE(box_.Active);
    EXPECT_EQ(box_.WidgetY, 70);
    EXPECT_TRUE(tween::Library::TweensById("MissionWidget.Hide").empty());
}

// Words for one level, the widest line the search may try, and the columns and rows expected at
// each width tried.
struct CandidateCase {
    std::vector<std::string> words;
    int maxMax;
    std::vector<std::pair<int, int>> sizes;
};

// The search tries line widths from 1 upwards and stops at the limit or once the words fit on one
// line. For "rate", "tea", "at", widths 1 to 5 give 4 by 3, since the longest word sets the
// minimum. At 6, "tea at" fits one line (3 + 1 + 2). At 8, "rate tea" does (4 + 1 + 3). At 11 all
// three do, and the search ends.
TEST_F(MissionWidgetTest, TheLingoSearchWidensTheLinesUntilTheWordsFitOnOne) {
    const CandidateCase cases[] = {
        {{"rate"}, 50, {{4, 1}}},
        {{"rate", "tea", "at"},
         50,
         {{4, 3}, {4, 3}, {4, 3}, {4, 3}, {4, 3}, {6, 2}, {6, 2}, {8, 2}, {8, 2}, {8, 2}, {11, 1}}},
        {{"rate", "tea", "at"}, 5, {{4, 3}, {4, 3}, {4, 3}, {4, 3}, {4, 3}}},
    };
    for (const CandidateCase& c : cases) {
        nlohmann::json words = c.words;
        auto& lingo = dynamic_cast<LingoMission&>(
            Show(R"({"t":"Lingo","letterSet":"rateat","missionData":{"L":)" + words.dump() + "}}"));
        const auto layouts = lingo.GetLayoutsWithMaxMaxX(c.maxMax);
        // Each width gives two layouts, one for the full area and then one for the room between
        // the side buttons.
        ASSERT_EQ(layouts.size(), 2 * c.sizes.size()) << words.dump();
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(std::pair(layouts[2 * i].numX, layouts[2 * i].numY), c.sizes[i]);
            EXPECT_GT(layouts[2 * i].availableWidth, layouts[2 * i + 1].availableWidth) << "full area first";
        }
    }
}

TEST_F(MissionWidgetTest, AmongEqualTileScalesTheSmallerLayoutWins) {
    auto& lingo = dynamic_cast<LingoMission&>(Show(R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})"));
    // A single short word fills neither area: both candidates reach the largest scale, and the full area,
    // wider with the same columns, stays.
    const auto best = lingo.GetBestLayoutWithMaxMaxX(50);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->tileScale, MissionWidget::DEFAULT_TILE_MAX_SCALE);
    EXPECT_EQ(best->availableWidth, box_.GetMissionGFXMaxWidth(false, 30));
}

// The area the layout chose (the full one or the one between the side buttons), with the border above and
// below that the area leaves free.
std::pair<float, float> ChosenRoom(Mission& mission, const LevelData& level) {
    const float border = MissionWidget::GFX_BORDER_HEIGHT;
    std::pair<float, float> area;
    if (mission.IsGridBased()) {
        area = mission.Widget()->GetMissionGFXMaxSize(mission.PreferredGameplayAreaSize, border);
    } else {
        // A level may limit the line width itself; without a positive width the limit is 50.
        const int width = level.missionData->width;
        const auto lay = dynamic_cast<LingoMission&>(mission).GetBestLayoutWithMaxMaxX(width > 0 ? width : 50);
        area = {lay->availableWidth, lay->availableHeight};
    }
    // The maximum height leaves out a border above and below, while the tiles are measured against
    // the room with both included.
    return {area.first, area.second + 2 * border};
}

// Every tile of every checked-in level, on short and tall screens, sits in its own cell inside the room the
// box gives the puzzle.
TEST_F(MissionWidgetTest, TilesOfEveryCheckedInLevelStayInsideTheBoxWithoutOverlapping) {
    // The levels are collected before any is shown. A puzzle points to its level, and a growing
    // vector would move the levels away from under it.
    std::vector<LevelData> levels;
    for (const char* key : {"crossword", "lingo", "multilingo", "treasure", "doveva"}) {
        const auto config = MissionTypeConfig::FromText(GameVersionHandler::ReadLocalDataFromBuild(std::string("TitleData/") + key));
        for (const auto& sized : config->levelsByWordSize) {
            for (const auto& level : sized) {
                levels.push_back(*level);
                // Takes the type from the config the level is listed in, as `Load` chooses the
                // puzzle by it.
                levels.back().MissionType = config->type;
            }
        }
    }
    // Without levels the loops below would pass without checking anything.
    ASSERT_GT(levels.size(), 20u);
    for (const float height : {1600.0f, 1920.0f, 2400.0f}) {
        // Has to be set before `Show`, because the layout run there depends on the screen height.
        box_.Screen.height = height;
        for (LevelData& level : levels) {
            SCOPED_TRACE(level.id + " at height " + std::to_string(height));
            Mission& mission = Show(level);
            const bool crossword = mission.IsGridBased();
            const float areaScale = box_.MissionGFXArea.scale;
            const auto [areaX, areaY] = box_.MissionGFXArea.anchoredPosition;
            const auto [roomWidth, roomHeight] = ChosenRoom(mission, level);
            std::vector<std::pair<float, float>> centres;
            float cell = 0;
            for (const auto& tile : mission.GetAllActiveGridTiles()) {
                // In a grid the area's scale sizes the tiles; in the word kinds each tile carries
                // its own scale. Positions are multiplied by the area's scale in both cases.
                const float scale = crossword ? areaScale : tile->Scale;
                const float x = areaX + areaScale * tile->LocalPosition.first;
                const float y = areaY + areaScale * tile->LocalPosition.second;
                cell = scale * (mission.Type() == MissionType::Doveva ? 87.0f : 76.0f);
                EXPECT_LE(std::abs(x) + cell / 2, roomWidth / 2 + 0.01f);
                // The room is centred on x = 0 and hangs down from y = 0, so the bottom edge is at
                // -roomHeight. The 0.01 absorbs float rounding.
                EXPECT_LE(y + cell / 2, 0.01f);
                EXPECT_GE(y - cell / 2, -roomHeight - 0.01f);
                centres.emplace_back(x, y);

            }
            for (std::size_t a = 0; a < centres.size(); ++a) {
                for (std::size_t b = a + 1; b < centres.size(); ++b) {
                    // Two squares of equal size do not overlap when they are at least one cell
                    // apart on one axis, so the larger of the two distances decides.
                    const float apart = std::max(std::abs(centres[a].first - centres[b].first),
                                                 std::abs(centres[a].second - centres[b].second));
                    EXPECT_GE(apart, cell - 0.01f) << a << " and " << b;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Holds a box without laying the puzzle out, as these tests follow times and not tile places.
class StoryDoneTest : public MissionTest {
protected:
    MissionWidget box_;
};

TEST_F(StoryDoneTest, TheFoundWordLingersWhileTheBoxSlidesOut) {
    level_ = std::make_unique<LevelData>(
        serial::FromText<LevelData>(R"({"t":"Lingo","letterSet":"train","missionData":{"L":["train"]}})"));
    box_.SetMission(level_->Load());
    box_.Show(false, 0);
    // The end effect has played by 0.4 s. The five letters of "train" appear as a separate word
    // between 0.4 s and 1 s. At 2 s that word has risen by 220 and is still opaque while the box
    // is mostly faded, and by 4.5 s it is gone.
    EXPECT_FLOAT_EQ(box_.AnimateStoryDone(0.5f, true, 2.0f), 2.0f);
    host_.Advance(0.4f);
    EXPECT_EQ(box_.EndEffectsPlayed, 1);
    EXPECT_EQ(box_.SparklesLaunched, 25);
    EXPECT_EQ(box_.Lingering, nullptr);
    host_.Advance(0.6f);
    ASSERT_NE(box_.Lingering, nullptr);
    EXPECT_EQ(box_.Lingering->tiles.size(), 5u);
    host_.Advance(1.0f);
    EXPECT_FLOAT_EQ(box_.Lingering->rise, 220);
    EXPECT_FLOAT_EQ(box_.Lingering->alpha, 1) << "the word stays for its linger time";
    EXPECT_LT(box_.Alpha, 0.5f) << "the box fades out meanwhile";
    host_.Advance(2.5f);
    EXPECT_EQ(box_.Lingering, nullptr);
    EXPECT_FLOAT_EQ(box_.WidgetY, 70);
}

TEST_F(StoryDoneTest, WithoutALingerOrEffectOnlyTheBoxLeaves) {
    level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(R"({"t":"Lingo","missionData":{"L":["train"]}})"));
    box_.SetMission(level_->Load());
    // No delay, no effect and no linger time: nothing is left to do but fade the box out.
    box_.AnimateStoryDone(0, false, 0);
    host_.Advance(2.0f);
    EXPECT_EQ(box_.EndEffectsPlayed, 0);
    EXPECT_EQ(box_.Lingering, nullptr);
    EXPECT_FLOAT_EQ(box_.Alpha, 0);
}

}  // namespace

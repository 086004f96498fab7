/*
 * Checks how the board view turns a puzzle's tiles into cells on screen. The first part asks
 * CellColor for the colour of single tiles put into a given state by hand. The second part builds
 * a small canvas with a BoardView in it and binds the view to one mission widget in SetUp. The
 * Show helper then swaps puzzles inside that widget without binding the view again. The tests
 * change tiles or widget values directly, run a frame so the view can follow, and read the
 * resulting cells, labels and box.
 */
#include "Gameplay/Missions/BoardView.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Gameplay/GameplayScreens.h"
#include "Gameplay/Missions/BoardCellNodes.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/MissionFixture.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"

namespace {

// Both words start at cell 0, one across and one down, so they share the c. That leaves 3 + 3 - 1
// = 5 letter tiles, the number the first board test counts.
constexpr const char* kCrossword =
    R"({"t":"Crossword","letterSet":"cat","missionData":{"n":5,"W":[{"w":"cat","s":0},{"w":"cot","s":0,"v":true}]}})";
// Needs fewer tiles than the crossword, because the test that swaps puzzles depends on cells being
// left over.
constexpr const char* kLingo = R"({"t":"Lingo","letterSet":"rate","missionData":{"L":["rate"]}})";

// One row of the colour table: set brings a fresh letter tile into the state, and expected is the
// colour it must then have. The name becomes part of the test's name, so it has to be unique and
// may hold nothing but letters, digits and underscores.
struct CellLook {
    std::string name;
    std::function<void(GridTile&)> set;
    engine::Color expected;
};
// GoogleTest finds this function through the namespace of CellLook, so the two must stay in the
// same one. Without it a failing case would be reported as raw bytes instead of its name.
void PrintTo(const CellLook& look, std::ostream* out) { *out << look.name; }

class CellColorTest : public ::testing::TestWithParam<CellLook> {};

TEST_P(CellColorTest, FollowsTheTilesState) {
    GridTile tile;
    // A real letter, since '\0', a space and '-' count as empty tiles.
    tile.TargetChar = 'a';
    GetParam().set(tile);
    EXPECT_EQ(BoardView::CellColor(tile), GetParam().expected);
}

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

INSTANTIATE_TEST_SUITE_P(
    States, CellColorTest,
    ::testing::Values(
        CellLook{"ToFind", [](GridTile&) {}, BoardView::kHiddenCell},
        CellLook{"RevealedButWaitingForItsLetter", [](GridTile& t) { t.SetCharacterPlayed(true); }, BoardView::kHiddenCell},
        CellLook{"Played",
                 [](GridTile& t) {
                     // The row above passes true and never activates the letter, so it keeps the
                     // hidden colour. Here ActivateCharacter follows, and that brings the tile to
                     // its played colour.
                     t.SetCharacterPlayed(false);
                     t.ActivateCharacter();
                 },
                 BoardView::kPlayedCell},
        CellLook{"PlayedFlashingRed",
                 [](GridTile& t) {
                     t.SetCharacterPlayed(false);
                     t.ActivateCharacter();
                     // SelectedColor acts as a tint multiplied into each channel. Pure red keeps
                     // the red part of the played colour and takes green and blue to 0, as the
                     // expected value spells out.
                     t.SelectedColor = {1, 0, 0};
                 },
                 engine::Color(BoardView::kPlayedCell.r, 0, 0, 1)},
        CellLook{"HintMarkerFullyIn",
                 [](GridTile& t) {
                     t.HintMarkerShown = true;
                     // A marker normally fades in over time after its activation. Setting the
                     // alpha by hand jumps to the end of that fade.
                     t.HintMarkerAlpha = 1;
                 },
                 BoardView::kHintedCell},
        CellLook{"GoldenGemTurnedOver",
                 [](GridTile& t) {
                     t.Flipped = true;
                     t.IsGoldenGem = true;
                 },
                 BoardView::kGoldenCell},
        CellLook{"FadedOut", [](GridTile& t) { t.TileImageAlpha = 0; }, WithAlpha(BoardView::kHiddenCell, 0)},
        CellLook{"CoveredByThePlayedCell",
                 [](GridTile& t) {
                     // The state a played letter reaches when its fade is over: the overlay is
                     // opaque and the tile's own picture is switched off, so the colour has to
                     // come from the overlay.
                     t.SelectedShown = true;
                     t.SelectedAlpha = 1;
                     t.TileImageEnabled = false;
                 },
                 BoardView::kPlayedCell}),
    [](const ::testing::TestParamInfo<CellLook>& info) { return info.param.name; });

class BoardViewTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        view_ = GameObjects::NewChild<BoardView>(*canvas->transform(), "Board");
        auto* box = GameObjects::NewChild<ui::CanvasGroup>(*view_->transform(), "Box");
        // The scene is wired by hand: the box holds the fader and the puzzle area, and the cells
        // later become children of that area.
        view_->m_Box = GameObjects::EnsureComponent<ui::RectTransform>(box->gameObject());
        view_->m_Fader = box;
        view_->m_PuzzleArea = GameObjects::EnsureComponent<ui::RectTransform>(GameObjects::NewChild(*box->transform(), "Area"));
        RegisterGameplayScreens();
        // The prefab is fetched by its address, after the screens are registered and before the
        // view is shown.
        view_->m_CellPrefab = LVAddressables::LoadAssetGameObject<ui::Image>(std::string(kBoardCell.address));
        // The view keeps following this one widget for the whole test. The fixture's own Show
        // changes the mission inside the widget and never calls this again.
        view_->Show(&box_);
    }

    // Loads a puzzle and puts it in place of the one before. The widget is reset before it takes
    // the new mission and laid out before it is shown, and the closing frame lets the view build
    // its cells. The returned mission is the one held in mission_, which the next call replaces.
    Mission& Show(const std::string& json) {
        level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(json));
        mission_ = level_->Load();
        box_.ResetMission();
        box_.SetMission(mission_);
        box_.UpdateLayout(-1);
        box_.Show(false, 0);
        host_.Frames(1);
        return *mission_;
    }

    // The label is the cell's first child, so a change in the order of the prefab's children would
    // break this lookup. A tile without a cell gives null.
    const ui::Text* LabelOf(const GridTile& tile) const {
        const ui::Image* cell = view_->CellOf(tile);
        return cell != nullptr ? cell->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>() : nullptr;
    }

    MissionWidget box_;
    BoardView* view_ = nullptr;
};

TEST_F(BoardViewTest, EachLetterTileHasACellAtItsPlaceAndAnEmptyOneNone) {
    Show(kCrossword);
    int cells = 0;
    for (const GridTilePtr& tile : mission_->Tiles().Lists.front()) {
        const ui::Image* cell = view_->CellOf(*tile);
        // Empty tiles get a cell object as well. What sets them apart is that theirs is inactive,
        // which the next check compares.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->gameObject()->activeSelf(), !tile->IsEmpty());
        if (tile->IsEmpty()) {
            continue;
        }
        ++cells;
        const engine::Vector2 place{tile->LocalPosition.first, tile->LocalPosition.second};
        EXPECT_EQ(cell->rectTransform()->anchoredPosition(), place);
        EXPECT_EQ(LabelOf(*tile)->text(), "") << "a tile to find shows no letter";
    }
    EXPECT_EQ(cells, 5);
    EXPECT_EQ(view_->m_Box->anchoredPosition().y, box_.ORIGINAL_GFX_Y);
    EXPECT_FLOAT_EQ(view_->m_PuzzleArea->localScale().x, box_.MissionGFXArea.scale);
}

TEST_F(BoardViewTest, AWordsLettersShowOnceTheyLandAndABumpSwellsTheCell) {
    Show(kCrossword);
    WordMadeAt made;
    made.word = "cat";
    // Calling the mission directly marks the tiles of the word but lands no letters, so the labels
    // stay blank until ActivateCharacter is called further down.
    mission_->MissionWordMade(nullptr, made, false);
    host_.Frames(1);
    for (const GridTilePtr& tile : mission_->GetAllActiveGridTiles()) {
        EXPECT_EQ(LabelOf(*tile)->text(), "") << "the letter is still on its way";
    }
    std::string shown;
    for (const GridTilePtr& tile : mission_->GetAllActiveGridTiles()) {
        if (tile->IsCompleted()) {
            tile->ActivateCharacter();
        }
    }
    host_.Frames(1);
    for (const GridTilePtr& tile : mission_->GetAllActiveGridTiles()) {
        shown += LabelOf(*tile)->text().empty() ? "." : LabelOf(*tile)->text();
    }
    // The tiles come in list order: c, a and t of the top row, then the o and t of cot, still to
    // be found and written here as dots. Labels are upper case although the puzzle's words are
    // lower case.
    EXPECT_EQ(shown, "CAT..");

    const GridTilePtr first = mission_->GetAllActiveGridTiles().front();
    // Stands in for a running bump, which changes this same value; the cell takes it over on the
    // next frame.
    first->Scale = 1.4f;
    host_.Frames(1);
    EXPECT_FLOAT_EQ(view_->CellOf(*first)->transform()->localScale().x, 1.4f);
}

TEST_F(BoardViewTest, TheBoxFollowsTheWidgetsPlaceAndFadeAndHidesWithIt) {
    Show(kLingo);
    box_.WidgetY = -40;
    box_.Alpha = 0.5f;
    host_.Frames(1);
    EXPECT_EQ(view_->m_Box->anchoredPosition().y, -40);
    EXPECT_FLOAT_EQ(view_->m_Fader->alpha(), 0.5f);
    box_.Hide(false);
    host_.Frames(1);
    EXPECT_FALSE(view_->m_Box->gameObject()->activeSelf());
}

TEST_F(BoardViewTest, ANewPuzzleTakesTheCellsOverAndHidesTheOnesLeft) {
    Show(kCrossword);
    // Kept as a number because the next Show replaces the mission and its tiles.
    const std::size_t crosswordTiles = mission_->Tiles().Lists.front().size();
    Show(kLingo);
    const TileList& row = mission_->Tiles().Lists.front();
    // Without leftover cells the count at the end would prove nothing about hiding them.
    ASSERT_LT(row.size(), crosswordTiles);
    for (const GridTilePtr& tile : row) {
        ASSERT_NE(view_->CellOf(*tile), nullptr);
        EXPECT_TRUE(view_->CellOf(*tile)->gameObject()->activeSelf());
    }
    int shownCells = 0;
    // Walks through the area's children, including the inactive ones, so a crossword cell left
    // active would push the count above the row's size.
    for (std::size_t i = 0; i < view_->m_PuzzleArea->childCount(); ++i) {
        shownCells += view_->m_PuzzleArea->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownCells, static_cast<int>(row.size()));
}

}  // namespace

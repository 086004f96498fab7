#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Utilities/Screens/ListRows.h"

class GridTile;
class Mission;
class MissionWidget;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The mission box as the player sees it: the box at its place and fade, the mission title with its
// counter, the story text, and one cell per tile of the puzzle (an image with the tile's label on it). The
// box and its tiles keep their look as state; every frame the view takes that state over, writing only what
// changed, so that an idle frame allocates nothing. The cells are made again only when the puzzle changes.
class BoardView : public engine::Script {
public:
    // A cell's colours: a tile still to find, a letter a made word revealed, a letter a hint revealed, a
    // tile turned over at the level's end and a golden gem.
    static constexpr engine::Color kHiddenCell{0.93f, 0.90f, 0.82f, 1.0f};
    static constexpr engine::Color kPlayedCell{0.96f, 0.58f, 0.20f, 1.0f};
    static constexpr engine::Color kHintedCell{0.30f, 0.70f, 0.45f, 1.0f};
    static constexpr engine::Color kFlippedCell{0.36f, 0.45f, 0.80f, 1.0f};
    static constexpr engine::Color kGoldenCell{0.98f, 0.80f, 0.25f, 1.0f};
    // The gap between neighbouring cells, in puzzle-area units.
    static constexpr float kCellGap = 6.0f;

    // A letter's height on its cell, as a share of the cell.
    static constexpr float kLetterSize = 0.7f;

    // Template parts.
    engine::Ref<ui::RectTransform> m_Box;
    engine::Ref<ui::CanvasGroup> m_Fader;
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::Text> m_Counter;
    engine::Ref<ui::Text> m_StoryText;
    engine::Ref<ui::RectTransform> m_PuzzleArea;
    // The cell the others are copies of (BoardCellNodes.h).
    engine::Ref<ui::Image> m_CellPrefab;

    BoardView();
    ~BoardView() override;

    // The box to show, whose counter's number this view draws; nullptr shows none.
    void Show(MissionWidget* widget);
    // The image of the cell that shows the tile; nullptr when no cell does.
    ui::Image* CellOf(const GridTile& tile) const;
    // Whether the object is a cell or a cell's label.
    bool IsCellPart(const engine::GameObject& object) const;
    // The colour a tile's cell takes for the tile's state.
    static engine::Color CellColor(const GridTile& tile);

protected:
    void LateUpdate() override;

private:
    struct Cell {
        std::shared_ptr<const GridTile> tile;
        engine::Ref<ui::RectTransform> rect;
        engine::Ref<ui::Image> image;
        engine::Ref<ui::Text> label;
    };

    void ShowBox(const MissionWidget& widget);
    void ShowCounterAndStory(const MissionWidget& widget);
    // Whether the cells stand for the tiles the puzzle has now.
    bool ShowsPuzzleOf(const std::shared_ptr<Mission>& mission) const;
    void MakeCells(const std::shared_ptr<Mission>& mission);
    static Cell CellMadeAs(ui::Image& copy);
    static void ShowCell(const Cell& cell);

    const MissionWidget* m_Widget = nullptr;
    std::shared_ptr<const Mission> m_ShownMission;
    std::size_t m_ShownTileCount = 0;
    ListRows<ui::Image> m_CellCopies;
    std::vector<Cell> m_Cells;
};

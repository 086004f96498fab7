/*
 * Builds the template of one board cell: a root carrying the tile's image and a child carrying its
 * letter. The table is made on the first call and the same one is returned afterwards; kBoardCell
 * reaches it through this function.
 */
#include "Gameplay/Missions/BoardCellNodes.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/GridTile.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

// Cells whose tiles stand one GRID_SIZE apart are thus kCellGap, 6 units, from each other.
constexpr float kCellSize = GridTile::GRID_SIZE - BoardView::kCellGap;

}  // namespace

const assets::TemplateTable& BoardCellTemplate() {
    using N = BoardCellNode;
    using assets::Add;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // The tiles' places are measured from the puzzle area's top centre.
             rect.SetAnchorMin({0.5f, 1.0f});
             rect.SetAnchorMax({0.5f, 1.0f});
             // Both anchors lie on one point, so the size delta is the cell's whole size.
             rect.SetSizeDelta({kCellSize, kCellSize});
             image.SetRaycastTarget(false);
         })},
        {.id = N::Letter,
         .name = "Letter",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& label) {
             rect.SetSizeDelta({kCellSize, kCellSize});
             rect.SetAnchoredPosition({0, 0});
             // Measured from the full grid step, gap included, not from kCellSize.
             label.SetFontSize(GridTile::GRID_SIZE * BoardView::kLetterSize);
             label.SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
             label.SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
             label.SetColor(engine::Color::white());
             label.SetRaycastTarget(false);
         })},
    };
    static const assets::TemplateTable table{.address = kBoardCell.address, .nodes = nodes};
    return table;
}

/*
 * Draws a MissionWidget's state into the scene once a frame: LateUpdate places the box, writes the
 * counter and story text, then updates each cell from its tile. Show chooses the widget, which the
 * view does not own, so the widget has to stay alive until another Show call replaces it. Cells
 * are kept from puzzle to puzzle: MakeCells assigns tiles to them, and ShowCell reads those tiles
 * directly.
 */
#include "Gameplay/Missions/BoardView.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

void SetText(ui::Text& label, const std::string& text) {
    if (label.text() != text) {
        label.SetText(text);
    }
}

void SetAnchoredPosition(ui::RectTransform& rect, engine::Vector2 position) {
    if (rect.anchoredPosition() != position) {
        rect.SetAnchoredPosition(position);
    }
}

void SetHeight(ui::RectTransform& rect, float height) {
    if (rect.sizeDelta().y != height) {
        rect.SetSizeDelta({rect.sizeDelta().x, height});
    }
}

void SetScale(engine::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }

engine::Vector2 Vector(std::pair<float, float> pair) { return {pair.first, pair.second}; }

// Counts list entries, not cells: a tile standing in two lists counts twice here but gets one
// cell. The sum serves only to notice that a puzzle's lists have changed.
std::size_t TileCount(const Mission& mission) {
    std::size_t count = 0;
    for (const TileList& list : mission.Tiles().Lists) {
        count += list.size();
    }
    return count;
}

// Scales each channel and keeps the alpha: kPlayedCell with tint {0.5, 1, 1} gives {0.48, 0.58,
// 0.20}.
engine::Color Tinted(engine::Color color, const std::array<float, 3>& tint) {
    return {color.r * tint[0], color.g * tint[1], color.b * tint[2], color.a};
}

}  // namespace

BoardView::BoardView() = default;
BoardView::~BoardView() = default;

// The first match sets the base colour: flipped, then hinted, then completed with its label shown,
// else hidden. The selection is blended over that base, so at SelectedAlpha 0.25 with a white tint
// a hidden cell's blue goes from 0.82 to 0.665. Alpha is settled last and replaces whatever the
// blends left in it.
engine::Color BoardView::CellColor(const GridTile& tile) {
    engine::Color color = kHiddenCell;
    if (tile.Flipped) {
        color = tile.IsGoldenGem ? kGoldenCell : kFlippedCell;
    } else if (tile.HintMarkerShown) {
        color = engine::Color::Lerp(color, kHintedCell, tile.HintMarkerAlpha);
    } else if (tile.LabelShown && tile.IsCompleted()) {
        color = Tinted(kPlayedCell, tile.SelectedColor);
    }
    if (tile.SelectedShown) {
        color = engine::Color::Lerp(color, Tinted(kPlayedCell, tile.SelectedColor), tile.SelectedAlpha);
    }
    // Once the played cell is in, it alone is drawn.
    color.a = tile.TileImageEnabled ? tile.TileImageAlpha : (tile.SelectedShown ? tile.SelectedAlpha : 0.0f);
    return color;
}

// Tiles are matched by address, not by content. The image stays with its cell, which can stand for
// another tile after the next MakeCells.
ui::Image* BoardView::CellOf(const GridTile& tile) const {
    const auto found = std::find_if(m_Cells.begin(), m_Cells.end(), [&tile](const Cell& cell) { return cell.tile.get() == &tile; });
    return found != m_Cells.end() ? found->image.Get() : nullptr;
}

// Looks at the object and its direct parent only, which is enough for a label sitting right under
// its cell. Hidden spare cells count too.
bool BoardView::IsCellPart(const engine::GameObject& object) const {
    const engine::GameObject* parent = object.ParentObject();
    return std::any_of(m_Cells.begin(), m_Cells.end(), [&object, parent](const Cell& cell) {
        const engine::GameObject* cellObject = cell.rect ? cell.rect->gameObject() : nullptr;
        return cellObject != nullptr && (cellObject == &object || cellObject == parent);
    });
}

void BoardView::LateUpdate() {
    ui::RectTransform* box = m_Box.Get();
    if (box == nullptr) {
        return;
    }
    // Set before the early return, so that losing the widget also hides the box.
    box->gameObject()->SetActive(m_Widget != nullptr && m_Widget->Active);
    if (m_Widget == nullptr || !m_Widget->Active) {
        return;
    }
    ShowBox(*m_Widget);
    ShowCounterAndStory(*m_Widget);
    const std::shared_ptr<Mission>& mission = m_Widget->GetMission();
    // Done before the loop below, so a new puzzle is drawn in the same frame.
    if (!ShowsPuzzleOf(mission)) {
        MakeCells(mission);
    }
    for (const Cell& cell : m_Cells) {
        ShowCell(cell);
    }
}

// The counter's transform is handed over only here, so m_Counter has to be set before this call.
void BoardView::Show(MissionWidget* widget) {
    m_Widget = widget;
    if (widget != nullptr && m_Counter) {
        widget->ProgressText = m_Counter->transform();
    }
}

void BoardView::ShowBox(const MissionWidget& widget) {
    ui::RectTransform& box = *m_Box.Get();
    SetAnchoredPosition(box, {0.0f, widget.WidgetY});
    SetHeight(box, widget.Height);
    if (ui::CanvasGroup* fader = m_Fader.Get()) {
        fader->SetAlpha(widget.Alpha);
    }
    if (ui::RectTransform* area = m_PuzzleArea.Get()) {
        SetAnchoredPosition(*area, Vector(widget.MissionGFXArea.anchoredPosition));
        SetHeight(*area, widget.MissionGFXArea.height);
        SetScale(*area, widget.MissionGFXArea.scale);
    }
}

void BoardView::ShowCounterAndStory(const MissionWidget& widget) {
    const MissionWidgetProgressCounter& counter = widget.ProgressCounter;
    for (ui::Text* part : {m_Title.Get(), m_Counter.Get()}) {
        if (part != nullptr) {
            part->gameObject()->SetActive(counter.Shown);
        }
    }
    if (ui::Text* title = m_Title.Get()) {
        SetText(*title, counter.Title);
    }
    if (ui::Text* progress = m_Counter.Get()) {
        SetText(*progress, counter.ProgressText);
    }
    if (ui::Text* story = m_StoryText.Get()) {
        story->gameObject()->SetActive(widget.StoryTextShown);
        SetText(*story, widget.StoryText);
        // Only the height comes from the widget; x stays as the scene has it.
        SetAnchoredPosition(*story->rectTransform(), {story->rectTransform()->anchoredPosition().x, widget.StoryTextY});
    }
}

// The count catches a mission whose lists change after it was shown: with 12 entries recorded and
// 15 now, the cells are assigned anew.
bool BoardView::ShowsPuzzleOf(const std::shared_ptr<Mission>& mission) const {
    if (mission != m_ShownMission) {
        return false;
    }
    return mission == nullptr || TileCount(*mission) == m_ShownTileCount;
}

// Cells made before are used again; a tile that stands in more than one list has one cell.
void BoardView::MakeCells(const std::shared_ptr<Mission>& mission) {
    // Holding the mission keeps its address from being reused by a new one, which ShowsPuzzleOf's
    // pointer comparison relies on.
    m_ShownMission = mission;
    m_ShownTileCount = mission != nullptr ? TileCount(*mission) : 0;
    std::vector<std::shared_ptr<const GridTile>> tiles;
    std::unordered_set<const GridTile*> seen;
    if (mission != nullptr) {
        for (const TileList& list : mission->Tiles().Lists) {
            for (const GridTilePtr& tile : list) {
                if (tile != nullptr && seen.insert(tile.get()).second) {
                    tiles.push_back(tile);
                }
            }
        }
    }
    m_CellCopies.Use(m_CellPrefab.Get(), m_PuzzleArea ? m_PuzzleArea->transform() : transform());
    m_CellCopies.Show(tiles.size());
    while (m_Cells.size() < m_CellCopies.size()) {
        m_Cells.push_back(CellMadeAs(*m_CellCopies[m_Cells.size()]));
    }
    // Cells left over from a larger puzzle stay, hidden, for the next one.
    for (std::size_t i = 0; i < m_Cells.size(); ++i) {
        // After 12 tiles, a puzzle of 9 leaves cells 9 to 11 with no tile: that releases the old
        // tiles and makes ShowCell hide the cells.
        m_Cells[i].tile = i < tiles.size() ? tiles[i] : nullptr;
    }
}

// The tile stays null until MakeCells assigns one.
BoardView::Cell BoardView::CellMadeAs(ui::Image& copy) {
    ui::Text* label = copy.gameObject()->GetComponentInChildren<ui::Text>(true);
    return {nullptr, copy.rectTransform(), &copy, label};
}

void BoardView::ShowCell(const Cell& cell) {
    ui::RectTransform* rect = cell.rect.Get();
    if (rect == nullptr) {
        return;
    }
    const GridTile* tile = cell.tile.get();
    const bool shown = tile != nullptr && tile->Active && tile->Shown && !tile->IsEmpty();
    rect->gameObject()->SetActive(shown);
    if (!shown) {
        return;
    }
    // The raise is added on top and never stored in LocalPosition: y -120 raised by 10 is drawn at
    // -110.
    SetAnchoredPosition(*rect, {tile->LocalPosition.first, tile->LocalPosition.second + tile->RaisedBy});
    SetScale(*rect, tile->Scale);
    if (ui::Image* image = cell.image.Get()) {
        image->SetColor(CellColor(*tile));
    }
    if (ui::Text* label = cell.label.Get()) {
        static const std::string kBlank;
        SetText(*label, tile->LabelShown ? tile->LabelText : kBlank);
        // The letter also inherits its cell's scale: 0.5 on a cell at 1.2 shows it at 0.6.
        SetScale(*label->transform(), tile->LabelScale);
    }
}

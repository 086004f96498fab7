/*
 * Writes the level on screen as plain text: the grid row by row, then the ring's letters on one
 * line. Each call reads the live mission, board and ring, and a part that is not there adds no
 * text. ShowsInLines() is the counterpart, telling whether a scene object is already covered by
 * such text.
 */
#include "LevelText.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Text.h"
#include "PlayStatus.h"
#include "RingWord.h"

namespace {

constexpr char kTileToFind = '_';

// Dropping negative positions here is what lets GridLines() turn coordinates straight into row and
// column indexes.
std::vector<GridTilePtr> TilesOf(const Mission& mission) {
    std::vector<GridTilePtr> tiles;
    for (const TileList& list : mission.Tiles().Lists) {
        for (const GridTilePtr& tile : list) {
            if (tile != nullptr && !tile->IsEmpty() && tile->GridPosition.first >= 0 &&
                tile->GridPosition.second >= 0) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

}  // namespace

std::string LevelText::Lines() {
    const std::string ring = RingLine();
    return GridLines() + (ring.empty() ? std::string() : ring + '\n');
}

std::string LevelText::RingLine() {
    std::string line;
    for (const char letter : RingWord::Letters()) {
        line += ' ';
        // std::toupper is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char first.
        line += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return line.empty() ? line : "ring" + line;
}

bool LevelText::ShowsInLines(const engine::GameObject& object) {
    // The walk starts at the object itself and climbs, so any part nested inside a letter orb or
    // the word frame counts as well.
    for (const engine::GameObject* above = &object; above != nullptr; above = above->ParentObject()) {
        if (above->GetComponent<LetterOrb>() != nullptr || above->GetComponent<WordFrame>() != nullptr) {
            return true;
        }
    }
    if (const PlayStatus* status = PlayStatus::Instance();
        status != nullptr && status->m_JourneyLine && status->m_JourneyLine->gameObject() == &object) {
        return true;
    }
    const LevelManager* level = LevelManager::Instance();
    const BoardView* board = level != nullptr ? level->m_BoardView.Get() : nullptr;
    return board != nullptr && board->IsCellPart(object);
}

// Rows go down the screen as the grid's second coordinate grows. A level kept under the main menu shows no
// board, and so lists no grid.
std::string LevelText::GridLines() {
    const LevelManager* level = LevelManager::Instance();
    const BoardView* board = level != nullptr ? level->m_BoardView.Get() : nullptr;
    if (level == nullptr || level->CurrentMission() == nullptr || board == nullptr ||
        !board->gameObject()->activeInHierarchy()) {
        return {};
    }
    const std::vector<GridTilePtr> tiles = TilesOf(*LevelManager::Instance()->CurrentMission());
    int width = 0;
    int height = 0;
    for (const GridTilePtr& tile : tiles) {
        // Positions count from zero, hence the one added: tiles at (0,0) and (2,1) make a grid 3
        // wide and 2 high. With no tiles both stay 0 and the text is empty.
        width = std::max(width, tile->GridPosition.first + 1);
        height = std::max(height, tile->GridPosition.second + 1);
    }
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), ' '));
    for (const GridTilePtr& tile : tiles) {
        const auto [x, y] = tile->GridPosition;
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
            tile->IsShowingLetter ? tile->DisplayChar().front() : kTileToFind;
    }
    std::string lines;
    for (std::string& row : rows) {
        // Trims trailing blanks only, as leading ones keep the columns aligned. In a blank row the
        // search returns npos, which wraps to 0 when one is added, so the whole row is erased and
        // an empty line keeps its place.
        row.erase(row.find_last_not_of(' ') + 1);
        lines += row + '\n';
    }
    return lines;
}

/*
 * Builds one row of covered tiles per hidden word, checks each played word against those rows and
 * fits the rows into the puzzle area. A row's number in m_GridTiles.Lists is its word's number in
 * WordList, and both the word check and the tile placement rely on that. For the layout,
 * UpdateLayout tries rising column limits, keeps the candidate with the best scale and then places
 * the tiles. BreakIntoLines serves both steps: it measures with an empty callback and places with
 * one that moves tiles.
 */
#include "Gameplay/Missions/LingoMission.h"

#include <algorithm>

#include "Data/Config/MissionData.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Utilities/Strings.h"

namespace {
// WordList returns a reference, so the empty fallback has to outlive the call.
const std::vector<std::string> kNoWords;
constexpr const char* kOneHint = "oneHint";
// The most columns a line may have when the level gives no limit.
constexpr int kNoWidthLimit = 50;
// A short puzzle moves down by half the spare height, but no further than this.
constexpr float kMaxPuzzleDrop = 100;
}  // namespace

const std::vector<std::string>& LingoMission::WordList() const {
    const MissionData* data = Data();
    return data != nullptr ? data->wordList : kNoWords;
}

std::vector<std::string> LingoMission::GetAllWordsInPuzzle() const {
    return WordList();
}

void LingoMission::CreateGridTiles() {
    m_GridTiles.Lists.clear();
    const auto& words = WordList();
    for (std::size_t y = 0; y < words.size(); ++y) {
        // An empty word still gets its row, which keeps row numbers equal to word numbers.
        TileList& row = m_GridTiles.Lists.emplace_back();
        for (std::size_t x = 0; x < words[y].size(); ++x) {
            row.push_back(CreateTile({static_cast<int>(x), static_cast<int>(y)}, words[y][x]));
        }
    }
}

WordResult LingoMission::MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) {
    const std::string word = Strings::ToLowercase(wordMade.word);
    // Once the mission is done, a word is neither recorded nor shown on the tiles.
    if (IsMissionDone()) {
        return WordResult::BonusWord;
    }
    // A word a damaged saved state repeats shows its tiles again but is found only once.
    const bool repeated = HasMadeWord(word);
    if (!onLoad && repeated) {
        return WordResult::AlreadyMade;
    }
    if (!repeated) {
        // Recorded before it is known to be a puzzle word, so a bonus word also gives AlreadyMade
        // the second time.
        m_WordsDone.push_back(word);
    }
    TileList touched;
    bool isPuzzleWord = false;
    const auto& words = WordList();
    for (std::size_t r = 0; r < words.size() && r < m_GridTiles.Lists.size(); ++r) {
        const std::string& hidden = words[r];
        const bool equal = word == hidden;
        if (equal) {
            isPuzzleWord = true;
            // Counted once for each equal row, so a list that holds the same word twice can still
            // reach the done check below.
            if (!repeated) {
                IncItemsFound();
            }
        }
        const TileList& row = m_GridTiles.Lists[r];
        // Compares position by position up to the shortest length. With "stone" hidden, "store"
        // matches at 0, 1, 2 and 4, and the n at 3 stays as it was.
        for (std::size_t i = 0; i < hidden.size() && i < word.size() && i < row.size(); ++i) {
            if (word[i] != hidden[i]) {
                continue;
            }
            GridTile& tile = *row[i];
            if (equal) {
                tile.SetCharacterPlayed(!onLoad);
                if (onLoad) {
                    tile.ActivateCharacter();
                }
            } else if (!tile.IsShowingLetter && ShouldMarkMatchingStartLetters()) {
                tile.SetHintActive(kOneHint, !onLoad);
                tile.ActivateCharacter();
            } else {
                continue;
            }
            touched.push_back(row[i]);
        }
    }
    if (GetProgressAmount() >= static_cast<int>(words.size())) {
        SetDone();
    }
    if (!isPuzzleWord) {
        return WordResult::BonusWord;
    }
    // Hint marks alone leave the context untouched. For a puzzle word, touched also holds the
    // letters it uncovered in other rows. It is copied to playedTiles before the move empties it.
    if (context != nullptr) {
        context->playedTiles = touched;
        context->completedWords.push_back(std::move(touched));
    }
    return WordResult::PuzzleWord;
}

void LingoMission::Layout::CacheTileScale() {
    // The tighter of the two fits decides. With tiles of 76, row spacing 6 and an area of 760 by
    // 410, 5 columns and 2 lines give 2.0 by width and 2.5 by height, so 2.0 goes into the clamp.
    // At the lower bound of 0.1 the puzzle may be larger than its area.
    tileScale = std::clamp(std::min(availableWidth / (tileSize * static_cast<float>(numX)),
                                    availableHeight / ((tileSize + rowYSpacing) * static_cast<float>(numY))),
                           0.1f, MissionWidget::DEFAULT_TILE_MAX_SCALE);
}

std::pair<int, int> LingoMission::BreakIntoLines(
    int maxTileCountX, const std::function<void(std::size_t word, int column, int line)>& place) const {
    const auto& words = WordList();
    int column = 0;
    int line = 0;
    int extent = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const int length = static_cast<int>(words[w].size());
        if (column > 0 && column + length > maxTileCountX) {
            column = 0;
            ++line;
        }
        place(w, column, line);
        // Taken before the gap is added, so the empty column after a line's last word does not
        // count as width.
        extent = std::max(extent, column + length);
        column += length + 1;
    }
    return {extent, line + 1};
}

std::pair<int, int> LingoMission::GetGridSizeWithMaxX(int maxTileCountX) const {
    return BreakIntoLines(maxTileCountX, [](std::size_t, int, int) {});
}

LingoMission::Layout LingoMission::MakeLayout(std::pair<int, int> size, bool betweenButtons) const {
    Layout lay;
    lay.numX = size.first;
    lay.numY = size.second;
    lay.tileSize = m_TileOffset;
    lay.rowYSpacing = m_RowYSpacing;
    if (const MissionWidget* widget = Widget()) {
        lay.availableWidth = widget->GetMissionGFXMaxWidth(betweenButtons, MissionWidget::GFX_BORDER_HEIGHT);
        lay.availableHeight = widget->GetMissionGFXMaxHeight(betweenButtons, MissionWidget::GFX_BORDER_HEIGHT);
    }
    return lay;
}

std::vector<LingoMission::Layout> LingoMission::GetLayoutsWithMaxMaxX(int maxMaxTileCountX) {
    std::vector<Layout> layouts;
    for (int maxX = 1; maxX <= maxMaxTileCountX; ++maxX) {
        const auto size = GetGridSizeWithMaxX(maxX);
        layouts.push_back(MakeLayout(size, false));
        layouts.push_back(MakeLayout(size, true));
        // Once all words fit on one line, a higher limit gives the same break, so the search ends.
        if (size.second < 2) {
            break;
        }
    }
    return layouts;
}

std::optional<LingoMission::Layout> LingoMission::GetBestLayoutWithMaxMaxX(int maxMaxTileCountX) {
    std::vector<Layout> layouts = GetLayoutsWithMaxMaxX(maxMaxTileCountX);
    if (layouts.empty()) {
        return std::nullopt;
    }
    for (Layout& lay : layouts) {
        // MakeLayout leaves the scale at 0, so it has to be computed before the candidates are
        // compared.
        lay.CacheTileScale();
    }
    Layout best = layouts.front();
    for (std::size_t i = 1; i < layouts.size(); ++i) {
        const Layout& next = layouts[i];
        const bool fewerColumns = next.numX < best.numX ||
                                  (next.numX == best.numX && next.availableWidth > best.availableWidth);
        // On equal scale, a later candidate wins only with a smaller longest side, and with fewer
        // columns or the same columns in a wider area. Otherwise the earlier one stays.
        if (next.tileScale > best.tileScale ||
            (next.tileScale == best.tileScale && next.MaxDim() < best.MaxDim() && fewerColumns)) {
            best = next;
        }
    }
    return best;
}

void LingoMission::LayoutTiles(const Layout& lay) {
    const float s = lay.tileScale * m_TileOffset;
    const float rowStep = lay.tileScale * (m_TileOffset + m_RowYSpacing);
    // Centres the columns on x = 0: 5 columns with a step of 76 start at -152 and end at 152.
    const float x0 = s * static_cast<float>(1 - lay.numX) * 0.5f;
    const float y0 = -MissionWidget::GFX_BORDER_HEIGHT - s * 0.5f;
    BreakIntoLines(lay.numX, [&](std::size_t word, int column, int line) {
        if (word >= m_GridTiles.Lists.size()) {
            return;
        }
        const TileList& row = m_GridTiles.Lists[word];
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i] != nullptr) {
                row[i]->LocalPosition = {x0 + s * static_cast<float>(column + static_cast<int>(i)),
                                         y0 - rowStep * static_cast<float>(line)};
                row[i]->Scale = lay.tileScale;
            }
        }
    });
}

void LingoMission::UpdateLayout() {
    MissionWidget* widget = Widget();
    const MissionData* data = Data();
    if (widget == nullptr) {
        return;
    }
    const int maxMax = data != nullptr && data->width > 0 ? data->width : kNoWidthLimit;
    const auto lay = GetBestLayoutWithMaxMaxX(maxMax);
    if (!lay) {
        return;
    }
    LayoutTiles(*lay);
    // MiddleY is half the spare height. An area of 500 with a puzzle of 400 moves it down by 50, a
    // spare height of 300 is held to 100, and a puzzle taller than its area stays at 0.
    widget->MissionGFXArea.anchoredPosition.second = lay->MiddleY() < 0 ? 0 : -std::min(lay->MiddleY(), kMaxPuzzleDrop);
    widget->UpdateLayout(lay->ScaledPuzzleHeight());
}

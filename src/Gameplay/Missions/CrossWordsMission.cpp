/*
 * Builds a crossword grid from the mission data, matches made words to its entries and plays the
 * level-end flip. The first tile list holds the whole grid row by row, and cell lookups go through
 * it by index. A made word is looked up as an entry, its cells are collected, and then the whole
 * list of entries is checked again, because crossing letters may have finished others. The flip
 * appends a further list with the tiles in flip order, which from then on is what the level-end
 * sequence gets. Words are compared in lower case throughout.
 */
#include "Gameplay/Missions/CrossWordsMission.h"

#include <algorithm>

#include <fmt/format.h>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// Grid() returns a reference, so the case without lists needs an empty list that outlives the
// call.
const TileList kNoTiles;
// The sweep runs slightly faster along rows than down columns; the flip order's own tiles come earlier.
constexpr float kSweepAlongRow = 0.95f;
constexpr float kSweepDownColumn = 1.05f;
constexpr float kSweepPerList = 0.3f;
constexpr float kDoubleRevealAfter = 0.1f;
constexpr float kDoubleFlipAfter = 0.2f;
constexpr float kDoubleMoveAfter = 0.8f;
constexpr float kMoveAfter = 1.0f;
constexpr float kCrosswordFlyTime = 0.4f;

// Holds the tile weakly: a waiting entry doesn't keep a tile alive, so another list must own it.
struct TileTiming {
    std::weak_ptr<GridTile> Tile;
    float Timing = 0;
};

// A timetable read once from front to back. Add all entries and call Sort before the first RunDue
// or Last, since both rely on ascending times.
struct TileTimingQueue {
    std::vector<TileTiming> entries;
    std::size_t next = 0;

    void Add(const GridTilePtr& tile, float time) { entries.push_back({tile, time}); }
    void Sort() {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TileTiming& a, const TileTiming& b) { return a.Timing < b.Timing; });
    }
    float Last() const { return entries.empty() ? 0.0f : entries.back().Timing; }
    // Runs every entry due by `value` whose tile still exists.
    template <class Action>
    void RunDue(float value, Action action) {
        // The position is kept between calls, so an entry is handed out once, and a long frame
        // catches up on several. An entry whose tile is gone is passed over and not tried again.
        for (; next < entries.size() && entries[next].Timing <= value; ++next) {
            if (const auto tile = entries[next].Tile.lock()) {
                action(tile);
            }
        }
    }
};

struct FlipPlan {
    TileTimingQueue reveals, flips, moves;
};

}  // namespace

// Stays the puzzle grid after the flip has appended its own list. The reference points into
// m_GridTiles.Lists, so don't hold it across a change to the lists.
const TileList& CrossWordsMission::Grid() const {
    return m_GridTiles.Lists.empty() ? kNoTiles : m_GridTiles.Lists.front();
}

void CrossWordsMission::CreateGridTiles() {
    // One list exists even when the data is missing, so code that takes the front list finds an
    // empty one.
    m_GridTiles.Lists.assign(1, {});
    MissionData* data = Data();
    if (data == nullptr) {
        LVDebug::Verify(false, LogTag::TitleData,
                        fmt::format("No mission data found in level! Data: {0}", GetLevelData() != nullptr ? GetLevelData()->id : ""));
        return;
    }
    TileList& grid = m_GridTiles.Lists.front();
    const int height = data->height();
    // Rows form the outer loop, which makes a cell's index y * width + x. With width 5 the cell
    // {2, 1} is number 7, and UpdateLayout turns 7 back into column 2, row 1.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < data->width; ++x) {
            grid.push_back(CreateTile({x, y}, GridTile::EMPTY));
        }
    }
    const bool hasEntries = !data->crosswords.empty();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        GridTile& tile = *grid[i];
        tile.TargetChar = hasEntries ? data->GetLetter(static_cast<int32_t>(i)) : GridTile::EMPTY;
        tile.IsShowingLetter = false;
        tile.SetDirection(GridTileDirection::Uninitialized);
        // Cells without a letter stay in the list, only inactive; dropping them would break the
        // link between index and position.
        tile.Active = !tile.IsEmpty();
    }
}

void CrossWordsMission::InitializeTileImagesAndOrientation() {
    const MissionData* data = Data();
    if (data == nullptr || m_GridTiles.Lists.empty()) {
        return;
    }
    const TileList& grid = Grid();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (!grid[i]->IsEmpty()) {
            grid[i]->Active = true;
            IntializeTileImageAndOrientation(0, static_cast<int>(i), data->width);
        }
    }
}

// Scales the puzzle area so the letter cells fill the room the box gives, and centres them in it.
void CrossWordsMission::UpdateLayout() {
    const MissionData* data = Data();
    MissionWidget* widget = Widget();
    if (data == nullptr || widget == nullptr || data->width < 1) {
        return;
    }
    // The minimums start high and the maximums at 0, so a grid without letters leaves minX above
    // maxX, which the check after the loop uses to stop.
    int minX = 999999, minY = 99999, maxX = 0, maxY = 0;
    const TileList& grid = Grid();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (!grid[i]->IsEmpty()) {
            const int x = static_cast<int>(i) % data->width;
            const int y = static_cast<int>(i) / data->width;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (minX > maxX) {
        return;
    }
    const float columns = static_cast<float>(maxX - minX + 1);
    const float rows = static_cast<float>(maxY - minY + 1);
    // Measured over the rectangle around the letter cells, not the full grid width, so empty
    // margins don't shrink the puzzle.
    PreferredGameplayAreaSize = {m_TileOffset * columns, m_TileOffset * rows};
    const auto available = widget->GetMissionGFXMaxSize(PreferredGameplayAreaSize, MissionWidget::GFX_BORDER_HEIGHT);
    // The tighter direction decides. An area of 400 by 200 in a room of 200 by 200 gives ratios
    // 0.5 and 1, so the scale is 0.5.
    const float scale = std::clamp(std::min(available.first / PreferredGameplayAreaSize.first,
                                            available.second / PreferredGameplayAreaSize.second),
                                   0.1f, MissionWidget::DEFAULT_TILE_MAX_SCALE);
    widget->MissionGFXArea.scale = scale;
    const float step = m_TileOffset * scale;
    float y = step * static_cast<float>(minY) - MissionWidget::GFX_BORDER_HEIGHT;
    // Half the height left over, less one unscaled tile. With 500 available, a step of 50, 6 rows
    // and a tile offset of 60 it is 100 - 60 = 40; a result of zero or less leaves y as it is.
    const float spare = (available.second - step * rows) * 0.5f - m_TileOffset;
    if (spare > 0) {
        y -= spare;
    }
    // The letter cells' centre lies this far right of the grid's centre; the area moves back by as much.
    const float cellsCentre = (columns - static_cast<float>(data->width)) * 0.5f + static_cast<float>(minX);
    // With width 7 and letters in columns 2 to 6, cellsCentre is (5 - 7) * 0.5 + 2 = 1, so the
    // area moves one step to the left.
    widget->MissionGFXArea.anchoredPosition = {-cellsCentre * step, y};
}

std::vector<std::string> CrossWordsMission::GetAllWordsInPuzzle() const {
    std::vector<std::string> words;
    if (const MissionData* data = Data()) {
        for (const CrosswordWord& entry : data->crosswords) {
            words.push_back(Strings::ToLowercase(entry.word));
        }
    }
    return words;
}

// Counts entries, not different words. GetTargetAmount returns it too, so it also decides when the
// mission is done.
int CrossWordsMission::AllActiveWordsCount() const {
    const MissionData* data = Data();
    return data != nullptr ? static_cast<int>(data->crosswords.size()) : 0;
}

// Expects a word already in lower case; only the entry's side is converted here. The first match
// wins, and the pointer refers into the mission data, so it lasts no longer than that list.
const CrosswordWord* CrossWordsMission::FindEntry(std::string_view lowerWord) const {
    const MissionData* data = Data();
    if (data == nullptr) {
        return nullptr;
    }
    const auto entry = std::find_if(data->crosswords.begin(), data->crosswords.end(),
                                    [&](const CrosswordWord& e) { return Strings::ToLowercase(e.word) == lowerWord; });
    return entry != data->crosswords.end() ? &*entry : nullptr;
}

// Tiles come in letter order. The list can be shorter than the word, so don't assume that position
// i in it is letter i.
TileList CrossWordsMission::GetGridTilesForCrosswordWord(const CrosswordWord& entry) const {
    TileList tiles;
    const MissionData* data = Data();
    const TileList& grid = Grid();
    for (std::size_t i = 0; data != nullptr && i < entry.word.size(); ++i) {
        // Kept signed and wide so that a negative cell is caught before the cast to an unsigned
        // index.
        const int64_t cell = entry.CellOf(i, data->width);
        // The grid is sized from the entries, so a cell outside it is a definition the reader let through.
        if (cell >= 0 && cell < static_cast<int64_t>(grid.size())) {
            tiles.push_back(grid[static_cast<std::size_t>(cell)]);
        }
    }
    return tiles;
}

TileList CrossWordsMission::GetGridTilesForWord(std::string_view word) const {
    const CrosswordWord* entry = FindEntry(Strings::ToLowercase(word));
    return entry != nullptr ? GetGridTilesForCrosswordWord(*entry) : TileList{};
}

TileList CrossWordsMission::GetGridTilesForLevelEndSequence() const {
    return m_GridTiles.Lists.empty() ? TileList{} : m_GridTiles.Lists.back();
}

bool CrossWordsMission::AllLetterCellsCompleted() const {
    const TileList& grid = Grid();
    return std::all_of(grid.begin(), grid.end(),
                       [](const GridTilePtr& tile) { return tile->IsEmpty() || tile->IsCompleted(); });
}

// During play a repeat ends early, while on load it goes on and reveals its cells again. A word
// that is no entry is remembered and reported as a bonus.
WordResult CrossWordsMission::MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) {
    if (IsMissionDone()) {
        return WordResult::AlreadyMade;
    }
    const std::string word = Strings::ToLowercase(wordMade.word);
    const bool repeated = HasMadeWord(word);
    if (repeated && !onLoad) {
        return WordResult::AlreadyMade;
    }
    // Kept also when it is no entry, so that a bonus word made twice is known the second time. A word a
    // damaged saved state repeats reveals its cells again but is found only once.
    if (!repeated) {
        m_WordsDone.push_back(word);
    }
    const CrosswordWord* entry = FindEntry(word);
    if (entry == nullptr) {
        return WordResult::BonusWord;
    }
    TileList playedTiles;
    for (const GridTilePtr& tile : GetGridTilesForCrosswordWord(*entry)) {
        tile->SetHintActive(std::nullopt, !onLoad);
        if (onLoad) {
            tile->ActivateCharacter();
        }
        playedTiles.push_back(tile);
    }
    // Only a replayed word can still be a repeat here; counting it again would push the progress
    // past the entries really found.
    if (!repeated) {
        IncItemsFound();
    }
    // Data() can't be null here, since the entry found above came from it. This runs after the
    // word's own cells are handled, so that crossing entries are judged with them included.
    for (const CrosswordWord& other : Data()->crosswords) {
        CheckAccidentalWord(Strings::ToLowercase(other.word), GetGridTilesForCrosswordWord(other), true, &playedTiles);
    }
    // Either condition ends the level: enough entries found, or no letter cell left to complete.
    // It comes after the check of crossing entries so that their result counts.
    if (GetProgressAmount() >= GetTargetAmount() || AllLetterCellsCompleted()) {
        SetDone();
    }
    if (context != nullptr) {
        // Copied first, because the next line moves the list away.
        context->playedTiles = playedTiles;
        context->completedWords.push_back(std::move(playedTiles));
    }
    return WordResult::PuzzleWord;
}

// The copy takes the cell's place and letter but starts hidden. It is in no tile list yet, so the
// caller has to store it; the flip's queues alone would let it expire.
GridTilePtr CrossWordsMission::MakeFakeDouble(const GridTile& tile) const {
    GridTilePtr copy = CreateTile(tile.GridPosition, tile.TargetChar);
    copy->IsShowingLetter = true;
    copy->SetDirection(GridTileDirection::Both);
    copy->LabelText = tile.DisplayChar();
    copy->LocalPosition = tile.LocalPosition;
    copy->IsFakeDouble = true;
    copy->Shown = false;
    return copy;
}

// The result includes the delay, as the other kinds' flips do: the level-complete screen goes on at that time.
float CrossWordsMission::AnimateFlipPlayField(float delay, const MoveTileToTopWidget& moveTileToTopWidget) {
    std::vector<std::pair<GridTilePtr, float>> records;
    for (std::size_t list = 0; list < m_GridTiles.Lists.size(); ++list) {
        for (const GridTilePtr& tile : m_GridTiles.Lists[list]) {
            const auto [x, y] = tile->GridPosition;
            // A tile at {2, 1} in the first list gets 1.9 + 1.05 = 2.95, and the same position in
            // a second list 2.65.
            records.emplace_back(tile, static_cast<float>(x) * kSweepAlongRow + static_cast<float>(y) * kSweepDownColumn -
                                           static_cast<float>(list) * kSweepPerList);
        }
    }
    if (records.empty()) {
        return delay;
    }
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // With a single tile both ends are equal, and the 1 added to the divisor below keeps it from
    // being zero. With a spread of 4 the last flip starts at 4 / 5 = 0.8.
    const float tmin = records.front().second;
    const float tmax = records.back().second;
    auto plan = std::make_shared<FlipPlan>();
    TileList order;
    for (const auto& [tile, time] : records) {
        order.push_back(tile);
        // Every flip starts within one second, however large the grid.
        const float flipAt = (time - tmin) / (tmax - tmin + 1);
        plan->flips.Add(tile, flipAt);
        plan->moves.Add(tile, flipAt + kMoveAfter);
        if (tile->GetDirection() == GridTileDirection::Both) {
            GridTilePtr fake = MakeFakeDouble(*tile);
            order.push_back(fake);
            plan->reveals.Add(fake, flipAt + kDoubleRevealAfter);
            plan->flips.Add(fake, flipAt + kDoubleFlipAfter);
            plan->moves.Add(fake, flipAt + kDoubleMoveAfter);
        }
    }
    // Appended only after the loop over the lists is done. It goes last because the grid must stay
    // in front.
    m_GridTiles.Lists.push_back(std::move(order));
    for (TileTimingQueue* queue : {&plan->reveals, &plan->flips, &plan->moves}) {
        queue->Sort();
    }
    // Moves count only if there is something to move the tiles. With a last flip at 0.8 and no
    // crossings the duration is 0.8 without moves and 1.8 with them.
    float duration = std::max(plan->reveals.Last(), plan->flips.Last());
    if (moveTileToTopWidget) {
        duration = std::max(duration, plan->moves.Last());
    }
    auto sequence = DoTween::Sequence(kLevelEndAnimation);
    sequence->AppendInterval(delay);
    sequence->Append(DoTween::DOUpdate(nullptr, 0.0f, duration, duration, [plan, moveTileToTopWidget](float value) {
        plan->reveals.RunDue(value, [](const GridTilePtr& tile) { tile->RevealFakeDouble(); });
        plan->flips.RunDue(value, [](const GridTilePtr& tile) { tile->FlipTile(std::nullopt, kFlipScale, true); });
        if (moveTileToTopWidget) {
            plan->moves.RunDue(value, [&](const GridTilePtr& tile) { moveTileToTopWidget(tile, kCrosswordFlyTime); });
        }
    }));
    AudioManager::PlaySFXLoopFor(SFXType::grid_flipping, delay, duration * 0.8f - 0.2f, kFlipLoopFadeTime);
    return delay + duration;
}

/*
 * Holds what the puzzle kinds share: building and numbering tiles, looking up tiles and words,
 * restoring a saved level, choosing hint words and golden gems, and the level-end animations.
 * CreatePuzzle has to run before LoadLevel, because saved hints find their tiles by the index
 * assigned there. Progress lives in m_WordsDone and m_NumItemsFound, which the derived kinds
 * update as they classify words. Random word and gem choices draw from one seeded generator, so
 * the order of those calls affects what a given seed produces.
 */
#include "Gameplay/Missions/Mission.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Dictionary/WordList.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Platform/Localization/Localization.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/Enums.h"
#include "Platform/Engine/Random.h"
#include "Utilities/Strings.h"

// Starts with a random seed; SeedRandom replaces it when the choices have to be repeatable.
Mission::Mission(MissionType type) : m_Type(type), m_Random(engine::Random::Range(0, INT32_MAX)) {}

Mission::~Mission() = default;

MissionData* Mission::Data() const {
    return m_LevelData != nullptr ? m_LevelData->missionData.get() : nullptr;
}

std::string Mission::GetLevelLetters() const {
    return m_LevelData != nullptr ? m_LevelData->letterSet : std::string();
}

std::string Mission::GetMissionText() const {
    if (m_LevelData == nullptr) {
        return {};
    }
    // A missing translation gives an empty text.
    return loc::Localization::GetTranslation("UI/missionText_" + std::string(Enums::Name(m_Type))).value_or("");
}

std::string Mission::GetStoryText() const {
    if (m_LevelData == nullptr) {
        return {};
    }
    return loc::Localization::GetTranslation(GetStoryTextID(m_LevelData->name)).value_or("");
}

void Mission::CreatePuzzle() {
    // The tiles have to exist first, since the steps after this walk m_GridTiles. The layout comes
    // last and replaces the starting positions CreateTile gave.
    CreateGridTiles();
    InitializeTileImagesAndOrientation();
    InitializeTileIdsAndName();
    DoUpdateLayout();
}

void Mission::DoUpdateLayout() {
    // The override replaces UpdateLayout completely; a game that sets it has to place the tiles
    // itself.
    if (UpdateLayoutOverride) {
        UpdateLayoutOverride(*this);
    } else {
        UpdateLayout();
    }
}

GridTilePtr Mission::CreateTile(std::pair<int, int> gridPos, char targetChar) const {
    auto tile = std::make_shared<GridTile>();
    // The mission owns its tiles, so a shared pointer back to it would keep both alive forever.
    // With the weak one, a tile that outlives its mission simply bumps nothing.
    tile->BumpNeighbours = [mission = weak_from_this()](const GridTilePtr& origin, int range) {
        if (const auto alive = mission.lock()) {
            alive->BumpTileNeighbors({origin}, range);
        }
    };
    tile->LocalPosition = GetTilePositionInGrid(gridPos);
    tile->TargetChar = targetChar;
    tile->SetGridPosition(gridPos);
    return tile;
}

std::pair<float, float> Mission::GetTilePositionInGrid(std::pair<int, int> gridPos) const {
    const MissionData* data = Data();
    const float width = data != nullptr ? static_cast<float>(data->width) : 0.0f;
    // Centres the columns on x = 0 and puts the top edge of row 0 at y = 0. With a width of 5, an
    // offset of 76 and a height of 79, column 0 sits at -152, column 4 at 152, and row 0 at -39.5.
    return {static_cast<float>(gridPos.first) * m_TileOffset - m_TileOffset * (width - 1) * 0.5f,
            -static_cast<float>(gridPos.second) * m_TileOffset - m_TileHeight * 0.5f};
}

void Mission::InitializeTileImagesAndOrientation() {
    for (std::size_t row = 0; row < m_GridTiles.Lists.size(); ++row) {
        const int size = static_cast<int>(m_GridTiles.Lists[row].size());
        for (int idx = 0; idx < size; ++idx) {
            // The list's own length is passed as the grid width, so each list is treated as a
            // single row.
            IntializeTileImageAndOrientation(row, idx, size);
        }
    }
}

void Mission::IntializeTileImageAndOrientation(std::size_t row, int idx, int gridWidth) {
    // Expects a tile object at every index; a filler cell is an empty tile, not a null pointer.
    GridTile& tile = *m_GridTiles.Lists[row][static_cast<std::size_t>(idx)];
    if (!tile.IsEmpty()) {
        tile.SetDirection(GridTileDirection::Uninitialized);
        tile.SetSprite(GridTile::TileImageType::Cap, 0);
    }
    const auto neighbours = m_GridTiles.ArrayNeighbors(row, idx, gridWidth);
    // The four slots follow the order left, right, top, bottom that ArrayNeighbors fills by enum
    // value.
    tile.SetConnectedDirections(neighbours[0] != nullptr, neighbours[1] != nullptr, neighbours[2] != nullptr,
                                neighbours[3] != nullptr);
}

// Saved hints and the rewarded-video tile name tiles by this index, so it runs across the lists in order.
void Mission::InitializeTileIdsAndName() {
    int index = 0;
    for (const TileList& list : m_GridTiles.Lists) {
        for (const GridTilePtr& tile : list) {
            // Empty tiles take a number too. After a first list of 4 tiles, the second list starts
            // at 4, whether or not some of those 4 hold letters.
            tile->TileIndex = index++;
        }
    }
}

float Mission::GetPuzzleProgress() const {
    const int target = GetTargetAmount();
    // A puzzle without targets reports no progress instead of dividing by zero.
    return target > 0 ? static_cast<float>(GetProgressAmount()) / static_cast<float>(target) : 0.0f;
}

bool Mission::HasMadeWord(std::string_view word) const {
    // The comparison is exact, case included. Lingo records its words in lower case, so a caller
    // has to ask in the same form.
    return std::find(m_WordsDone.begin(), m_WordsDone.end(), word) != m_WordsDone.end();
}

TileList Mission::NonEmptyTiles(const TileList& tiles) {
    TileList letters;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(letters),
                 [](const GridTilePtr& tile) { return !tile->IsEmpty(); });
    return letters;
}

TileList Mission::GetAllActiveGridTiles() const {
    TileList tiles;
    for (const TileList& list : m_GridTiles.Lists) {
        const TileList letters = NonEmptyTiles(list);
        tiles.insert(tiles.end(), letters.begin(), letters.end());
    }
    return tiles;
}

TileList Mission::GetAllUnplayedTiles() const {
    TileList tiles = GetAllActiveGridTiles();
    std::erase_if(tiles, [](const GridTilePtr& tile) { return tile->IsShowingLetter; });
    return tiles;
}

// A row's filler cells are not part of its word: a Doveva row of six tiles spells a shorter word.
// A cell spans half a tile each way from its centre, the left and lower edges included.
GridTilePtr Mission::GetUnplayedGridTileAtPosition(std::pair<float, float> point) const {
    for (const GridTilePtr& tile : GetAllUnplayedTiles()) {
        // The tile's scale is part of the cell size, so the hit area shrinks and grows with the
        // layout.
        const float half = GridTile::GRID_SIZE * tile->Scale * 0.5f;
        const float left = tile->LocalPosition.first - half;
        const float bottom = tile->LocalPosition.second - half;
        if (point.first >= left && point.first < left + 2 * half && point.second >= bottom &&
            point.second < bottom + 2 * half) {
            return tile;
        }
    }
    return nullptr;
}

TileList Mission::GetGridTilesForWord(std::string_view word) const {
    const std::string lower = Strings::ToLowercase(word);
    for (const TileList& list : m_GridTiles.Lists) {
        const TileList letters = NonEmptyTiles(list);
        // A list has to spell the word as a whole; a word that forms part of a longer list is not
        // found here.
        const bool spells = letters.size() == lower.size() &&
                            std::equal(letters.begin(), letters.end(), lower.begin(), [](const GridTilePtr& tile, char c) {
                                return std::tolower(static_cast<unsigned char>(tile->TargetChar)) == c;
                            });
        if (spells) {
            return letters;
        }
    }
    return {};
}

TileList Mission::GetGridTilesForLevelEndSequence() const {
    return AllTiles();
}

TileList Mission::AllTiles() const {
    TileList tiles;
    for (const TileList& list : m_GridTiles.Lists) {
        tiles.insert(tiles.end(), list.begin(), list.end());
    }
    return tiles;
}

float Mission::AnimateFlipPlayField(float delay, const MoveTileToTopWidget& moveTileToTopWidget) {
    auto sequence = DoTween::Sequence(kLevelEndAnimation);
    int flipped = 0;
    for (const GridTilePtr& tile : GetGridTilesForLevelEndSequence()) {
        if (tile->GetTotalPowerScore() < 1) {
            continue;
        }
        // Counts the flipped tiles and not the loop index, so tiles without a score leave no
        // pause. With a delay of 1, the third scoring tile flips at 1.04.
        const float at = delay + static_cast<float>(flipped) * GridFlipGemInterval;
        // The callback holds a shared pointer, so the tile stays alive until its turn even if the
        // mission drops its lists.
        sequence->InsertCallback(at, [tile] { tile->FlipTile(std::nullopt, kFlipScale, true); });
        if (moveTileToTopWidget) {
            sequence->InsertCallback(at + GridFlipGemDoubleGemDelay,
                                     [tile, moveTileToTopWidget] { moveTileToTopWidget(tile, GridFlipGemFlyToTop); });
        }
        ++flipped;
    }
    const float flipTime = static_cast<float>(flipped) * GridFlipGemInterval;
    sequence->InsertCallback(delay, [] { AudioManager::PlaySound(SFXType::flip_grid_short); });
    AudioManager::PlaySFXLoopFor(SFXType::grid_flipping, delay, flipTime * TileFlipFactor, kFlipLoopFadeTime);
    // Covers the flips alone: the last flight to the top widget starts 0.35 after its flip, which
    // is later than this time.
    return delay + flipTime;
}

tween::SequencePtr Mission::MovePlayfieldToTopWidget(float flyTime, const MoveTileToTopWidget& moveTileToTopWidget) {
    auto sequence = DoTween::Sequence(kLevelEndAnimation);
    const TileList tiles = GetGridTilesForLevelEndSequence();
    // Without a callback the loop adds nothing, and the caller still gets a sequence, an empty
    // one.
    for (std::size_t i = 0; i < tiles.size() && moveTileToTopWidget; ++i) {
        sequence->InsertCallback(static_cast<float>(i) * GridFlipGemInterval,
                                 [tile = tiles[i], moveTileToTopWidget, flyTime] { moveTileToTopWidget(tile, flyTime); });
    }
    return sequence;
}

bool Mission::CheckAccidentalWord(const std::string& word, const TileList& tiles, bool incItemsFound,
                                  TileList* playedTiles) {
    // An empty tile list passes the completed check, so the caller has to hand in the word's real
    // tiles.
    if (HasMadeWord(word) ||
        !std::all_of(tiles.begin(), tiles.end(), [](const GridTilePtr& tile) { return tile->IsCompleted(); })) {
        return false;
    }
    m_WordsDone.push_back(word);
    if (incItemsFound) {
        IncItemsFound();
    }
    if (playedTiles != nullptr) {
        // Appended, so several accidental words can gather their tiles in one list.
        playedTiles->insert(playedTiles->end(), tiles.begin(), tiles.end());
    }
    return true;
}

void Mission::LoadLevel(const LevelState& levelState) {
    // Letter tiles alone are searched, so a saved index that matches none of them is skipped.
    const TileList tiles = GetAllActiveGridTiles();
    for (const auto& hint : levelState.hints) {
        const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                       [&](const GridTilePtr& candidate) { return candidate->TileIndex == hint->idx; });
        if (tile != tiles.end()) {
            (*tile)->SetHintActive(hint->hintType, false);
            (*tile)->ActivateCharacter();
        }
    }
    // The count is rebuilt by replaying the words. m_WordsDone is not cleared, so this expects a
    // fresh mission: Lingo does not count a word that is already recorded.
    m_NumItemsFound = 0;
    for (const auto& wordMade : levelState.wordsMade) {
        MissionWordMade(nullptr, *wordMade, true);
    }
    RestoreRewardedHint(levelState.rvHint, tiles);
}

// The rewarded-video hint the player was offered before leaving stays on its tile.
void Mission::RestoreRewardedHint(std::int32_t tileIndex, const TileList& tiles) {
    WordManager* words = WordManager::Instance();
    // A negative index stands for no pending hint.
    if (tileIndex < 0 || words == nullptr) {
        return;
    }
    const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                   [&](const GridTilePtr& candidate) { return candidate->TileIndex == tileIndex; });
    if (tile != tiles.end()) {
        words->Hints().Hints().ActivateRewardedHintOn(*tile, false);
    }
}

int Mission::GetParScore(const LevelState& levelState) const {
    if (!UnlockedFeatures::IsUnlocked(FeatureID::Combos)) {
        return 1;
    }
    // With 12 words made and a combo counter of 9, the result is 3.
    return static_cast<int>(levelState.wordsMade.size()) - levelState.comboCounter;
}

std::string Mission::RandomUnplayedWordOf(const std::vector<std::string>& words,
                                          const std::optional<std::regex>& pattern) {
    if (words.empty()) {
        return {};
    }
    const auto count = static_cast<std::int32_t>(words.size());
    // One random start, then one walk around the list, so each word is looked at once and the
    // search ends even when all are made. Five words from start 3 are tried as 3, 4, 0, 1, 2. A
    // call on a filled list draws one random number however many words it skips.
    const std::int32_t start = m_Random.Next(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string& word = words[static_cast<std::size_t>((start + i) % count)];
        // The pattern may match anywhere in the word unless it is anchored.
        if (!HasMadeWord(word) && (!pattern || std::regex_search(word, *pattern))) {
            return word;
        }
    }
    return {};
}

std::string Mission::GetRandomUnplayedWordInPuzzle(const std::optional<std::regex>& pattern) {
    return RandomUnplayedWordOf(GetAllActiveWords(), pattern);
}

std::string Mission::GetRandomUnplayedWord(const std::optional<std::regex>& pattern) {
    return RandomUnplayedWordOf(GetAllWordsPossible(), pattern);
}

std::string Mission::GetWordToPlay(const std::optional<std::regex>& pattern, bool allowNonMissionWord) {
    std::string word = GetRandomUnplayedWordInPuzzle(pattern);
    // The wider word list is consulted only after the puzzle words give nothing, so a puzzle word
    // takes precedence.
    if (word.empty() && allowNonMissionWord) {
        word = GetRandomUnplayedWord(pattern);
    }
    return word;
}

const std::vector<std::string>& Mission::GetAllWordsPossible() {
    // The optional tells "not read yet" from "read and empty", so an empty result is not searched
    // for again. The level data has to be set before the first call, because a later change does
    // not refresh the list.
    if (!m_AllWordsPossible) {
        const std::string letters = GetLevelLetters();
        const std::vector<std::string>* hidden = m_LevelData != nullptr ? &m_LevelData->hiddenWords : nullptr;
        m_AllWordsPossible = DictionaryManager::WordList().GetAllWordsWithLetters(
            letters, 3, static_cast<std::int32_t>(letters.size()), hidden);
    }
    return *m_AllWordsPossible;
}

void Mission::SetPerfectGameGoldenGems() {
    if (!IsGridBased() || m_GridTiles.Lists.empty()) {
        return;
    }
    std::vector<std::string> words = GetAllWordsInPuzzle();
    // A working copy of the first list, from which chosen tiles are removed while the puzzle's own
    // list stays intact.
    TileList pool = m_GridTiles.Lists.front();
    // Held to the number of words, so the loop below, which removes one word per round, never
    // draws from an empty list.
    const int count = std::min(static_cast<int>(words.size()), static_cast<int>(CurrentConfigValues().perfectScoreMaxWords));
    TileList chosen;
    const auto choose = [&](const GridTilePtr& tile) {
        tile->IsGoldenGem = true;
        chosen.push_back(tile);
        std::erase(pool, tile);
    };
    for (int i = 0; i < count; ++i) {
        const auto wordIndex = static_cast<std::size_t>(m_Random.Next(static_cast<std::int32_t>(words.size())));
        const TileList tiles = GetGridTilesForWord(words[wordIndex]);
        if (!tiles.empty()) {
            const auto length = static_cast<std::int32_t>(tiles.size());
            // Starts at a random cell and walks around the word. With 4 letters and a start at 2,
            // cells 2, 3 and 0 are tested, and cell 1 is taken untested if all three cross.
            std::int32_t at = m_Random.Next(length);
            // A crossing cell is shared with another word; when every cell crosses, the last one looked at serves.
            for (std::int32_t step = 0; step < length - 1; ++step) {
                if (tiles[static_cast<std::size_t>(at)]->GetDirection() != GridTileDirection::Both) {
                    break;
                }
                at = (at + 1) % length;
            }
            const GridTilePtr& tile = tiles[static_cast<std::size_t>(at)];
            // Two words can land on the same crossing cell. The second then adds nothing here, and
            // the loop at the end makes up for it.
            if (std::find(chosen.begin(), chosen.end(), tile) == chosen.end()) {
                choose(tile);
            }
        }
        // Removed even when no tiles were found, so a word is not drawn twice.
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(wordIndex));
    }
    // Fills the places left by words without tiles or with an already chosen cell. Each pick
    // shrinks the pool, so a small grid ends the loop before the count is reached.
    while (static_cast<int>(chosen.size()) < count && !pool.empty()) {
        choose(pool[static_cast<std::size_t>(m_Random.Next(static_cast<std::int32_t>(pool.size())))]);
    }
}

void Mission::BumpTileNeighbors(const TileList& originTiles, int range) const {
    const TileList tiles = AllTiles();
    const auto distance = [](const GridTile& a, const GridTile& b) {
        return std::hypot(a.LocalPosition.first - b.LocalPosition.first, a.LocalPosition.second - b.LocalPosition.second);
    };
    // The cell spacing is the closest pair of tiles that are not on top of each other, at most a tile's size.
    float spacing = GridTile::GRID_SIZE;
    for (std::size_t a = 0; a < tiles.size(); ++a) {
        for (std::size_t b = a + 1; b < tiles.size(); ++b) {
            const float apart = distance(*tiles[a], *tiles[b]);
            // Tiles within 10 of each other count as stacked; without this test one such pair
            // would pull the spacing close to zero. Positions are those of the current layout, so
            // the spacing follows its scale.
            if (apart > 10) {
                spacing = std::min(spacing, apart);
            }
        }
    }
    // With a spacing of 50 and a range of 2, the reach is 110: a tile 50 away gets strength 1, one
    // 100 away about 0.55, and one 160 away nothing.
    const float reach = spacing * 1.1f * static_cast<float>(range);
    for (const GridTilePtr& tile : tiles) {
        // The origin tiles are not bumped themselves, nor are tiles that are inactive or not
        // shown.
        if (!tile->Active || !tile->Shown ||
            std::find(originTiles.begin(), originTiles.end(), tile) != originTiles.end()) {
            continue;
        }
        float strength = 0;
        for (const GridTilePtr& origin : originTiles) {
            // The strongest single origin counts; several origins near a tile do not add up.
            strength = std::max(strength, 1 - std::max(0.0f, distance(*tile, *origin) - spacing) / reach);
        }
        if (strength > 0) {
            tile->BumpTile(strength);
        }
    }
}

void Mission::RemovePlayFieldItems() {
    // Clearing the widget as well makes a later Lingo UpdateLayout return at once. The made words
    // and the found count are kept.
    m_Widget = nullptr;
    m_GridTiles.Lists.clear();
}

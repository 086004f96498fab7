/*
 * Runs a guessing board with one tile row per hidden word, where a new word costs a turn and
 * uncovers matching letters in all rows at once. The number of words played is the turn number,
 * and a table beside the tiles records the turn on which each letter was found. The player's
 * summary and the faces in the closing flip are made from that table, so it has to be filled
 * before either. The built-in friend's result takes a separate path: it needs no board and is
 * computed from the configuration and the day.
 */
#include "Gameplay/Missions/DovevaMission.h"

#include <algorithm>
#include <numeric>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/DovevaWonTile.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Meta/DovevaSummary.h"
#include "Meta/FriendsConfig.h"
#include "Platform/Engine/SeededRandom.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lists.h"
#include "Utilities/Strings.h"

namespace {
constexpr float kDovevaTileSize = 87;
}

void DovevaMission::CreateGridTiles() {
    m_TileOffset = kDovevaTileSize;
    m_TileHeight = kDovevaTileSize;
    m_GridTiles.Lists.clear();
    const auto& words = WordList();
    for (std::size_t y = 0; y < words.size(); ++y) {
        TileList& row = m_GridTiles.Lists.emplace_back();
        for (std::size_t x = 0; x < static_cast<std::size_t>(LetterSetSize); ++x) {
            // Shorter words are padded, so a row has six tiles whatever its word. The padding is
            // disabled here and skipped in the completion check.
            const char letter = x < words[y].size() ? words[y][x] : EMPTY;
            GridTilePtr tile = CreateTile({static_cast<int>(x), static_cast<int>(y)}, letter);
            if (tile->IsEmpty()) {
                tile->SetDisabled();
            }
            row.push_back(std::move(tile));
        }
    }
}

std::vector<LingoMission::Layout> DovevaMission::GetLayoutsWithMaxMaxX(int) {
    return {MakeLayout({LetterSetSize, static_cast<int>(WordList().size())}, false)};
}

void DovevaMission::LayoutTiles(const Layout& lay) {
    const float s = lay.tileScale * m_TileOffset;
    const float rowStep = lay.tileScale * (m_TileOffset + m_RowYSpacing);
    for (const TileList& row : m_GridTiles.Lists) {
        for (const GridTilePtr& tile : row) {
            const auto [x, y] = tile->GridPosition;
            // Six columns centred on 0: at scale 1, x runs from -217.5 for column 0 to 217.5 for
            // column 5. The first row lies at -30 - 43.5 = -73.5, and later rows go down by
            // rowStep.
            tile->LocalPosition = {s * static_cast<float>(x) - 2.5f * s, -30 - s * 0.5f - rowStep * static_cast<float>(y)};
            tile->Scale = lay.tileScale;
        }
    }
}

// Counted in letters because RevealRow adds one found item per letter: three six-letter words make
// a target of 18.
int DovevaMission::GetTargetAmount() const {
    const auto& words = WordList();
    return std::accumulate(words.begin(), words.end(), 0,
                           [](int sum, const std::string& word) { return sum + static_cast<int>(word.size()); });
}

int DovevaMission::GetPar() { return DovevaSummary::Par(); }

std::shared_ptr<FriendGameSummary> DovevaMission::CreateNewSummary(PlayerTask& /*task*/) const {
    auto summary = std::make_shared<DovevaSummary>();
    summary->Turns = TurnsUsed();
    // Rows after the last one with a found letter are absent from this table, and a row skipped
    // before it is empty.
    summary->SetGrid(m_PlayedOnTurn);
    return summary;
}

namespace {

std::shared_ptr<LevelData> DovevaLevelOfDay(const std::string& missionTypeId, int day) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr) {
        return nullptr;
    }
    for (const auto& type : titleData->MissionTypes()) {
        if (type == nullptr || type->id != missionTypeId) {
            continue;
        }
        const auto* levels = type->GetLevelsForSize(DovevaMission::LetterSetSize);
        // Without levels there is no valid index to take. The first type with the id decides;
        // later ones are not searched.
        if (levels == nullptr || levels->empty()) {
            return nullptr;
        }
        return (*levels)[static_cast<std::size_t>(Lists::ModIdx(levels->size(), day))];
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<DovevaSummary> DovevaMission::CreateZavuzGame(int wantedDovevaDay, const std::string& gameId) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto config = titleData != nullptr ? titleData->FriendsConfig() : nullptr;
    const auto feature = config != nullptr ? config->FriendsFeature(FriendsFeatureType::Doveva) : nullptr;
    if (feature == nullptr) {
        return nullptr;
    }
    std::string typeId(engine::EnumName(feature->id));
    // The enum's name is lowered because the comparison with the mission type's id is exact. The
    // unsigned char parameter matters, as tolower is undefined for negative values.
    std::transform(typeId.begin(), typeId.end(), typeId.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto level = DovevaLevelOfDay(typeId, wantedDovevaDay);
    const auto mission = level != nullptr ? level->Load() : nullptr;
    if (mission == nullptr) {
        return nullptr;
    }
    const auto words = mission->GetAllWordsInPuzzle();
    // Distinct pairs of position and letter, since one guess uncovers the same letter at the same
    // position in all rows. "planet" and "placed" share four such pairs, so they give 8 groups,
    // not 12.
    std::vector<std::pair<std::size_t, char>> groups;
    for (const auto& word : words) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::find(groups.begin(), groups.end(), std::pair{i, word[i]}) == groups.end()) {
                groups.emplace_back(i, word[i]);
            }
        }
    }
    // Seeding with the day makes the result repeatable. The percentage is drawn before the
    // shuffle; changing the order or number of draws changes the results of all days.
    engine::SeededRandom random(wantedDovevaDay);
    const auto& range = config->zavuzDovevaAmountOverParRange;
    const int percent = range.max > range.min ? random.Next(range.min, range.max) : range.min;
    // Whole-number division, but at least 1: 20 groups at 25 percent give 5.
    const int overPar = std::max(1, static_cast<int>(groups.size()) * percent / 100);
    for (std::size_t i = groups.size(); i > 1; --i) {
        std::swap(groups[i - 1], groups[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(i)))]);
    }
    // The first overPar groups after the shuffle become the late ones by leaving the list. The
    // minimum covers a list shorter than that, including an empty one.
    groups.erase(groups.begin(), groups.begin() + std::min<std::ptrdiff_t>(overPar, std::ssize(groups)));

    const int par = GetPar();
    std::vector<std::vector<int>> turns;
    for (const auto& word : words) {
        auto& row = turns.emplace_back();
        for (std::size_t i = 0; i < word.size(); ++i) {
            const bool early = std::find(groups.begin(), groups.end(), std::pair{i, word[i]}) != groups.end();
            // Groups still in the list are found on turn 1, removed ones on the turn after par.
            // Rows sharing a pair get the same turn, as in a played game.
            row.push_back(early ? 1 : par + 1);
        }
    }
    auto summary = std::make_shared<DovevaSummary>();
    summary->PlayFabId = ZavuzPlayFabId;
    summary->FinishTimestamp = feature->GetDateTimeForDayIndex(wantedDovevaDay);
    summary->ID = gameId;
    // With a par of 10 and 5 late groups the result is 10 + 2 + 1 = 13 turns.
    summary->Turns = par + overPar / 2 + 1;
    summary->SetGrid(turns);
    return summary;
}

int DovevaMission::GetParScore(const LevelState&) const {
    return TurnsUsed() - GetPar();
}

// Reveals the row's covered letters that match the word at the same position; true when the word covers
// the whole row and matched every position still covered.
bool DovevaMission::RevealRow(std::size_t row, const std::string& word, int turn, bool onLoad, LevelContext& context) {
    const std::string& hidden = WordList()[row];
    const TileList& tiles = m_GridTiles.Lists[row];
    bool complete = word.size() >= hidden.size();
    TileList revealed;
    const std::size_t shorter = std::min({word.size(), hidden.size(), tiles.size()});
    for (std::size_t i = 0; i < shorter; ++i) {
        GridTile& tile = *tiles[i];
        // Completed letters neither count again nor spoil the row. For "planet", once "placed" has
        // completed p, l, a and e, "magnet" finishes the row with n and t although its first
        // letters differ.
        if (tile.IsCompleted()) {
            continue;
        }
        if (hidden[i] != word[i]) {
            complete = false;
            continue;
        }
        revealed.push_back(tiles[i]);
        IncItemsFound();
        // The table grows only when a letter is found, and the new places hold 0 until their own
        // letter shows.
        if (m_PlayedOnTurn.size() <= row) {
            m_PlayedOnTurn.resize(row + 1);
        }
        std::vector<int>& turns = m_PlayedOnTurn[row];
        if (turns.size() < hidden.size()) {
            turns.resize(hidden.size(), 0);
        }
        turns[i] = turn;
        // The limit is the number of hidden words, not GetPar(): with 5 words, turn 6 is the first
        // with the over-par face. FlipRevealed uses the same limit.
        tile.SelectedSprite = turn > static_cast<int>(WordList().size()) ? OverParSprite : OnParSprite;
        tile.SetHintActive(std::nullopt, !onLoad);
        if (onLoad) {
            tile.ActivateCharacter();
        }
    }
    // A row that gained nothing this turn is not reported, so an already finished row isn't listed
    // as completed again.
    if (!revealed.empty()) {
        context.playedTiles.insert(context.playedTiles.end(), revealed.begin(), revealed.end());
        if (complete) {
            context.completedWords.push_back(tiles);
        }
    }
    return complete;
}

bool DovevaMission::AllRowsCompleted() const {
    return std::all_of(m_GridTiles.Lists.begin(), m_GridTiles.Lists.end(), [](const TileList& row) {
        return std::all_of(row.begin(), row.end(),
                           [](const GridTilePtr& tile) { return tile->IsEmpty() || tile->IsCompleted(); });
    });
}

WordResult DovevaMission::MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) {
    if (IsMissionDone()) {
        return WordResult::BonusWord;
    }
    const std::string word = Strings::ToLowercase(wordMade.word);
    // On load repeats are let through, so a replayed list yields one turn per stored word.
    if (!onLoad && HasMadeWord(word)) {
        return WordResult::AlreadyMade;
    }
    m_WordsDone.push_back(word);
    m_PuzzleWordsActuallyMade.push_back(word);
    // Read after the word is added, so the first word is turn 1 and 0 stays free to mean not
    // revealed.
    const int turn = TurnsUsed();
    // Gives RevealRow a place to collect tiles when no context was passed. A passed one should
    // arrive with no played tiles, as the result below depends on that list being empty.
    LevelContext replayed;
    LevelContext& target = context != nullptr ? *context : replayed;
    const auto& words = WordList();
    const std::size_t rows = std::min(words.size(), m_GridTiles.Lists.size());
    for (std::size_t r = 0; r < rows; ++r) {
        RevealRow(r, word, turn, onLoad, target);
    }
    // A second pass, so that all rows have their new letters before any is checked. Padding tiles
    // are left out to match the word's length.
    for (std::size_t r = 0; r < rows; ++r) {
        CheckAccidentalWord(words[r], NonEmptyTiles(m_GridTiles.Lists[r]), false, nullptr);
    }
    // A word that uncovers nothing has still used a turn, because it was recorded above.
    if (target.playedTiles.empty()) {
        return WordResult::BonusWord;
    }
    if (GetProgressAmount() >= GetTargetAmount() || AllRowsCompleted()) {
        SetDone();
    }
    return WordResult::PuzzleWord;
}

// The par value belongs to the whole game, so at or under par all found letters turn gold. Only
// above par does the letter's own turn choose the face.
void DovevaMission::FlipRevealed(GridTile& tile, int turn, int parValue, int wordCount) {
    const char* face = OnParSprite;
    if (parValue <= 0) {
        tile.IsGoldenGem = true;
        face = GoldSprite;
    } else if (turn > wordCount) {
        tile.IsOverPar = true;
        face = OverParSprite;
    } else {
        tile.IsOnPar = true;
    }
    tile.IsDoveva = true;
    tile.FlipTile(std::string(face), 0, true);
}

float DovevaMission::AnimateFlipPlayField(float delay, const MoveTileToTopWidget&) {
    const int parValue = GetParScore(LevelState());
    const TileList* lastRow = m_GridTiles.Lists.empty() ? nullptr : &m_GridTiles.Lists.back();
    m_WonTile = std::make_shared<DovevaWonTile>(lastRow != nullptr && !lastRow->empty() ? lastRow->back() : nullptr);
    m_WonTile->SetParValue(TurnsUsed(), parValue);
    auto sequence = DoTween::Sequence(kLevelEndAnimation);
    sequence->AppendInterval(delay);
    sequence->AppendCallback([] { AudioManager::PlaySound(SFXType::flip_grid_short); });
    const auto& words = WordList();
    for (std::size_t r = 0; r < words.size() && r < m_GridTiles.Lists.size(); ++r) {
        for (std::size_t i = 0; i < words[r].size() && i < m_GridTiles.Lists[r].size(); ++i) {
            const int turn = r < m_PlayedOnTurn.size() && i < m_PlayedOnTurn[r].size() ? m_PlayedOnTurn[r][i] : 0;
            // Letters without a recorded turn get no flip and take up no time.
            if (turn <= 0) {
                continue;
            }
            sequence->AppendInterval(GridFlipGemInterval);
            auto flip = DoTween::Sequence(kLevelEndAnimation);
            // The main sequence serves as the clock: its length so far, delay included, is this
            // flip's start. With a delay of 1 the third letter starts at 1 plus three intervals.
            flip->AppendInterval(sequence->Duration());
            flip->AppendCallback([weak = std::weak_ptr(m_GridTiles.Lists[r][i]), turn, parValue,
                                  wordCount = static_cast<int>(words.size())] {
                if (const auto tile = weak.lock()) {
                    FlipRevealed(*tile, turn, parValue, wordCount);
                }
            });
        }
    }
    // The callback shares ownership of the won tile, so it still exists when its entrance is due.
    sequence->AppendCallback([wonTile = m_WonTile] { wonTile->AnimateIn(); });
    const float duration = sequence->Duration();
    // The sequence's length already contains the delay, so the sound loop subtracts it while the
    // returned time keeps it.
    AudioManager::PlaySFXLoopFor(SFXType::grid_flipping, delay, duration - delay, kFlipLoopFadeTime);
    return duration;
}

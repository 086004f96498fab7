#include "Gameplay/Missions/DovevaMission.h"

#include <algorithm>
#include <numeric>

#include "Data/Config/MissionData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Meta/FriendsConfig.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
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
            tile->LocalPosition = {s * static_cast<float>(x) - 2.5f * s, -30 - s * 0.5f - rowStep * static_cast<float>(y)};
            tile->Scale = lay.tileScale;
        }
    }
}

int DovevaMission::GetTargetAmount() const {
    const auto& words = WordList();
    return std::accumulate(words.begin(), words.end(), 0,
                           [](int sum, const std::string& word) { return sum + static_cast<int>(word.size()); });
}

int DovevaMission::GetPar() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->FriendsConfig() == nullptr) {
        return 0;
    }
    const auto feature = titleData->FriendsConfig()->FriendsFeature(FriendsFeatureType::Doveva);
    return feature != nullptr ? feature->parTurns : 0;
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
        if (tile.IsCompleted()) {
            continue;
        }
        if (hidden[i] != word[i]) {
            complete = false;
            continue;
        }
        revealed.push_back(tiles[i]);
        IncItemsFound();
        if (m_PlayedOnTurn.size() <= row) {
            m_PlayedOnTurn.resize(row + 1);
        }
        std::vector<int>& turns = m_PlayedOnTurn[row];
        if (turns.size() < hidden.size()) {
            turns.resize(hidden.size(), 0);
        }
        turns[i] = turn;
        tile.SelectedSprite = turn > static_cast<int>(WordList().size()) ? OverParSprite : OnParSprite;
        tile.SetHintActive(std::nullopt, !onLoad);
        if (onLoad) {
            tile.ActivateCharacter();
        }
    }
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
    if (!onLoad && HasMadeWord(word)) {
        return WordResult::AlreadyMade;
    }
    m_WordsDone.push_back(word);
    m_PuzzleWordsActuallyMade.push_back(word);
    const int turn = TurnsUsed();
    LevelContext replayed;
    LevelContext& target = context != nullptr ? *context : replayed;
    const auto& words = WordList();
    const std::size_t rows = std::min(words.size(), m_GridTiles.Lists.size());
    for (std::size_t r = 0; r < rows; ++r) {
        RevealRow(r, word, turn, onLoad, target);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        CheckAccidentalWord(words[r], NonEmptyTiles(m_GridTiles.Lists[r]), false, nullptr);
    }
    if (target.playedTiles.empty()) {
        return WordResult::BonusWord;
    }
    if (GetProgressAmount() >= GetTargetAmount() || AllRowsCompleted()) {
        SetDone();
    }
    return WordResult::PuzzleWord;
}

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
    auto sequence = DoTween::Sequence(kLevelEndAnimation);
    sequence->AppendInterval(delay);
    sequence->AppendCallback([] { AudioManager::PlaySound(SFXType::flip_grid_short); });
    const auto& words = WordList();
    for (std::size_t r = 0; r < words.size() && r < m_GridTiles.Lists.size(); ++r) {
        for (std::size_t i = 0; i < words[r].size() && i < m_GridTiles.Lists[r].size(); ++i) {
            const int turn = r < m_PlayedOnTurn.size() && i < m_PlayedOnTurn[r].size() ? m_PlayedOnTurn[r][i] : 0;
            if (turn <= 0) {
                continue;
            }
            sequence->AppendInterval(GridFlipGemInterval);
            auto flip = DoTween::Sequence(kLevelEndAnimation);
            flip->AppendInterval(sequence->Duration());
            flip->AppendCallback([weak = std::weak_ptr(m_GridTiles.Lists[r][i]), turn, parValue,
                                  wordCount = static_cast<int>(words.size())] {
                if (const auto tile = weak.lock()) {
                    FlipRevealed(*tile, turn, parValue, wordCount);
                }
            });
        }
    }
    const float duration = sequence->Duration();
    AudioManager::PlaySFXLoopFor(SFXType::grid_flipping, delay, duration - delay, kFlipLoopFadeTime);
    return duration;
}

#include "Gameplay/Missions/LingoMission.h"

#include "Data/Config/MissionData.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Utilities/Strings.h"

namespace {
const std::vector<std::string> kNoWords;
constexpr const char* kOneHint = "oneHint";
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
        TileList& row = m_GridTiles.Lists.emplace_back();
        for (std::size_t x = 0; x < words[y].size(); ++x) {
            row.push_back(CreateTile({static_cast<int>(x), static_cast<int>(y)}, words[y][x]));
        }
    }
}

WordResult LingoMission::MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) {
    const std::string word = Strings::ToLowercase(wordMade.word);
    if (IsMissionDone()) {
        return WordResult::BonusWord;
    }
    if (!onLoad && HasMadeWord(word)) {
        return WordResult::AlreadyMade;
    }
    m_WordsDone.push_back(word);
    TileList touched;
    bool isPuzzleWord = false;
    const auto& words = WordList();
    for (std::size_t r = 0; r < words.size() && r < m_GridTiles.Lists.size(); ++r) {
        const std::string& hidden = words[r];
        const bool equal = word == hidden;
        if (equal) {
            isPuzzleWord = true;
            IncItemsFound();
        }
        const TileList& row = m_GridTiles.Lists[r];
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
    if (context != nullptr) {
        context->playedTiles = touched;
        context->completedWords.push_back(std::move(touched));
    }
    return WordResult::PuzzleWord;
}

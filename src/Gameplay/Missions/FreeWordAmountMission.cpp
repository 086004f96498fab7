#include "Gameplay/Missions/FreeWordAmountMission.h"

#include "Data/Config/MissionData.h"
#include "Data/Journey/LevelState.h"
#include "Utilities/Strings.h"

int FreeWordAmountMission::GetTargetAmount() const {
    const MissionData* data = Data();
    return data != nullptr ? data->amount : 0;
}

// A repeated word is AlreadyMade also while replaying: the count is of different words.
WordResult FreeWordAmountMission::MissionWordMade(LevelContext*, const WordMadeAt& wordMade, bool) {
    if (IsMissionDone()) {
        return WordResult::BonusWord;
    }
    const std::string word = Strings::ToLowercase(wordMade.word);
    if (HasMadeWord(word)) {
        return WordResult::AlreadyMade;
    }
    m_WordsDone.push_back(word);
    if (GetProgressAmount() >= GetTargetAmount()) {
        SetDone();
    }
    return WordResult::PuzzleWord;
}

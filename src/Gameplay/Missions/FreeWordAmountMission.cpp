/*
 * Counts different words in lower case until the configured amount is reached; there are no set
 * words to find. The progress counter gets its target when the puzzle is created, its restored
 * value when a level is loaded, and later updates as letters arrive.
 */
#include "Gameplay/Missions/FreeWordAmountMission.h"

#include <fmt/format.h>

#include "Data/Config/MissionData.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/WordFrame/LetterTarget.h"
#include "Platform/Engine/Transform.h"
#include "Utilities/Strings.h"

int FreeWordAmountMission::GetTargetAmount() const {
    const MissionData* data = Data();
    return data != nullptr ? data->amount : 0;
}

// A repeated word is AlreadyMade also while replaying: the count is of different words.
WordResult FreeWordAmountMission::MissionWordMade(LevelContext*, const WordMadeAt& wordMade, bool) {
    // Checked before the repeat test, so after completion even a repeated word is reported as a
    // bonus.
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

void FreeWordAmountMission::CreatePuzzle() {
    if (MissionWidget* widget = Widget()) {
        widget->SetProgressCounterAmount(GetTargetAmount());
    }
    Mission::CreatePuzzle();
}

std::string FreeWordAmountMission::GetMissionText() const {
    const std::string text = Mission::GetMissionText();
    try {
        // The text is known only at run time, so a bad placeholder throws instead of failing to
        // compile; the text is then returned unformatted.
        return fmt::format(fmt::runtime(text), GetTargetAmount());
    } catch (const fmt::format_error&) {
        return text;
    }
}

std::shared_ptr<LetterTarget> FreeWordAmountMission::GetLetterTarget() {
    MissionWidget* widget = Widget();
    engine::Transform* counter = widget != nullptr ? widget->GetLetterTarget() : nullptr;
    if (counter == nullptr) {
        return nullptr;
    }
    auto target = std::make_shared<LetterTarget>();
    target->transform = counter;
    // The weak reference keeps a letter in flight from holding the mission alive. Widget and
    // progress are read on arrival, so the counter gets the current amount.
    target->OnLetterArrived = [mission = weak_from_this()](int) {
        const auto live = mission.lock();
        if (MissionWidget* box = live != nullptr ? live->Widget() : nullptr) {
            box->SetProgressCounterProgress(live->GetProgressAmount(), true);
        }
    };
    return target;
}

void FreeWordAmountMission::LoadLevel(const LevelState& levelState) {
    // The base class goes first so that the counter below reads the progress after loading.
    Mission::LoadLevel(levelState);
    if (MissionWidget* widget = Widget()) {
        widget->SetProgressCounterProgress(GetProgressAmount(), false);
    }
}

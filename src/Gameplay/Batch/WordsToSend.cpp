/*
 * Collects what happens in a level between two merges and hands it on. The Add and Set methods
 * fill the batch and raise changeMade_; TakeWordsMade merges the batch into the level state,
 * passes rewards and prices to the caller and empties the lists. SendWordsMade does the same and
 * then picks the backend call by the kind of task. The combo streak and the rewarded hint outlast
 * a merge.
 */
#include "Gameplay/Batch/WordsToSend.h"

#include <algorithm>

#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Meta/FriendsData.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/Strings.h"

std::optional<std::string> WordsToSend::FindUnplayedWord(const LevelState& state,
                                                         const std::vector<std::string>& alreadyMadeWords) {
    const auto made = [&alreadyMadeWords](const std::string& word) {
        return std::find(alreadyMadeWords.begin(), alreadyMadeWords.end(), word) != alreadyMadeWords.end();
    };
    for (const std::string& word : state.allWords) {
        // Both spellings are tried because the made words may be in either case: "Cat" counts as
        // made by "CAT" or "cat", but not by "Cat". The word is returned as the level state spells
        // it.
        if (!made(Strings::ToUppercase(word)) && !made(Strings::ToLowercase(word))) {
            return word;
        }
    }
    return std::nullopt;
}

void WordsToSend::SetUnplayedWord(const std::shared_ptr<PlayerTask>& task,
                                  const std::vector<std::string>& alreadyMadeWords) {
    ServicesHandler* hub = ServicesHandler::Instance();
    if (task == nullptr || task->levelState == nullptr || hub == nullptr) {
        return;
    }
    if (auto word = FindUnplayedWord(*task->levelState, alreadyMadeWords)) {
        hub->UnplayedLevelWord = std::move(*word);
    }
}

void WordsToSend::AddCorrectWord(std::shared_ptr<WordMadeAt> wordMade, bool comboMeterEnabled) {
    // With the meter off the word still joins the batch, while the streak neither grows nor
    // breaks.
    if (comboMeterEnabled) {
        ++batch_.comboCounterForScore;
    }
    batch_.wordsMade.push_back(std::move(wordMade));
    changeMade_ = true;
}

void WordsToSend::AddRewards(const ResourceList& rewards) {
    if (rewards.empty()) {
        return;
    }
    // Rewards are appended one by one and not summed, so two of the same kind stay two entries.
    rewards_.insert(rewards_.end(), rewards.begin(), rewards.end());
    changeMade_ = true;
}

void WordsToSend::AddPrice(const ResourcePtr& price) {
    if (price == nullptr) {
        return;
    }
    prices_.push_back(price);
    changeMade_ = true;
}

void WordsToSend::AddRevealedLetter(std::int32_t idx, const std::string& hintType) {
    changeMade_ = true;
    auto hint = std::make_shared<HintLetterState>();
    hint->idx = idx;
    hint->hintType = hintType;
    batch_.hints.push_back(std::move(hint));
}

void WordsToSend::SetRevealedLetters(const std::vector<std::int32_t>& indices) {
    for (const std::int32_t idx : indices) {
        AddRevealedLetter(idx, "oneHint");
    }
}

bool WordsToSend::MakeMistake() {
    changeMade_ = true;
    const bool hadStreak = batch_.comboCounterForScore > 0;
    // Only a running streak is remembered. After a streak of 5, the first mistake stores 5 and
    // sets the count to 0; a second mistake finds 0 and leaves the 5 for RestoreCombo.
    if (batch_.comboCounterForScore != 0) {
        preFailComboCounter_ = batch_.comboCounterForScore;
    }
    batch_.comboCounterForScore = 0;
    return hadStreak;
}

void WordsToSend::Clear() {
    changeMade_ = false;
    batch_.wordsMade.clear();
    batch_.hints.clear();
    rewards_.clear();
    prices_.clear();
    batch_.rvHint = -1;
}

void WordsToSend::SetRewardedHint(std::int32_t tileIndex) {
    batch_.rvHint = tileIndex;
    changeMade_ = true;
}

void WordsToSend::ClearRewardedHint() {
    // Clearing when no hint stands is no change, so it doesn't cause a send by itself.
    if (batch_.rvHint >= 0) {
        batch_.rvHint = -1;
        changeMade_ = true;
    }
}

void WordsToSend::TakeWordsMade(const std::shared_ptr<PlayerTask>& task, ResourceList* rewards, ResourceList* prices) {
    if (!changeMade_) {
        return;
    }
    if (task != nullptr && task->levelState != nullptr) {
        task->levelState->WordsMade(batch_);
    }
    if (rewards != nullptr) {
        rewards->insert(rewards->end(), rewards_.begin(), rewards_.end());
    }
    if (prices != nullptr) {
        prices->insert(prices->end(), prices_.begin(), prices_.end());
    }
    // The rewarded-video hint still stands on its tile after the merge: forgetting it here would have the
    // next merge tell the level state that there is none.
    const std::int32_t standingRewardedHint = batch_.rvHint;
    // This also lowers changeMade_, so another call before anything new is added returns at once
    // and no reward or price is handed over twice.
    Clear();
    batch_.rvHint = standingRewardedHint;
}

void WordsToSend::SendWordsMade(const std::shared_ptr<PlayerTask>& task) {
    // A dirty player-data section is reason enough to send. When the batch itself is unchanged,
    // TakeWordsMade returns early and the call goes out with empty lists.
    if (!changeMade_ && PlayFabManager::DirtyTitleDataFlags() == 0) {
        return;
    }
    ResourceList rewards;
    ResourceList prices;
    // The merge comes before either backend call, so the level state stored or copied below
    // already holds this batch.
    TakeWordsMade(task, &rewards, &prices);
    PlayFabManager& manager = PlayFabManager::Instance();
    // A null task also gives null here and takes the storeWordsMade path. Past this check, task is
    // known to be set.
    const auto* friendsTask = dynamic_cast<const FriendsPlayerTask*>(task.get());
    if (friendsTask == nullptr) {
        manager.StoreWordsMadeCall(rewards, prices, task);
        return;
    }
    // Only this feature type copies its level state into the friends data, which is marked dirty
    // first. Other friends games go straight to the call below.
    if (friendsTask->FriendFeatureType == FriendsFeatureType::Doveva) {
        const auto& friends = UserData::Instance().Friends;
        if (friends != nullptr) {
            friends->SetUserDataDirty();
            if (task->levelState != nullptr) {
                friends->SetGameLevelState(FriendsFeatureType::Doveva, *task->levelState);
            }
        }
    }
    manager.UpdateFriendsDataCall(rewards, prices);
}

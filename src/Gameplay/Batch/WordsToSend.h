#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Data/Fwd.h"
#include "Data/Journey/LevelState.h"

// Everything the player earned or spent in the level since the last merge: the correct words, the tiles
// hints revealed, the rewards already granted on the device and the prices already paid, the tile of the
// rewarded-video hint and the combo streak. The batch is merged into the current task's level state and
// its rewards and prices handed to the backend, either with the level-finish call of a won level or as
// "storeWordsMade" whenever the level's progress is cached.
class WordsToSend {
public:
    // The first of the level's puzzle words that the player has made neither in upper nor in lower case; none
    // when every word was made or the state holds no puzzle words.
    static std::optional<std::string> FindUnplayedWord(const LevelState& state,
                                                       const std::vector<std::string>& alreadyMadeWords);
    // Names the task's first unplayed word for the reminder (the services hub's unplayed level word), right
    // after the progress was cached; nothing changes without a hub or when every word was made.
    static void SetUnplayedWord(const std::shared_ptr<PlayerTask>& task, const std::vector<std::string>& alreadyMadeWords);

    // The streak grows only while the combo meter counts.
    void AddCorrectWord(std::shared_ptr<WordMadeAt> wordMade, bool comboMeterEnabled);
    void AddRewards(const ResourceList& rewards);
    void AddPrice(const ResourcePtr& price);
    void AddRevealedLetter(std::int32_t idx, const std::string& hintType);
    // The older form of a hint: each tile revealed by a single hint.
    void SetRevealedLetters(const std::vector<std::int32_t>& indices);
    // A wrong word breaks the streak; the streak it broke is kept for the undo hint. True when there was one.
    bool MakeMistake();
    void RestoreCombo() { batch_.comboCounterForScore = preFailComboCounter_; }
    // Empties the lists and forgets the rewarded-video hint; the streak stays.
    void Clear();

    // Merges the batch into the level state of the task being played (the level controller's; none merges
    // nothing) and appends its rewards and prices to the given lists (either may be none). Nothing happens
    // when the batch did not change.
    void TakeWordsMade(const std::shared_ptr<PlayerTask>& task, ResourceList* rewards, ResourceList* prices);
    // Hands the batch of the task being played to the backend: "storeWordsMade", or the friends-data save in
    // a friends game. Nothing is sent when the batch did not change and no player-data section is dirty.
    void SendWordsMade(const std::shared_ptr<PlayerTask>& task);

    // The rewarded-video hint's tile; -1 for none.
    void SetRewardedHint(std::int32_t tileIndex);
    void ClearRewardedHint();
    std::int32_t RewardedHint() const { return batch_.rvHint; }

    std::int32_t ComboCountForScore() const { return batch_.comboCounterForScore; }
    // A level starts with the streak its saved state kept.
    void SetComboCountForScore(std::int32_t count) { batch_.comboCounterForScore = count; }
    std::int32_t PreFailComboCounter() const { return preFailComboCounter_; }
    bool ChangeMade() const { return changeMade_; }
    const std::vector<std::shared_ptr<WordMadeAt>>& WordsMade() const { return batch_.wordsMade; }
    const std::vector<std::shared_ptr<HintLetterState>>& Hints() const { return batch_.hints; }
    const ResourceList& Rewards() const { return rewards_; }
    const ResourceList& Prices() const { return prices_; }

private:
    WordsMadeBatch batch_;
    ResourceList rewards_;
    ResourceList prices_;
    std::int32_t preFailComboCounter_ = 0;
    bool changeMade_ = false;
};

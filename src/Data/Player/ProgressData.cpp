/*
 * Keeps the player's lasting counters: levels played by mission type and word size, finished
 * tasks, distance, and subscription billing. Finishing a level updates the record of its word size
 * first and then lets the mission type's current word size advance against the title data's
 * thresholds. Subscription checks walk the billing dates since the first one and raise an event
 * for those not yet handled. Counters go through one saturating addition, and dirty_ marks changes
 * that still have to be saved.
 */
#include "Data/Player/ProgressData.h"

#include <algorithm>
#include <limits>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Subscriptions.h"
#include "Data/ModelEvents.h"
#include "Data/Player/UserData.h"
#include "Data/ServerClock.h"
#include "Data/TitleData.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/Timing.h"

namespace {

// Totals come from saved data too; they stop at the largest count rather than wrap.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    // The sum is formed in 64 bits before clamping, so 2147483647 plus 1 stays 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::vector<std::shared_ptr<LevelsPlayedData>> GameTypePlayerData::DefaultLevelsPlayed() {
    std::vector<std::shared_ptr<LevelsPlayedData>> levels;
    // A new record starts with five entries, for word sizes 3 to 7.
    for (std::int32_t size = 3; size <= 7; ++size) {
        levels.push_back(std::make_shared<LevelsPlayedData>(size));
    }
    return levels;
}

std::shared_ptr<LevelsPlayedData> GameTypePlayerData::GetLevelsPlayedDataForSize(std::int32_t wordSize) const {
    // Sizes above the largest entry share that entry: with sizes 3 to 7, asking for 9 gives the
    // record of 7. Asking for 2 finds no match and gives nullptr, as does an empty list.
    std::int32_t largest = levelsPlayed.empty() ? 3 : std::numeric_limits<std::int32_t>::min();
    for (const auto& level : levelsPlayed) {
        if (level) {
            largest = std::max(largest, level->levelWordSize);
        }
    }
    const std::int32_t wanted = std::min(wordSize, largest);
    for (const auto& level : levelsPlayed) {
        if (level && level->levelWordSize == wanted) {
            return level;
        }
    }
    return nullptr;
}

std::int32_t GameTypePlayerData::GetLevelsTotalPlayed() const {
    std::int32_t total = 0;
    for (const auto& level : levelsPlayed) {
        if (level) {
            total = SaturatingAdd(total, level->levelCounter);
        }
    }
    return total;
}

bool GameTypePlayerData::AdvanceWordSize(const std::vector<std::int32_t>& levelsNeeded) {
    // Entry 0 of the thresholds belongs to size 3, so the lower bound also keeps the index from
    // going negative.
    std::int32_t size = std::max(currentWordSize, 3);
    // Climbs as long as each size has enough finished levels. With thresholds 5 and 10 and counts
    // of 6 at size 3 and 4 at size 4, it stops at size 4. The size never goes down, and passing
    // every threshold ends one size beyond the list, here at 5.
    while (static_cast<std::size_t>(size - 3) < levelsNeeded.size()) {
        const auto played = GetLevelsPlayedDataForSize(size);
        if (!played || played->levelCounter < levelsNeeded[static_cast<std::size_t>(size - 3)]) {
            break;
        }
        ++size;
    }
    // Raising a stored size below 3 up to 3 counts as a change too.
    if (size == currentWordSize) {
        return false;
    }
    currentWordSize = size;
    return true;
}

bool GameTypePlayerData::UpdateCurrentWordSize(std::string_view missionType) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData) {
        return false;
    }
    const auto& configs = titleData->MissionTypes();
    const auto config = std::find_if(configs.begin(), configs.end(),
                                     [&](const auto& entry) { return entry && entry->id == missionType; });
    if (config == configs.end()) {
        return false;
    }
    std::vector<std::int32_t> levelsNeeded;
    // Thresholds are taken by position, so the configuration must list its sizes in order starting
    // from size 3.
    for (const WordSizeConfigData& size : (*config)->wordSizeConfig) {
        levelsNeeded.push_back(size.numLevelsPlayed);
    }
    return AdvanceWordSize(levelsNeeded);
}

int ProgressData::TitleDataFlag() {
    return UserData::Instance().Progress->IsUserDataDirty() ? static_cast<int>(TitleData::Progress) : 0;
}

std::string ProgressData::GetJson(bool markNotDirty) {
    if (markNotDirty) {
        dirty_.Clear();
    }
    return serial::ToText(*this, serial::Mode::Sparse);
}

std::shared_ptr<GameTypePlayerData> ProgressData::GetMissionTypePlayerData(std::string_view missionType) {
    const std::string name = missionType.empty() ? std::string("crossword") : std::string(missionType);
    // Looking up a mission type inserts it, and a null entry is replaced, so the result is never
    // null.
    auto& record = levelsPlayedByGameType[name];
    if (!record) {
        record = std::make_shared<GameTypePlayerData>();
    }
    return record;
}

void ProgressData::AddTaskProgress(std::int32_t basicProgress, std::int32_t extraProgress) {
    totalDistance_ = SaturatingAdd(totalDistance_, std::int64_t{basicProgress} + extraProgress);
    SetUserDataDirty();
}

void ProgressData::FinishTaskLevel(std::string_view missionType, std::int32_t wordSize, const std::string& uniqueId) {
    const auto record = GetMissionTypePlayerData(missionType);
    if (const auto played = record->GetLevelsPlayedDataForSize(wordSize)) {
        played->levelsPlayedHashes.push_back(uniqueId);
        // The counter must rise before the word size is updated, because that step compares this
        // counter with the threshold.
        played->levelCounter = SaturatingAdd(played->levelCounter, 1);
        record->UpdateCurrentWordSize(missionType);
    }
    // The overall counter rises even when no record matches the word size.
    levelCounter_ = SaturatingAdd(levelCounter_, 1);
}

void ProgressData::FinishTask() {
    taskCounter_ = SaturatingAdd(taskCounter_, 1);
    SetUserDataDirty();
}

std::shared_ptr<SubscriptionData> ProgressData::GetAddStartSubscriptionData(const std::string& productId, bool isNew) {
    auto& record = subData[productId];
    if (!record) {
        record = std::make_shared<SubscriptionData>();
    }
    // An existing record is restarted as well: its first date becomes now, which moves all the
    // billing dates derived from it.
    record->IsNewSubscription = isNew;
    record->FirstSubscriptionTime = ServerClock::Now();
    // Setting the check time equal to the start keeps the start itself from being reported as a
    // billing date.
    record->LastSubscriptionCheckTime = record->FirstSubscriptionTime;
    SetUserDataDirty();
    return record;
}

void ProgressData::SendSubscriptionEvents() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->ConfigValues()) {
        return;
    }
    // Only the first configured subscription that is running in the store is handled per call.
    for (const auto& config : titleData->ConfigValues()->subscriptionConfig) {
        if (config && Subscriptions::IsRunningInStore(config->subscriptionId)) {
            LogRenewals(*config);
            return;
        }
    }
}

// Walks the billing dates from the first one; a period that is not positive has no further billing date.
void ProgressData::LogRenewals(const SubscriptionConfig& config) {
    const auto found = subData.find(config.subscriptionId);
    // A subscription without a record gets one starting now and not marked new, so no earlier
    // billing dates are reported for it.
    const auto record = found != subData.end() && found->second
                            ? found->second
                            : GetAddStartSubscriptionData(config.subscriptionId, false);
    const std::int64_t now = ServerClock::Now();
    std::int64_t billing = record->FirstSubscriptionTime;
    std::int32_t logged = 0;
    // The walk is bounded by 1000 steps and by the configured number of events per call. Example
    // for a new subscription with 3 trial and 7 renewal days, last checked on day 4, now day 11:
    // the dates are days 0, 3 and 10, and only day 10 is reported.
    for (int step = 0; billing < now && step <= 999 && logged < config.maxRenewalsNotTracked; ++step) {
        if (record->LastSubscriptionCheckTime < billing) {
            ModelEvents::SubscriptionBilled()(config.subscriptionId);
            SetUserDataDirty();
            ++logged;
        }
        // Only the first period of a new subscription has the trial's length; the later ones use
        // the renewal period.
        const std::int32_t days = step == 0 && record->IsNewSubscription ? config.trialDays : config.renewalDays;
        if (days <= 0) {
            break;
        }
        billing += std::int64_t{days} * Timing::DAY;
    }
    // The check time moves only after the walk; set inside the loop, it would make the remaining
    // dates look handled already.
    record->LastSubscriptionCheckTime = now;
}

SERIAL_DEFINE(LevelsPlayedData)
SERIAL_DEFINE(GameTypePlayerData)
SERIAL_DEFINE(SubscriptionData)
SERIAL_DEFINE(ProgressData)

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Data/DirtyMark.h"
#include "Data/Economy/PiggyBankUpgrade.h"
#include "Data/Economy/Resource.h"
#include "Platform/Json/Record.h"

// The player's piggy bank (the saved section "piggyBank"): what levels saved into it, up to the active
// tier's limit per resource, and when it may next be opened for free (07:00 UTC each day).
class PiggyBankState {
public:
    static constexpr std::int64_t kFreeDayStartHourUtc = 7;

    ResourceList resourcesCollected;

    std::int64_t LastCollectedTimestamp() const { return lastCollectedTimestamp_; }
    std::int64_t NextDayTimestamp() const { return nextDayTimestamp_; }
    std::int64_t FeatureUnlockTimestamp() const { return featureUnlockTimestamp_; }
    void SetFeatureUnlockTimestamp(std::int64_t timestamp) { featureUnlockTimestamp_ = timestamp; }
    // Also moves the next free collection to the start of the following piggy-bank day.
    void SetLastCollectedTimestamp(std::int64_t timestamp);

    // Reads a saved section; JSON null gives nullptr. Unreadable text throws serial::Error.
    static std::shared_ptr<PiggyBankState> FromJson(std::string_view json);
    std::string GetJson(bool markNotDirty);
    void SetUserDataDirty() { isUserDataDirty_.Set(); }
    bool IsUserDataDirty() const { return isUserDataDirty_.IsSet(); }
    // The flag with its count of changes, for the backend calls that carry the section.
    DirtyMark& UserDataDirtyMark() { return isUserDataDirty_; }
    static int TitleDataFlag();

    std::int32_t GetNumCoins() const;
    void AddReward(std::int32_t piggyBankLimit, const Resource& rewardResource);
    bool HasPrice() const;
    std::int64_t MilisecondsUntilUnlock() const;
    bool ItsTimeToUnlockForFree() const { return MilisecondsUntilUnlock() <= 0; }
    // Opens the piggy bank: free once the free time has come, else for the unlock price when the player can
    // pay it. Returns what was granted; entries whose grant failed keep their savings.
    ResourceList CollectPiggyBank(const ResourcePtr& unlockPrice, const std::string& atLocation);

    static std::shared_ptr<PiggyBankUpgrade> FindActivePiggyBankConfig();
    static std::shared_ptr<PiggyBankUpgrade> FindPiggyBankConfig(PiggyBankUpgradeID index);

    static auto SerialMembers() {
        return serial::Members(
            serial::Field("resourcesCollected", &PiggyBankState::resourcesCollected),
            serial::Property("lastCollectedTimestamp", &PiggyBankState::LastCollectedTimestamp,
                             &PiggyBankState::SetLastCollectedTimestamp),
            serial::Property("featureUnlockTimestamp", &PiggyBankState::FeatureUnlockTimestamp,
                             &PiggyBankState::SetFeatureUnlockTimestamp));
    }
    SERIAL_RECORD(PiggyBankState);

private:
    bool HasSavings() const;

    std::int64_t lastCollectedTimestamp_ = 0;
    std::int64_t nextDayTimestamp_ = 0;
    std::int64_t featureUnlockTimestamp_ = 0;
    DirtyMark isUserDataDirty_;
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/DirtyMark.h"
#include "Platform/Json/Record.h"

class SubscriptionConfig;

// The levels of one word size played in one puzzle kind.
class LevelsPlayedData {
public:
    std::int32_t levelWordSize = 0;
    std::int32_t levelCounter = 0;
    std::vector<std::string> levelsPlayedHashes;  // unique ids of the levels played, repeats included

    LevelsPlayedData() = default;
    explicit LevelsPlayedData(std::int32_t wordSize) : levelWordSize(wordSize) {}

    static auto SerialMembers() {
        using C = LevelsPlayedData;
        return serial::Members(serial::Field("w", &C::levelWordSize),
                               serial::Field("levelWordSize", &C::levelWordSize, serial::ReadOnly),
                               serial::Field("l", &C::levelCounter),
                               serial::Field("levelCounter", &C::levelCounter, serial::ReadOnly),
                               serial::Field("h", &C::levelsPlayedHashes),
                               serial::Field("levelsPlayedHashes", &C::levelsPlayedHashes, serial::ReadOnly));
    }
    SERIAL_RECORD(LevelsPlayedData);
};

// The levels played in one puzzle kind, by word size, and the word size the player has reached.
class GameTypePlayerData {
public:
    std::vector<std::shared_ptr<LevelsPlayedData>> levelsPlayed = DefaultLevelsPlayed();
    std::int32_t currentWordSize = 3;

    // The record of the given size, capped at the largest size of the list (3 for an empty list).
    std::shared_ptr<LevelsPlayedData> GetLevelsPlayedDataForSize(std::int32_t wordSize) const;
    std::int32_t GetLevelsTotalPlayed() const;
    // Moves the word size up past every size whose needed level count is reached; `levelsNeeded[i]` is the
    // count needed at word size i + 3. True when the word size changed.
    bool AdvanceWordSize(const std::vector<std::int32_t>& levelsNeeded);
    // AdvanceWordSize over the level counts of the configured mission type of that name; false without one.
    bool UpdateCurrentWordSize(std::string_view missionType);

    static std::vector<std::shared_ptr<LevelsPlayedData>> DefaultLevelsPlayed();

    static auto SerialMembers() {
        using C = GameTypePlayerData;
        return serial::Members(serial::Field("l", &C::levelsPlayed),
                               serial::Field("levelsPlayed", &C::levelsPlayed, serial::ReadOnly),
                               serial::Field("s", &C::currentWordSize),
                               serial::Field("currentWordSize", &C::currentWordSize, serial::ReadOnly));
    }
    SERIAL_RECORD(GameTypePlayerData);
};

// The tracking of one store subscription, for counting its renewals.
class SubscriptionData {
public:
    std::int64_t FirstSubscriptionTime = 0;
    std::int64_t LastSubscriptionCheckTime = 0;
    bool IsNewSubscription = false;

    static auto SerialMembers() {
        using C = SubscriptionData;
        return serial::Members(serial::Field("subT", &C::FirstSubscriptionTime),
                               serial::Field("subC", &C::LastSubscriptionCheckTime),
                               serial::Field("newS", &C::IsNewSubscription));
    }
    SERIAL_RECORD(SubscriptionData);
};

// The saved section "progress": the player's running totals. Its dirty flag belongs to the object.
class ProgressData {
public:
    std::string language;
    std::string avatarOverlay;
    std::int32_t numFastTravel = 0;
    std::int32_t vizurLevel = 1;
    std::int32_t vizurVIPLevel = 1;
    std::map<std::string, std::shared_ptr<SubscriptionData>> subData;
    std::map<std::string, std::shared_ptr<GameTypePlayerData>> levelsPlayedByGameType;

    std::int32_t totalDistance() const { return totalDistance_; }
    void SetTotalDistance(std::int32_t value) { totalDistance_ = value; }
    std::int32_t levelCounter() const { return levelCounter_; }
    void SetLevelCounter(std::int32_t value) { levelCounter_ = value; }
    std::int32_t taskCounter() const { return taskCounter_; }
    void SetTaskCounter(std::int32_t value) { taskCounter_ = value; }

    bool IsUserDataDirty() const { return dirty_.IsSet(); }
    void SetUserDataDirty() { dirty_.Set(); }
    // The flag with its count of changes, for the backend calls that carry the section.
    DirtyMark& UserDataDirtyMark() { return dirty_; }
    // 128 while the progress of UserData::Instance is dirty.
    static int TitleDataFlag();
    std::string GetJson(bool markNotDirty);

    // An empty name means "crossword"; a missing record is created and kept.
    std::shared_ptr<GameTypePlayerData> GetMissionTypePlayerData(std::string_view missionType);
    void AddTaskProgress(std::int32_t basicProgress, std::int32_t extraProgress);
    // Records a won (or refused) task level in its word size's played list, moves the word size on and counts
    // the level. Leaves the dirty flag to the caller.
    void FinishTaskLevel(std::string_view missionType, std::int32_t wordSize, const std::string& uniqueId);
    void FinishTask();
    std::shared_ptr<SubscriptionData> GetAddStartSubscriptionData(const std::string& productId, bool isNew);
    // Logs the renewals of the first configured subscription the store reports running: one for every
    // billing date since the last check, at most the configured number per call.
    void SendSubscriptionEvents();

    static auto SerialMembers() {
        using C = ProgressData;
        return serial::Members(
            serial::Field("language", &C::language), serial::Field("avatarOverlay", &C::avatarOverlay),
            serial::Property("totalDistance", &C::totalDistance, &C::SetTotalDistance),
            serial::Property("levelCounter", &C::levelCounter, &C::SetLevelCounter),
            serial::Property("taskCounter", &C::taskCounter, &C::SetTaskCounter),
            serial::Field("numFastTravel", &C::numFastTravel), serial::Field("vizurLevel", &C::vizurLevel),
            serial::Field("vizurVIPLevel", &C::vizurVIPLevel), serial::Field("subData", &C::subData),
            serial::Field("levelsPlayedByGameType", &C::levelsPlayedByGameType));
    }
    SERIAL_RECORD(ProgressData);

private:
    void LogRenewals(const SubscriptionConfig& config);

    std::int32_t totalDistance_ = 0;
    std::int32_t levelCounter_ = 0;
    std::int32_t taskCounter_ = 0;
    DirtyMark dirty_;
};

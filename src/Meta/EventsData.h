#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/DirtyMark.h"
#include "Data/Journey/XPLevelsConfig.h"
#include "Meta/EventChallengeData.h"
#include "Meta/EventData.h"

class PlayerTask;
class Resource;

// The saved section "events": the list of events the player has met, each with its runs and challenges.
// The game reports what happens to the challenges of the current runs through the hooks.
class EventsData {
public:
    // In the order in which they were created or loaded; the whole saved section.
    std::vector<std::shared_ptr<EventData>> runningEvents;
    // The challenges of the current runs, in walking order.
    std::vector<std::shared_ptr<EventChallengeData>> CurrentChallenges;

    // 32768 while the events of UserData::Instance are dirty.
    static int TitleDataFlag();
    bool IsUserDataDirty() const { return dirty_.IsSet(); }
    void SetUserDataDirty() { dirty_.Set(); }
    // The flag with its count of changes, for the backend calls that carry the section.
    DirtyMark& UserDataDirtyMark() { return dirty_; }

    // Reads the saved list at sign-in and links each entry to its configured event; entries of events no
    // longer configured are dropped. Null keeps the list; so does a text that is no list, which throws
    // serial::Error. Loading never marks the section dirty.
    void FromJson(std::string_view json);
    // The saved list; `markNotDirty` when it is gathered into a backend call.
    std::string GetJson(bool markNotDirty);

    // Removes the runs whose purge date has passed and the data of ended events left without runs, and grants
    // at `location` (source "expired") what the removed runs still owed: one challenge reward for every
    // unclaimed challenge of a bought run, and for every finished one of a run removed while still playable.
    // What was granted, for the caller to send with the events data.
    ResourceList PurgeOldEventsAndRuns(std::int64_t serverTime, const std::string& location);
    // The periodic check of every challenge of the current runs.
    void DoRegularCheck();

    // After every successful grant of a currency, soft currency or catalogue item.
    void ResourceGranted(const Resource& resource, const std::string& atLocation, const std::string& source);
    // After an XP table's level rose; `levelUpType` names the table.
    void OnLevelUp(std::int32_t previousLevel, std::int32_t newLevel, XPLevelsConfig::XPType levelUpType);
    // After the claim of a task of the journey.
    void OnGameTaskComplete(const PlayerTask& task);

private:
    using Hook = std::function<bool(EventChallengeData&)>;
    // Offers the hook to every challenge not finished yet; one that answers a change marks the data dirty
    // and is marked finished once it reaches its goal.
    void ProcessChallenges(const Hook& hook);

    DirtyMark dirty_;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/KeptSection.h"
#include "Meta/EventChallengeData.h"

class PlayerTask;
class Resource;

// The saved section "events": the player's runs and challenges of the timed events, kept whole until the
// events screens read it. Its dirty flag belongs to the object. The game reports what happens to the
// challenges of the current runs through the hooks.
class EventsData : public OwnDirtyKeptSection {
public:
    // The challenges of the current runs, in walking order.
    std::vector<std::shared_ptr<EventChallengeData>> CurrentChallenges;

    // 32768 while the events of UserData::Instance are dirty.
    static int TitleDataFlag();
    // Reads the saved section in place; null keeps it. A text that is not an object throws serial::Error
    // and keeps it too.
    void FromJson(std::string_view json);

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
};

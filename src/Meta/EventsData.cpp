/*
 * Loads and writes the player's events and passes game happenings on to the current challenges.
 * Loading keeps each entry's JSON whole in Saved, and GetJson writes that JSON back. The public
 * hooks all go through ProcessChallenges, which walks CurrentChallenges and sets the dirty mark
 * that GetJson clears on request.
 */
#include "Meta/EventsData.h"

#include <fmt/format.h>

#include "Data/Player/KeptSection.h"
#include "Data/Player/UserData.h"
#include "Meta/EventsConfig.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

namespace {

// The entry linked to its configured event, or nullptr when it names no event configured now.
std::shared_ptr<EventData> LinkedEntry(const serial::Json& saved, std::size_t index) {
    // The end iterator stands in for a value that is no object; the next test checks for an object
    // first, before the iterator is used.
    const auto id = saved.is_object() ? saved.find("id") : saved.end();
    if (!saved.is_object() || id == saved.end() || !id->is_string()) {
        LVDebug::LogWarning(LogTag::Events, fmt::format("Saved event {} names no event and is dropped", index));
        return nullptr;
    }
    auto entry = std::make_shared<EventData>();
    entry->id = id->get<std::string>();
    // Needs the title data to be loaded: without it Get finds nothing and the entry is dropped.
    entry->Event = EventsConfig::Get(entry->id);
    if (!entry->Event) {
        LVDebug::Log(LogTag::Events, fmt::format("The event \"{}\" is no longer configured: its data is dropped",
                                                 entry->id));
        return nullptr;
    }
    entry->Saved = saved;
    return entry;
}

}  // namespace

int EventsData::TitleDataFlag() { return BitWhileDirty(UserData::Instance().Events, TitleData::Events); }

void EventsData::FromJson(std::string_view json) {
    const serial::Json saved = serial::Json(serial::ParseText(json));
    if (saved.is_null()) {
        return;
    }
    if (!saved.is_array()) {
        throw serial::Error("The events section is not a list", "");
    }
    // Built aside and moved in at the end, so an exception on the way leaves the present list
    // untouched.
    std::vector<std::shared_ptr<EventData>> loaded;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (auto entry = LinkedEntry(saved[i], i)) {
            loaded.push_back(std::move(entry));
        }
    }
    runningEvents = std::move(loaded);
}

std::string EventsData::GetJson(bool markNotDirty) {
    // Only this flag is cleared; a change after the call sets it again and so belongs to the next
    // save.
    if (markNotDirty) {
        dirty_.Clear();
    }
    serial::Json list = serial::Json::array();
    for (const auto& entry : runningEvents) {
        list.push_back(entry->Saved);
    }
    return serial::DumpText(list);
}

void EventsData::ResourceGranted(const Resource& resource, const std::string& atLocation, const std::string& source) {
    // The hook may capture by reference because ProcessChallenges calls it before returning and
    // does not store it.
    ProcessChallenges(
        [&](EventChallengeData& challenge) { return challenge.ResourceGranted(resource, atLocation, source); });
}

void EventsData::OnLevelUp(std::int32_t previousLevel, std::int32_t newLevel, XPLevelsConfig::XPType levelUpType) {
    ProcessChallenges(
        [&](EventChallengeData& challenge) { return challenge.OnLevelUp(previousLevel, newLevel, levelUpType); });
}

void EventsData::DoRegularCheck() {
    ProcessChallenges([](EventChallengeData& challenge) { return challenge.DoRegularCheck(); });
}

void EventsData::OnGameTaskComplete(const PlayerTask& task) {
    ProcessChallenges([&task](EventChallengeData& challenge) { return challenge.GameTaskComplete(task); });
}

void EventsData::ProcessChallenges(const Hook& hook) {
    for (const auto& challenge : CurrentChallenges) {
        if (!challenge || challenge->AlreadyFinished) {
            continue;
        }
        // A challenge can be at its goal before its flag is set. It is then flagged without being
        // offered the hook, and nothing is marked dirty.
        if (challenge->CalculateFinished()) {
            challenge->AlreadyFinished = true;
            continue;
        }
        // The goal is tested again right after a change, so a challenge that reaches it here is
        // skipped at the next report.
        if (hook(*challenge)) {
            SetUserDataDirty();
            challenge->AlreadyFinished = challenge->CalculateFinished();
        }
    }
}

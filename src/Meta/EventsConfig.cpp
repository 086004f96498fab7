/*
 * Prepares the events once they are read and answers questions about them. PostDeserialization has
 * to run first: it removes the null entries that the lookups would otherwise dereference. The
 * static lookups search the configuration held by the title data and give nullptr or an empty list
 * while there is none.
 */
#include "Meta/EventsConfig.h"

#include <algorithm>

#include "Data/Config/TitleDataManager.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Timing.h"

void EventsConfig::PostDeserialization() {
    // Filtering comes first because the loop over the events below dereferences each one.
    std::erase_if(events, [](const std::shared_ptr<EventConfig>& event) {
        if (!event) {
            return true;
        }
        return !LVDebug::Verify(!event->StartDates.empty(), LogTag::Events,
                                fmt::format("The event \"{}\" has no start date and is left out", event->id));
    });
    for (auto& [themeId, look] : themes) {
        if (look.is_object()) {
            look["id"] = themeId;
        }
    }
    for (const auto& event : events) {
        if (!event->theme.empty()) {
            // An already configured look is kept. For an unknown theme an object with just the id
            // is inserted, and later events with the same theme find that entry.
            const auto look = themes.try_emplace(event->theme, serial::Json::object({{"id", event->theme}})).first;
            event->Theme = look->second.is_object() ? look->second : serial::Json::object();
        }
        // Null tracks go before the loop that calls into each one.
        std::erase(event->tracks, nullptr);
        for (const auto& track : event->tracks) {
            track->GenerateEventRuns(*this, event);
        }
    }
}

std::int64_t EventsConfig::GracePeriodDuration(bool canBuyAny, bool hasClaimableRewards) const {
    // The longer grace counts, not the sum: 24 hours to claim and 48 to buy give 48 when both
    // apply. Negative settings end up as 0.
    std::int64_t hours = hasClaimableRewards ? std::max(0, hoursOfClaimGrace) : 0;
    if (canBuyAny) {
        hours = std::max<std::int64_t>(hours, hoursOfRewardBuying);
    }
    return hours * Timing::HOUR;
}

std::shared_ptr<EventConfig> EventsConfig::Get(std::string_view eventId) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->EventsConfig()) {
        return nullptr;
    }
    const auto& events = titleData->EventsConfig()->events;
    const auto found = std::find_if(events.begin(), events.end(),
                                    [eventId](const auto& event) { return event->id == eventId; });
    return found != events.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<EventConfig>> EventsConfig::GetPlayableEvents(std::int64_t serverTime) {
    std::vector<std::shared_ptr<EventConfig>> playable;
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (!titleData || !titleData->EventsConfig()) {
        return playable;
    }
    for (const auto& event : titleData->EventsConfig()->events) {
        if (event->IsInPlayablePeriod(serverTime)) {
            playable.push_back(event);
        }
    }
    return playable;
}

SERIAL_DEFINE(EventsConfig)

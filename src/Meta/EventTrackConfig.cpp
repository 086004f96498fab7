/*
 * Turns a track's challenge pools, its event's length and the reward table into the values that
 * the other events code reads: run length, challenges per run and rewards. GenerateEventRuns does
 * this work, and EventsConfig::PostDeserialization calls it for each track. Days and CanStillBuy
 * read what it leaves behind, so they mean little before it has run.
 */
#include "Meta/EventTrackConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "Meta/EventConfig.h"
#include "Meta/EventsConfig.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVDebug.h"

namespace {

// Points into the configuration's own map, so the result must not outlive that entry; nullptr when
// the key is absent.
const std::vector<ResourceList>* RewardsEntry(const EventsConfig& config, const std::string& key) {
    const auto found = config.rewards.find(key);
    return found != config.rewards.end() ? &found->second : nullptr;
}

// In a 30-day event "daily" gets 1, "weekly" 7 and any other id 30, which makes a single run of
// the whole event.
std::int64_t DefaultRunDays(const std::string& id, std::int64_t eventDays) {
    if (id == "daily") {
        return 1;
    }
    if (id == "weekly") {
        return 7;
    }
    return eventDays;
}

}  // namespace

std::int32_t EventTrackConfig::PoolCount() const {
    return challenges.is_array() ? static_cast<std::int32_t>(std::min<std::size_t>(challenges.size(), INT32_MAX)) : 0;
}

// `pool` must lie in 0 to PoolCount() - 1, because the const index operator does not check it.
std::int32_t EventTrackConfig::PoolSize(std::int32_t pool) const {
    const auto& list = challenges[static_cast<std::size_t>(pool)];
    return list.is_array() ? static_cast<std::int32_t>(std::min<std::size_t>(list.size(), INT32_MAX)) : 0;
}

void EventTrackConfig::GenerateEventRuns(const EventsConfig& config, const std::shared_ptr<EventConfig>& forEvent) {
    Event = forEvent;
    const std::int32_t pools = PoolCount();
    LVDebug::Verify(pools > 0, LogTag::Events,
                    fmt::format("Event \"{}\" Track \"{}\" has no challenges. This means one of them is corrupt. "
                                "Please check TitleData.",
                                forEvent->id, id));
    const auto* challengeRewards = RewardsEntry(config, id);
    ChallengeRewards = challengeRewards && !challengeRewards->empty() ? challengeRewards->front() : ResourceList{};
    const auto* complete = RewardsEntry(config, id + "_complete");
    // For the track "daily" of an event "spring", "daily_complete" is looked up first and "spring"
    // only when that key is missing.
    complete = complete ? complete : RewardsEntry(config, forEvent->id);
    CompleteRewards = complete ? *complete : std::vector<ResourceList>{};
    // Has to come before the run count below, which divides by the duration.
    if (duration <= 0) {
        duration = DefaultRunDays(id, forEvent->duration);
    }
    // A perpetual event gets one configuration per pool. Otherwise the division drops an
    // incomplete last run: 30 days in runs of 7 give 4.
    const std::int64_t runs =
        forEvent->IsPerpetual() ? pools : (duration > 0 ? std::max<std::int64_t>(0, forEvent->duration / duration) : 0);
    LVDebug::Verify(runs <= MaxRuns, LogTag::Events,
                    fmt::format("Event \"{}\" Track \"{}\" would have {} runs; only the first {} are kept", forEvent->id,
                                id, runs, MaxRuns));
    RunChallengeCounts.clear();
    for (std::int64_t run = 0; run < std::min<std::int64_t>(runs, MaxRuns); ++run) {
        // With 3 pools, runs 0 to 4 take pools 0, 1, 2, 0, 1. The check on `pools` keeps the
        // modulo from dividing by zero.
        const std::int32_t poolSize = pools > 0 ? PoolSize(static_cast<std::int32_t>(run % pools)) : 0;
        // Picking 3 from a pool of 5 gives 3 challenges; picking 0, or 5 and more, gives the whole
        // pool.
        const bool picks = numChallengesToPick > 0 && numChallengesToPick < poolSize;
        RunChallengeCounts.push_back(picks ? numChallengesToPick : poolSize);
    }
}

std::int64_t EventTrackConfig::Days() const { return EventConfig::DaysInMilliseconds(duration); }

bool EventTrackConfig::CanStillBuy() const {
    if (noBuy || CompleteRewards.empty()) {
        return false;
    }
    return std::any_of(CompleteRewards.begin(), CompleteRewards.end(), [](const ResourceList& list) {
        return std::none_of(list.begin(), list.end(), [](const ResourcePtr& reward) { return reward && reward->AlreadyHas(); });
    });
}

SERIAL_DEFINE(EventTrackConfig)

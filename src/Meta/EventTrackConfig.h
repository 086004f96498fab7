#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Meta/Fwd.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"

// One track of an event: a row of challenges played in runs of the track's length. The challenge records of
// its pools are kept as read; a run's configuration is how many challenges it holds, by position.
class EventTrackConfig {
public:
    // The most runs a track generates: a configuration whose event lasts far longer than its track is held
    // there rather than filling the memory.
    static constexpr std::int32_t MaxRuns = 10000;

    std::string id;
    // Days of one run; 0 or less is replaced when the runs are generated.
    std::int64_t duration = 0;
    bool noBuy = false;
    std::int32_t numChallengesToPick = 0;
    // The challenge pools: run i takes pool i modulo their number.
    serial::Json challenges;

    // Derived when the configuration is read, never written.
    std::weak_ptr<EventConfig> Event;
    // What each challenge of the track pays when claimed.
    ResourceList ChallengeRewards;
    // The completion rewards, one list chosen per run.
    std::vector<ResourceList> CompleteRewards;
    // Per run configuration, the number of its challenges.
    std::vector<std::int32_t> RunChallengeCounts;

    // Builds the run configurations, the rewards and the run length from the event and the reward table.
    void GenerateEventRuns(const EventsConfig& config, const std::shared_ptr<EventConfig>& forEvent);
    // The length of one run in milliseconds.
    std::int64_t Days() const;
    // A completion reward can still be bought: buying is allowed and some completion list is empty or holds
    // nothing the player already has.
    bool CanStillBuy() const;

    static auto SerialMembers() {
        using T = EventTrackConfig;
        return serial::Members(serial::Field("id", &T::id), serial::Field("duration", &T::duration),
                               serial::Field("noBuy", &T::noBuy, serial::ReadOnly),
                               serial::Field("numChallengesToPick", &T::numChallengesToPick, serial::ReadOnly),
                               serial::Field("challenges", &T::challenges, serial::ReadOnly));
    }
    SERIAL_RECORD(EventTrackConfig);

private:
    std::int32_t PoolCount() const;
    std::int32_t PoolSize(std::int32_t pool) const;
};

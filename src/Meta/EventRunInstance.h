#pragma once

#include <cstdint>
#include <memory>

#include "Meta/Fwd.h"

// One run of a track placed in time; rebuilt from the run's start-date index and run index, never saved.
struct EventRunInstance {
    std::shared_ptr<EventTrackConfig> Track;
    // Position of the run's configuration among the track's.
    std::int32_t ConfigIdx = 0;
    // Run index; negative for a perpetual event's run before its start date.
    std::int32_t Run = 0;
    std::int32_t StartDateIdx = 0;
    std::int64_t StartDate = 0;

    std::int64_t EndDate() const;
    // The end plus the grace in which its rewards can still be claimed or its completion still be bought.
    std::int64_t PurgeDate(bool hasClaimableRewards) const;
    // From the start up to and including the end.
    bool IsInPlayablePeriod(std::int64_t serverTime) const;
    // How many challenges the run holds.
    std::int32_t ChallengeCount() const;
};

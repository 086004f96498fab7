/*
 * Derives a run's end, purge date and playable window from its start and its track's length.
 * `Track` must be set before any of these methods is called.
 */
#include "Meta/EventRunInstance.h"

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyMath.h"
#include "Meta/EventTrackConfig.h"
#include "Meta/EventsConfig.h"

std::int64_t EventRunInstance::EndDate() const { return SaturatingAdd(StartDate, Track->Days()); }

std::int64_t EventRunInstance::PurgeDate(bool hasClaimableRewards) const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& config = titleData != nullptr ? titleData->EventsConfig() : nullptr;
    const std::int64_t grace =
        config != nullptr ? config->GracePeriodDuration(Track->CanStillBuy(), hasClaimableRewards) : 0;
    return SaturatingAdd(EndDate(), grace);
}

bool EventRunInstance::IsInPlayablePeriod(std::int64_t serverTime) const {
    // Both ends are inclusive, so the run is still playable at exactly its end date.
    return StartDate <= serverTime && serverTime <= EndDate();
}

std::int32_t EventRunInstance::ChallengeCount() const {
    // CreateRunInstance has already wrapped `ConfigIdx` into this list, whereas `Run` may lie
    // beyond it.
    return Track->RunChallengeCounts[static_cast<std::size_t>(ConfigIdx)];
}

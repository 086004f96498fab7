/*
 * Fetches the player's segments from the backend, stores them in the shared list of
 * PlayFabSegments, sorts that list when a configuration is at hand and reports it to analytics.
 * The caller's callback runs last, so it already finds the list updated.
 */
#include <fmt/format.h>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/PlayFabSegments.h"
#include "Platform/Backend/PlayFabClient.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "Utilities/AnalyticsEvents.h"

namespace {

// "segments" with every name, then one field per name, counted from 1.
AFData SegmentFields(const std::vector<std::string>& segments) {
    AFData data;
    // For "a" and "b": segments = "a,b", segment1 = "a", segment2 = "b". An empty list leaves just
    // the "segments" field.
    data["segments"] = fmt::format("{}", fmt::join(segments, ","));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        data[fmt::format("segment{}", i + 1)] = segments[i];
    }
    return data;
}

}  // namespace

void PlayFabProvider::UpdatePlayerSegments(SegmentsCallback onResult, ErrorCallback onError, std::int32_t count) {
    sdk::playfab::PlayFabClient::GetPlayerSegments(
        [this, onResult, onError, count](const sdk::playfab::GetPlayerSegmentsResult& result) {
            // Only an answer without the names field is asked for again, not an empty list or an
            // error. With count 2, at most three requests go out; the last one's missing names
            // count as none.
            if (!result.SegmentNames && count > 0) {
                UpdatePlayerSegments(onResult, onError, count - 1);
                return;
            }
            OnPlayerSegmentsReceived(result.SegmentNames.value_or(std::vector<std::string>()));
            if (onResult) {
                onResult(result);
            }
        },
        [onError](const sdk::playfab::PlayFabError& error) {
            if (onError) {
                onError(error);
            }
        });
}

void PlayFabProvider::OnPlayerSegmentsReceived(const std::vector<std::string>& names) {
    auto& segments = PlayFabSegments::UserSegments();
    PlayFabSegments::Set(segments, &names, true);
    // Before the first configuration there is no order to keep.
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (const auto config = manager ? manager->TitleData().ConfigValues() : nullptr) {
        PlayFabSegments::Sort(segments, &config->segmentOrder);
    }
    // Sent after the sort, so the numbered fields follow the configured order, and on every call,
    // even if nothing changed.
    AnalyticsEvents::Send()("segment_changed", AppsFlyerContent::PlayFab, SegmentFields(segments));
}

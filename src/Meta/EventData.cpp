/*
 * Keeps the token count directly in the event's saved JSON entry, so there is no second copy to
 * keep in step.
 */
#include "Meta/EventData.h"

#include <limits>

namespace {

constexpr const char* kTokenCountKey = "tk";

}  // namespace

std::int32_t EventData::TokenCount() const {
    const auto found = Saved.find(kTokenCountKey);
    if (found == Saved.end() || !found->is_number_integer()) {
        return 0;
    }
    const auto count = found->get<std::int64_t>();
    // A count that does not fit 0 to 2147483647 reads as 0, not as the nearest limit.
    if (count < 0 || count > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(count);
}

void EventData::SetTokenCount(std::int32_t count) { Saved[kTokenCountKey] = count; }

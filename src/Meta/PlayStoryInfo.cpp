/*
 * Trims the current player's flags for new journal entries to a fixed maximum.
 */
#include "Meta/PlayStoryInfo.h"

#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"

std::int32_t PlayStoryInfo::LimitNewJournalEntryFlags() {
    const auto& flags = UserData::Instance().StateFlags;
    if (!flags) {
        return 0;
    }
    // With 14 such flags and a maximum of 10, four are removed and 4 is returned.
    const auto removed = flags->LimitFlags(StateFlagManager::NewJournalEntry, MaxNewJournalEntryFlags);
    return removed ? static_cast<std::int32_t>(removed->size()) : 0;
}

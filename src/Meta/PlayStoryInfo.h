#pragma once

#include <cstdint>
#include <cstddef>

// A replayable story of the journals.
class PlayStoryInfo {
public:
    // The most stories that stay marked as new journal entries.
    static constexpr std::size_t MaxNewJournalEntryFlags = 10;

    // Keeps at most that many "newjournalentry" flags of the current player, the earliest stored giving way;
    // how many were removed.
    static std::int32_t LimitNewJournalEntryFlags();
};

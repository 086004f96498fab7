/*
 * Checks that the flags for new journal entries are cut down to ten by removing the oldest, and
 * that flags of another category are untouched.
 */
#include "Meta/PlayStoryInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/TestHost.h"

namespace {

TEST(PlayStoryInfoTest, AtMostTenNewJournalEntriesStayTheEarliestGiveWayAndTheCountIsTold) {
    engine::TestHost host;
    StateFlagManager& flags = *UserData::Instance().StateFlags;
    // Thirteen flags leave three too many, so story0 to story2 go. Sorted as text, story10 would
    // come before story2, so the expected result follows the order of adding, not of names.
    for (int i = 0; i < 13; ++i) {
        flags.AddFlag(StateFlagManager::NewJournalEntry, "story" + std::to_string(i));
    }
    flags.AddFlag(StateFlagManager::NewJournal, "book");
    EXPECT_EQ(PlayStoryInfo::LimitNewJournalEntryFlags(), 3);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(flags.HasFlag(StateFlagManager::NewJournalEntry, "story" + std::to_string(i), false), i >= 3) << i;
    }
    EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewJournal, "book", false)) << "other categories stay";
    EXPECT_EQ(PlayStoryInfo::LimitNewJournalEntryFlags(), 0);
}

}  // namespace

/*
 * Checks how WordManager rearranges the letters of its ring, on the level scene that WordRingTest
 * sets up. StartLevel builds a ring, ShuffleLetters stands for a press of the button, and
 * ReopenLevel puts a new controller in place of the old one, so equal arrangements cannot come
 * from anything the old controller kept. The tests compare the letters in slot order with
 * m_ShuffleCount and, for an animated shuffle, with the places of the orbs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Gameplay/Words/WordRingFixture.h"

namespace {

// Whether the ring, read from any slot clockwise or counter-clockwise, spells the word.
bool RingSpells(const std::string& ring, const std::string& word) {
    // Doubling the ring joins its end to its start: "atepl" becomes "ateplatepl", which holds
    // "plate" across the seam. The reversed copy covers reading the other way round.
    const std::string twice = ring + ring;
    std::string reversed(twice.rbegin(), twice.rend());
    return twice.find(word) != std::string::npos || reversed.find(word) != std::string::npos;
}

TEST_F(WordRingTest, TheSameLevelShowsTheSameArrangementsOnEveryRun) {
    StartLevel();
    const auto first = Arrangements(4);
    ReopenLevel();
    const auto second = Arrangements(4);
    EXPECT_EQ(first, second);
    // Building the ring counts as the first shuffle, so four presses give 5.
    EXPECT_EQ(words_->m_ShuffleCount, 5);
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_NE(first[i], first[i - 1]) << "shuffle " << i << " left the ring as it was";
    }
}

TEST_F(WordRingTest, AnotherLevelIdShufflesDifferently) {
    StartLevel();
    const auto one = Arrangements(3);
    // Only the id differs from the first level, so the id alone has to change the order.
    ReopenLevel(R"({"id":"ring9","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})");
    const auto other = Arrangements(3);
    EXPECT_NE(one, other);
}

TEST_F(WordRingTest, RestoringShufflesReplaysUpToTheCount) {
    StartLevel();
    words_->ShuffleLetters(false);
    words_->ShuffleLetters(false);
    const std::string afterTwoPresses = Ring();
    ReopenLevel();
    words_->RestoreShuffles(3);
    EXPECT_EQ(words_->m_ShuffleCount, 3);
    // The count of 3 includes the arrangement made on building, so restoring it equals two
    // presses.
    EXPECT_EQ(Ring(), afterTwoPresses);
    words_->RestoreShuffles(2);  // already past: nothing
    EXPECT_EQ(words_->m_ShuffleCount, 3);
}

TEST_F(WordRingTest, AOneWordPuzzleIsNeverSpeltAroundTheRing) {
    StartLevel(R"({"id":"plate1","t":"Crossword","letterSet":"plate","missionData":{"n":5,"W":"plate"}})");
    ASSERT_EQ(mission_->GetNumWordsInPuzzle(), 1);
    // The check comes before the press, so the ring as built is tested too.
    for (int press = 0; press < 300; ++press) {
        ASSERT_FALSE(RingSpells(Ring(), "plate")) << "after shuffle " << words_->m_ShuffleCount << ": " << Ring();
        words_->ShuffleLetters(false);
    }
}

TEST_F(WordRingTest, ARingWhoseLettersCannotAllMoveStillShuffles) {
    StartLevel(R"({"id":"baa1","t":"Crossword","letterSet":"aab","missionData":{"n":3,"W":"baa"}})");
    const std::string before = Ring();
    words_->ShuffleLetters(false);
    const std::string after = Ring();
    std::string sortedBefore = before;
    std::string sortedAfter = after;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, sortedBefore);
    int sameLetter = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
        sameLetter += before[k] == after[k] ? 1 : 0;
    }
    // Two of three slots hold an "a", so one "a" must land where an "a" was: "aab" to "aba" keeps
    // slot 0. A result of 3 would mean that the "b" had not moved.
    EXPECT_EQ(sameLetter, 1);
}

TEST_F(WordRingTest, AnAnimatedShuffleMovesTheOrbsToTheirNewSlots) {
    StartLevel();
    words_->ShuffleLetters(true);
    EXPECT_TRUE(words_->m_IsShuffling);
    host_.Advance(0.7f);
    EXPECT_FALSE(words_->m_IsShuffling);
    for (std::size_t k = 0; k < words_->AllLetterOrbs.size(); ++k) {
        EXPECT_EQ(words_->AllLetterOrbs[k]->MyTransform->anchoredPosition(),
                  WordManager::CalcDefaultPositionAt(static_cast<int>(k), 5, false));
    }
}

}  // namespace

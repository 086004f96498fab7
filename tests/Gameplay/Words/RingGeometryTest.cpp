#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordRingFixture.h"

namespace {

struct RingCase {
    int letters;
    bool upgrading;
    std::vector<engine::Vector2> slots;
};

// Slot 0 of an even ring sits at the bottom (270 degrees), an odd ring is turned a quarter further; the ring
// is computed in single floats and truncated toward zero, so a coordinate that is exactly a whole number in
// exact arithmetic can land one unit lower (the float sine of pi is a little below zero).
const RingCase kRings[] = {
    {3, false, {{0, 245}, {-199, -100}, {199, -99}}},
    {4, false, {{0, -225}, {240, 15}, {0, 255}, {-240, 14}}},
    {5, false, {{146, -187}, {237, 92}, {0, 265}, {-237, 92}, {-146, -187}}},
    {6, false, {{-260, 14}, {-129, -210}, {129, -210}, {260, 15}, {129, 240}, {-130, 240}}},
    {7, false, {{-117, -228}, {117, -228}, {263, -45}, {211, 183}, {0, 285}, {-211, 183}, {-263, -45}}},
    {4, true, {{0, -160}, {310, 150}, {0, 460}, {-310, 149}}},
    {7, true, {{-147, -156}, {147, -156}, {331, 74}, {265, 361}, {0, 490}, {-265, 361}, {-331, 74}}},
};

TEST(RingGeometryTest, SlotsForThreeToSevenLetters) {
    for (const RingCase& ring : kRings) {
        for (int i = 0; i < ring.letters; ++i) {
            const engine::Vector2 at = WordManager::CalcDefaultPositionAt(i, ring.letters, ring.upgrading);
            EXPECT_EQ(at.x, ring.slots[static_cast<std::size_t>(i)].x) << ring.letters << " letters, slot " << i;
            EXPECT_EQ(at.y, ring.slots[static_cast<std::size_t>(i)].y) << ring.letters << " letters, slot " << i;
        }
    }
}

TEST(RingGeometryTest, OrbsGrowOnSmallRingsAndKeepScaleOneFromSixLetters) {
    const std::pair<int, float> kScales[] = {{3, 1.375f}, {4, 11.0f / 9.0f}, {5, 1.1f}, {6, 1.0f}, {7, 1.0f}, {9, 1.0f}};
    for (const auto& [letters, scale] : kScales) {
        EXPECT_FLOAT_EQ(WordManager::OrbScaleFor(letters), scale) << letters;
    }
}

TEST_F(WordRingTest, TheBuiltRingPlacesEachOrbAtItsSlotWithTheScaleOfItsSize) {
    StartLevel();
    ASSERT_EQ(words_->AllLetterOrbs.size(), 5u);
    for (std::size_t k = 0; k < words_->AllLetterOrbs.size(); ++k) {
        const LetterOrb& orb = *words_->AllLetterOrbs[k];
        EXPECT_EQ(orb.PositionSlotIndex, static_cast<int>(k));
        EXPECT_EQ(orb.MyTransform->anchoredPosition(), WordManager::CalcDefaultPositionAt(static_cast<int>(k), 5, false));
        EXPECT_FLOAT_EQ(orb.CurrentScale(), 1.1f);
        EXPECT_TRUE(orb.IsActivated);
    }
}

TEST_F(WordRingTest, OnlyLettersOfTheLevelBecomeOrbs) {
    StartLevel(R"({"id":"ring2","t":"Crossword","letterSet":"t-c a'o p","missionData":{"n":4,"W":"cat3o3p"}})");
    EXPECT_EQ(words_->m_LetterSet, u"tcaop");
    EXPECT_EQ(words_->AllLetterOrbs.size(), 5u);
}

}  // namespace

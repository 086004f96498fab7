// The level scene as the game's own boot opens it: every piece the word controller drives is in it, and a
// finger on the ring plays the orbs' touch ripple.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BootedGameFixture.h"
#include "Gameplay/Combo/ComboGauge.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "PointerDriver.h"
#include "RingWord.h"
#include "Utilities/FrameAnimator.h"

namespace {

// Boots to a playing level and keeps its word controller for the tests. The event system is
// ensured here because pointer_ presses the ring through it.
class LevelSceneInTheGameTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        level_ = RunUntilALevelPlays();
        ASSERT_NE(level_, nullptr);
        words_ = WordManager::Instance();
        ASSERT_NE(words_, nullptr);
        PointerDriver::EnsureEventSystem();
    }

    LevelManager* level_ = nullptr;
    WordManager* words_ = nullptr;
    PointerDriver pointer_;
};

TEST_F(LevelSceneInTheGameTest, HoldsEveryPieceTheWordControllerDrives) {
    EXPECT_TRUE(words_->m_WordFrame);
    EXPECT_TRUE(words_->m_Trail);
    EXPECT_EQ(words_->FingerTrail(), words_->m_Trail.Get()) << "the controller hears the trail it holds";
    EXPECT_TRUE(words_->m_HintFrame);
    EXPECT_TRUE(words_->m_PinPointHintBackground);
    EXPECT_TRUE(words_->m_PinPointHintInfoDialog);
    EXPECT_TRUE(words_->m_PinPointHintCloseButton);
    EXPECT_TRUE(words_->m_Hand);
    EXPECT_TRUE(words_->m_CollectionCurrencyWidget);
    EXPECT_TRUE(words_->m_EventTokenWidget);
    EXPECT_TRUE(words_->m_BottomVariationBanner);
    const ComboGauge* gauge = engine::Object::FindObjectOfType<ComboGauge>();
    ASSERT_NE(gauge, nullptr);
    // The gauge must point at the very controller the scene uses, not merely at some controller.
    EXPECT_EQ(gauge->m_Words.Get(), words_);
    const ScoreManager* effects = ScoreManager::Instance();
    ASSERT_NE(effects, nullptr) << "the score effects fly the level's coins";
    // An assertion that stops the test, since the next line reads through the prefab.
    ASSERT_TRUE(effects->m_CoinPrefab);
    EXPECT_NE(effects->m_CoinPrefab->sprite(), nullptr) << "a flying coin is drawn as the coin";
    EXPECT_EQ(effects->m_ComboSparks.size(), 3u) << "the sparks have their pictures";
}

// The ripple's frames are the content's; they play under the orbs while the finger is down.
TEST_F(LevelSceneInTheGameTest, AFingerOnTheRingPlaysTheOrbsTouchRipple) {
    const std::string ring = RingWord::Letters();
    ASSERT_GE(ring.size(), 2u);
    // Two neighbouring letters of the ring are enough for a touch and a move; they need not form a
    // word of the puzzle.
    const auto points = RingWord::TracePoints(ring.substr(0, 2));
    ASSERT_TRUE(points.has_value());
    // Other animators may already be in the scene, so the ripple is recognised by the count rising
    // above this starting value.
    const std::size_t before = engine::Object::FindObjectsOfType<FrameAnimator>().size();
    pointer_.Trace(*points);
    // Keeps the highest count seen, because a ripple can be over and gone before the trace ends.
    // With 3 animators at the start, a peak of 4 is enough.
    std::size_t most = before;
    // The body runs before the first check of ready(), so at least one frame is sampled.
    do {
        Frames(1);
        pointer_.BeforeFrame();
        most = std::max(most, engine::Object::FindObjectsOfType<FrameAnimator>().size());
    } while (!pointer_.ready());
    EXPECT_GE(most, before + 1) << "a ripple played where the finger touched";
}

}  // namespace

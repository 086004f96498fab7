/*
 * Checks the coins that fly to a counter, the sparks they trail and the pools both return to. The
 * fixture makes a manager with a coin template, three spark pictures and a target, and Fly starts
 * a flight whose progress the tests follow by stepping the engine's time. A coin is in the active
 * list from the start of its delay until it is put away, then waits in the dormant list for the
 * next flight. Sparks stay in one list and are switched off when done.
 */
#include "Gameplay/Effects/ScoreManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "Gameplay/Effects/LevelEffectHooks.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/GameObjects.h"

namespace {

using engine::Vector3;
using Type = ScoreManager::IconFlyType;

class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager_ = ScoreManager::CreateInstance();
        auto* coin = GameObjects::NewImage(*manager_, "Coin", coinSprite_.get());
        coin->gameObject()->AddComponent<engine::Animator>();
        // The template stays inactive so that it is not drawn itself.
        coin->gameObject()->SetActive(false);
        manager_->m_CoinPrefab = coin;
        for (const auto& spark : sparks_) {
            manager_->m_ComboSparks.emplace_back(spark.get());
        }
        // Coins and sparks get parents of their own, so that the child count of each tells how
        // many the manager has made.
        coins_ = GameObjects::New<ui::RectTransform>("Coins");
        sparkHolder_ = GameObjects::New<ui::RectTransform>("Sparks");
        manager_->m_CoinsParent = coins_;
        manager_->m_SparksParent = sparkHolder_;
        target_ = GameObjects::New<ui::RectTransform>("Counter");
        target_->SetPosition(Vector3(400, 900, 0));
        host_.Frames(1);
    }

    // The source is static and may hold a lambda with a pointer into this test's scene, which must
    // not outlive the test.
    void TearDown() override { LevelEffectHooks::PiggyBankIconSource() = nullptr; }

    // A flight time of -1 leaves the time to the kind of flight. The coin joins the active list at
    // once, even while it is delayed, so the last entry is the one just started.
    ui::Image* Fly(Type type, float delay = 0, float flyTime = -1, ScoreManager::BeforeDisappear before = {}) {
        manager_->IconFly(nullptr, Vector3(100, 100, 0), target_, Vector3::zero(), delay, type, nullptr, flyTime,
                          std::move(before));
        return manager_->m_ActiveCoinsList.back().Get();
    }

    static float DistanceTo(const ui::Image* coin, Vector3 point) {
        return Vector3::Distance(coin->transform()->position(), point);
    }

    // Declared first, so that the engine is there before the sprites are made and goes after them.
    engine::TestHost host_;
    std::shared_ptr<ui::Sprite> coinSprite_ = ui::Sprite::Create("coin", 40, 40);
    std::vector<std::shared_ptr<ui::Sprite>> sparks_ = {ui::Sprite::Create("small", 8, 8), ui::Sprite::Create("medium", 8, 8),
                                                        ui::Sprite::Create("large", 8, 8)};
    ScoreManager* manager_ = nullptr;
    ui::RectTransform* coins_ = nullptr;
    ui::RectTransform* sparkHolder_ = nullptr;
    ui::RectTransform* target_ = nullptr;
};

TEST_F(ScoreManagerTest, TheSparkPictureFollowsTheStreak) {
    // Streaks up to 3 give the first picture and 4 to 6 the second; from 7 on the picture is drawn
    // at random.
    const std::pair<int, int> cases[] = {{1, 0}, {3, 0}, {4, 1}, {6, 1}};
    for (const auto& [streak, picture] : cases) {
        manager_->m_CorrectWordInARowCount = streak;
        EXPECT_EQ(manager_->GetComboSparkImage(), sparks_[static_cast<std::size_t>(picture)].get()) << streak;
    }
    manager_->m_CorrectWordInARowCount = 7;
    std::set<const ui::Sprite*> seen;
    // With even draws, the chance that 60 of them miss one of three pictures is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) {
        seen.insert(manager_->GetComboSparkImage());
    }
    EXPECT_EQ(seen.size(), 3u) << "a long streak draws from every picture";

    // A streak of 5 would take the picture at index 1, but just one is left, so the last is used.
    // An empty list gives null.
    manager_->m_ComboSparks.resize(1);
    manager_->m_CorrectWordInARowCount = 5;
    EXPECT_EQ(manager_->GetComboSparkImage(), sparks_[0].get()) << "a short list gives its last picture";
    manager_->m_ComboSparks.clear();
    EXPECT_EQ(manager_->GetComboSparkImage(), nullptr);
}

// Each flight lands on its end after the delay and its flight time, and its coin goes back to the pool
// after the end step's wait.
TEST_F(ScoreManagerTest, FlightsLandOnTimeAndReturnTheirCoin) {
    struct Case {
        Type type;
        float flyTime;
        float landsAt;
        float putAwayAfter;
    };
    // The third number is the flight's length after the delay, the fourth the wait between landing
    // and being put away. With -1 they show each kind's own time, such as 0.5 for a variation.
    const Case cases[] = {{Type::Golden, 0.5f, 0.5f, 0.1f}, {Type::Horizontal, -1, 1.0f, 0.1f},
                          {Type::Vertical, -1, 1.0f, 0.1f},   {Type::Neutral, -1, 1.0f, 0.1f},
                          {Type::Variation, -1, 0.5f, 0.1f},  {Type::ToPiggyBank, -1, 0.6f, 0.0f}};
    auto* piggy = GameObjects::New<ui::RectTransform>("Piggy");
    piggy->SetPosition(Vector3(-300, 800, 0));
    LevelEffectHooks::PiggyBankIconSource() = [piggy] { return piggy; };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A flight to the piggy bank ends 50 units above its icon: 800 becomes 850.
        const Vector3 end = c.type == Type::ToPiggyBank ? Vector3(-300, 850, 0) : target_->position();
        ui::Image* coin = Fly(c.type, 0.2f, c.flyTime);
        host_.Advance(0.15f);
        EXPECT_FALSE(coin->gameObject()->activeSelf()) << "hidden during the delay";
        // For the golden coin, the delay of 0.2 and the flight of 0.5 end at 0.7. It is checked at
        // 0.65 while still flying, at 0.75 when it has landed, and at 0.9, after it was put away
        // at 0.8.
        host_.Advance(c.landsAt);
        EXPECT_TRUE(coin->gameObject()->activeSelf());
        EXPECT_GT(DistanceTo(coin, end), 1.0f) << "still on its way";
        host_.Advance(0.1f);
        EXPECT_LT(DistanceTo(coin, end), 1.0f);
        host_.Advance(c.putAwayAfter + 0.05f);
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_TRUE(manager_->m_ActiveCoinsList.empty());
        // The count stays at 1 in each round because the next flight takes this coin out of the
        // pool again.
        ASSERT_EQ(manager_->m_DormantCoinsList.size(), 1u);
        EXPECT_EQ(manager_->m_DormantCoinsList[0].Get(), coin);
    }
}

TEST_F(ScoreManagerTest, CoinsAndSparksArePooled) {
    ui::Image* first = Fly(Type::Vertical);
    ui::Image* second = Fly(Type::Vertical);
    EXPECT_NE(first, second) << "two flights at once take two coins";
    EXPECT_EQ(coins_->childCount(), 2u);
    // The coin is taken at once but starts to spin only when frames have run.
    EXPECT_EQ(first->gameObject()->GetComponent<engine::Animator>()->CurrentStateName(), "");
    host_.Frames(2);
    EXPECT_EQ(first->gameObject()->GetComponent<engine::Animator>()->CurrentStateName(), "coin_spin");
    host_.Advance(0.6f);
    // The number of sparks after 0.6 seconds is the measure for the second round, which flies the
    // same two coins for the same time.
    const std::size_t sparksInFirstFlights = sparkHolder_->childCount();
    EXPECT_GT(sparksInFirstFlights, 2u) << "the coins leave a trail";
    host_.Advance(1.5f);
    EXPECT_EQ(manager_->m_DormantCoinsList.size(), 2u);
    // Sparks that are done stay in the list and are only switched off, ready to be used again.
    for (const auto& spark : manager_->m_SparksList) {
        EXPECT_FALSE(spark->gameObject()->activeSelf());
    }

    ui::Image* again = Fly(Type::Vertical);
    // The pool promises one of the two coins, not which one.
    EXPECT_TRUE(again == first || again == second);
    Fly(Type::Vertical);
    host_.Advance(0.6f);
    EXPECT_EQ(coins_->childCount(), 2u) << "no new coin";
    EXPECT_EQ(sparkHolder_->childCount(), sparksInFirstFlights) << "no new spark";
}

TEST_F(ScoreManagerTest, TheCallerDecidesWhenALandedCoinIsPutAway) {
    ScoreManager::Finish held;
    ui::Image* landed = nullptr;
    // The callback keeps the finish step instead of calling it, so the coin stays where it landed.
    ui::Image* coin = Fly(Type::Neutral, 0, 0.5f, [&](ui::Image* c, const ScoreManager::Finish& finish) {
        landed = c;
        held = finish;
    });
    host_.Advance(1.0f);
    EXPECT_EQ(landed, coin);
    EXPECT_TRUE(coin->gameObject()->activeSelf()) << "kept until the caller finishes";
    ASSERT_TRUE(held);
    // The usual wait of 0.1 seconds starts only now, so the coin is gone after 0.15.
    held();
    host_.Advance(0.15f);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(manager_->m_DormantCoinsList.size(), 1u);
}

// A variation's coin shrinks after its flight is over; a coin taken again from the pool in that time must
// not shrink in its new flight.
TEST_F(ScoreManagerTest, AReusedCoinIsNotShrunkByItsLastFlight) {
    ui::Image* coin = Fly(Type::Variation);
    // The variation lands at 0.5 and is put away at 0.6, so at 0.65 its coin is already in the
    // pool while the shrinking may still be under way.
    host_.Advance(0.65f);
    ASSERT_EQ(manager_->m_DormantCoinsList.size(), 1u);
    EXPECT_EQ(Fly(Type::Vertical), coin);
    host_.Advance(0.6f);
    EXPECT_FLOAT_EQ(coin->transform()->localScale().x, 1.0f) << "the new flight holds its full size here";
}

TEST_F(ScoreManagerTest, ASparkGrowsAndShrinksAway) {
    manager_->MakeSpark(Vector3(50, 60, 0), 0.4f);
    ASSERT_EQ(manager_->m_SparksList.size(), 1u);
    ui::Image* spark = manager_->m_SparksList[0].Get();
    EXPECT_EQ(spark->gameObject()->name(), "Spark #1");
    // The spark is placed at a random offset of 5 to 15 units from the given point; the limits
    // leave 0.01 for rounding.
    const float offset = Vector3::Distance(spark->transform()->position(), Vector3(50, 60, 0));
    EXPECT_GE(offset, 4.99f);
    EXPECT_LE(offset, 15.01f);
    // Half of the 0.4 seconds is over here; the next step goes to 0.45, past the end, and the
    // spark is switched off.
    host_.Advance(0.2f);
    EXPECT_NEAR(spark->transform()->localScale().x, 0.75f, 0.01f);
    host_.Advance(0.25f);
    EXPECT_FALSE(spark->gameObject()->activeSelf());
}

// Without spark pictures a spark would be drawn as a bare square: none is made, and the coin still flies.
TEST_F(ScoreManagerTest, NoSparkPictureMakesNoSpark) {
    manager_->m_ComboSparks.clear();
    manager_->MakeSpark(Vector3(50, 60, 0), 0.4f);
    EXPECT_TRUE(manager_->m_SparksList.empty());
    Fly(Type::Vertical);
    // With pictures, a vertical flight has its first spark as soon as Fly returns, so no time
    // needs to pass for this check.
    EXPECT_TRUE(manager_->m_SparksList.empty());
    EXPECT_EQ(manager_->m_ActiveCoinsList.size(), 1u);
}

TEST_F(ScoreManagerTest, DestroyingTheManagerDestroysItsPools) {
    ui::Image* flying = Fly(Type::Vertical);
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    const engine::Ref<ui::Image> coin(flying);
    const engine::Ref<ui::Image> spark(manager_->m_SparksList.at(0).Get());
    // The coin and the spark hang under other parents, so the manager has to destroy them itself.
    // The 1.5 seconds outlast the flight, and any step of it still to come would run into the
    // destroyed coin.
    engine::Object::Destroy(manager_->gameObject());
    host_.Advance(1.5f);
    EXPECT_FALSE(coin);
    EXPECT_FALSE(spark);
}

}  // namespace

// The parts of the game's level scene around the ring, played with pointer events only: the combo gauge and
// the orbs following a streak and a broken one, the free-word box's counter as a word's letters land, the
// hint tutorial ended by the hint it teaches, and the pin-point hint's waiting state closed by its button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/Combo/ComboGauge.h"
#include "Gameplay/Combo/ComboLevel.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Level/LevelSceneFixture.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/Variations/InLevelCounter.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Meta/EventConfig.h"
#include "Meta/EventData.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/UIController.h"

namespace {

class LevelSceneAroundTheRingTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        reports_ = ComboMeter::ComboChanged().Subscribe([this](ComboLevel level) { heard_.push_back(level); });
    }
    void TearDown() override {
        ComboMeter::ComboChanged().Unsubscribe(reports_);
        LevelSceneTest::TearDown();
    }

    static ComboGauge& Gauge() {
        ComboGauge* gauge = engine::Object::FindObjectOfType<ComboGauge>();
        EXPECT_NE(gauge, nullptr);
        return *gauge;
    }
    static bool GaugeShown() {
        const ui::RectTransform* meter = Gauge().m_ComboMeter.Get();
        return meter != nullptr && meter->gameObject()->activeInHierarchy();
    }
    // How many orbs of the ring show the first combo ring.
    int OrbsInTheFirstComboRing() const {
        int shining = 0;
        for (LetterOrb* orb : Words().AllLetterOrbs) {
            const ui::CanvasGroup* ring = orb->IsActivated ? orb->m_ComboEffect1.Get() : nullptr;
            shining += ring != nullptr && ring->alpha() > 0.99f ? 1 : 0;
        }
        return shining;
    }
    int ActiveOrbs() const {
        int active = 0;
        for (LetterOrb* orb : Words().AllLetterOrbs) {
            active += orb->IsActivated ? 1 : 0;
        }
        return active;
    }

    std::vector<ComboLevel> heard_;
    engine::Event<ComboLevel>::Token reports_ = 0;
};

TEST_F(LevelSceneAroundTheRingTest, ThreeWordsInARowFillTheGaugeAndRingTheOrbsAndAMistakeEmptiesIt) {
    Unlock({ComboMeter::kFeatureId});
    Play();
    ASSERT_TRUE(GaugeShown()) << "the gauge comes in with the level";
    Trace("cat");
    Trace("act");
    Trace("pot");
    host_.Advance(1.5f);

    EXPECT_EQ(Words().ComboMeter().CurrentComboCount(), 3);
    EXPECT_EQ(Words().m_LetterStyler->ComboCounter(), 3) << "the orbs are styled for the streak";
    EXPECT_EQ(Gauge().m_ComboMultiplier->text(), "2x");
    EXPECT_EQ(OrbsInTheFirstComboRing(), ActiveOrbs());

    heard_.clear();
    Trace("oat");
    host_.Advance(1.5f);
    EXPECT_EQ(Words().ComboMeter().CurrentComboCount(), 0);
    EXPECT_EQ(Words().m_LetterStyler->ComboCounter(), 0);
    EXPECT_EQ(Gauge().m_ComboMultiplier->text(), "1x");
    EXPECT_EQ(OrbsInTheFirstComboRing(), 0);
    EXPECT_EQ(heard_, (std::vector<ComboLevel>{ComboLevel::Level0, ComboLevel::Level0}))
        << "the level dropped, then the meter was reset";
}

TEST_F(LevelSceneAroundTheRingTest, WithoutTheComboFeatureTheGaugeStaysAway) {
    Play();
    Trace("cat");
    host_.Advance(1.0f);
    EXPECT_FALSE(GaugeShown());
}

TEST_F(LevelSceneAroundTheRingTest, AFreeWordsLettersMoveTheBoxCounterAsTheyLand) {
    Play(R"({"id":"free1","t":"FreeWordAmount","letterSet":"tcaop","missionData":{"a":3}})");
    const MissionWidget& box = controller_->MissionWidget();
    EXPECT_EQ(box.ProgressCounter.Progress, 0);
    Trace("cat");
    EXPECT_EQ(box.ProgressCounter.Progress, 0) << "the letters are still flying";
    host_.Advance(3.0f);
    EXPECT_EQ(box.ProgressCounter.Progress, 1);
    Trace("pot");
    host_.Advance(3.0f);
    EXPECT_EQ(box.ProgressCounter.Progress, 2);
}

TEST_F(LevelSceneAroundTheRingTest, TheHintTheTutorialTeachesEndsIt) {
    Unlock({"hints_hint1"}, 200);
    Play(kCatTopLevel, {"hints_hint1"});
    ASSERT_EQ(UIController::ActiveOnboarding(), "oneHint");
    ui::Button* hint = HintButton("oneHint");
    ASSERT_NE(hint, nullptr);
    const int hiddenBefore = static_cast<int>(mission_->GetAllUnplayedTiles().size());
    Tap(*hint);
    EXPECT_EQ(UIController::ActiveOnboarding(), "");
    EXPECT_EQ(static_cast<int>(mission_->GetAllUnplayedTiles().size()), hiddenBefore - 1);
}

TEST_F(LevelSceneAroundTheRingTest, ThePinPointHintWaitsUnderItsCoverUntilItsCloseButtonCancelsIt) {
    Unlock({ComboMeter::kFeatureId, "hints_hint2"}, 200);
    Play();
    const std::int64_t coins = User().Currency->GetAmount("CO");
    ui::Button* pinPoint = HintButton("pinPointHint");
    ASSERT_NE(pinPoint, nullptr);
    Tap(*pinPoint);
    host_.Advance(0.5f);
    const WordHints& hints = Words().Hints().Hints();
    ASSERT_TRUE(hints.IsPinPointHintActive());
    EXPECT_TRUE(Words().m_PinPointHintBackground->activeSelf());
    EXPECT_TRUE(Words().m_PinPointHintInfoDialog->activeSelf());
    ui::Button* close = Words().m_PinPointHintCloseButton.Get();
    ASSERT_TRUE(close->gameObject()->activeSelf());
    EXPECT_FALSE(Words().ComboMeter().Active) << "the gauge steps aside while a tile is chosen";

    Tap(*close);
    host_.Advance(0.5f);
    EXPECT_FALSE(hints.IsPinPointHintActive());
    EXPECT_FALSE(Words().m_PinPointHintBackground->activeSelf());
    EXPECT_FALSE(close->gameObject()->activeSelf());
    EXPECT_TRUE(Words().ComboMeter().Active);
    EXPECT_EQ(User().Currency->GetAmount("CO"), coins) << "a cancelled hint costs nothing";
}

// The very first level shows the way with the hint hand, once the ring has come in and not before.
TEST_F(LevelSceneAroundTheRingTest, TheFirstLevelsHintHandWaitsForTheRingToArrive) {
    Open(R"({"id":"story_intro_1","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})");
    controller_->StartGame(task_, false, {});
    host_.Frames(2);
    const engine::GameObject& hand = *Words().m_Hand->gameObject();
    EXPECT_FALSE(controller_->IsReadyForAutoWordTutorials());
    EXPECT_FALSE(hand.activeSelf()) << "the ring is still on its way";
    host_.Advance(3.0f);
    ASSERT_TRUE(controller_->IsReadyForAutoWordTutorials());
    EXPECT_TRUE(hand.activeSelf());
    const engine::Vector2 first = Words().m_Hand->rectTransform()->anchoredPosition();
    host_.Advance(0.5f);
    EXPECT_FALSE(Words().m_Hand->rectTransform()->anchoredPosition() == first) << "the hand moves over the orbs";
}

bool PanelShown(const engine::Ref<InLevelCounter>& counter) {
    return counter && counter->m_Panel && counter->m_Panel->gameObject()->activeSelf();
}

TEST_F(LevelSceneAroundTheRingTest, AnEventWithTokensShowsItsCounterAtTheTopWithThePlayersTokens) {
    auto event = std::make_shared<EventConfig>();
    event->id = "spring";
    event->tokens = "rainbow";
    Open();
    Words().GameplayHooks().m_ActiveEventWithTokens = {event};
    Start();
    host_.Advance(1.0f);

    EXPECT_TRUE(PanelShown(Words().m_EventTokenWidget));
    EXPECT_EQ(Words().m_EventTokenWidget->m_ValueLabel->text(), "0");
    EXPECT_FALSE(PanelShown(Words().m_CollectionCurrencyWidget)) << "the level plays no collection";
    ASSERT_NE(event->FindEventData(), nullptr) << "the player's data of the event is made when it has none";
}

TEST_F(LevelSceneAroundTheRingTest, WithoutEventsOrCollectionsNoCounterComesIn) {
    Play();
    host_.Advance(1.0f);
    EXPECT_TRUE(Words().GameplayHooks().m_ActiveEventWithTokens.empty()) << "no event with tokens runs";
    EXPECT_FALSE(PanelShown(Words().m_EventTokenWidget));
    EXPECT_FALSE(PanelShown(Words().m_CollectionCurrencyWidget));
}

}  // namespace

// The parts of the game's level scene around the ring, played with pointer events only: the combo gauge and
// the orbs following a streak and a broken one, the free-word box's counter as a word's letters land, and the
// in-level counters at the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/Combo/ComboGauge.h"
#include "Gameplay/Combo/ComboLevel.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Level/LevelSceneFixture.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/Variations/InLevelCounter.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Meta/EventConfig.h"
#include "Meta/EventData.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

// Plays the scene by pointer while recording the combo levels reported from the end of SetUp to
// the start of TearDown, in the order they came.
class LevelSceneAroundTheRingTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        reports_ = ComboMeter::ComboChanged().Subscribe([this](ComboLevel level) { heard_.push_back(level); });
    }
    void TearDown() override {
        // The event is static and its handler captures this fixture, so the handler must be
        // removed before the fixture dies. Doing it first also keeps reports made during the base
        // teardown out.
        ComboMeter::ComboChanged().Unsubscribe(reports_);
        LevelSceneTest::TearDown();
    }

    static ComboGauge& Gauge() {
        ComboGauge* gauge = engine::Object::FindObjectOfType<ComboGauge>();
        EXPECT_NE(gauge, nullptr);
        return *gauge;
    }
    static bool GaugeShown() {
        // Looks at the whole hierarchy, so a meter under a hidden parent counts as not shown, as
        // does a missing one.
        const ui::RectTransform* meter = Gauge().m_ComboMeter.Get();
        return meter != nullptr && meter->gameObject()->activeInHierarchy();
    }
    // How many orbs of the ring show the first combo ring.
    int OrbsInTheFirstComboRing() const {
        int shining = 0;
        for (LetterOrb* orb : Words().AllLetterOrbs) {
            // An orb that is not activated counts as having no ring, which keeps this number
            // comparable with ActiveOrbs.
            const ui::CanvasGroup* ring = orb->IsActivated ? orb->m_ComboEffect1.Get() : nullptr;
            // The condition covers the null check and the alpha together, so an orb adds 1 or 0.
            // The 0.99 bound accepts a fade that has all but reached full alpha and leaves out one
            // still under way.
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
    // The feature is given before the level opens, so the level starts with it; the test after
    // this one skips the step and expects no gauge.
    Unlock({ComboMeter::kFeatureId});
    Play();
    ASSERT_TRUE(GaugeShown()) << "the gauge comes in with the level";
    Trace("cat");
    Trace("act");
    Trace("pot");
    // Lets the gauge and the orbs finish moving before their final look is checked.
    host_.Advance(1.5f);

    EXPECT_EQ(Words().ComboMeter().CurrentComboCount(), 3);
    EXPECT_EQ(Words().m_LetterStyler->ComboCounter(), 3) << "the orbs are styled for the streak";
    EXPECT_EQ(Gauge().m_ComboMultiplier->text(), "2x");
    // Compared with the active orbs, not the ring's total, since spare orbs never count as
    // shining.
    EXPECT_EQ(OrbsInTheFirstComboRing(), ActiveOrbs());

    // Drops the reports of the three good words, so the list checked at the end holds what the
    // broken streak caused.
    heard_.clear();
    Trace("oat");
    host_.Advance(1.5f);
    EXPECT_EQ(Words().ComboMeter().CurrentComboCount(), 0);
    EXPECT_EQ(Words().m_LetterStyler->ComboCounter(), 0);
    EXPECT_EQ(Gauge().m_ComboMultiplier->text(), "1x");
    EXPECT_EQ(OrbsInTheFirstComboRing(), 0);
    // Two equal reports are expected, so a change that merges them into one fails here even though
    // the gauge would look the same.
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
    // Trace itself runs just four frames for "cat", three touches and the lift, so this looks at
    // the counter before the flight has had time to end.
    EXPECT_EQ(box.ProgressCounter.Progress, 0) << "the letters are still flying";
    host_.Advance(3.0f);
    // The counter goes up by one for the word, not by one for each of its three letters.
    EXPECT_EQ(box.ProgressCounter.Progress, 1);
    Trace("pot");
    host_.Advance(3.0f);
    EXPECT_EQ(box.ProgressCounter.Progress, 2);
}

// Looks at the panel's own active flag and not at its parents, unlike GaugeShown. A missing
// counter or panel counts as not shown.
bool PanelShown(const engine::Ref<InLevelCounter>& counter) {
    return counter && counter->m_Panel && counter->m_Panel->gameObject()->activeSelf();
}

TEST_F(LevelSceneAroundTheRingTest, AnEventWithTokensShowsItsCounterAtTheTopWithThePlayersTokens) {
    auto event = std::make_shared<EventConfig>();
    event->id = "spring";
    event->tokens = "rainbow";
    Open();
    // Set between Open and Start, which is why Play is not used: the scene's word manager has to
    // exist, and the level must not have started its counters yet.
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
    // Confirms the premise first: with an event running, a hidden counter would mean something
    // else.
    EXPECT_TRUE(Words().GameplayHooks().m_ActiveEventWithTokens.empty()) << "no event with tokens runs";
    EXPECT_FALSE(PanelShown(Words().m_EventTokenWidget));
    EXPECT_FALSE(PanelShown(Words().m_CollectionCurrencyWidget));
}

}  // namespace

// The parts of the level scene around the ring that word play drives: the in-level counters and the
// variation banner it hands to the level's games, the events whose tokens the level counts, the combo
// meter's look, the pin-point hint's cover with its close button, and the hint hand.
#include <initializer_list>

#include "Data/ServerClock.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Variations/InLevelCounter.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Meta/EventConfig.h"
#include "Meta/EventsConfig.h"
#include "Meta/EventsManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

void WordManager::ConnectSceneParts() {
    LevelGameplayHooks& hooks = GameplayHooks();
    InLevelCounter* collection = m_CollectionCurrencyWidget.Get();
    InLevelCounter* tokens = m_EventTokenWidget.Get();
    hooks.m_CollectionCurrencyWidget = collection != nullptr ? &collection->Widget : nullptr;
    hooks.m_EventTokenWidget = tokens != nullptr ? &tokens->Widget : nullptr;
    hooks.m_BottomVariationBanner = m_BottomVariationBanner.Get();
    for (IngameCollectionCurrencyWidget* counter : {hooks.m_CollectionCurrencyWidget, hooks.m_EventTokenWidget}) {
        if (counter != nullptr) {
            counter->Show(false, false, 0.0f);
        }
    }
    if (ui::Button* close = m_PinPointHintCloseButton.Get()) {
        close->onClick().AddListener([self = engine::Ref<WordManager>(this)] {
            if (WordManager* words = self.Get()) {
                words->Hints().Hints().DeactivatePinpointHint();
            }
        });
    }
}

// Taken once, when the level scene starts: an event that begins during the level counts from the next one.
void WordManager::GatherEventsWithTokens() {
    LevelGameplayHooks& hooks = GameplayHooks();
    if (EventsManager::IsFeatureUnlocked()) {
        const std::int64_t now = ServerClock::Now();
        for (const auto& event : EventsConfig::GetPlayableEvents(now)) {
            if (event->HasUnfinishedTokenChallenges(now)) {
                hooks.m_ActiveEventWithTokens.push_back(event);
            }
        }
    }
    if (hooks.m_ActiveEventWithTokens.empty() && hooks.m_CollectionCurrencyWidget != nullptr) {
        hooks.m_CollectionCurrencyWidget->CenterWidget();
    }
}

void WordManager::ShowComboMeter(bool show, bool animated) {
    m_ComboMeter->Show(show && m_ComboMeter->ShouldShow(), animated);
}

// The streak is the batch's; a finished puzzle keeps the look it ended with. A broken streak empties the gauge.
void WordManager::UpdateComboAppearance() {
    const int streak = m_WordsToSend->ComboCountForScore();
    if (!IsMissionAtEnd()) {
        if (::LetterStyler* styler = m_LetterStyler.Get()) {
            styler->SetComboCounter(streak);
        }
        m_ComboMeter->UpdateComboMeter(streak);
    }
    for (LetterOrb* orb : AllLetterOrbs) {
        if (::LetterStyler* styler = m_LetterStyler.Get()) {
            styler->UpdateLetterOrb(*orb);
        }
        orb->CheckForComboEffect(true);
    }
    if (streak == 0) {
        m_ComboMeter->Reset(true);
    }
}

void WordManager::ShowPinPointHintState(bool active) {
    for (engine::GameObject* part : {m_PinPointHintBackground.Get(), m_PinPointHintInfoDialog.Get()}) {
        if (part != nullptr) {
            part->SetActive(active);
        }
    }
    if (ui::Button* close = m_PinPointHintCloseButton.Get()) {
        close->gameObject()->SetActive(active);
    }
    ShowComboMeter(!active, false);
    WordPlaySeams::Announce(Seams.level.ShowPinPointHintState, active);
}

void WordManager::LateUpdate() { ShowHintHand(); }

// The hand hangs under the ring's orbs, at the anchored place the automatic hints move it to.
void WordManager::ShowHintHand() {
    ui::Image* hand = m_Hand.Get();
    if (hand == nullptr || m_Hints == nullptr) {
        return;
    }
    const AutoWordHints::Hand& state = m_Hints->Auto().m_Hand;
    engine::GameObject* object = hand->gameObject();
    if (object->activeSelf() != state.shown) {
        object->SetActive(state.shown);
    }
    if (!state.shown) {
        return;
    }
    engine::Transform* place = hand->transform();
    if (state.inFront && place->parent() != nullptr && place->GetSiblingIndex() + 1 != place->parent()->childCount()) {
        place->SetAsLastSibling();
    }
    const engine::Vector2 position{state.position.first, state.position.second};
    if (!(hand->rectTransform()->anchoredPosition() == position)) {
        hand->rectTransform()->SetAnchoredPosition(position);
    }
    engine::Color color = hand->color();
    if (color.a != state.alpha) {
        color.a = state.alpha;
        hand->SetColor(color);
    }
}

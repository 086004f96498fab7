/*
 * Keeps a coin total on the level screen that lags behind the player's real balance by the amount
 * still in flight. Start publishes the panel and label as the level's sources and subscribes to
 * the fly events, which move m_InFlight up and down. LateUpdate then derives visibility and text
 * from the balance, the top bar's state and that number.
 */
#include "Gameplay/Effects/LevelCoinCounter.h"

#include <algorithm>
#include <string>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

void LevelCoinCounter::Start() {
    // The sources outlive this object, so they hold a checked Ref instead of a raw this.
    const engine::Ref<LevelCoinCounter> self(this);
    CurrencyCounters::LevelTargetSource() = [self](const std::string& currencyId) -> engine::Transform* {
        const LevelCoinCounter* counter = self.Get();
        return counter != nullptr && currencyId == kCoin && counter->m_Panel ? counter->m_Panel->transform() : nullptr;
    };
    CurrencyCounters::LevelLabelSource() = [self](const std::string& currencyId) -> engine::Transform* {
        const LevelCoinCounter* counter = self.Get();
        return counter != nullptr && currencyId == kCoin && counter->m_Label ? counter->m_Label->transform() : nullptr;
    };
    // A coin counts here only while it flies here, not to the top bar.
    m_StartedToken = CurrencyCounters::FlyStarted().Subscribe([this](const std::string& currencyId, int amount) {
        if (currencyId == kCoin && !CurrencyCounters::HasTopBarTarget(kCoin)) {
            m_InFlight += amount;
        }
    });
    m_EndedToken = CurrencyCounters::FlyEnded().Subscribe([this](const std::string& currencyId, int amount) {
        if (currencyId == kCoin) {
            // An arrival may belong to a flight that was not added because the top bar answered
            // when it started. With 3 in flight and 5 arriving this stays at 0; a negative value
            // would raise the shown total above the balance.
            m_InFlight = std::max(0, m_InFlight - amount);
        }
    });
}

// The sources stay: once this counter is gone they answer nothing, and the next level's counter replaces them.
void LevelCoinCounter::OnDestroy() {
    // Both handlers capture a raw this, so they must be gone before the object is.
    CurrencyCounters::FlyStarted().Unsubscribe(m_StartedToken);
    CurrencyCounters::FlyEnded().Unsubscribe(m_EndedToken);
}

void LevelCoinCounter::LateUpdate() {
    ui::RectTransform* panel = m_Panel.Get();
    if (panel == nullptr) {
        return;
    }
    const UserData* user = UserData::GetInstance();
    const bool shown = !CurrencyCounters::HasTopBarTarget(kCoin) && user != nullptr && user->Currency != nullptr;
    if (panel->gameObject()->activeSelf() != shown) {
        panel->gameObject()->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    const std::int64_t coins = std::max<std::int64_t>(0, user->Currency->GetAmount(kCoin) - m_InFlight);
    // A balance of 120 with 20 in flight shows 100. m_Shown starts at -1, which the clamped total
    // can't equal, so the first pass writes the text.
    if (coins != m_Shown && m_Label) {
        m_Shown = coins;
        m_Label->SetText("Coins " + std::to_string(coins));
    }
}

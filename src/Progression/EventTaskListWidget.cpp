#include "Progression/EventTaskListWidget.h"

#include <string>

#include "Data/ServerClock.h"
#include "Meta/EventConfig.h"
#include "Meta/EventTrackConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/EventSideButton.h"
#include "UI/UnbuiltScreens.h"

void EventTaskListWidget::Initialize(bool /*previousStatus*/, bool /*includeTravelState*/) {
    // An event has no state before a level and no travel to take into account.
    BaseTaskListWidget::Initialize(false, false);
    m_EventConfig = std::dynamic_pointer_cast<EventConfig>(Data());
    if (m_EventConfig == nullptr) {
        return;
    }
    if (auto* picture = gameObject()->GetComponent<ui::Image>()) {
        picture->SetSprite(engine::Ref<ui::Sprite>(m_EventConfig->GetTaskListSprite()));
    }
    if (m_Button) {
        m_Button->SetSprite(engine::Ref<ui::Sprite>(m_EventConfig->GetTaskButtonSprite()));
    }
    if (m_Description) {
        m_Description->SetText(m_EventConfig->GetTitleText(false));
    }
    m_PreviousUpdateTime = 0.0F;
    UpdateTimer();
}

// The events screen is not in the game yet: the press records what it asked for, on the event's first track.
void EventTaskListWidget::OnButtonClick() {
    if (m_EventConfig == nullptr) {
        return;
    }
    const auto& tracks = m_EventConfig->tracks;
    const std::string track = tracks.empty() ? std::string() : tracks.front()->id;
    UnbuiltScreens::Ask("events: Load(), then Open(" + m_EventConfig->id + " track " + track + ")");
}

void EventTaskListWidget::Update() {
    if (m_EventConfig == nullptr || engine::Time::time() - m_PreviousUpdateTime <= TimerRefreshSeconds) {
        return;
    }
    UpdateTimer();
}

void EventTaskListWidget::UpdateTimer() {
    m_PreviousUpdateTime = engine::Time::time();
    const std::int64_t now = ServerClock::Now();
    EventSideButton::UpdateTimerForEvent(m_EventConfig.get(), m_Timer.Get(), m_CommingSoon.Get(), m_TimerLabel.Get(),
                                         now, m_EventConfig->CurrentStartDate(now));
}

/*
 * Drives the side buttons for events, deals and friends. `ConfigureForItem` stores the item's id
 * and writes it on the label, and a later press puts that id in the request it records. The event
 * countdown is static and works on the objects passed to it, not on a button's own state.
 */
#include "UI/EventSideButton.h"

#include "Meta/EventConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Text.h"
#include "UI/UnbuiltScreens.h"
#include "Utilities/IDItem.h"
#include "Utilities/Timing.h"

namespace {

constexpr std::int64_t kClockFormBelowMs = 600000;

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void EventSideButton::UpdateTimerForEvent(const EventConfig* event, engine::GameObject* timer,
                                          engine::GameObject* comingSoon, ui::Text* label, std::int64_t serverTime,
                                          std::int64_t startDate) {
    if (event == nullptr || event->IsPerpetual()) {
        Show(comingSoon, false);
        Show(timer, false);
        return;
    }
    const bool promo = event->IsInPromoPeriod(serverTime, startDate);
    Show(comingSoon, promo);
    // With the server at 1000 and an announced start at 61000, the label counts 60000 ms. A target
    // equal to the server time already hides the timer.
    const std::int64_t target = promo ? startDate : event->GetNextNewRunDate(serverTime);
    const bool counting = target > serverTime;
    if (counting && label != nullptr) {
        label->SetText(Timing::ToUITimeString(target - serverTime, false, kClockFormBelowMs));
    }
    Show(timer, counting);
}

void EventSideButton::ConfigureForItem(const IDItem* item) {
    const std::string& id = item != nullptr ? item->id : m_ItemId;
    // No item, or the same id again, leaves the label untouched.
    if (item == nullptr || id == m_ItemId) {
        return;
    }
    m_ItemId = id;
    if (m_Label) {
        m_Label->SetText(m_ItemId);
    }
}

void EventSideButton::OnClick() {
    UnbuiltScreens::Ask(ID() == MainMenuButtonID::Deal ? "deal: NewShopDealPopup for " + m_ItemId
                                                       : "events: Open(" + m_ItemId + ")");
}

void FriendsSideButton::OnClick() {
    UnbuiltScreens::Ask(ID() == MainMenuButtonID::Doveva ? "daily word game: Open()" : "friends: Open()");
}

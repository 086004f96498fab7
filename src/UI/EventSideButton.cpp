#include "UI/EventSideButton.h"

#include "Platform/UI/Text.h"
#include "UI/UnbuiltScreens.h"
#include "Utilities/IDItem.h"

void EventSideButton::ConfigureForItem(const IDItem* item) {
    const std::string& id = item != nullptr ? item->id : m_ItemId;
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

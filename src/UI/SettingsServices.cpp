// The settings screen's ways to the services around it: the support desk's FAQ and news, the friends panel,
// the notification circles and what the services hub and the backend manager announce to them.
#include "Data/Player/UserData.h"
#include "GameSetup/LoadingState.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/FriendsList.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsView.h"
#include "UI/SettingsViewParts.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"

namespace {

using settings_view::Bind;

// Has the circle count again from the source it already has; an unset circle is skipped.
void Recount(const engine::Ref<NotificationCircle>& circle, bool animated) {
    if (circle) {
        circle->UpdateValue(animated);
    }
}

// Gives the circle its counting function and shows the first value without animation. The source
// is a plain function pointer, so it captures nothing that could go stale.
void Source(const engine::Ref<NotificationCircle>& circle, std::int32_t (*count)()) {
    if (circle) {
        circle->ValueSource = count;
        circle->UpdateValue(false);
    }
}

// Looks the hub up at the moment of the tap, not when the button is bound, so a button bound
// before the hub exists works once it does. Without a hub the tap does nothing.
template <class Action>
void WithServices(Action action) {
    if (ServicesHandler* services = ServicesHandler::Instance()) {
        action(*services);
    }
}

}  // namespace

void SettingsView::BindServices() {
    Bind(m_SupportButton, [] { WithServices([](ServicesHandler& services) { services.ShowFAQs(); }); });
    Bind(m_NewsUpdatesButton,
         [] { WithServices([](ServicesHandler& services) { services.ShowFAQSection(HelpShiftFAQSection::NewsAndUpdates); }); });
    const engine::Ref<SettingsView> self(this);
    Bind(m_FriendsButton, [self] {
        if (self) {
            self->ShowFriendsPanel();
        }
    });
    // The back button belongs to the friends list, but its tap is bound here because the sliding
    // is done by this view.
    if (m_FriendsPanel) {
        Bind(m_FriendsPanel->m_BackButton, [self] {
            if (self) {
                self->HideFriendsPanel(kPanelSeconds);
            }
        });
    }
}

// The circles count from their sources at once; the announcements keep them and the profile's name current
// while the screen lives.
void SettingsView::HearServices() {
    Source(m_ProfileButtonNotification, &SettingsView::NewAvatarCount);
    Source(m_NewAvatarsNotification, &SettingsView::NewAvatarCount);
    Source(m_SupportButtonNotification, &SettingsView::NewHelpshiftMessageCount);
    const engine::Ref<SettingsView> self(this);
    if (ServicesHandler* services = ServicesHandler::Instance()) {
        // The hub is remembered so that StopHearingServices unsubscribes from the very object that
        // issued the token.
        m_UnreadCountSource = engine::Ref<ServicesHandler>(services);
        // The announced number is ignored: the circle asks its own source again, which leaves one
        // place that decides the count.
        m_UnreadCountChangedToken = services->UnreadCountChanged().Subscribe([self](std::int32_t) {
            if (self) {
                self->RefreshSupportCircle();
            }
        });
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        m_DisplayNameChangedToken = manager->OnDisplayNameChanged().Subscribe([self] {
            if (self) {
                self->OnDisplayNameChanged();
            }
        });
    }
}

// Counterpart of HearServices. The services hub comes from the kept Ref, which is empty when none
// was found, while the backend manager is looked up anew.
void SettingsView::StopHearingServices() {
    if (m_UnreadCountSource) {
        m_UnreadCountSource->UnreadCountChanged().Unsubscribe(m_UnreadCountChangedToken);
    }
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->OnDisplayNameChanged().Unsubscribe(m_DisplayNameChangedToken);
    }
}

void SettingsView::RefreshTopBarBadge() {
    UIController* hub = UIController::Instance();
    if (hub != nullptr && hub->TopBar) {
        Recount(hub->TopBar->m_SettingsNotification, true);
    }
}

// The same count stands behind the avatar and profile circles, so they are refreshed together, and
// the top bar's badge with them.
void SettingsView::RefreshAvatarCircles() {
    Recount(m_NewAvatarsNotification, true);
    Recount(m_ProfileButtonNotification, true);
    RefreshTopBarBadge();
}

void SettingsView::RefreshSupportCircle() { Recount(m_SupportButtonNotification, true); }

// A name the player is typing is left alone; it is theirs to keep or drop when the profile closes.
void SettingsView::OnDisplayNameChanged() {
    const UserData& player = UserData::Instance();
    if (!m_PlayerNameInput || player.PlayerProfile == nullptr || m_PlayerNameInput->isFocused()) {
        return;
    }
    // m_NameShown follows the field, so the two agree after an announced change. Setting the text
    // without notifying keeps this from passing for an edit by the player.
    m_NameShown = player.GetDisplayName();
    m_PlayerNameInput->SetTextWithoutNotify(m_NameShown);
}

void SettingsView::ShowFriendsPanel() {
    if (!m_FriendsPanel) {
        return;
    }
    m_FriendsPanel->Refresh();
    // Refresh runs at every opening; the list itself is requested here just while the friends have
    // not been loaded.
    if (!FriendsList::FriendsAreLoaded()) {
        m_FriendsPanel->RefreshFriendsList();
    }
    ShowPanel(*m_FriendsPanel->Rect(), kPanelSeconds);
}

void SettingsView::HideFriendsPanel(float time) {
    if (m_FriendsPanel) {
        HidePanel(*m_FriendsPanel->Rect(), time);
    }
}

// The settings screen's ways to the services around it: the support desk's FAQ and news buttons, the friends
// panel, the notification circles of new avatars and unread support messages, and the name the backend manager
// announces while the profile is open.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "HubFixture.h"
#include "Meta/FriendsData.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Support/SupportDesk.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/FriendsList.h"
#include "UI/NotificationCircle.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/TopBar.h"
#include "UI/UnbuiltScreens.h"

namespace {

using sdk::support::SupportDeskTesting;

class SettingsServicesTest : public uitest::HubTest {
protected:
    SettingsServicesTest() : backend_(PlayFabManager::CreateInstance()), services_(ServicesHandler::CreateInstance()) {
        UserData& player = UserData::Instance();
        player.StateFlags = std::make_shared<StateFlagManager>();
        player.PlayerProfile = std::make_shared<sdk::playfab::PlayerProfileModel>();
        player.PlayerProfile->DisplayName = "Ada";
        services_->InitializeSDKs();
    }

    // The top bar hears the services hub from its first frame shown, as on the main menu.
    void SetUp() override {
        HubTest::SetUp();
        hub_->ShowTopWidget(true, false);
        Frames(1);
        Reopen();
    }

    void Reopen() {
        if (view_ != nullptr) {
            hub_->SettingsTab()->ClosePressed();
            Advance(0.5F);
        }
        hub_->UI__ShowSettingsTab();
        Advance(0.5F);
        ASSERT_NE(hub_->SettingsTab(), nullptr);
        view_ = hub_->SettingsTab()->m_view.Get();
    }

    // What a circle shows: its count while it is drawn, else 0.
    static int Shown(const engine::Ref<NotificationCircle>& circle) {
        EXPECT_TRUE(circle);
        const bool drawn = circle->RectTransform->localScale().x > 0.0F;
        return drawn ? circle->CurrentValue() : 0;
    }

    static int Asked(const std::string& request) {
        const auto& asked = UnbuiltScreens::Asked();
        return static_cast<int>(std::count(asked.begin(), asked.end(), request));
    }

    PlayFabManager& backend_;
    ServicesHandler* services_;
    SettingsView* view_ = nullptr;
};

// The profile button's and the avatar chooser's circles count the avatars marked new, with the top bar's badge;
// choosing an avatar clears all three.
TEST_F(SettingsServicesTest, NewAvatarsLightTheProfileAndChooserCirclesUntilTheChooserOpens) {
    EXPECT_EQ(Shown(view_->m_ProfileButtonNotification), 0);
    UserData::Instance().StateFlags->AddFlag(StateFlagManager::NewAvatar, "avatar_a");
    UserData::Instance().StateFlags->AddFlag(StateFlagManager::NewAvatar, "avatar_b");
    Reopen();
    Advance(0.5F);
    EXPECT_EQ(Shown(view_->m_ProfileButtonNotification), 2);
    EXPECT_EQ(view_->m_ProfileButtonNotification->Value->text(), "2");
    EXPECT_EQ(Shown(view_->m_NewAvatarsNotification), 2);
    EXPECT_EQ(Shown(hub_->TopBar->m_SettingsNotification), 2);
    view_->ShowAvatarSelector();
    Advance(0.5F);
    EXPECT_EQ(Shown(view_->m_ProfileButtonNotification), 0);
    EXPECT_EQ(Shown(view_->m_NewAvatarsNotification), 0);
    EXPECT_EQ(Shown(hub_->TopBar->m_SettingsNotification), 0);
}

// The support desk's answer reaches the support circle and the top bar's badge at once, while the screen is
// open; an answer that is no number changes neither.
TEST_F(SettingsServicesTest, TheUnreadSupportCountIsHeardByTheSupportCircleAndTheTopBar) {
    struct Case {
        const char* answer;
        int shown;
    };
    const Case cases[] = {{"3", 3}, {"many", 3}, {"0", 0}, {"1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SupportDeskTesting::SetUnreadCount(c.answer);
        services_->RequestUnreadHelpShiftMessagesCount(0);
        Advance(0.5F);
        EXPECT_EQ(Shown(view_->m_SupportButtonNotification), c.shown);
        EXPECT_EQ(Shown(hub_->TopBar->m_SettingsNotification), c.shown);
    }
    EXPECT_EQ(Shown(view_->m_ProfileButtonNotification), 0) << "unread messages are no new avatars";
}

// Opening the screen asks the support desk again, so that a count that came meanwhile shows.
TEST_F(SettingsServicesTest, OpeningTheScreenAsksForTheUnreadCount) {
    SupportDeskTesting::SetUnreadCount("2");
    const int before = SupportDeskTesting::Record().unreadCountRequests;
    Reopen();
    EXPECT_GT(SupportDeskTesting::Record().unreadCountRequests, before);
    EXPECT_EQ(Shown(view_->m_SupportButtonNotification), 2);
}

TEST_F(SettingsServicesTest, SupportOpensTheFaqListAndNewsItsNewsSection) {
    struct Case {
        engine::Ref<ui::Button> SettingsView::*button;
        const char* opened;
    };
    const Case cases[] = {{&SettingsView::m_SupportButton, "faqs"}, {&SettingsView::m_NewsUpdatesButton, "section:5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        ASSERT_TRUE(ui::Click(*(view_->*c.button)));
        EXPECT_EQ(SupportDeskTesting::Record().opened.back(), c.opened);
    }
}

// The profile shows a name the backend manager announces while it is open; a name being typed stays.
TEST_F(SettingsServicesTest, TheProfileShowsANameChangedWhileItIsOpenUnlessOneIsBeingTyped) {
    ui::Click(*view_->m_ProfileButton);
    Advance(0.5F);
    ASSERT_EQ(view_->m_PlayerNameInput->text(), "Ada");
    UserData::Instance().SetDisplayNameAndSubmit("Grace", {});
    EXPECT_EQ(view_->m_PlayerNameInput->text(), "Grace");
    view_->m_PlayerNameInput->ActivateInputField();
    view_->m_PlayerNameInput->SetText("Lin");
    UserData::Instance().SetDisplayNameAndSubmit("Mary", {});
    EXPECT_EQ(view_->m_PlayerNameInput->text(), "Lin");
    view_->m_PlayerNameInput->DeactivateInputField();
    ui::Click(*view_->m_CloseProfileButton);
    Advance(0.5F);
    EXPECT_EQ(UserData::Instance().GetDisplayName(), "Lin") << "what was typed is kept when the profile closes";
}

// The friends panel asks its list for the rows, and for the list itself while the sign-in brought none; the
// panel's back button and the back key take it away, the screen staying.
TEST_F(SettingsServicesTest, TheFriendsPanelAsksForItsRowsAndGoesByItsBackButtonOrTheBackKey) {
    struct Case {
        bool loaded;
        int fetched;
        bool byBackKey;
    };
    const Case cases[] = {{false, 1, false}, {true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        UserData::Instance().Friends = std::make_shared<FriendsData>();
        UserData::Instance().Friends->FriendsAreLoaded = c.loaded;
        const int refreshed = Asked("friends list: Refresh()");
        const int fetched = Asked("friends list: RefreshFriendsList()");
        ASSERT_TRUE(ui::Click(*view_->m_FriendsButton));
        Advance(0.5F);
        const engine::GameObject* panel = view_->m_FriendsPanel->gameObject();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(Asked("friends list: Refresh()"), refreshed + 1);
        EXPECT_EQ(Asked("friends list: RefreshFriendsList()"), fetched + c.fetched);
        if (c.byBackKey) {
            view_->OnEscapePressed();
        } else {
            ASSERT_TRUE(ui::Click(*view_->m_FriendsPanel->m_BackButton));
        }
        Advance(0.5F);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(SettingsController::IsShowing());
    }
}

}  // namespace

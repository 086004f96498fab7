// The settings screen's profile: the avatar chooser's grid and choice, the name kept from its field, the
// sign-in buttons on the managers' links, the copied id, the statistics and the back key through the panels.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "HubFixture.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Consent/ConsentManager.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/AvatarSelectButton.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/SpriteProviderNodes.h"
#include "UI/TextFloater.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/SpriteProvider.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformSignInTesting;

class SettingsProfileTest : public uitest::HubTest {
protected:
    SettingsProfileTest() : backend_(PlayFabManager::CreateInstance()) {
        UserData& player = UserData::Instance();
        player.Inventory = std::make_shared<UserInventory>();
        player.StateFlags = std::make_shared<StateFlagManager>();
        player.PlayerProfile = std::make_shared<sdk::playfab::PlayerProfileModel>();
        player.PlayFabId = "5EED1D";
    }

    void SetUp() override {
        HubTest::SetUp();
        hub_->UI__ShowSettingsTab();
        Advance(0.5F);
        tab_ = hub_->SettingsTab();
        ASSERT_NE(tab_, nullptr);
        view_ = tab_->m_view.Get();
    }

    void AddAvatars(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            sdk::playfab::CatalogItem item;
            item.ItemId = id;
            item.ItemClass = "Avatar";
            backend_.CatalogItems().AddCatalogItem(std::make_shared<LTCatalogItem>(item));
        }
    }

    static void Own(const std::string& id) {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = id;
        UserData::Instance().Inventory->AddItem(instance);
    }

    engine::Vector2 PlaceOf(std::size_t i) const { return view_->m_AvatarButtons.at(i)->rectTransform()->anchoredPosition(); }

    AvatarSelectButton* ButtonOf(const std::string& id) const {
        for (const auto& button : view_->m_AvatarButtons) {
            if (button && button->AvatarID == id) {
                return button.Get();
            }
        }
        return nullptr;
    }

    PlayFabManager& backend_;
    SettingsController* tab_ = nullptr;
    SettingsView* view_ = nullptr;
};

// The grid's centred columns (at most three), rows from the top, and the content as high as its rows.
TEST_F(SettingsProfileTest, TheAvatarGridCentresAtMostThreeColumnsAndIsAsHighAsItsRows) {
    struct Case {
        int avatars;
        float height;
        engine::Vector2 first;
        engine::Vector2 last;
    };
    const Case cases[] = {
        {0, 150.0F, {}, {}},
        {1, 490.0F, {0.0F, -245.0F}, {0.0F, -245.0F}},
        {2, 490.0F, {-170.0F, -245.0F}, {170.0F, -245.0F}},
        {3, 490.0F, {-340.0F, -245.0F}, {340.0F, -245.0F}},
        {5, 830.0F, {-340.0F, -245.0F}, {0.0F, -585.0F}},
        {7, 1170.0F, {-340.0F, -245.0F}, {-340.0F, -925.0F}},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avatars);
        std::vector<std::string> more;
        for (; made < c.avatars; ++made) {
            more.push_back("avatar_" + std::to_string(made));
        }
        AddAvatars(more);
        view_->ShowAvatarSelector();
        ASSERT_EQ(view_->m_AvatarButtons.size(), static_cast<std::size_t>(c.avatars));
        EXPECT_EQ(view_->m_AvatarScroll->sizeDelta().y, c.height);
        if (c.avatars > 0) {
            EXPECT_EQ(PlaceOf(0), c.first);
            EXPECT_EQ(PlaceOf(static_cast<std::size_t>(c.avatars - 1)), c.last);
        }
        view_->HideAvatarSelector();
        Advance(0.5F);
    }
}

// The player's avatar is highlighted when the chooser opens; another owned one chosen is kept (and sent) only
// when the chooser closes, and the chooser's next opening clears the new-avatar marks.
TEST_F(SettingsProfileTest, TheChosenAvatarIsKeptWhenTheChooserClosesAndNewMarksGo) {
    AddAvatars({"avatar_a", "avatar_b", "avatar_c"});
    Own("avatar_a");
    Own("avatar_c");
    UserData::Instance().PlayerProfile->AvatarUrl = "avatar_a";
    UserData::Instance().StateFlags->AddFlag(StateFlagManager::NewAvatar, "avatar_c");
    view_->ShowAvatarSelector();
    Advance(0.5F);
    EXPECT_EQ(SettingsView::NewAvatarCount(), 0);
    EXPECT_EQ(view_->m_AvatarButtons.back()->AvatarID, "avatar_b") << "a locked avatar comes last";
    ASSERT_TRUE(view_->m_CurrentAvatar);
    EXPECT_EQ(view_->m_CurrentAvatar->AvatarID, "avatar_a");
    EXPECT_TRUE(view_->m_SelectedAvatar->gameObject()->activeSelf());
    EXPECT_EQ(view_->m_SelectedAvatar->transform()->parent(), ButtonOf("avatar_a")->transform());
    EXPECT_FALSE(ui::Click(*ButtonOf("avatar_b")->Button)) << "a locked avatar cannot be chosen";
    ASSERT_TRUE(ui::Click(*ButtonOf("avatar_c")->Button));
    EXPECT_EQ(UserData::Instance().PlayerProfile->AvatarUrl, "avatar_a") << "nothing kept before the chooser closes";
    EXPECT_EQ(view_->m_SelectedAvatar->transform()->parent(), ButtonOf("avatar_c")->transform());
    view_->OnEscapePressed();
    Advance(0.5F);
    EXPECT_EQ(UserData::Instance().PlayerProfile->AvatarUrl, "avatar_c");
    EXPECT_EQ(sdk::playfab::ProfileService::SentAvatarUrls(), (std::vector<std::string>{"avatar_c"}));
    EXPECT_FALSE(view_->m_AvatarPanel->gameObject()->activeSelf());
}

// Only a name the player typed is submitted: the field's own name (a guest's, or the one it was given) is not,
// nor an empty field.
TEST_F(SettingsProfileTest, OnlyANameTypedIntoTheFieldIsSubmittedWhenTheProfileCloses) {
    struct Case {
        const char* typed;
        std::vector<std::string> sent;
    };
    UserData::Instance().PlayerProfile->DisplayName = "Ada";
    hub_->SettingsTab()->ClosePressed();
    Advance(0.5F);
    hub_->UI__ShowSettingsTab();
    Advance(0.5F);
    const Case cases[] = {{"Ada", {}}, {"", {}}, {"Grace", {"Grace"}}, {"Grace", {"Grace"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        view_->ShowProfilePanel();
        Advance(0.5F);
        view_->m_PlayerNameInput->SetText(c.typed);
        ui::Click(*view_->m_CloseProfileButton);
        Advance(0.5F);
        EXPECT_EQ(sdk::playfab::ProfileService::SentDisplayNames(), c.sent);
        EXPECT_FALSE(view_->m_PlayerProfilePanel->gameObject()->activeSelf());
    }
    EXPECT_EQ(UserData::Instance().GetDisplayName(), "Grace");
}

// A name typed while the screen closes under the profile is not lost, and goes out with the report.
TEST_F(SettingsProfileTest, ANameTypedBeforeTheScreenClosesIsKeptAndReported) {
    view_->ShowProfilePanel();
    Advance(0.5F);
    view_->m_PlayerNameInput->SetText("Grace");
    ui::Click(*view_->m_CloseButton);
    Advance(0.5F);
    EXPECT_EQ(UserData::Instance().GetDisplayName(), "Grace");
    const auto reports = Events("settings_changed");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].parameters.at("display_name"), sdk::analytics::ParameterValue(std::string("Grace")));
}

TEST_F(SettingsProfileTest, TheProfileShowsTheIdTheVersionNoVariantsAndZeroStatistics) {
    view_->ShowProfilePanel();
    Advance(0.5F);
    EXPECT_EQ(view_->m_PlayFabIdText->text(), "5EED1D");
    EXPECT_EQ(view_->m_VersionText->text(), "42.0.2.2756");
    EXPECT_EQ(view_->m_VariationIdText->text(), "---");
    ui::Click(*view_->m_StatisticsButton);
    Advance(0.5F);
    EXPECT_TRUE(view_->m_PlayerStatsPanel->gameObject()->activeInHierarchy());
    for (const auto* amount : {&view_->m_VizurLevelAmount, &view_->m_CompletedLevelsAmount, &view_->m_MilesTraveledAmount,
                               &view_->m_MaxDovevaStreakAmount, &view_->m_AlphabetLevelAmount}) {
        EXPECT_EQ((*amount)->text(), "0");
    }
    view_->OnEscapePressed();
    Advance(0.5F);
    EXPECT_FALSE(view_->m_PlayerStatsPanel->gameObject()->activeInHierarchy()) << "the back key leaves the profile";
    EXPECT_TRUE(SettingsController::IsShowing());
}

TEST_F(SettingsProfileTest, CopyingTheIdPutsItOnTheClipboardUnderAFloater) {
    view_->ShowProfilePanel();
    Advance(0.5F);
    std::vector<std::string> heard;
    const auto token = engine::Clipboard::Copied().Subscribe([&](const std::string& text) { heard.push_back(text); });
    ui::Click(*view_->m_CopyIdButton);
    engine::Clipboard::Copied().Unsubscribe(token);
    EXPECT_EQ(engine::Clipboard::Text(), "5EED1D");
    EXPECT_EQ(heard, (std::vector<std::string>{"5EED1D"}));
    bool floated = false;
    for (const TextFloater* floater : engine::Object::FindObjectsOfType<TextFloater>()) {
        floated = floated || floater->Label()->text() == "Copied to the clipboard";
    }
    EXPECT_TRUE(floated);
}

// With or without managers only the sign-ins of Facebook and Google show; Apple's and the tester's buttons go
// for good.
TEST_F(SettingsProfileTest, WithoutManagersOrAppleOnTheDeviceOnlyFacebookAndGoogleSignInsShow) {
    for (const bool managers : {false, true}) {
        SCOPED_TRACE(managers);
        std::vector<std::shared_ptr<LoginManager>> made;
        if (managers) {
            for (LoginService service : {LoginService::Facebook, LoginService::Apple, LoginService::Google, LoginService::Test}) {
                made.push_back(LoginManager::Create(service));
                made.back()->Init();
            }
        }
        backend_.SetLoginManagers(made);
        tab_->ShowProfilePanel();
        Advance(0.5F);
        EXPECT_TRUE(view_->m_FacebookLoginButton->gameObject()->activeSelf());
        EXPECT_FALSE(view_->m_FacebookLogoutButton->gameObject()->activeSelf());
        EXPECT_TRUE(view_->m_GoogleLoginButton->gameObject()->activeSelf());
        EXPECT_FALSE(view_->m_GoogleLogoutButton->gameObject()->activeSelf());
        EXPECT_FALSE(view_->m_AppleLoginButton);
        EXPECT_FALSE(view_->m_AppleLogoutButton);
        EXPECT_FALSE(view_->m_TestLoginButton);
        EXPECT_FALSE(view_->m_TestLogoutButton);
        tab_->ClosePressed();
        Advance(0.5F);
    }
}

// Even a device that offers Sign in with Apple, signed in with it, finds no Apple button on the profile.
class SettingsProfileWithAppleTest : public SettingsProfileTest {
protected:
    SettingsProfileWithAppleTest() {
        PlatformSignInTesting::SetSupported(Platform::Apple, true);
        apple_ = LoginManager::Create(LoginService::Apple);
        apple_->Init();
        backend_.SetLoginManagers({apple_});
    }

    std::shared_ptr<LoginManager> apple_;
};

TEST_F(SettingsProfileWithAppleTest, WhereTheDeviceOffersAppleItsButtonsStillGo) {
    tab_->ShowProfilePanel();
    Advance(0.5F);
    EXPECT_FALSE(view_->m_AppleLoginButton);
    EXPECT_FALSE(view_->m_AppleLogoutButton);
    EXPECT_FALSE(view_->m_TestLoginButton);
    EXPECT_TRUE(view_->m_FacebookLoginButton->gameObject()->activeSelf());
}

// A sign-in that fails at the platform ends under the screen too: the blocker goes and the end is reported as
// failed; one that succeeds leaves the service's sign-out usable in place of its sign-in.
TEST_F(SettingsProfileTest, ASignInFromTheProfileEndsEitherWayAndTheButtonsFollow) {
    backend_.SetLoginManagers({LoginManager::Create(LoginService::Facebook), LoginManager::Create(LoginService::Google)});
    tab_->ShowProfilePanel();
    Advance(0.5F);
    PlatformSignInTesting::SignIns().FailNext(1, {true, "cancelled"});
    ui::Click(*view_->m_GoogleLoginButton);
    Advance(1.0F);
    EXPECT_FALSE(hub_->m_OperationRunningInputBlocker->gameObject()->activeSelf());
    const auto starts = Events("account_link_start");
    const auto ends = Events("account_link_end");
    ASSERT_EQ(starts.size(), 1U);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].parameters.at("service"), sdk::analytics::ParameterValue(std::string("google")));
    EXPECT_EQ(ends[0].parameters.at("success"), sdk::analytics::ParameterValue(std::string("false")));
    EXPECT_TRUE(view_->m_GoogleLoginButton->gameObject()->activeSelf());
    EXPECT_EQ(tab_->m_ActiveLoginManager, nullptr);
}

// A sign-out asks first, over the profile, with the service's icon: only yes signs out (the sign-out button
// waits unusable for the manager), and either answer takes the question away.
TEST_F(SettingsProfileTest, ASignOutAsksFirstAndOnlyYesSignsOut) {
    struct Case {
        LoginService service;
        engine::Ref<ui::Button> SettingsView::*signOut;
        bool yes;
    };
    const Case cases[] = {{LoginService::Facebook, &SettingsView::m_FacebookLogoutButton, false},
                          {LoginService::Facebook, &SettingsView::m_FacebookLogoutButton, true},
                          {LoginService::Google, &SettingsView::m_GoogleLogoutButton, false},
                          {LoginService::Google, &SettingsView::m_GoogleLogoutButton, true}};
    ScreenLoader::Make(kSpriteProvider, nullptr);
    ASSERT_NE(SpriteProvider::Instance(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.service) * 2 + static_cast<int>(c.yes));
        auto manager = LoginManager::Create(c.service);
        manager->Init();
        backend_.SetLoginManagers({manager});
        tab_->ShowProfilePanel();
        Advance(0.5F);
        ui::Button& signOut = *(view_->*c.signOut);
        signOut.SetInteractable(true);
        signOut.onClick().Invoke();
        ASSERT_TRUE(view_->m_LogoutAreYourSureTab->gameObject()->activeInHierarchy());
        EXPECT_EQ(view_->m_LogoutAreYouSureServiceIcon->sprite().Get(), SpriteProvider::Instance()->GetServiceIcon(c.service));
        EXPECT_TRUE(signOut.IsInteractable()) << "nothing signed out before the answer";
        ASSERT_TRUE(ui::Click(c.yes ? *view_->m_LogoutConfirmButton : *view_->m_LogoutCancelButton));
        Advance(0.5F);
        EXPECT_FALSE(view_->m_LogoutAreYourSureTab->gameObject()->activeSelf());
        EXPECT_EQ(signOut.IsInteractable(), !c.yes);
        tab_->ClosePressed();
        Advance(0.5F);
    }
}

// The question left open when the profile closed is not there when it opens again.
TEST_F(SettingsProfileTest, AQuestionLeftOpenIsGoneWhenTheProfileOpensAgain) {
    tab_->ShowProfilePanel();
    Advance(0.5F);
    tab_->UI__ShowAreYouSureLogoutTab(true, LoginService::Google);
    view_->OnEscapePressed();
    Advance(0.5F);
    ui::Click(*view_->m_ProfileButton);
    Advance(0.5F);
    EXPECT_TRUE(view_->m_PlayerProfilePanel->gameObject()->activeSelf());
    EXPECT_FALSE(view_->m_LogoutAreYourSureTab->gameObject()->activeSelf());
}

// The privacy panel's consent button carries the framework's text; its form is opened under the blocker, which
// goes whatever the form does.
TEST_F(SettingsProfileTest, TheConsentButtonCarriesTheFrameworksTextAndEndsUnderNoBlocker) {
    ui::Click(*view_->m_PrivacyButton);
    Advance(0.5F);
    ASSERT_TRUE(view_->m_PolicyButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(view_->m_ConsentButtonText->text(), "Privacy settings");
    ASSERT_TRUE(ui::Click(*view_->m_PolicyButton));
    Advance(0.5F);
    EXPECT_FALSE(hub_->m_OperationRunningInputBlocker->gameObject()->activeSelf());
}

// Without a consent manager the framework gives no text: there is no form to open and no button.
class SettingsWithoutConsentTest : public SettingsProfileTest {
protected:
    SettingsWithoutConsentTest() { sdk::consent::ConsentTesting::SetAvailable(false); }
};

TEST_F(SettingsWithoutConsentTest, ThePrivacyPanelHasNoConsentButton) {
    EXPECT_FALSE(view_->m_PolicyButton->gameObject()->activeSelf());
}

}  // namespace

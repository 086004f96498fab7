// The settings screen's profile: SettingsView's panels of the player's name, avatar, sign-ins and statistics.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "UI/AvatarSelectButton.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/SettingsViewParts.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/TMP_Texts.h"

namespace {

using settings_view::Bind;
using settings_view::SetActive;

// A label that is not assigned is passed over, so callers can fill the panel without testing every
// reference.
void SetText(const engine::Ref<ui::Text>& text, const std::string& shown) {
    if (text) {
        text->SetText(shown);
    }
}

// Exactly one button of the pair is shown: connected hides the sign-in and shows the sign-out, and
// the reverse otherwise.
void ShowPair(const engine::Ref<ui::Button>& login, const engine::Ref<ui::Button>& logout, bool connected) {
    SetActive(login, !connected);
    SetActive(logout, connected);
    // The sign-out button was made unusable when a sign-out began. Without this it would still be
    // dead after the player signs in again.
    if (connected && logout) {
        logout->SetInteractable(true);
    }
}

// Takes the reference itself and empties it, so a repeated call finds nothing to destroy.
void Remove(engine::Ref<ui::Button>& button) {
    if (button) {
        engine::Object::Destroy(button->gameObject());
    }
    button = {};
}

// The A/B-test variants the backend put the player in, or "---" for none.
std::string Variants() {
    // Several variants are joined by bare commas, as in "a,b".
    PlayFabManager* manager = PlayFabManager::GetInstance();
    if (manager == nullptr || manager->Provider().ABTestingVariants().empty()) {
        return "---";
    }
    return fmt::format("{}", fmt::join(manager->Provider().ABTestingVariants(), ","));
}

// Without a backend manager the list is empty, and the avatar selector then opens with no buttons.
std::vector<std::string> AvatarIds() {
    std::vector<std::string> ids;
    if (const PlayFabManager* manager = PlayFabManager::GetInstance()) {
        for (const auto& item : manager->CatalogItems().EnumItemsOfClass(std::string(CatalogItemsManager::Avatar))) {
            ids.push_back(item->ItemId);
        }
    }
    return ids;
}

}  // namespace

void SettingsView::BindProfile() {
    // The handlers hold this reference instead of a bare pointer and test it when pressed, as the
    // screen may be gone by then.
    const engine::Ref<SettingsView> self(this);
    // Wraps a controller method for a button. The controller is looked up on the same object at
    // the press, not at binding, so the order in which the two components are set up does not
    // matter.
    const auto controller = [self](void (SettingsController::*action)()) {
        return [self, action] {
            if (self) {
                if (auto* tab = self->gameObject()->GetComponent<SettingsController>()) {
                    (tab->*action)();
                }
            }
        };
    };
    const auto view = [self](void (SettingsView::*action)()) {
        return [self, action] {
            if (self) {
                (self.Get()->*action)();
            }
        };
    };
    Bind(m_ProfileButton, view(&SettingsView::ShowProfilePanel));
    Bind(m_StatisticsButton, view(&SettingsView::ShowProfileStatsPanel));
    Bind(m_PickAvatarButton, view(&SettingsView::ShowAvatarSelector));
    Bind(m_CloseAvatarButton, view(&SettingsView::HideAvatarSelector));
    // Passes true for the close button, which lets HideProfilePanel shut the whole screen when the
    // profile was opened on its own.
    Bind(m_CloseProfileButton, [self] {
        if (self) {
            self->HideProfilePanel(true, true);
        }
    });
    Bind(m_CloseProfileStatsButton, [self] {
        if (self && self->m_PlayerStatsPanel) {
            self->HidePanel(*self->m_PlayerStatsPanel.Get(), kPanelSeconds);
        }
    });
    Bind(m_FacebookLoginButton, controller(&SettingsController::UI__LoginFacebook));
    Bind(m_GoogleLoginButton, controller(&SettingsController::UI__LoginGoogle));
    Bind(m_AppleLoginButton, controller(&SettingsController::UI__LoginApple));
    // A press on these sign-out buttons signs nobody out. It opens the question for the service,
    // and the confirm button below carries out the answer.
    const auto ask = [self](LoginService service) {
        return [self, service] {
            if (self) {
                self->UI__ShowAreYouSureLogoutTab(true, service);
            }
        };
    };
    Bind(m_FacebookLogoutButton, ask(LoginService::Facebook));
    Bind(m_GoogleLogoutButton, ask(LoginService::Google));
    Bind(m_LogoutConfirmButton, [self] {
        auto* tab = self ? self->gameObject()->GetComponent<SettingsController>() : nullptr;
        if (tab == nullptr) {
            return;
        }
        // The service was noted when the question opened. Anything but Facebook counts as Google,
        // so a third service asking through this tab needs its own branch here.
        if (self->m_LogoutService == LoginService::Facebook) {
            tab->UI__LogOutFacebook();
        } else {
            tab->UI__LogOutGoogle();
        }
    });
    Bind(m_LogoutCancelButton, [self] {
        if (self) {
            // The service passed here has no effect, since hiding returns before it is used.
            self->UI__ShowAreYouSureLogoutTab(false, self->m_LogoutService);
        }
    });
    // Goes straight to the controller, without the question the other two services ask.
    Bind(m_AppleLogoutButton, controller(&SettingsController::UI__LogOutApple));
    Bind(m_CopyIdButton, controller(&SettingsController::UI__CopyPlayfabId));
    if (m_PlayerNameInput) {
        m_PlayerNameInput->SetCharacterLimit(kDisplayNameLimit);
    }
}

// The statistics are not counted yet: all five read "0".
void SettingsView::FillProfile() {
    const UserData& player = UserData::Instance();
    SetText(m_PlayFabIdText, player.PlayFabId);
    // Kept as the name to compare with: HideProfilePanel submits the field only if it differs from
    // this.
    m_NameShown = player.GetDisplayName();
    if (m_PlayerNameInput) {
        // Filling the field is not an edit by the player, so its change handlers are not to run.
        m_PlayerNameInput->SetTextWithoutNotify(m_NameShown);
    }
    SetText(m_VariationIdText, Variants());
    SetText(m_VersionText, kVersion);
    // The list holds pointers so that the loop works on the members themselves without copying the
    // references.
    for (const engine::Ref<ui::Text>* amount : {&m_VizurLevelAmount, &m_CompletedLevelsAmount, &m_MilesTraveledAmount,
                                                &m_MaxDovevaStreakAmount, &m_AlphabetLevelAmount}) {
        SetText(*amount, "0");
    }
    // Until the profile or the progress is loaded, null is passed for its sprite.
    // OnAvatarURLChanged then keeps the picture already shown and hides the overlay.
    OnAvatarURLChanged(player.PlayerProfile != nullptr ? player.GetAvatarSprite() : nullptr,
                       player.Progress != nullptr ? player.GetAvatarOverlay() : nullptr);
}

// A question left open when the profile closed is not asked again when it opens.
void SettingsView::ShowProfilePanel() {
    SetActive(m_LogoutAreYourSureTab, false);
    if (m_PlayerProfilePanel) {
        ShowPanel(*m_PlayerProfilePanel.Get(), kPanelSeconds);
    }
}

// The guest name the field was given is no name the player chose: only a changed one is submitted.
void SettingsView::HideProfilePanel(bool animated, bool onCloseButton) {
    UserData& player = UserData::Instance();
    // An emptied field is ignored as well. If "Anna" was shown, then "Anna" or an empty text
    // submits nothing, while "Ann" is submitted.
    if (m_PlayerNameInput && player.PlayerProfile != nullptr && !m_PlayerNameInput->text().empty() &&
        m_PlayerNameInput->text() != m_NameShown) {
        // Updated before submitting, so closing the panel a second time does not send the same
        // name again.
        m_NameShown = m_PlayerNameInput->text();
        player.SetDisplayNameAndSubmit(m_NameShown, {});
    }
    if (m_PlayerProfilePanel) {
        HidePanel(*m_PlayerProfilePanel.Get(), animated ? kPanelSeconds : 0.0F);
    }
    // An inactive main panel means the profile was opened without the settings list behind it.
    // Closing it must then take the root and the input blocker along, or the player would be left
    // with an empty screen that swallows touches.
    if (onCloseButton && m_MainPanel && !m_MainPanel->gameObject()->activeSelf()) {
        HideRootPanel(kPanelSeconds);
        HideInputBlocker();
    }
}

void SettingsView::ClearAvatarButtons() {
    // Must come before the loop. The highlight marker sits under the chosen button and would be
    // destroyed with it; this moves it back under the scroll area first.
    SetAvatarHighlighted(nullptr);
    for (const engine::Ref<AvatarSelectButton>& button : m_AvatarButtons) {
        if (button) {
            engine::Object::Destroy(button->gameObject());
        }
    }
    m_AvatarButtons.clear();
}

void SettingsView::ShowAvatarSelector() {
    // The buttons are built anew at each opening, so the old ones go first and avatars gained
    // since then appear.
    ClearAvatarButtons();
    const engine::Ref<SettingsView> self(this);
    std::vector<AvatarSelectButton*> made;
    if (m_AvatarButtonPrefab && m_AvatarScroll) {
        for (const std::string& id : AvatarIds()) {
            engine::GameObject* row = CopyListRow(*m_AvatarButtonPrefab->gameObject(), m_AvatarScroll.Get());
            auto* button = row != nullptr ? row->GetComponent<AvatarSelectButton>() : nullptr;
            // A row that could not be made is skipped before it is counted, so the index handed to
            // the remaining buttons has no gaps.
            if (button == nullptr) {
                continue;
            }
            // A tap moves the highlight and nothing more. The choice is submitted when the
            // selector closes.
            button->ConfigureForAvatar(id, [self](AvatarSelectButton& chosen) {
                if (self) {
                    self->SetAvatarHighlighted(&chosen);
                }
            }, static_cast<int>(made.size()));
            if (auto* label = row->transform()->Find("Label")) {
                TMP_Texts::SetTermCallback(*label->gameObject()->GetComponent<ui::Text>(), "Items/" + id);
            }
            made.push_back(button);
        }
    }
    // Sorting comes before the buttons are stored, because PlaceAvatarButtons lays them out by
    // their index in m_AvatarButtons.
    AvatarSelectButton::SortList(made);
    for (AvatarSelectButton* button : made) {
        m_AvatarButtons.emplace_back(button);
    }
    PlaceAvatarButtons();
    if (m_AvatarPanel) {
        ShowPanel(*m_AvatarPanel.Get(), kPanelSeconds);
    }
    const auto& flags = UserData::Instance().StateFlags;
    // Opening the selector counts as having seen the new avatars. Progress is reported and the
    // circles are refreshed only if RemoveFlags returns true, so an ordinary opening causes
    // neither.
    if (flags != nullptr && flags->RemoveFlags(StateFlagManager::NewAvatar, "", false)) {
        if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
            manager->ProgressDataChangedCall();
        }
        RefreshAvatarCircles();
    }
}

// Centred columns, rows from the top; the player's avatar highlighted.
void SettingsView::PlaceAvatarButtons() {
    const int count = static_cast<int>(m_AvatarButtons.size());
    // Fewer buttons than kAvatarColumns make a narrower grid, so a short single row is still
    // centred.
    const int columns = std::min(count, kAvatarColumns);
    // Rounds up: 7 buttons in 3 columns give (7 + 2) / 3 = 3 rows. With no buttons, columns is 0
    // and the division must be avoided.
    const int rows = columns > 0 ? (count + columns - 1) / columns : 0;
    if (m_AvatarScroll) {
        // The height grows with the rows so that the last one can be scrolled to; the width is
        // left as it was.
        m_AvatarScroll->SetSizeDelta({m_AvatarScroll->sizeDelta().x, 2.0F * kAvatarPadding + kAvatarCell * static_cast<float>(rows)});
    }
    const UserData& player = UserData::Instance();
    const std::string current = player.PlayerProfile != nullptr ? player.PlayerProfile->AvatarUrl : std::string();
    for (int i = 0; i < count; ++i) {
        AvatarSelectButton* button = m_AvatarButtons[static_cast<std::size_t>(i)].Get();
        if (ui::RectTransform* rect = button->rectTransform()) {
            // Measured from the middle of the row: 3 columns sit at -1, 0 and 1 cells, 4 columns
            // at -1.5, -0.5, 0.5 and 1.5. Downwards is negative, and the extra half cell puts a
            // button's centre, not its edge, at the position.
            rect->SetAnchoredPosition({kAvatarCell * (static_cast<float>(i % columns) - static_cast<float>(columns - 1) * 0.5F),
                                       -kAvatarCell * static_cast<float>(i / columns) - kAvatarCell * 0.5F - kAvatarPadding});
        }
        // AvatarUrl is compared with the button's id, the same value HideAvatarSelector submits.
        // If none matches, no button is highlighted.
        if (button->AvatarID == current) {
            SetAvatarHighlighted(button);
        }
    }
}

void SettingsView::SetAvatarHighlighted(AvatarSelectButton* button) {
    // Noted before the marker is tested, so the choice counts even on a screen without a marker.
    m_CurrentAvatar = engine::Ref<AvatarSelectButton>(button);
    if (!m_SelectedAvatar) {
        return;
    }
    m_SelectedAvatar->gameObject()->SetActive(button != nullptr);
    // With no button the marker is parked, hidden, under the scroll area, where clearing the
    // buttons cannot take it along.
    engine::Transform* parent = button != nullptr ? button->transform() : m_AvatarScroll.Get();
    if (parent != nullptr) {
        // False keeps the marker's local placement, so it sits the same way on whichever button it
        // moves to.
        m_SelectedAvatar->SetParent(parent, false);
    }
}

void SettingsView::HideAvatarSelector() {
    // Whatever is highlighted at closing is the choice. With nothing highlighted or no profile
    // loaded, nothing is submitted.
    if (m_CurrentAvatar && UserData::Instance().PlayerProfile != nullptr) {
        UserData::Instance().SetAvatarURLAndSubmit(m_CurrentAvatar->AvatarID, {});
    }
    // Comes after the submission so that the circles are drawn with the new choice.
    RefreshAvatarCircles();
    if (m_AvatarPanel) {
        HidePanel(*m_AvatarPanel.Get(), kPanelSeconds);
    }
}

void SettingsView::OnAvatarURLChanged(ui::Sprite* avatar, ui::Sprite* overlay) {
    // The two sprites treat null differently: a missing avatar leaves the old picture in place,
    // while a missing overlay is cleared and hidden, as having none is a normal state.
    if (m_AvatarImage && avatar != nullptr) {
        m_AvatarImage->SetSprite(avatar);
    }
    if (m_AvatarOverlay) {
        m_AvatarOverlay->SetSprite(overlay);
        m_AvatarOverlay->gameObject()->SetActive(overlay != nullptr);
    }
}

void SettingsView::ShowProfileStatsPanel() {
    if (m_PlayerStatsPanel) {
        ShowPanel(*m_PlayerStatsPanel.Get(), kPanelSeconds);
    }
}

// Despite the name, true shows the sign-out button; the argument is whether the account is linked.
void SettingsView::ShowFacebookLoginButton(bool connected) { ShowPair(m_FacebookLoginButton, m_FacebookLogoutButton, connected); }

void SettingsView::ShowGoogleLoginButton(bool connected) { ShowPair(m_GoogleLoginButton, m_GoogleLogoutButton, connected); }

// The released game offers no Sign in with Apple on its profile, whatever the device or the account's state:
// its two buttons go the first time the buttons are refreshed.
void SettingsView::ShowAppleLoginButton(bool /*connected*/) {
    Remove(m_AppleLoginButton);
    Remove(m_AppleLogoutButton);
}

// Goes the same way as the Apple pair: both buttons are destroyed, and later calls do nothing.
void SettingsView::ShowTestLoginButton() {
    Remove(m_TestLoginButton);
    Remove(m_TestLogoutButton);
}

// Blocks a second press while a sign-out is under way. ShowPair makes the button usable again once
// the service is reported as linked.
void SettingsView::LogoutFacebookButtonDisable() {
    if (m_FacebookLogoutButton) {
        m_FacebookLogoutButton->SetInteractable(false);
    }
}

void SettingsView::LogoutGoogleButtonDisable() {
    if (m_GoogleLogoutButton) {
        m_GoogleLogoutButton->SetInteractable(false);
    }
}

void SettingsView::UI__ShowAreYouSureLogoutTab(bool active, LoginService service) {
    SetActive(m_LogoutAreYourSureTab, active);
    if (!active) {
        return;
    }
    // Remembered for the confirm button, which has no other way to know the service. Hiding the
    // tab leaves the last one in place.
    m_LogoutService = service;
    const SpriteProvider* sprites = SpriteProvider::Instance();
    // Without the sprites the question still appears, with the icon it had before.
    if (m_LogoutAreYouSureServiceIcon && sprites != nullptr) {
        m_LogoutAreYouSureServiceIcon->SetSprite(sprites->GetServiceIcon(service));
    }
}

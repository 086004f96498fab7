#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Utilities/AnalyticsEvents.h"

class AvatarSelectButton;
class FriendsList;
class NotificationCircle;
class ServicesHandler;
enum class LoginService : std::int32_t;
namespace engine {
class GameObject;
}
namespace ui {
class Sprite;
class Button;
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace ui

// The settings screen's controls and its panels: the root's list, and the panels that slide in over it from
// the right. The controller (`SettingsController`, on the same object) opens and closes it.
class SettingsView : public engine::Script {
public:
    enum class AnimationState : std::int32_t { Open = 0, Opening = 1, Closed = 2, Closing = 3 };
    // Every animated panel move takes this long.
    static constexpr float kPanelSeconds = 0.25F;
    // A language button's step down the languages list.
    static constexpr float kLanguageStep = 150.0F;
    // The most characters a typed coupon code keeps.
    static constexpr int kRedeemCodeLimit = 32;
    // The longest display name the name field takes.
    static constexpr int kDisplayNameLimit = 25;
    // The avatar chooser's grid: square cells, a padding along the edges, at most this many columns.
    static constexpr float kAvatarCell = 340.0F;
    static constexpr float kAvatarPadding = 75.0F;
    static constexpr int kAvatarColumns = 3;
    // The build the profile names.
    static constexpr const char* kVersion = "42.0.2.2756";

    // What the counts of the player's "newavatar" markers and the support desk's unread messages feed: the
    // screen's notification circles and the top bar's settings badge.
    static std::int32_t NewAvatarCount();
    static std::int32_t NewHelpshiftMessageCount();

    engine::Ref<ui::RectTransform> m_AllTabsArea;
    engine::Ref<ui::RectTransform> m_RootPanel;
    engine::Ref<ui::RectTransform> m_MainPanel;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_InputBlockerButton;
    engine::Ref<ui::Button> m_SettingsButton;
    engine::Ref<ui::Button> m_LanguagesButton;
    engine::Ref<ui::Button> m_QuitLevelButton;
    engine::Ref<ui::Button> m_SupportButton;
    engine::Ref<NotificationCircle> m_SupportButtonNotification;
    engine::Ref<ui::Button> m_NewsUpdatesButton;
    engine::Ref<ui::Button> m_FriendsButton;
    engine::Ref<FriendsList> m_FriendsPanel;

    engine::Ref<ui::RectTransform> m_SettingsPanel;
    engine::Ref<ui::Button> m_CloseSettingsButton;
    engine::Ref<ui::Button> m_FrameRateButton;
    engine::Ref<ui::Button> m_VibrationButton;
    engine::Ref<ui::Button> m_ConfirmDiamondSpendButton;
    engine::Ref<ui::Button> m_DarkModeButton;
    engine::Ref<ui::Button> m_DyslexiaModeButton;
    engine::Ref<ui::Button> m_WaitForTipsButton;
    engine::Ref<ui::Button> m_CalmModeButton;
    engine::Ref<ui::Button> m_StoryTextSpeedButton;
    engine::Ref<ui::Button> m_HoldToHint;
    engine::Ref<ui::Button> m_DontShowHintHandButton;
    engine::Ref<ui::Slider> m_MusicSlider;
    engine::Ref<ui::Slider> m_AmbientSlider;
    engine::Ref<ui::Slider> m_SoundFXSlider;
    engine::Ref<ui::Button> m_GfxLowButton;
    engine::Ref<ui::Button> m_GfxMedButton;
    engine::Ref<ui::Button> m_GfxHighButton;
    engine::Ref<ui::Button> m_ResetButton;
    engine::Ref<ui::Button> m_RestoreButton;

    engine::Ref<ui::RectTransform> m_LanguagesPanel;
    engine::Ref<ui::Button> m_CloseLanguagesButton;
    engine::Ref<ui::Text> m_LanguagesExplanation;
    engine::Ref<ui::RectTransform> m_LanguagesContent;
    engine::Ref<ui::Button> m_LanguageButtonPrefab;

    engine::Ref<ui::Button> m_PrivacyButton;
    engine::Ref<ui::RectTransform> m_PrivacyPanel;
    engine::Ref<ui::Button> m_ClosePrivacyButton;
    engine::Ref<ui::Button> m_PolicyButton;
    engine::Ref<ui::Text> m_ConsentButtonText;
    engine::Ref<ui::Button> m_ResetProgressButton;
    engine::Ref<ui::Button> m_DeleteDataButton;

    engine::Ref<ui::Button> m_RedeemButton;
    engine::Ref<ui::RectTransform> m_RedeemPanel;
    engine::Ref<ui::Button> m_CloseRedeemButton;
    engine::Ref<ui::InputField> m_RedeemInputfield;
    engine::Ref<ui::Button> m_RedeemUseButton;
    engine::Ref<ui::Text> m_RedeemAccepted;
    engine::Ref<ui::Text> m_RedeemInvalid;

    engine::Ref<ui::Button> m_ProfileButton;
    engine::Ref<NotificationCircle> m_ProfileButtonNotification;
    engine::Ref<ui::RectTransform> m_PlayerProfilePanel;
    engine::Ref<ui::Button> m_PickAvatarButton;
    engine::Ref<ui::InputField> m_PlayerNameInput;
    engine::Ref<ui::Button> m_StatisticsButton;
    engine::Ref<ui::Button> m_CloseProfileButton;
    engine::Ref<ui::Button> m_FacebookLoginButton;
    engine::Ref<ui::Button> m_FacebookLogoutButton;
    engine::Ref<ui::Button> m_GoogleLoginButton;
    engine::Ref<ui::Button> m_GoogleLogoutButton;
    engine::Ref<ui::Button> m_AppleLoginButton;
    engine::Ref<ui::Button> m_AppleLogoutButton;
    engine::Ref<ui::Button> m_TestLoginButton;
    engine::Ref<ui::Button> m_TestLogoutButton;
    engine::Ref<ui::Text> m_VariationIdText;
    engine::Ref<ui::Text> m_VersionText;
    engine::Ref<ui::Image> m_AvatarImage;
    engine::Ref<ui::Image> m_AvatarOverlay;
    engine::Ref<ui::Text> m_PlayFabIdText;
    engine::Ref<ui::Button> m_CopyIdButton;
    engine::Ref<ui::RectTransform> m_LogoutAreYourSureTab;
    engine::Ref<ui::Image> m_LogoutAreYouSureServiceIcon;
    engine::Ref<ui::Button> m_LogoutConfirmButton;
    engine::Ref<ui::Button> m_LogoutCancelButton;

    engine::Ref<ui::RectTransform> m_AvatarPanel;
    engine::Ref<NotificationCircle> m_NewAvatarsNotification;
    engine::Ref<ui::Button> m_CloseAvatarButton;
    engine::Ref<ui::RectTransform> m_AvatarScroll;
    engine::Ref<ui::RectTransform> m_SelectedAvatar;
    engine::Ref<AvatarSelectButton> m_AvatarButtonPrefab;
    engine::Ref<AvatarSelectButton> m_CurrentAvatar;
    std::vector<engine::Ref<AvatarSelectButton>> m_AvatarButtons;

    engine::Ref<ui::RectTransform> m_PlayerStatsPanel;
    engine::Ref<ui::Button> m_CloseProfileStatsButton;
    engine::Ref<ui::Text> m_VizurLevelAmount;
    engine::Ref<ui::Text> m_CompletedLevelsAmount;
    engine::Ref<ui::Text> m_MilesTraveledAmount;
    engine::Ref<ui::Text> m_MaxDovevaStreakAmount;
    engine::Ref<ui::Text> m_AlphabetLevelAmount;

    // The snapshot taken at opening, compared at closing for the "settings_changed" report; empty between.
    AFData m_SettingsOnOpen;
    AnimationState m_MenuState = AnimationState::Closed;
    std::vector<engine::Ref<ui::RectTransform>> m_AllPanels;

    // Binds every control; once, when the screen starts.
    void Init();

    void OpenMainSettings();
    void CloseMainSettings();
    void ShowRootPanel();
    void HideRootPanel(float time);
    // Straight to one panel: the root's list stays hidden when the screen was closed.
    void QuickOpenRootPanel();
    void ShowPanel(ui::RectTransform& panel, float time);
    void HidePanel(ui::RectTransform& panel, float time);
    void CloseAllPanels();
    void ShowBlocker();
    void HideInputBlocker();
    void InitializeUIWidgets();
    // The settings as the report names them, in its order.
    static AFData GetCurrentSettingsData();
    // -1 only reads the stored quality; any other value is clamped into Low..High and stored. Then lights the
    // one button of the quality.
    void GraphicsQualityValueCheck(std::int32_t value);
    void ResetToDefaults();
    void ShowSettingsPanel();
    void ShowLanguagesPanel();
    void ShowPrivacyPanel();
    // Slides the redeem panel in, its field emptied and selected for typing.
    void ShowRedeemPanel();
    void OnRedeemInputValueChanged(const std::string& value);
    // Both markers hidden, the use button usable or not.
    void EnableRedeemButton(bool enable);
    // The invalid marker with the term "UI/" + `error`, following the language.
    void OnErrorResult(const std::string& error);
    void OnValidResult();
    void OnLanguageButtonClick(const std::string& language);
    // The back key inside the screen: the panel in front closes, else the screen.
    void OnEscapePressed();
    // The root's panel is up.
    bool IsShowing() const;

    // The profile panel slides in.
    void ShowProfilePanel();
    // Keeps a name typed into the field that differs from the one it was given; hides the panel (over the
    // panel time when `animated`); from its close button, a screen opened straight on the profile closes too.
    void HideProfilePanel(bool animated, bool onCloseButton);
    // The chooser of the catalogue's avatars, owned ones first, the player's highlighted.
    void ShowAvatarSelector();
    // Keeps the highlighted avatar and slides the chooser out.
    void HideAvatarSelector();
    void SetAvatarHighlighted(AvatarSelectButton* button);
    // The profile's pictures: the avatar when there is one, the overlay shown only when there is one.
    void OnAvatarURLChanged(ui::Sprite* avatar, ui::Sprite* overlay);
    void ShowProfileStatsPanel();
    // A sign-in button while the service is not linked, its sign-out (usable) while it is.
    void ShowFacebookLoginButton(bool connected);
    void ShowGoogleLoginButton(bool connected);
    // Sign in with Apple only where the device offers it; elsewhere both buttons go.
    void ShowAppleLoginButton(bool connected);
    // The tester's sign-in is never offered: both buttons go.
    void ShowTestLoginButton();
    void LogoutFacebookButtonDisable();
    void LogoutGoogleButtonDisable();
    void ShowCloseGameButton(bool active);
    // The question before signing out of `service` shown (its icon on it) or hidden; its yes signs out.
    void UI__ShowAreYouSureLogoutTab(bool active, LoginService service);
    // The rows asked for again (the list fetched again while nothing loaded it), then the panel slides in.
    void ShowFriendsPanel();
    void HideFriendsPanel(float time);
    // The profile button's and the avatar chooser's circles (new avatars), with the top bar's badge.
    void RefreshAvatarCircles();
    // The support button's circle (unread support messages), with the top bar's badge.
    void RefreshSupportCircle();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MoveMainPanel(AnimationState during, void (SettingsView::*step)(), AnimationState after);
    void ShowEverything();
    void HideEverything();
    void SetTogglesFromSettings();
    void SetSlidersFromSettings();
    void FillLanguages();
    void ChangeLanguage(const std::string& language);
    void ShowLanguagesExplanation();
    static bool PanelActive(const engine::Ref<ui::RectTransform>& panel);
    void HidePanelIfActive(const engine::Ref<ui::RectTransform>& panel);

    void BindProfile();
    void BindServices();
    void HearServices();
    void StopHearingServices();
    static void RefreshTopBarBadge();
    void FillProfile();
    // The name the backend manager announces, unless the player is typing one.
    void OnDisplayNameChanged();
    void PlaceAvatarButtons();
    void ClearAvatarButtons();

    std::vector<engine::Ref<ui::Button>> m_LanguageButtons;
    // The name the field was given at the last opening: only a different one is the player's choice.
    std::string m_NameShown;
    std::uint64_t m_AvatarChangedToken = 0;
    std::uint64_t m_DisplayNameChangedToken = 0;
    std::uint64_t m_UnreadCountChangedToken = 0;
    // The services hub heard: a later one (a new start) holds its own list of listeners.
    engine::Ref<ServicesHandler> m_UnreadCountSource;
    // The service the sign-out question was asked for.
    LoginService m_LogoutService{};
};

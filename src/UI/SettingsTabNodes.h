#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The settings screen: a blocker over whatever lies behind, the root's list of buttons, and the panels that
// slide in over it from the right (the preferences with their switches, sliders and graphics quality; the
// languages, one button each from kSettingsLanguageButton; the profile with its name, avatar, backend id,
// sign-ins, the question before a sign-out and statistics; the avatar chooser, one button each from
// kSettingsAvatarButton; the privacy panel's consent and data actions; the friends panel). A switch is a
// button with "On" and "Off" children.
enum class SettingsTabNode : std::uint16_t {
    Root,
    InputBlocker,
    RootPanel,
    MainPanel,
    Title,
    SettingsButton,
    SettingsLabel,
    LanguagesButton,
    LanguagesLabel,
    QuitLevelButton,
    QuitLevelLabel,
    CloseButton,
    CloseLabel,
    SettingsPanel,
    SettingsTitle,
    CloseSettingsButton,
    CloseSettingsLabel,
    // Four rows a switch: the button, its label, "On", "Off"; in the order of `kSwitches` (the template).
    FirstSwitch,
    LastSwitch = FirstSwitch + 13 * 4 - 1,
    // Three rows a slider: the slider, its label, its fill.
    FirstSlider,
    LastSlider = FirstSlider + 3 * 3 - 1,
    ResetButton,
    ResetLabel,
    LanguagesPanel,
    LanguagesTitle,
    LanguagesExplanation,
    LanguagesContent,
    CloseLanguagesButton,
    CloseLanguagesLabel,
    PrivacyButton,
    PrivacyLabel,
    PrivacyPanel,
    PrivacyTitle,
    ResetProgressButton,
    ResetProgressLabel,
    DeleteDataButton,
    DeleteDataLabel,
    ClosePrivacyButton,
    ClosePrivacyLabel,
    RedeemButton,
    RedeemLabel,
    RedeemPanel,
    RedeemTitle,
    RedeemInput,
    RedeemInputText,
    RedeemUseButton,
    RedeemUseLabel,
    RedeemAccepted,
    RedeemInvalid,
    CloseRedeemButton,
    CloseRedeemLabel,
    RestoreButton,
    RestoreLabel,
    ProfileButton,
    ProfileLabel,
    ProfilePanel,
    ProfileTitle,
    AvatarImage,
    AvatarOverlay,
    PickAvatarButton,
    PickAvatarLabel,
    PlayerNameInput,
    PlayerNameText,
    PlayerNamePlaceholder,
    PlayFabIdText,
    CopyIdButton,
    CopyIdLabel,
    VariationIdText,
    VersionText,
    StatisticsButton,
    StatisticsLabel,
    // Two rows a sign-in button, its label: sign-in and sign-out of Facebook, Google, Apple and the tester's.
    FirstSignIn,
    LastSignIn = FirstSignIn + 8 * 2 - 1,
    CloseProfileButton,
    CloseProfileLabel,
    StatsPanel,
    StatsTitle,
    // Two rows a statistic: its name and its amount.
    FirstStat,
    LastStat = FirstStat + 5 * 2 - 1,
    CloseStatsButton,
    CloseStatsLabel,
    AvatarPanel,
    AvatarTitle,
    AvatarContent,
    SelectedAvatar,
    CloseAvatarButton,
    CloseAvatarLabel,
    PolicyButton,
    PolicyLabel,
    FriendsButton,
    FriendsLabel,
    SupportButton,
    SupportLabel,
    NewsUpdatesButton,
    NewsUpdatesLabel,
    FriendsPanel,
    FriendsTitle,
    CloseFriendsButton,
    CloseFriendsLabel,
    // Two rows a notification circle: the circle and its count; on the profile, support and change-avatar buttons.
    ProfileNotification,
    ProfileNotificationValue,
    SupportNotification,
    SupportNotificationValue,
    NewAvatarsNotification,
    NewAvatarsNotificationValue,
    // The question before a sign-out, over the profile: the service's icon, the question, its two answers.
    LogoutTab,
    LogoutTabText,
    LogoutServiceIcon,
    LogoutConfirmButton,
    LogoutConfirmLabel,
    LogoutCancelButton,
    LogoutCancelLabel,
};

const assets::TemplateTable& SettingsTabTemplate();
// Opened by the hub in its safe area, behind the top bar.
inline constexpr ScreenDesc kSettingsTab{.address = "prefabs/SettingsTab",
                                         .parent = ScreenParent::SafeArea,
                                         .order = ScreenOrder::BehindTopBar,
                                         .table = &SettingsTabTemplate};

// One language of the languages panel: its name, its flag and the On/Off of the player's language.
enum class SettingsLanguageButtonNode : std::uint8_t { Root, Label, Flag, On, Off };

const assets::TemplateTable& SettingsLanguageButtonTemplate();
inline constexpr ScreenDesc kSettingsLanguageButton{.address = "prefabs/SettingsLanguageButton",
                                                    .table = &SettingsLanguageButtonTemplate};

// One avatar of the avatar chooser: its picture, its name and the shine of a new one.
enum class SettingsAvatarButtonNode : std::uint8_t { Root, Label, Shine };

const assets::TemplateTable& SettingsAvatarButtonTemplate();
inline constexpr ScreenDesc kSettingsAvatarButton{.address = "prefabs/SettingsAvatarButton",
                                                  .table = &SettingsAvatarButtonTemplate};

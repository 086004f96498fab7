#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The settings screen: a blocker over whatever lies behind, the root's list of buttons, and the panels that
// slide in over it from the right (the preferences with their switches, sliders and graphics quality; the
// languages, one button each from kSettingsLanguageButton; the privacy panel's data actions). A switch is a button with "On" and "Off" children.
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

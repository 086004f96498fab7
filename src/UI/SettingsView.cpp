/*
 * Runs the settings screen: a root panel that slides in sideways and side panels that slide in and
 * out the same way. Init ties the controls to SettingsController's setters, and each opening fills
 * the controls back from its getters, so what is shown follows what is stored. Opening and closing
 * the whole screen go through MoveMainPanel, which keeps m_MenuState and runs one step that shows
 * or hides everything. The settings read at opening stay in m_SettingsOnOpen until HideRootPanel
 * compares them with the current ones and sends the differences. Awake has to fill m_AllPanels
 * before CloseAllPanels can reach the side panels.
 */
#include "UI/SettingsView.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/Tween/Sequence.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/AnchorTweens.h"
#include "UI/FontSwitcher.h"
#include "UI/FriendsList.h"
#include "UI/SettingsController.h"
#include "UI/SettingsViewParts.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Vibration.h"

namespace {

using settings_view::Bind;
using settings_view::SetActive;

// Opening and closing share this one name, so a kill by name stops whichever of the two is
// running.
constexpr const char* kMainPanelSequence = "SettingsView.MainPanel";
constexpr const char* kHideBlockerSequence = "SettingsView.HideInputBlocker";
constexpr float kBlockerAlpha = 0.5F;

// A switch's button bound to its setting: a press flips the button and stores what it now shows.
void BindSwitch(const engine::Ref<ui::Button>& button, void (*store)(bool), std::function<void()> after = {}) {
    if (!button) {
        return;
    }
    // Earlier listeners are dropped so that binding again does not stack them: with two listeners
    // one press would flip the button twice and end where it began. It also means listeners added
    // elsewhere do not survive a call.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([button, store, after = std::move(after)] {
        if (!button) {
            return;
        }
        // The stored value comes from the button's own state, not from the setting, so the button
        // must match the setting before it is pressed. A button showing off while the setting is
        // on would store on at the first press and change nothing.
        store(UIController::ToggleButton(*button.Get()));
        if (after) {
            after();
        }
    });
}

void BindSlider(const engine::Ref<ui::Slider>& slider, void (*store)(float)) {
    if (slider) {
        slider->onValueChanged().RemoveAllListeners();
        slider->onValueChanged().AddListener([store](float value) { store(value); });
    }
}

// Shows a state without storing it, unlike a press on a bound switch.
void SetSwitch(const engine::Ref<ui::Button>& button, bool on) {
    if (button) {
        UIController::SetToggleButton(*button.Get(), on);
    }
}

void UpdateEveryFont() {
    for (FontSwitcher* switcher : engine::Object::FindObjectsOfType<FontSwitcher>(true)) {
        switcher->UpdateFont();
    }
}

// The player's language, or the title data's default while the player has none.
bool IsPlayersLanguage(const LanguageInfo& language, const std::string& players) {
    return players.empty() ? language.isDefault : language.id == players;
}

}  // namespace

std::int32_t SettingsView::NewAvatarCount() {
    const auto& flags = UserData::Instance().StateFlags;
    return flags != nullptr ? flags->GetCategorySum(StateFlagManager::NewAvatar) : 0;
}

std::int32_t SettingsView::NewHelpshiftMessageCount() {
    const ServicesHandler* services = ServicesHandler::Instance();
    return services != nullptr ? services->HelpShiftNotificationCount() : 0;
}

// The root hides at once, the list is what shows when the screen opens, every panel rests off screen.
void SettingsView::Awake() {
    if (m_RootPanel) {
        // A time of zero takes the immediate branch of HidePanel, so the root is already inactive
        // when this returns.
        HidePanel(*m_RootPanel.Get(), 0.0F);
    }
    if (m_MainPanel) {
        m_MainPanel->gameObject()->SetActive(true);
    }
    // Without a friends panel this is an empty reference, which CloseAllPanels passes over.
    const engine::Ref<ui::RectTransform> friends(m_FriendsPanel ? m_FriendsPanel->Rect() : nullptr);
    // CloseAllPanels knows only the panels listed here, so a new side panel has to be added to be
    // hidden along with the screen. OnEscapePressed names its panels separately and needs its own
    // entry.
    m_AllPanels = {m_SettingsPanel, m_LanguagesPanel, m_PlayerProfilePanel, m_RedeemPanel,
                   friends, m_PlayerStatsPanel, m_PrivacyPanel, m_AvatarPanel};
    CloseAllPanels();
    HearServices();
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        const engine::Ref<SettingsView> self(this);
        // The token is kept because OnDestroy needs it to take exactly this subscription back.
        m_AvatarChangedToken = manager->OnAvatarURLChanged().Subscribe([self](ui::Sprite* avatar, ui::Sprite* overlay) {
            if (self) {
                self->OnAvatarURLChanged(avatar, overlay);
            }
        });
    }
}

void SettingsView::OnDestroy() {
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->OnAvatarURLChanged().Unsubscribe(m_AvatarChangedToken);
    }
    StopHearingServices();
}

void SettingsView::Init() {
    // The handlers below are kept by the widgets and run long after this method has returned, so
    // each one that uses the view captures this reference and tests it before touching a member.
    // The SettingsController is looked up on the same game object at the moment of the press.
    const engine::Ref<SettingsView> self(this);
    // Shared by the close button and the input blocker, so pressing the dimmed area closes the
    // screen just as the button does.
    auto close = [self] {
        if (self) {
            if (auto* controller = self->gameObject()->GetComponent<SettingsController>()) {
                controller->ClosePressed();
            }
        }
    };
    Bind(m_CloseButton, close);
    Bind(m_InputBlockerButton, close);
    Bind(m_QuitLevelButton, [self] {
        if (self) {
            if (auto* controller = self->gameObject()->GetComponent<SettingsController>()) {
                controller->QuitLevelPressed();
            }
        }
    });
    Bind(m_SettingsButton, [self] {
        if (self) {
            self->ShowSettingsPanel();
        }
    });
    Bind(m_LanguagesButton, [self] {
        if (self) {
            self->ShowLanguagesPanel();
        }
    });
    Bind(m_PrivacyButton, [self] {
        if (self) {
            self->ShowPrivacyPanel();
        }
    });
    const std::pair<engine::Ref<ui::Button>*, void (SettingsController::*)()> actions[] = {
        {&m_ResetProgressButton, &SettingsController::ResetProgress}, {&m_DeleteDataButton, &SettingsController::DeleteData}};
    for (const auto& [button, action] : actions) {
        // The action is copied by an init-capture because a structured binding cannot be captured
        // by name before C++20.
        Bind(*button, [self, action = action] {
            if (self) {
                if (auto* controller = self->gameObject()->GetComponent<SettingsController>()) {
                    (controller->*action)();
                }
            }
        });
    }
    Bind(m_RedeemButton, [self] {
        if (self) {
            self->ShowRedeemPanel();
        }
    });
    Bind(m_RedeemUseButton, [self] {
        if (self) {
            if (auto* controller = self->gameObject()->GetComponent<SettingsController>()) {
                controller->UI__OnCouponUsed();
            }
        }
    });
    if (m_RedeemInputfield) {
        m_RedeemInputfield->onValueChanged().RemoveAllListeners();
        m_RedeemInputfield->onValueChanged().AddListener([self](const std::string& value) {
            if (self) {
                self->OnRedeemInputValueChanged(value);
            }
        });
    }
    // Not bound through BindSwitch: VibrationPressed takes no value, so the controller changes the
    // setting by itself and the button is flipped in a separate step. The two agree afterwards
    // only if they agreed before, which SetTogglesFromSettings sees to.
    Bind(m_VibrationButton, [self] {
        if (!self) {
            return;
        }
        SettingsController::VibrationPressed();
        UIController::ToggleButton(*self->m_VibrationButton.Get());
    });
    BindSwitch(m_ConfirmDiamondSpendButton, &SettingsController::SetConfirmDiamondSpend);
    BindSwitch(m_StoryTextSpeedButton, &SettingsController::SetSlowStoryText);
    BindSwitch(m_DarkModeButton, &SettingsController::SetDarkMode);
    BindSwitch(m_WaitForTipsButton, &SettingsController::SetWaitForTips);
    BindSwitch(m_CalmModeButton, &SettingsController::SetCalmMode);
    BindSwitch(m_HoldToHint, &SettingsController::SetHoldToDeployHint);
    BindSwitch(m_DontShowHintHandButton, &SettingsController::SetDontShowHintHand);
    BindSwitch(m_FrameRateButton, &SettingsController::SetFrameRate);
    // The fonts are refreshed after the store, so the new setting is already in place when the
    // switchers update.
    BindSwitch(m_DyslexiaModeButton, &SettingsController::SetDyslexiaMode, UpdateEveryFont);
    // The three buttons act as one choice. None flips itself; a press passes its number to
    // GraphicsQualityValueCheck, which sets all three.
    const std::pair<engine::Ref<ui::Button>*, std::int32_t> qualities[] = {
        {&m_GfxLowButton, 0}, {&m_GfxMedButton, 1}, {&m_GfxHighButton, 2}};
    for (const auto& [button, quality] : qualities) {
        Bind(*button, [self, quality = quality] {
            if (self) {
                self->GraphicsQualityValueCheck(quality);
            }
        });
    }
    BindSlider(m_MusicSlider, &SettingsController::SetMusicVolume);
    BindSlider(m_SoundFXSlider, &SettingsController::SetSoundFXVolume);
    BindSlider(m_AmbientSlider, &SettingsController::SetAmbientVolume);
    Bind(m_RestoreButton, [] { SettingsController::RestorePurchases(); });
    Bind(m_PolicyButton, [] { SettingsController::CMPConsent(); });
    // Without a consent manager there is no form to show, and the framework gives the button no text.
    const std::string consent = Rivoviro::GDPR().GetPrivacyButtonText();
    if (m_ConsentButtonText) {
        m_ConsentButtonText->SetText(consent);
    }
    SetActive(m_PolicyButton, !consent.empty());
    BindProfile();
    BindServices();
    Bind(m_ResetButton, [self] {
        if (self) {
            self->ResetToDefaults();
        }
    });
    const std::pair<engine::Ref<ui::Button>*, engine::Ref<ui::RectTransform>*> closers[] = {
        {&m_CloseSettingsButton, &m_SettingsPanel},
        {&m_CloseLanguagesButton, &m_LanguagesPanel},
        {&m_ClosePrivacyButton, &m_PrivacyPanel},
        {&m_CloseRedeemButton, &m_RedeemPanel}};
    for (const auto& [button, panel] : closers) {
        // The captured panel is a pointer to a member of this view, so it may be read only after
        // the test of self, and the order of the two conditions matters.
        Bind(*button, [self, panel = panel] {
            if (self && *panel) {
                self->HidePanel(*panel->Get(), kPanelSeconds);
            }
        });
    }
}

// Slides the panel from where it stands to x = 0 and keeps its y. The object is switched on inside
// the sequence, after the skipped frame, so a hidden panel still counts as inactive right after
// this returns.
void SettingsView::ShowPanel(ui::RectTransform& panel, float time) {
    const engine::Ref<ui::RectTransform> ref(&panel);
    auto show = DoTween::SkipFrame(DoTween::Sequence(&panel, "SettingsView.ShowPanel_" + panel.gameObject()->name()));
    show->AppendCallback(&panel, [ref] {
        if (ref) {
            ref->gameObject()->SetActive(true);
        }
    });
    auto slide = anchortween::DOAnchorPosX(panel, 0.0F, time);
    slide->SetEase(tween::Ease::OutCubic);
    show->Append(slide);
}

// Moves the panel aside by its own width: one 1080 wide ends at x = 1080 with its y unchanged,
// which is where the next ShowPanel starts from.
void SettingsView::HidePanel(ui::RectTransform& panel, float time) {
    const float away = panel.rect().width;
    // The immediate branch builds no sequence, so callers such as Awake and CloseAllPanels can
    // count on the panel being placed and inactive on return.
    if (time <= 0.0F) {
        panel.SetAnchoredPosition({away, panel.anchoredPosition().y});
        panel.gameObject()->SetActive(false);
        return;
    }
    const engine::Ref<ui::RectTransform> ref(&panel);
    auto hide = DoTween::Sequence(&panel, "SettingsView.HidePanel_" + panel.gameObject()->name());
    auto slide = anchortween::DOAnchorPosX(panel, away, time);
    slide->SetEase(tween::Ease::InCubic);
    hide->Append(slide);
    // Deactivation waits for the slide to end, since an inactive panel would vanish at once
    // instead of sliding out. Until then the panel still counts as active.
    hide->AppendCallback(&panel, [ref] {
        if (ref) {
            ref->gameObject()->SetActive(false);
        }
    });
}

void SettingsView::CloseAllPanels() {
    for (const engine::Ref<ui::RectTransform>& panel : m_AllPanels) {
        if (panel) {
            HidePanel(*panel.Get(), 0.0F);
        }
    }
}

void SettingsView::OpenMainSettings() {
    if (m_MenuState == AnimationState::Opening) {
        return;
    }
    // When the screen is already open only the root is shown again: side panels stay as they are
    // and m_SettingsOnOpen is not read anew. From Closed, or from a close still running, the full
    // move below is made.
    if (m_MenuState == AnimationState::Open) {
        ShowPanel(*m_RootPanel.Get(), kPanelSeconds);
        return;
    }
    MoveMainPanel(AnimationState::Opening, &SettingsView::ShowEverything, AnimationState::Open);
}

void SettingsView::CloseMainSettings() {
    if (m_MenuState == AnimationState::Closing) {
        return;
    }
    if (m_MenuState == AnimationState::Closed) {
        m_RootPanel->gameObject()->SetActive(false);
        return;
    }
    MoveMainPanel(AnimationState::Closing, &SettingsView::HideEverything, AnimationState::Closed);
}

// A move of the whole screen: the running one of either direction dropped with the state it was heading for;
// after a frame `step`, and the state `after` once the panels had their time.
void SettingsView::MoveMainPanel(AnimationState during, void (SettingsView::*step)(), AnimationState after) {
    // Set at the call and not in the sequence, so a second request for the same direction is
    // already refused during the skipped frame.
    m_MenuState = during;
    // The old sequence would otherwise still run its last callback. Opening during a close, for
    // example, would have the close set Closed while the screen is coming in.
    DoTween::Kill(kMainPanelSequence);
    const engine::Ref<SettingsView> self(this);
    auto move = DoTween::SkipFrame(DoTween::Sequence(this, kMainPanelSequence));
    move->AppendCallback(this, [self, step] {
        if (self) {
            (self.Get()->*step)();
        }
    });
    // The wait is as long as the slides and fades started by the step, so the final state is set
    // at about the time they finish.
    move->AppendInterval(kPanelSeconds);
    move->AppendCallback(this, [self, after] {
        if (self) {
            self->m_MenuState = after;
        }
    });
}

void SettingsView::ShowEverything() {
    ShowRootPanel();
    // Needed because QuickOpenRootPanel may have left the main panel switched off.
    m_MainPanel->gameObject()->SetActive(true);
    ShowBlocker();
    HideProfilePanel(false, false);
    CloseAllPanels();
    InitializeUIWidgets();
}

// A name typed before the screen closed under it is kept too, and reported with the other changes.
void SettingsView::HideEverything() {
    HideInputBlocker();
    // Has to come before HideRootPanel, which compares the display name with the one at opening;
    // in the other order a name typed last would miss the report.
    HideProfilePanel(false, false);
    HideRootPanel(kPanelSeconds);
    CloseAllPanels();
}

void SettingsView::ShowRootPanel() {
    if (ServicesHandler* services = ServicesHandler::Instance()) {
        services->RequestUnreadHelpShiftMessagesCount(0);
    }
    RefreshAvatarCircles();
    ShowPanel(*m_RootPanel.Get(), kPanelSeconds);
}

// What differs at closing from what the opening saw is reported once, and only that.
void SettingsView::HideRootPanel(float time) {
    HidePanel(*m_RootPanel.Get(), time);
    // An empty map means that no opening is waiting to be reported. Since it is cleared at the
    // end, hiding the root twice sends one event at most.
    if (m_SettingsOnOpen.empty()) {
        return;
    }
    AFData changed;
    // Compares end values, not steps in between: with music moved from 1.0 to 0.5, and dark mode
    // switched on and off again, only music_volume is sent. Values may be moved out because the
    // map being walked is a temporary.
    for (auto& [key, value] : GetCurrentSettingsData()) {
        const auto before = m_SettingsOnOpen.find(key);
        if (before == m_SettingsOnOpen.end() || before->second != value) {
            changed.emplace(key, std::move(value));
        }
    }
    if (!changed.empty()) {
        ServicesHandler::SendAppsFlyerEvent("settings_changed", AppsFlyerContent::None, changed);
    }
    m_SettingsOnOpen.clear();
}

// Brings the root in without the main panel, for showing a side panel directly; a root that is
// already active keeps its main panel as it is. m_MenuState is not touched and there is no
// MoveMainPanel step, so the side panels are not closed either.
void SettingsView::QuickOpenRootPanel() {
    if (!m_RootPanel->gameObject()->activeSelf()) {
        m_MainPanel->gameObject()->SetActive(false);
    }
    ShowPanel(*m_RootPanel.Get(), kPanelSeconds);
    ShowBlocker();
    InitializeUIWidgets();
}

void SettingsView::ShowBlocker() {
    if (!m_InputBlockerButton) {
        return;
    }
    // A close still fading the blocker out would otherwise take it away under the opened screen.
    DoTween::Kill(kHideBlockerSequence);
    m_InputBlockerButton->gameObject()->SetActive(true);
    if (auto* image = m_InputBlockerButton->gameObject()->GetComponent<ui::Image>()) {
        DoTween::DoFade(image, kBlockerAlpha, kPanelSeconds)->SetEase(tween::Ease::OutCubic);
    }
}

void SettingsView::HideInputBlocker() {
    if (!m_InputBlockerButton) {
        return;
    }
    DoTween::Kill(kHideBlockerSequence);
    // The blocker fades first and is deactivated after that, so it stays active during the fade.
    // Without an image there is nothing to fade and the sequence holds just the deactivation.
    auto hide = DoTween::Sequence(this, kHideBlockerSequence);
    if (auto* image = m_InputBlockerButton->gameObject()->GetComponent<ui::Image>()) {
        auto fade = DoTween::DoFade(image, 0.0F, kPanelSeconds);
        fade->SetEase(tween::Ease::OutCubic);
        hide->Append(fade);
    }
    DoTween::AppendDeactivate(hide, m_InputBlockerButton->gameObject());
}

void SettingsView::InitializeUIWidgets() {
    // Read first, before any control is filled or can be used, so it holds the values the player
    // found. Each call replaces it, and HideRootPanel compares with the latest.
    m_SettingsOnOpen = GetCurrentSettingsData();
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (m_RedeemButton) {
        // The button stays hidden while the title data or its config values are missing, not only
        // when redeeming is turned off.
        m_RedeemButton->gameObject()->SetActive(titleData != nullptr && titleData->ConfigValues() &&
                                                titleData->ConfigValues()->enableRedeemCodes);
    }
    EnableRedeemButton(true);
    // The use button comes back through OnRedeemInputValueChanged once something is typed.
    SetActive(m_RedeemUseButton, false);
    FillProfile();
    SetTogglesFromSettings();
    SetSlidersFromSettings();
    // With -1 the buttons are only refreshed and no quality is stored.
    GraphicsQualityValueCheck(-1);
    RefreshSupportCircle();
}

// Builds the same map for the start and the end of a visit, so a setting has to be listed here to
// appear in the report. The keys are sent as the event's property names.
AFData SettingsView::GetCurrentSettingsData() {
    using S = SettingsController;
    const UserData& player = UserData::Instance();
    AFData data;
    data.emplace("display_name", player.GetDisplayName());
    // A player without a profile counts as having an empty avatar address, so a profile that
    // arrives with an address during the visit shows as a change.
    data.emplace("avatar", player.PlayerProfile != nullptr ? player.PlayerProfile->AvatarUrl : std::string());
    data.emplace("music_volume", static_cast<double>(S::MusicVolume()));
    data.emplace("sfx_volume", static_cast<double>(S::SoundFXVolume()));
    data.emplace("ambient_volume", static_cast<double>(S::AmbientVolume()));
    data.emplace("gfx_quality", static_cast<std::int64_t>(S::GFXQuality()));
    const std::pair<const char*, bool> switches[] = {
        {"dyslexia_mode", S::DyslexiaMode()},       {"wait_for_tips", S::WaitForTips()},
        {"calm_mode", S::CalmMode()},               {"vibrations", S::Vibrations()},
        {"confirm_diamond_spend", S::ConfirmDiamondSpend()}, {"slow_text_speed", S::SlowStoryText()},
        {"dark_mode", S::DarkMode()},               {"hold_hints", S::HoldToDeployHint()},
        {"dont_show_hint_hand", S::DontShowHintHand()}, {"skip_lost_xp", S::SkipLostXP()}};
    for (const auto& [key, on] : switches) {
        data.emplace(key, on);
    }
    return data;
}

void SettingsView::GraphicsQualityValueCheck(std::int32_t value) {
    // Only -1 means "no choice". Other values are clamped to 0..2 and stored, so 5 becomes 2 and
    // -3 becomes 0.
    if (value != -1) {
        SettingsController::SetGFXQuality(static_cast<GraphicsQuality>(std::clamp(value, 0, 2)));
    }
    // Read back from the controller instead of reusing the argument, so the buttons show what is
    // stored, also after a call with -1.
    const auto quality = static_cast<std::int32_t>(SettingsController::GFXQuality());
    SetSwitch(m_GfxLowButton, quality == 0);
    SetSwitch(m_GfxMedButton, quality == 1);
    SetSwitch(m_GfxHighButton, quality == 2);
}

void SettingsView::ResetToDefaults() {
    using S = SettingsController;
    S::SetConfirmDiamondSpend(true);
    S::SetMusicVolume(1.0F);
    S::SetSoundFXVolume(1.0F);
    S::SetAmbientVolume(1.0F);
    S::SetVibrations(true);
    S::SetSlowStoryText(false);
    S::SetCalmMode(false);
    S::SetDarkMode(false);
    S::SetDyslexiaMode(false);
    S::SetWaitForTips(false);
    S::SetHoldToDeployHint(false);
    // This setting has no button in SetTogglesFromSettings, so its reset shows nowhere in the
    // refresh below.
    S::SetSkipLostXP(false);
    S::SetGFXQuality(GraphicsQuality::High);
    S::SetDontShowHintHand(false);
    S::SetFrameRate(true);
    // The controls are filled only now that all values are written, because they read the settings
    // back.
    SetTogglesFromSettings();
    GraphicsQualityValueCheck(2);
    SetSlidersFromSettings();
    // Dyslexia mode was reset through its setter and not through its button, so the font refresh
    // tied to that button has to be run here.
    UpdateEveryFont();
}

// Has to cover the buttons bound with BindSwitch: a press stores the opposite of what the button
// shows, so one left out could store the wrong value.
void SettingsView::SetTogglesFromSettings() {
    using S = SettingsController;
    SetSwitch(m_FrameRateButton, S::FrameRate());
    SetSwitch(m_VibrationButton, S::Vibrations());
    SetSwitch(m_ConfirmDiamondSpendButton, S::ConfirmDiamondSpend());
    SetSwitch(m_DarkModeButton, S::DarkMode());
    SetSwitch(m_DyslexiaModeButton, S::DyslexiaMode());
    SetSwitch(m_WaitForTipsButton, S::WaitForTips());
    SetSwitch(m_CalmModeButton, S::CalmMode());
    SetSwitch(m_StoryTextSpeedButton, S::SlowStoryText());
    SetSwitch(m_HoldToHint, S::HoldToDeployHint());
    SetSwitch(m_DontShowHintHandButton, S::DontShowHintHand());
}

// Setting a slider stores its value again through its handler, which changes nothing stored.
void SettingsView::SetSlidersFromSettings() {
    const std::pair<engine::Ref<ui::Slider>*, float> sliders[] = {{&m_MusicSlider, SettingsController::MusicVolume()},
                                                                 {&m_SoundFXSlider, SettingsController::SoundFXVolume()},
                                                                 {&m_AmbientSlider, SettingsController::AmbientVolume()}};
    for (const auto& [slider, volume] : sliders) {
        if (*slider) {
            (*slider)->SetValue(volume);
        }
    }
}

void SettingsView::ShowSettingsPanel() {
    ShowPanel(*m_SettingsPanel.Get(), kPanelSeconds);
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (m_LanguagesButton) {
        // With no title data or no enabled language the list would be empty, so the way to it is
        // hidden.
        m_LanguagesButton->gameObject()->SetActive(titleData != nullptr && !titleData->EnabledLanguages().empty());
    }
}

void SettingsView::ShowLanguagesPanel() {
    ShowPanel(*m_LanguagesPanel.Get(), kPanelSeconds);
    ShowLanguagesExplanation();
    // The list is rebuilt at each showing, so it follows the title data and language of that
    // moment.
    FillLanguages();
}

void SettingsView::ShowPrivacyPanel() { ShowPanel(*m_PrivacyPanel.Get(), kPanelSeconds); }

void SettingsView::ShowRedeemPanel() {
    ShowPanel(*m_RedeemPanel.Get(), kPanelSeconds);
    if (!m_RedeemInputfield) {
        return;
    }
    // A code typed on an earlier visit is not offered again.
    m_RedeemInputfield->SetText("");
    if (ui::EventSystem* events = ui::EventSystem::current()) {
        events->SetSelectedGameObject(m_RedeemInputfield->gameObject());
    }
    // A copy of the reference is captured so that the delayed call depends on the field alone and
    // does nothing if the field is gone by then.
    const engine::Ref<ui::InputField> field = m_RedeemInputfield;
    // The field takes typing once the panel has made it active.
    DoTween::DelayedCall(field.Get(), kPanelSeconds, [field] {
        if (field) {
            field->ActivateInputField();
        }
    });
}

// Any character counts, a blank too; the text itself is not checked here.
void SettingsView::OnRedeemInputValueChanged(const std::string& value) { SetActive(m_RedeemUseButton, !value.empty()); }

// Besides switching whether the use button reacts, this clears both result messages. Whether the
// button is visible is a separate matter, decided by the typed text.
void SettingsView::EnableRedeemButton(bool enable) {
    SetActive(m_RedeemAccepted, false);
    SetActive(m_RedeemInvalid, false);
    if (m_RedeemUseButton) {
        m_RedeemUseButton->SetInteractable(enable);
    }
}

void SettingsView::OnErrorResult(const std::string& error) {
    SetActive(m_RedeemInvalid, true);
    SetActive(m_RedeemAccepted, false);
    if (m_RedeemInvalid) {
        // The error is the last part of a translation term: "expired" would look up "UI/expired".
        // Each error passed in therefore needs a term of that name.
        TMP_Texts::SetTermCallback(*m_RedeemInvalid.Get(), "UI/" + error);
    }
}

void SettingsView::OnValidResult() {
    SetActive(m_RedeemAccepted, true);
    SetActive(m_RedeemInvalid, false);
}

void SettingsView::ShowLanguagesExplanation() {
    if (!m_LanguagesExplanation) {
        return;
    }
    // The text is put together inside the callback, so each run takes the translations of that
    // moment and adds the second sentence only while a level exists.
    TMP_Texts::SetTextCallback(*m_LanguagesExplanation.Get(), [] {
        std::string text = loc::Localization::GetTranslation("UI/language_warn_localized_levels").value_or("");
        if (LevelManager::Instance() != nullptr) {
            text += " " + loc::Localization::GetTranslation("UI/language_warn_current_level").value_or("");
        }
        return text;
    });
}

void SettingsView::FillLanguages() {
    for (const engine::Ref<ui::Button>& button : m_LanguageButtons) {
        if (button) {
            engine::Object::Destroy(button->gameObject());
        }
    }
    m_LanguageButtons.clear();
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // Counts the height of the rows added so far. It grows only once a row is complete, so
    // disabled languages leave no gap.
    float y = 0.0F;
    if (titleData != nullptr && titleData->ServerTitleData && m_LanguageButtonPrefab && m_LanguagesContent) {
        const std::string players = UserData::Language();
        for (const auto& language : titleData->ServerTitleData->languages) {
            if (language == nullptr || !language->isEnabled) {
                continue;
            }
            engine::GameObject* row = CopyListRow(*m_LanguageButtonPrefab->gameObject(), m_LanguagesContent.Get());
            auto* button = row != nullptr ? row->GetComponent<ui::Button>() : nullptr;
            if (button == nullptr) {
                continue;
            }
            // The object's name carries the language id: ChangeLanguage compares it with the
            // current language to find the button to light, so it must not be changed to something
            // friendlier.
            row->SetName(language->id);
            if (auto* label = row->transform()->Find("Label")) {
                TMP_Texts::SetTermCallback(*label->gameObject()->GetComponent<ui::Text>(), "UI/language_" + language->id);
            }
            auto* rect = row->GetComponent<ui::RectTransform>();
            // The first row stands at -100 and each next one kLanguageStep lower, so the third is
            // at -100 - 2 * kLanguageStep.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -100.0F - y});
            UIController::SetToggleButton(*button, IsPlayersLanguage(*language, players));
            const engine::Ref<SettingsView> self(this);
            // The id is copied into the handler, so a press does not depend on the title data
            // entry still existing.
            button->onClick().AddListener([self, id = language->id] {
                if (self) {
                    self->OnLanguageButtonClick(id);
                }
            });
            m_LanguageButtons.emplace_back(button);
            y += kLanguageStep;
        }
    }
    if (m_LanguagesContent) {
        // Also reached when no row was made, which sets the height to 0. Three rows give 3 *
        // kLanguageStep.
        m_LanguagesContent->SetSizeDelta({m_LanguagesContent->sizeDelta().x, y});
    }
}

void SettingsView::OnLanguageButtonClick(const std::string& language) {
    // Pressing the current language ends here, so the player is not asked about leaving a level
    // for nothing.
    if (language == UserData::Language()) {
        return;
    }
    UIController* hub = UIController::Instance();
    // Without a level there is nothing to leave, and without the UI controller there is no way to
    // ask, so in both cases the language changes at once.
    if (LevelManager::Instance() == nullptr || hub == nullptr) {
        ChangeLanguage(language);
        return;
    }
    const engine::Ref<SettingsView> self(this);
    // While a level exists the change is made only from this callback, followed by a message whose
    // own callback quits the level. Both run after this method has returned, so the language is
    // captured by value.
    hub->ShowYesNoTab("UI/language_warn_quit_level_header", "UI/language_warn_quit_level_message", [self, language] {
        if (!self) {
            return;
        }
        self->ChangeLanguage(language);
        if (UIController* hub = UIController::Instance()) {
            hub->ShowMessageTab("UI/language_return_main_menu_header", "UI/language_return_main_menu_message", [self] {
                if (self) {
                    if (auto* controller = self->gameObject()->GetComponent<SettingsController>()) {
                        controller->QuitLevelPressed();
                    }
                }
            });
        }
    });
}

void SettingsView::ChangeLanguage(const std::string& language) {
    UserData::ChangeLanguageTo(language, false);
    // Read back after the change, so the lit button is the language now in force and not merely
    // the one asked for.
    const std::string now = UserData::Language();
    for (const engine::Ref<ui::Button>& button : m_LanguageButtons) {
        if (button) {
            UIController::SetToggleButton(*button.Get(), button->gameObject()->name() == now);
        }
    }
}

// An empty reference counts as inactive, so a caller that gets true may use the panel without a
// further test.
bool SettingsView::PanelActive(const engine::Ref<ui::RectTransform>& panel) {
    return panel && panel->gameObject()->activeSelf();
}

// Takes back one layer per press, in a fixed order, because several panels can be active together.
// With languages open over settings, the first press hides languages, the second settings, and the
// third closes the screen.
void SettingsView::OnEscapePressed() {
    if (PanelActive(m_AvatarPanel)) {
        HideAvatarSelector();
        return;
    }
    if (PanelActive(m_PrivacyPanel)) {
        HidePanel(*m_PrivacyPanel.Get(), kPanelSeconds);
        return;
    }
    if (PanelActive(m_PlayerProfilePanel)) {
        HideProfilePanel(true, false);
        return;
    }
    const engine::Ref<ui::RectTransform> friends(m_FriendsPanel ? m_FriendsPanel->Rect() : nullptr);
    for (const engine::Ref<ui::RectTransform>* panel : {&m_LanguagesPanel, &m_SettingsPanel, &m_RedeemPanel}) {
        if (PanelActive(*panel)) {
            HidePanel(*panel->Get(), kPanelSeconds);
            return;
        }
    }
    // Friends are handled outside the loop because their panel is put away by its own method
    // instead of a plain HidePanel.
    if (PanelActive(friends)) {
        HideFriendsPanel(kPanelSeconds);
        return;
    }
    CloseMainSettings();
}

// Goes by the root object and not by m_MenuState: it stays true while a close is sliding out, and
// is still false in the frame skipped when opening a hidden screen.
bool SettingsView::IsShowing() const { return m_RootPanel && m_RootPanel->gameObject()->activeSelf(); }

void SettingsView::ShowCloseGameButton(bool active) {
    if (m_QuitLevelButton) {
        m_QuitLevelButton->gameObject()->SetActive(active);
    }
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Utilities/AnalyticsEvents.h"

namespace engine {
class GameObject;
}
namespace ui {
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
    engine::Ref<ui::Button> m_ResetProgressButton;
    engine::Ref<ui::Button> m_DeleteDataButton;

    engine::Ref<ui::Button> m_RedeemButton;
    engine::Ref<ui::RectTransform> m_RedeemPanel;
    engine::Ref<ui::Button> m_CloseRedeemButton;
    engine::Ref<ui::InputField> m_RedeemInputfield;
    engine::Ref<ui::Button> m_RedeemUseButton;
    engine::Ref<ui::Text> m_RedeemAccepted;
    engine::Ref<ui::Text> m_RedeemInvalid;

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
    void ShowCloseGameButton(bool active);

protected:
    void Awake() override;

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

    std::vector<engine::Ref<ui::Button>> m_LanguageButtons;
};

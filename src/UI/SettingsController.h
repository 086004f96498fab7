#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "PlayFab/Fwd.h"

class Resource;
class SettingsView;
struct CouponAnswer;

// The graphics quality the player chooses; the engine's quality level runs the other way (High is level 0).
enum class GraphicsQuality : std::int32_t { Low = 0, Medium = 1, High = 2 };

// The device's own settings, one device preference each, and the settings screen that changes them.
//
// The static side is the store: a getter reads its preference at every call (there is no cache, so a read
// must stay cheap), a setter writes it, saves the preferences at once and applies the value to whatever it
// drives (quality level and shader keywords, frame rate, mixer volumes, vibration, the foam of the world).
// Booleans are stored as 0 and 1. A stored value a getter cannot use (a quality out of range, a volume out of
// 0..1 or not a number) reads clamped, with a warning naming the key, and is left as it is stored.
//
// The instance is the settings screen ("prefabs/SettingsTab", SettingsTabNodes.h), opened by the UI hub.
class SettingsController : public engine::Script {
public:
    // In memory only: set while the 3D world map is the scene shown.
    static inline bool m_IsInWorldMap = false;
    // The retries of the restore under way.
    static inline std::int32_t m_RestoreCounter = 0;
    static constexpr std::int32_t kRestoreRetries = 3;

    // "vibrations", 1 when unset; on for any stored value but 0. Also switches `Vibration` and the
    // framework's haptics.
    static bool Vibrations();
    static void SetVibrations(bool on);
    // "graphicsQuality", High when unset.
    static GraphicsQuality GFXQuality();
    static void SetGFXQuality(GraphicsQuality quality);
    // "FrameRate" = 1 (the default): 60 frames a second; any other value 30.
    static bool FrameRate();
    static void SetFrameRate(bool sixty);
    // "CalmMode" = 1: no spinning combo rings or rainbow glow on the orbs, no water waves, no foam.
    static bool CalmMode();
    static void SetCalmMode(bool calm);
    // "confirmDiamondSpend", 1 when unset; on for any stored value but 0: a diamond price asks first.
    static bool ConfirmDiamondSpend();
    static void SetConfirmDiamondSpend(bool confirm);
    // "musicVolume", "ambientVolume", "soundFXVolume": 0..1, 1 when unset; reach the sound service's mixer.
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float AmbientVolume();
    static void SetAmbientVolume(float volume);
    static float SoundFXVolume();
    static void SetSoundFXVolume(float volume);
    // "StoryMessageSpeed" = 1: story text is revealed slowly.
    static bool SlowStoryText();
    static void SetSlowStoryText(bool slow);
    // "DarkMode" = 1: the level's dark layer shows.
    static bool DarkMode();
    static void SetDarkMode(bool dark);
    // "DyslexiaMode" = 1: labels with a font switcher take the dyslexia-friendly font.
    static bool DyslexiaMode();
    static void SetDyslexiaMode(bool dyslexia);
    // "WaitForTips" = 1: the level start screen waits for the player's tap.
    static bool WaitForTips();
    static void SetWaitForTips(bool wait);
    // "HoldToDeployHint" = 1: a hint button runs its hint only when held.
    static bool HoldToDeployHint();
    static void SetHoldToDeployHint(bool hold);
    // "DontShowHintHand" = 1: the hint hand never shows.
    static bool DontShowHintHand();
    static void SetDontShowHintHand(bool dontShow);
    // "Lumvale/skipLostXP" = 1: reported with the settings, nothing more.
    static bool SkipLostXP();
    static void SetSkipLostXP(bool skip);

    static bool IsInWorldMap() { return m_IsInWorldMap; }
    // Also decides the curved-world keyword again.
    static void SetIsInWorldMap(bool inWorldMap);

    // At the start of loading, and when a screen that forced its own graphics closes: the haptics switch,
    // then the whole graphics quality (frame rate included) applied again from what is stored.
    static void LoadSettings();
    // When the main screen first opens: vibration, the three volumes (the sound service exists by then) and
    // the render pipeline's batching.
    static void InitializeValues();
    // "ALLOW_WATER_WAVES" off in calm mode, on otherwise; story mode calls it too.
    static void HandleCalmMode(bool enable);
    // The foam of the loaded map tiles off in calm mode, on otherwise; without an argument, the stored mode.
    static void HandleCalmModeObjectsInWorld(bool calmModeActive);
    static void HandleCalmModeObjectsInWorld();

    // The screen's controls and panels, on the same object.
    engine::Ref<SettingsView> m_view;

    // The settings screen's root is up; the ring ignores touches meanwhile.
    static bool IsShowing();
    // Opens the root's list or closes the screen with its panels; the quit-level button shows only while a
    // level is at play and not won.
    void ShowScreen(bool show);
    std::int32_t TimesShown() const { return m_TimesShown; }
    void ClosePressed();
    // The level's progress kept, the level left, the screen closed.
    void QuitLevelPressed();
    // The back key while the screen shows: the panel in front closes first.
    void OnEscapePressed();
    // The privacy panel's: each asks twice (the second question stays open while the backend answers, and
    // again after a failure), then a success ends the game; a deletion first clears the device's own data.
    void ResetProgress();
    void DeleteData();
    // The redeem panel's use button: the typed code, trimmed and held to the field's limit, goes to the backend;
    // an empty one is refused at once. The answer shows one marker, and its rewards once.
    void UI__OnCouponUsed();
    // The backend's answer to `code`: one marker, the rewards (after the message's OK when there is one), the
    // "coupon_code" report unless the call itself failed, the use button usable again.
    void OnCouponAnswer(const std::string& code, const CouponAnswer& answer, bool report);
    // Grants the rewards and shows those granted on the reward screen; nothing for none.
    void ShowRedeemRewards(const std::vector<std::shared_ptr<Resource>>& rewards);
    // Asks the store to restore the player's purchases under the loading blocker; a failure is tried again
    // kRestoreRetries times before the player is told, once.
    static void RestorePurchases();
    // Vibration flipped; a short buzz tells that it is on again.
    static void VibrationPressed();

    // The sign-in under way: the manager of the service whose button was pressed (none without one).
    LoginManager* m_ActiveLoginManager = nullptr;
    // The profile's sign-in buttons: the service's link framed by its analytics events, under the loading
    // blocker; the buttons follow the outcome. A service without a manager does nothing.
    void UI__LoginFacebook();
    void UI__LoginGoogle();
    void UI__LoginApple();
    void Login();
    void FinishFlow(bool result, bool isGuest);
    // Each service's sign-in or sign-out button, as its manager reports the link.
    void HandleLoginButtons();
    // The silent Google sign-in while Google is not linked; the buttons follow either way.
    void TryLoginGoogle();
    // The sign-out button unusable until the manager has signed out and unlinked; the question hidden.
    void UI__LogOutFacebook();
    void UI__LogOutGoogle();
    // Apple has no sign-out: the player is offered Apple's page on the apps that use the Apple ID.
    void UI__LogOutApple();
    // The question before signing out of Facebook or Google, shown with the service's icon, or hidden; each
    // sign-out hides it.
    void UI__ShowAreYouSureLogoutTab(bool show, LoginService service);
    // The settings screen opened straight on the profile.
    void ShowProfilePanel();
    // "Copied" floats up, and the player's backend id is on the clipboard.
    void UI__CopyPlayfabId();
    // The privacy framework's consent form over the game.
    static void CMPConsent();

protected:
    void Start() override;

private:
    static void ApplyGraphicsQuality(GraphicsQuality quality);
    void LogOut(LoginService service, void (SettingsView::*disableButton)());

    std::int32_t m_TimesShown = 0;
};

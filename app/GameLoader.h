#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "GameSetup/HXCore/EventsQueue.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Script.h"

class ForcedUpdateScreen;
class LVCallResult;
class NoInternetPopup;
class RegionPlayerData;
class RestartGameTab;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}

// The loading scene's component: takes the game from a cold start to its first scene. It creates the services
// hub, starts the outside services in their order, drives the loading bar, waits for the backend, the deep
// links and the content pack, leaves a breadcrumb at every step, and then moves to the intro story or the main
// menu once the publisher framework is ready (or 20 s after loading at the latest).
class GameLoader : public engine::Script {
public:
    // The neighbours the boot reaches through hooks, set by the subsystems that own them; each default is what
    // the boot does while that subsystem is absent.
    struct Hooks {
        // The story director exists (the boot waits for it).
        std::function<bool()> storyDirectorReady = [] { return true; };
        // Loads the story popup; true when it was loaded now (false when it already existed).
        std::function<bool()> loadStoryPopup = [] { return false; };
        // The deep-link manager has looked up every pending link.
        std::function<bool()> deepLinksLoaded = [] { return true; };
        // Handles the pending deep links, then calls the callback.
        std::function<void(std::function<void()>)> handleDeepLinks = [](std::function<void()> done) { done(); };
        // The game is running: later links are handled at once.
        std::function<void()> setGameRunning = [] {};
        // Checks the news at the loading screen's location (1 for a new player, else 0), then calls back.
        std::function<void(int, std::function<void()>)> checkNews = [](int, std::function<void()> done) {
            done();
        };
        // Moves to the main menu behind the cloud transition.
        std::function<engine::Routine()> toMainMenu;
        // Plays the intro story of that id in the landmark scene.
        std::function<engine::Routine(std::string)> playIntroStory;
    };
    static Hooks& BootHooks();

    enum class FirstScene { None, MainMenu, IntroStory };

    // The waits that have no end of their own (the deep links, the content pack) go on after this long:
    // "gameCoreSettings" of the remote settings may set "bootWaitLimitSeconds".
    static constexpr float kDefaultWaitLimitSeconds = 10.0f;
    static constexpr float kHexleyEventTimeout = 20.0f;
    static float WaitLimitSeconds();

    // A player who has not begun: no active task, or the first task "lm1_1" untouched (no level played, not
    // completed and no word made in its saved level).
    static bool IsNewPlayer(const RegionPlayerData* region);

    // True from the start hook until loading is done.
    static bool IsLoading();
    static void OnVideoDone();
    static bool NeedsToDisplayError();
    static void TraceDebugBarText(const std::string& message, int lineNumber, const std::string& caller);

    void OnHexleyInitDone() { m_HexleyInitDone = true; }
    // The request queue's connection problems while loading.
    void SetConnectionProblemPopupActive(const LVCallResult& result);
    void HideConnectionProblemPopup();

    // The loading bar's shine sweeps over it without end; while a loading dialog covers the screen it fades
    // out (paused) and comes back when the dialog closes, each over ShineFadeSeconds.
    static constexpr const char* ShineSequenceId = "LoadingBarShine";
    static constexpr float ShineStartX = -265.0f;
    static constexpr float ShineEndX = 337.0f;
    static constexpr float ShineSweepSeconds = 1.0f;
    static constexpr float ShineFadeSeconds = 0.4f;
    // The bar moves to each new loading step (or download share) over this long.
    static constexpr float BarTweenSeconds = 0.2f;
    void SetLoadingBarAnimationPaused(bool paused);

    // What the loading screen shows.
    float BarWidth() const;
    float BarFullWidth() const { return m_BarMax.x; }
    ui::RectTransform* LoadingBar() const;
    ui::RectTransform* Shine() const;
    ui::Image* Shiner() const;
    const std::string& BarText() const { return m_BarText; }
    const std::string& LoadingTerm() const { return m_LoadingTerm; }
    bool SupportButtonShown() const;
    // The bar's shine stops while a loading dialog covers the screen.
    bool ShinePaused() const { return m_ShinerPaused; }
    // "ID: " and the player's id once the id button shows; empty while it is hidden.
    std::string IDButtonLabel() const;
    ui::Button* SupportButton() const { return m_SupportButton.Get(); }
    ui::Button* IDButton() const { return m_IDButton.Get(); }
    NoInternetPopup* NoInternet() const;
    NoInternetPopup* ConnectionProblem() const;
    ForcedUpdateScreen* ForcedUpdate() const;
    FirstScene MovedTo() const { return m_MovedTo; }
    // The intro story chosen, once it is.
    const std::string& IntroStory() const { return m_IntroStory; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void AfterPreGDPRInitialize();
    void AfterAdsInitialize();
    void AfterServicesInitialize();
    void UpdateDownloadState();
    void OnLoadingDone();
    void MakeMainUI();
    engine::Routine CoVideoChecker();
    engine::Routine CoLoader(std::function<void()> onLoadingDone);
    engine::Routine CoStartGame(bool newPlayer);
    engine::Routine CoQuitOnBackKey();
    engine::Routine CoWaitLimited(std::function<bool()> done, const char* what);
    void SelectSceneToMoveTo();
    void UpdateBar();
    void TweenBarTo(float width);
    void StartShine();
    void MakeButtons();
    void UpdateIDButton();
    void ShowSupportButton();
    void UpdatePopups();
    void UpdateSceneSwitch();
    void SetBarText(const std::string& text);
    engine::Transform* PopupParent() const;
    engine::Transform* NewForcedUpdateArea() const;

    EventsQueue::Event m_HexleyInitEvent;
    std::uint64_t m_ConnectionProblemToken = 0;
    std::uint64_t m_ConnectionRestoredToken = 0;
    bool m_HexleyInitDone = false;
    bool m_ShouldTriggerSceneSwitch = false;
    float m_HexleyEventTimer = kHexleyEventTimeout;
    bool m_CanShowDownloadBar = false;
    bool m_ShinerPaused = false;
    engine::Vector2 m_BarMax{600.0f, 24.0f};
    // The loading counter the bar last moved to; none drawn yet at -1.
    int m_CurrentLoadingState = -1;
    // The width the bar is moving to.
    float m_BarTargetWidth = 0.0f;
    engine::Ref<ui::RectTransform> m_LoadingBar;
    engine::Ref<ui::RectTransform> m_Shine;
    engine::Ref<ui::Image> m_Shiner;
    std::string m_BarText;
    std::string m_LoadingTerm = "loading_screen";
    engine::Ref<ui::Button> m_SupportButton;
    engine::Ref<ui::Button> m_IDButton;
    engine::Ref<ui::Text> m_IDButtonLabel;
    // Counts down to showing the support button (set 0.5 s after the services chain); negative while unset.
    float m_SupportButtonDelay = -1.0f;
    engine::Ref<NoInternetPopup> m_NoInternetPopup;
    engine::Ref<NoInternetPopup> m_ConnectionProblemPopup;
    engine::Ref<ForcedUpdateScreen> m_ForcedUpdateScreen;
    engine::Ref<engine::GameObject> m_Holder;
    engine::Ref<engine::GameObject> m_ErrorHolder;
    FirstScene m_MovedTo = FirstScene::None;
    std::string m_IntroStory;
};

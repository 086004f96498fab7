#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Routine.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "Utilities/PersistentSingleton.h"
#include "Utilities/Screens/ScreenDesc.h"

class ActiveTaskWidget;
class DictionaryDialog;
class FinishLevelResult;
class LevelStartScreen;
class PlayerTask;
enum class HelpButtonSubjects;
class LockHolder;
class MainMenu;
class Resource;
class SafeArea;
class SettingsController;
class TaskListManager;
class XPRewardRoad;
class YesNoTab;
enum class LVPurchaseFailureReason;
namespace ui {
class Button;
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace ui

// UIController is defined in twelve files:
//   UIControllerBack.cpp                 the back key, the quit dialog, the open-dialog queries
//   UIController.cpp                     made and started, StartOfTheGame, the frame, floated messages, the
//                                        cloud transition, the safe area, screens opened from their descriptors
//   UIControllerArrival.cpp              the arrival on the main screen after a level, the animation blocker's tap
//   UIControllerDialogs.cpp              the yes/no, message and diamond dialogs, the toggle buttons
//   UIControllerDistanceAd.cpp           the distance ad's offer
//   UIControllerEffects.cpp              the widget effects and the currency fly-in
//   UIControllerHud.cpp                  what of the HUD shows: top bar, buttons, widgets, scenes
//   UIControllerInput.cpp                the input blockers and the one running tutorial
//   UIControllerLevel.cpp                leaving a level and the interface of a won level
//   UIControllerPlay.cpp                 the main menu's play and tasks buttons, the way into a level, the
//                                        dictionary's words
//   UIControllerReview.cpp               the review prompt
//   UIControllerStory.cpp                story mode and its controls
//   UIControllerScreens.cpp              the settings screen, the reward roads, the dictionary, the wallet
//                                        info, the piggy bank and vault screens, rewards to show
//   UIControllerTransitions.cpp          the way back to the main screen behind the clouds after a level

// The UI hub: the one long-lived object of the interface, on the main UI object that start-up makes from
// "prefabs/MainUIWidgets" (MainUIWidgetsNodes.h). It holds the permanent HUD pieces (top bar, info button,
// story buttons, blockers, and the slots of the main menu, task list and active-task panel), makes every
// other screen on first use from its descriptor and keeps it, decides which HUD pieces show, owns the one
// running tutorial, and is where the other subsystems ask for screens, dialogs and currency effects.
//
// Its object stays inactive from its start until `StartOfTheGame`, so its per-frame work (skip timer, support
// messages, back key) runs only once loading is done. A hub made bare (`CreateInstance`, in tests) has none
// of the pieces: each operation on a missing piece does nothing, and the safe area is made on first use.
class UIController : public PersistentSingleton<UIController> {
public:
    // Seconds of the top bar's slide.
    static constexpr float MainMenuAnimationTime = 0.5F;
    static constexpr const char* ClickPlayTutorialName = "click_play";
    // How far above the safe area the hidden bar parks, beyond the canvas the area leaves out.
    static constexpr float kTopBarParkedAbove = 190.0F;

    engine::Ref<::SafeArea> m_SafeArea;
    // The story controls: skip, stop, and the journal's screenshot and next buttons.
    engine::Ref<ui::CanvasGroup> m_SkipButtonCanvasGroup;
    engine::Ref<ui::Button> m_SkipButton;
    engine::Ref<ui::Text> m_SkipButtonLabel;
    engine::Ref<ui::Button> m_StopStoryButton;
    engine::Ref<engine::GameObject> m_JournalPuzzleSceneUI;
    engine::Ref<ui::Button> m_JournalScreenshotButton;
    engine::Ref<ui::Button> m_JournalNextButton;
    engine::Ref<ui::Text> m_JournalNextLabel;
    engine::Ref<ui::RectTransform> m_JournalNextArrow;
    // The parent of tutorial overlays.
    engine::Ref<ui::RectTransform> m_OnboardingParent;
    // A full-screen blocker, active exactly while the animation blocker's lock is held.
    engine::Ref<ui::Button> m_AnimationBlocker;
    // A full-screen blocker shown while an operation runs, with its label "loading_text".
    engine::Ref<ui::RectTransform> m_OperationRunningInputBlocker;
    engine::Ref<ActiveTaskWidget> m_ActiveTaskWidget;
    // The template of floating texts.
    engine::Ref<TextFloater> m_FloaterPrefab;
    engine::Ref<TaskListManager> TaskList;
    engine::Ref<::TopBar> TopBar;
    // The context help button.
    engine::Ref<ui::Button> InfoButton;
    engine::Ref<::MainMenu> MainMenu;
    // The parent of flying reward icons and floaters.
    engine::Ref<engine::Transform> CoinsParent;
    // The parent of spark effects; made beside `CoinsParent` at the start when not set.
    engine::Ref<engine::Transform> SparksParent;
    // The last visibility asked of the top bar.
    bool IsTopWidgetVisible = false;
    bool IsSkipping = false;
    // Counts up while a story's skip is timed; -1 otherwise.
    float SkipTimer = -1.0F;
    // The quit dialog ("prefabs/ConfirmExitTab") while it exists.
    engine::Ref<engine::GameObject> m_ExitTab;
    // The skip and next buttons' presses, for a journal's replay of its stories.
    engine::Event<> SkipButtonClick;
    engine::Event<> NextStoryButtonClick;

    // Opens the screen of a descriptor whose parent is the hub or its safe area: the one kept screen, made
    // from its address when there is none (again once the one made is destroyed), put where its order says
    // and counted. `onMade(T&)` runs on a screen just made, before it is handed back. nullptr when the
    // template cannot be made or its root carries no T. Throws std::logic_error for a screen whose opener
    // names its parent (those are made by `ScreenLoader::Make`).
    template <class T, class OnMade = NothingToSet>
    T* Open(const ScreenDesc& desc, OnMade onMade = {}) {
        bool made = false;
        engine::GameObject* screen = OpenScreen(desc, made);
        T* opened = screen != nullptr ? screen->GetComponent<T>() : nullptr;
        if (made && opened != nullptr) {
            onMade(*opened);
        }
        return opened;
    }
    // The screen kept for the descriptor, without making one; nullptr while there is none.
    template <class T>
    T* Kept(const ScreenDesc& desc) const {
        engine::GameObject* screen = KeptScreen(desc);
        return screen != nullptr ? screen->GetComponent<T>() : nullptr;
    }
    // How often the descriptor's screen was opened since the hub was made.
    std::int32_t OpenCount(const ScreenDesc& desc) const;
    // A new copy of a hub screen (under the hub or its safe area, put where its order says) that the hub does
    // not keep: a yes/no question, a dialog its opener keeps. nullptr when the template cannot be made.
    engine::GameObject* Make(const ScreenDesc& desc, engine::Transform* parent = nullptr);

    // A hub made bare, outside the start-up (tests, tools), runs at once; the start-up's own hub comes from its
    // template and waits inactive for `StartOfTheGame`.
    static UIController* CreateInstance();

    // Once loading is done: the hub's object comes up, the settings reach the sound service, the main menu is
    // made (hidden) with its tabs and side buttons, and the top bar's widgets show the balances.
    void StartOfTheGame();
    // The help button opens the map's help, or the tasks' while the player stands at a landmark.
    void HandleMapOrLandmarkFAQ();
    // The help button opens the FAQ page of the subject from now on; a subject without a page leaves it doing
    // nothing.
    void HandleHelpButton(HelpButtonSubjects subject);

    // Shows or hides the HUD pieces given, in this order: the active-task panel, the world, the main menu and
    // the top bar (its buttons and widgets too); an absent value leaves its piece as it is.
    void SetUIVisible(std::optional<bool> mainMenu, std::optional<bool> world, std::optional<bool> activeTask,
                      std::optional<bool> topBar, bool animated);
    // Slides the top bar in to its place or out above the screen (over MainMenuAnimationTime when animated).
    void ShowTopWidget(bool show, bool animated);
    // The anchored y of the hidden top bar.
    float OutsideScreenY() const;
    // Scales a top-corner button in or out (0.2 s when animated); a hidden button ends inactive.
    static void ShowTopButton(ui::Button& button, bool show, bool animated);
    void SwitchInfoButton(bool isOn, bool animated);
    // Shown only while the feature "default_dictionary" is unlocked.
    void SwitchDictionaryButton(bool isOn, bool animated);
    // The XP widget back at its place in the bar.
    void ShowVizurXPCurrency();
    // The region's active task on the panel (made on first use) when it can be played now; else, when allowed,
    // the panel hides.
    void ShowActiveTaskWidget(bool animated, bool allowHide);
    // Every root of the loaded world and landmark scenes, and the landmark stage.
    static void SetWorldSceneVisible(bool visible);
    // The word play's canvas.
    static void SetGameplayUIVisible(std::optional<bool> gameplayUI);

    // The input blocker: a full-screen blocker takes all input while any of its holders holds it. Without a
    // hub nothing can hold it.
    static std::unique_ptr<LockHolder> AnimationBlocker(bool preLocked = false);
    static bool IsInputBlocked();
    // The blocker of a running operation, its label showing the term.
    void ShowLoadingInputBlocker(bool active, const std::string& textId = "screen_processing");

    // The one tutorial that may run at a time, by id; starting another ends the running one, and each start
    // and end is reported ("af_tutorial_started", "af_tutorial_completion").
    static bool IsOnboardingActive();
    static bool IsOnboardingActive(std::string_view id);
    // No tutorial is active, or this one is.
    static bool IsOnboardingSafe(std::string_view id);
    // Ending ends the active tutorial whatever id is given; nothing when none is active.
    static void SetOnboardingActive(bool active, std::string_view id);
    // Ends the tutorial only when it is the active one.
    static void CancelActiveOnboarding(std::string_view id);
    static const std::string& ActiveOnboarding();
    ui::RectTransform* OnboardingParent() const { return m_OnboardingParent.Get(); }

    // The settings screen ("prefabs/SettingsTab"), handed over at once when it exists, the next frame when
    // it was just made.
    void LoadSettingsTab(std::function<void(SettingsController&)> callback);
    // The HUD's settings button.
    void UI__ShowSettingsTab();
    SettingsController* SettingsTab() const;
    // The reward roads of the Vizur XP table and of the friends' table, each with its table.
    XPRewardRoad* LoadVizurXPRewardRoad();
    XPRewardRoad* LoadFriendsXPRewardRoad();
    // The level's dictionary, made inactive and reset for the level on first use.
    DictionaryDialog* LoadDictionaryDialog();
    // The dialogs the hub keeps, shown with their fade; the piggy bank's never while the events' tutorial runs.
    void ShowVizurXPWalletInfoDialog();
    void ShowPiggyBankScreen();
    void ShowVaultScreen();

    // Presents rewards already granted: with nothing worth a card, the callbacks that are set run at once
    // (shown, done, hidden) and no screen is made; else the reward screen, made on first use, shows them.
    void TryReceiveRewards(const std::vector<std::shared_ptr<Resource>>& rewards, bool isBoughtReward,
                           bool shouldCloseOnFinish, bool shouldFadeOnClose, ui::RectTransform* chestFlyInOrigin,
                           std::function<void()> onShowComplete, std::function<void()> onDoneCallback,
                           std::function<void()> onHiddenCallback);
    // A new scene is in: a reward screen left open closes.
    void OnNextSceneLoaded();

    // A yes/no question (a new dialog under the hub each time); `dontShowAgain` answers yes at once and
    // shows nothing (nullptr).
    YesNoTab* ShowYesNoTab(const std::string& headerId, const std::string& textId, std::function<void()> yes,
                           std::function<void()> no = {}, bool dontShowAgain = false,
                           std::function<void()> dontShowAgainCallback = {});
    static YesNoTab* CreateYesNoTab(engine::Transform* parent);
    // A one-button message.
    YesNoTab* ShowMessageTab(const std::string& headerId, const std::string& textId, std::function<void()> ok = {});
    // A diamond price asks first (unless the player switched the question off); any other price, or none,
    // pays at once. No answers `UserCanceled`.
    void ConfirmDiamondSpend(const Resource* price, const std::string& textId, const std::string& formatParam,
                             std::function<void()> yesCallback,
                             std::function<void(LVPurchaseFailureReason)> noCallback);
    // Buttons with direct children "On" and "Off", exactly one active.
    static bool IsToggleButtonOn(const engine::Component& button);
    static bool ToggleButton(engine::Component& button);
    static bool SetToggleButton(engine::Component& button, bool on);

    // Draws the eye: a bounce of the scale, a colour blink, a horizontal shake, each `repeat` times.
    static void BounceScale(engine::Transform& trans, float scaleIn = 0.8F, float scaleOut = 1.5F,
                            float originalScale = 1.0F, int repeat = 3);
    static void BlinkColor(ui::Graphic& graphic, engine::Color color, int repeat = 3);
    static void ShakeHorizontal(ui::RectTransform& trans, float originalX, float distance = 20.0F, int repeat = 3);
    // The currency's number bounces and blinks red.
    void BlinkCurrencyWidget(const std::string& currency, int repeat = 3);

    // Currency updates and flights, forwarded to the top bar's widget of the resource id (nothing for an id
    // without a widget).
    void UpdateCurrencies();
    void CancelCurrenciesReservation();
    void OnCurrencyFly(const Resource& resource);
    void StartCurrencyFly(const std::string& resourceID);
    void EndCurrencyFly(const std::string& resourceID, float amount);
    engine::Transform* GetCurrencyTarget(const std::string& resourceID) const;

    // Floats a message (a term) up from the centre of the hub on the floater template; nothing without the
    // hub or its template.
    static void FloatMessage(const std::string& term);
    // The world centre of the hub's rectangle.
    engine::Vector2 Centre() const;
    // The horizontal world centre of the safe area.
    float SafeAreaCentreX();
    engine::Transform* FloatersParent() const { return CoinsParent ? CoinsParent.Get() : transform(); }

    // The testers' switches: the server settings' "autoSolve" and "instantTaskFinish"; off (and not set)
    // without a backend manager.
    static bool AutoSolve();
    static void SetAutoSolve(bool on);
    static bool InstantlyCompleteTask();
    static void SetInstantlyCompleteTask(bool on);

    // Shows the clouds (with their sound) of the cloud transition (CloudTransitionNodes.h), made on first
    // use: its object stays active while the clouds are shown and deactivates itself once "SceneReady" has
    // played out. With preWait > 0 waits that long, then, unless preWait is negative, until the clouds cover
    // the screen.
    engine::Routine ShowTransitionClouds(float preWait = 0.2f);
    // Ends once the clouds have closed (or there are none).
    engine::Routine WaitForCloudTransitionAppear();
    // The clouds' animator, once they were shown.
    engine::Animator* CloudTransition() const;
    // Opens the closed clouds ("SceneReady") and ends 0.1 s after they are gone.
    engine::Routine EndCloudTransition();
    // Back to the main screen behind the clouds: the world scene for a travel not yet done, else the landmark
    // scene, then the level loop and the landmark's complete flow.
    engine::Routine ToMainMenuWithTransition();
    // Once the main scene is in, still behind the clouds: the reward screen closes, the active task's panel
    // and the level loop come, then the main screen.
    static engine::Routine CoBackOnTheMainScreen(engine::Ref<UIController> self, bool travelling);
    // The chain after a won level's rewards at a landmark (the level-won screen starts it): a level started
    // on request goes straight back, else the task's end (its story, then the task-won animation).
    engine::Routine CoHandleLandmarkEndAnimation();
    engine::Routine Start_TaskFinished_AtLandmark_EndStory();
    engine::Routine Landmark_TaskWonAnimation_Finished(bool allowClouds);
    engine::Routine LandmarkAnimationFinished();
    static engine::Routine StartLevelLoopAnimation();
    void CheckStoryModeAndCollectionAnimation(bool worldMapFlow);
    // The main screen comes back: the HUD in, the top bar's buttons and widgets on, the active-task panel.
    void OpenLandmarkCompleteFlow();
    // Runs a pending navigation of a deep link once.
    static void OnDeepLinkNavigationFlow();
    // A story at the landmark (the intro, a task's end story): the story director plays it in story mode (a
    // reward screen left open closes), and its end brings the main screen back behind the clouds.
    engine::Routine PlayLandmarkStory(std::string animationName);
    engine::Routine OnLandmarkAnimationFinished();

    // Story mode: while a story plays the HUD is away and the story controls are up (the skip button, and in a
    // journal's replay the stop, screenshot and next buttons); the skip timer counts from the story's start.
    void StartStory();
    void EndStory();
    // Fades the skip controls in or out (0.3 s when animated) and sizes the skip and next buttons to their
    // labels; a journal's replay shows the skip group at once before it fades.
    void ConfigureSkipButton(bool active, bool animated, bool isPlayingGameplayAnimation);
    // A journal's replay between two stories: the stop and screenshot buttons, and the skip button reading
    // "next story".
    void SetNextStoryButtonEnabled(bool active);
    void ShowJournalNextButton(bool show);
    // Whether the pointer is on a story button that can be pressed: the dialogue goes on only on other taps.
    bool ClickedInsideStoryUI() const;
    // The skip button: a skip only once the button has fully faded in, and only with a story director.
    void OnSkipStory();
    // The stop button (and the back key during a journal's replay).
    void OnStopStory();
    // The clouds cover the screen while the story director skips the story.
    engine::Routine CoSkipStory();
    // The screenshot button: the story pauses while its picture is shared.
    void OnStoryShare();
    engine::Routine CoStoryShare(std::function<void()> shareDone);
    // The story buttons grow on wider screens than 9:16 (up to 1.35 at 3:4).
    void AdjustCanvasScaling();
    static float StoryButtonScale(float ratioPercentage);

    // The task list, made on first use (Progression/TaskListNodes.h) and kept in `TaskList`.
    TaskListManager* LoadTaskList();
    // The active-task panel in `m_ActiveTaskWidget`, made on first use (Progression/ActiveTaskWidgetNodes.h) and
    // put directly behind the top bar each time, so that it stands in front of a list opened before it.
    ActiveTaskWidget* LoadActiveTaskWidget();
    // The panel's fast travel shines with the main menu's play button once both are made.
    void LinkPlayButtonShine();
    // The task list's play, once it made its task the active one: the play action when one is set
    // (`SetPlayAction`), else the main menu's play.
    void PlayActiveTask();
    static void SetPlayAction(std::function<void()> play);
    // The main menu's play: the letter-power tutorial when it starts (nothing more then), else the region's
    // active task's level when it can be played now, else the task list.
    void OnPlayButtonClicked();
    void OnTasksButtonClicked();
    // The letter powers' tutorial start: true when it started. Unset, it never starts.
    static void SetLetterPowerOnboarding(std::function<bool()> tryStart);
    static bool TryStartLetterPowerOnboarding();
    // The friends button's and screen's tutorial start: true when it started. Unset, it never starts.
    static void SetFriendsOnboarding(std::function<bool()> tryStart);

    // Back on the main screen after a level: the vault's level bonus, then, with the input held, the level's XP
    // out of the wallet into the XP level (0.7 s on), a reached XP level on the road, and one follow-up.
    void OnMainMenuEnteredReady();
    // The vault button's level bonus, when the vault is unlocked.
    void ShowVaultLevelReward();
    // After the XP: the friends screen after a friends task; else, unless an onboarding starts, the task list
    // when a banner removal waits to be shown, or the "click_play" tutorial and the main screen's tutorials.
    void OnLevelRewardsShown();
    static bool ShouldShowTaskListWithPriority();
    // "click_play" for a player who has played no level (no tutorial running, the skip switch off, the second
    // landmark not unlocked): its holes on the active-task panel and on Play, until Play is pressed; else the
    // callback at once.
    void TryClickPlayTutorial(std::function<void()> callback);
    void CheckMainScreenTutorials();
    // Lands every reward still flying; a tap that released the input over Play also presses it.
    void OnAnimationBlockerClicked();
    // Into the task's level: its start story first when it has one, then the level start screen.
    void GoToGame(std::shared_ptr<PlayerTask> activeTask);
    // The level start screen, made on first use in front of the top bar (Progression/LevelStartScreenNodes.h).
    LevelStartScreen* LoadLevelStartScreen();
    void StartLevelStartScreenUI();
    // A level is on its way (the level start screen opens): the dictionary, when it exists, forgets the level
    // before.
    void SetInitialLevelValues();
    // The dictionary's words for which `check` answers true; 0 before the dictionary was made.
    int CountDictionaryWords(const std::function<bool(const std::string&)>& check) const;

    // Leaves the level: the start request is dropped, a level start screen still up goes, and the task forgets
    // the status kept before the level.
    // How many times the player left a level since the hub was made.
    static void OnLevelQuitButton();
    static int LevelsQuit();

    // Back from a task's landmark animation or end story: when the region's active task is completed and is
    // not a travel task, the review manager (added to the services hub's object when missing) is asked for a
    // prompt, which its configuration gates.
    static void CheckReviewPopup();

    // After a won level: the extra-distance offer, when the feature "default_trackDoubler" is unlocked and the
    // level promises extra distance, which the active-task panel previews on its bar until the offer ends. A
    // golden-ticket subscriber is paid at once and the flow goes on through `onAdFinished`; anyone else gets
    // the offer's panel (made on first use in the safe area, behind the top bar), whose showing ends in
    // `onAdFinished` (bonus paid) or `onCancel`. Without an offer the panel, if any, closes and `onCancel` runs.
    static void TryShowDistanceAd(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                  std::function<void()> onAdFinished, std::function<void()> onCancel);
    // The offer's panel exists and waits for the player's choice.
    bool IsDistanceAdActive() const;

    // The device's back key (Escape, read in the hub's frame): closes one thing per press, the first that
    // applies of a fixed order over what can be on top; with nothing open it asks whether to quit the game.
    void OnBackButtonPressed();
    // The quit dialog on top of the hub's children, made when there is none (never a second one).
    void OpenQuitGameDialog();
    // The quit dialog's "no": it goes.
    void UI__CancelQuittingGame();
    // The quit dialog's "yes": the game quits by the quit action, else by the application's own quit.
    static void UI__QuitGame();
    // How the game quits from within: the front end's own quit, which it keeps asking while the game
    // refuses it for backend calls still on their way.
    static void SetQuitAction(std::function<void()> quit);
    // The explore map closes and the main screen is entered again.
    void ExitMapToMainUI();
    // Whether a dialog or full-screen view covers the main screen: an existing screen whose own object is
    // active and that is not (by its object) one of `except`. With `onlyFullscreen` the dictionary, the piggy
    // bank, the vault and the XP wallet's info do not count; the reward screen counts only while opening or
    // open.
    static bool HasOpenDialogs(bool onlyFullscreen, std::span<const engine::Object* const> except = {});
    // Closes the shop and both reward roads but those in `except`; true when any of them was active.
    static bool CloseFullScreenDialogs(std::span<const engine::Object* const> except = {});

    // The rectangle the hub's screens are made in; made under the hub on first use when the hub has none.
    ::SafeArea* SafeArea();

    // The dictionary and help buttons go once a level is won.
    void UpdateInterfaceForLevelWon();
    bool ShowsLevelButtons() const { return m_ShowsLevelButtons; }

protected:
    // The screens of the request queue's feedback live on the hub.
    void OnAwake() override;
    void Start() override;
    void Update() override;

private:
    // The active-task panel's preview of the offer's distance goes (animated).
    static void HideExtraDistance();
    // True when the bonus was offered: paid to a subscriber or the panel shown.
    static bool OfferDistanceBonus(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                   std::function<void()>& onAdFinished, std::function<void()>& onCancel);
    void WireStoryButtons();
    engine::GameObject* OpenScreen(const ScreenDesc& desc, bool& made);
    engine::GameObject* KeptScreen(const ScreenDesc& desc) const;
    engine::Transform* ParentOf(const ScreenDesc& desc);
    template <class T>
    void ShowKeptDialog(const ScreenDesc& desc);
    void MakeSparksParent();
    void MakeMainMenu();

    // A screen made on first use, by its descriptor's address.
    struct Screen {
        std::string_view address;
        engine::Ref<engine::GameObject> object;
        std::int32_t opens = 0;
    };
    std::vector<Screen> m_Screens;
    bool m_GameStarted = false;
    bool m_ShowsLevelButtons = true;
    // The task whose end story played last.
    std::string m_EndStoryTask;
    // The tweens of the story paused while its screenshot is shared.
    bool m_StoryPausedForShare = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "Utilities/PersistentSingleton.h"
#include "Utilities/Screens/ScreenDesc.h"

class FinishLevelResult;
class LockHolder;
namespace ui {
class RectTransform;
}

// The UI hub. Makes every screen on first use and keeps it, holds the top bar and the cloud transition that
// covers scene changes.
class UIController : public PersistentSingleton<UIController> {
protected:
    // The screens of the request queue's feedback live on the hub.
    void OnAwake() override;

public:
    engine::Ref<::TopBar> TopBar;
    // The template of floating texts; set by the hub's own template.
    engine::Ref<TextFloater> m_FloaterPrefab;

    // Floats a message (a term) up from the centre of the hub on the floater template; nothing without the
    // hub or its template.
    static void FloatMessage(const std::string& term);

    // The testers' automatic solver: the server settings' "autoSolve" switch; off without a backend manager.
    static bool AutoSolve();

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

    // Shows the clouds (with their sound) of the cloud transition (CloudTransitionNodes.h), made on first
    // use: its object stays active while the clouds are shown and deactivates itself once "SceneReady" has
    // played out. With preWait > 0 waits that long, then, unless preWait is negative, until the clouds cover
    // the screen.
    engine::Routine ShowTransitionClouds(float preWait = 0.2f);
    // Ends once the clouds have closed (or there are none).
    engine::Routine WaitForCloudTransitionAppear();
    // The clouds' animator, once they were shown.
    engine::Animator* CloudTransition() const;

    // The input blocker: the player cannot act while any of its holders holds it.
    static std::unique_ptr<LockHolder> AnimationBlocker(bool preLocked);
    static bool IsInputBlocked();

    // The one tutorial that may run at a time, by name: a tutorial starts only while none is active or it is
    // the active one itself; setting it inactive ends it only when it is the active one.
    static bool IsOnboardingActive();
    static bool IsOnboardingActive(std::string_view id);
    // No tutorial is active, or this one is.
    static bool IsOnboardingSafe(std::string_view id);
    static void SetOnboardingActive(bool active, std::string_view id);
    static const std::string& ActiveOnboarding();

    // A one-button message. The message screen keeps every message it was asked to show, newest last.
    struct MessageTab {
        std::string header;
        std::string text;
        std::function<void()> onOk;
    };
    void ShowMessageTab(std::string header, std::string text, std::function<void()> onOk);
    const std::vector<MessageTab>& MessagesShown() const { return m_MessagesShown; }

    // Leaves the level: the start request is dropped and the task forgets the status kept before the level.
    // How many times the player left a level since the hub was made.
    static void OnLevelQuitButton();
    static int LevelsQuit();

    // Back from a task's landmark animation or end story: when the region's active task is completed and is
    // not a travel task, the review manager (added to the services hub's object when missing) is asked for a
    // prompt, which its configuration gates.
    static void CheckReviewPopup();

    // After a won level: the extra-distance offer, when the feature "default_trackDoubler" is unlocked and the
    // level promises extra distance. A golden-ticket subscriber is paid at once and the flow goes on through
    // `onAdFinished`; anyone else gets the offer's panel (made on first use in the safe area, behind the top
    // bar), whose showing ends in `onAdFinished` (bonus paid) or `onCancel`. Without an offer the panel, if
    // any, closes and `onCancel` runs.
    static void TryShowDistanceAd(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                  std::function<void()> onAdFinished, std::function<void()> onCancel);
    // The offer's panel exists and waits for the player's choice.
    bool IsDistanceAdActive() const;

    // The rectangle the hub's screens are made in, made under the hub on first use.
    ui::RectTransform* SafeArea();

    // The dictionary and help buttons go once a level is won.
    void UpdateInterfaceForLevelWon();
    bool ShowsLevelButtons() const { return m_ShowsLevelButtons; }

private:
    // True when the bonus was offered: paid to a subscriber or the panel shown.
    static bool OfferDistanceBonus(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                                   std::function<void()>& onAdFinished, std::function<void()>& onCancel);
    engine::GameObject* OpenScreen(const ScreenDesc& desc, bool& made);
    engine::GameObject* KeptScreen(const ScreenDesc& desc) const;

    // A screen made on first use, by its descriptor's address.
    struct Screen {
        std::string_view address;
        engine::Ref<engine::GameObject> object;
        std::int32_t opens = 0;
    };
    std::vector<Screen> m_Screens;
    engine::Ref<ui::RectTransform> m_SafeArea;
    std::vector<MessageTab> m_MessagesShown;
    bool m_ShowsLevelButtons = true;
};

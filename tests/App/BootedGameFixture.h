#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Boot.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "Progression/NewActivityPopup.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskWidget.h"
#include "Progression/VizurXPWalletInfoDialog.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "UI/MainMenu.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"
#include "RingWord.h"
#include "Screens.h"

namespace apptest {

// The reward screen while it waits for the player's tap; nullptr otherwise.
inline RewardSequence* RewardScreenWaitingForATap() {
    UIController* hub = UIController::Instance();
    RewardSequence* screen = hub != nullptr ? hub->Kept<RewardSequence>(kRewardSequence) : nullptr;
    const bool waiting = screen != nullptr && screen->IsOpeningOrOpen() && screen->m_CollectClick &&
                         screen->m_CollectClick->gameObject()->activeInHierarchy();
    return waiting ? screen : nullptr;
}

// The XP road a reached level opened covers everything: the player closes it (its first Close ends the
// level-up and shows its rewards) before anything under it. True while it is up.
inline bool CloseTheXPRoadOverTheScreen() {
    UIController* hub = UIController::Instance();
    XPRewardRoad* road = hub != nullptr ? hub->Kept<XPRewardRoad>(kVizurXPRewardRoad) : nullptr;
    if (road == nullptr || !road->gameObject()->activeInHierarchy()) {
        return false;
    }
    if (road->IsReadyForClose()) {
        ui::Click(*road->m_CloseButton);
    }
    return true;
}

// The low-ration tutorial points at the wallet over the main screen: the player presses the wallet, as it asks,
// and closes the wallet's explanation that opens. True while either is up.
inline bool DismissTheWalletTutorial() {
    UIController* hub = UIController::Instance();
    auto* dialog = hub != nullptr ? hub->Kept<VizurXPWalletInfoDialog>(kVizurXPWalletInfoDialog) : nullptr;
    if (dialog != nullptr && dialog->IsOpeningOrOpen()) {
        if (dialog->GetOpenCloseState() == OpenCloseState::Open && dialog->CloseButton && dialog->CloseButton->interactable()) {
            ui::Click(*dialog->CloseButton);
        }
        return true;
    }
    if (!UIController::IsOnboardingActive(VizurXPWalletSideButton::LowXPTutorial)) {
        return false;
    }
    auto* wallet = hub != nullptr && hub->MainMenu ? hub->MainMenu->GetSideButton<VizurXPWalletSideButton>() : nullptr;
    if (wallet != nullptr && wallet->Button && wallet->Button->interactable()) {
        ui::Click(*wallet->Button);
    }
    return true;
}

// The clouds of a change of scene cover the screen.
inline bool CloudsCover() {
    const UIController* hub = UIController::Instance();
    const engine::Animator* clouds = hub != nullptr ? hub->CloudTransition() : nullptr;
    return clouds != nullptr && clouds->gameObject()->activeInHierarchy();
}

// The first level's end teaches the task's bar: its dialog's button while it can be pressed; nullptr otherwise.
inline ui::Button* LevelWonTutorialWaitingForATap() {
    const LevelWonScreen* screen = LevelWonScreen::Instance();
    const OnboardingView* view = screen != nullptr ? screen->Tutorial() : nullptr;
    ui::Button* button = view != nullptr ? view->m_Button.Get() : nullptr;
    return button != nullptr && button->IsActive() && button->IsInteractable() ? button : nullptr;
}

// Presses a play button while the task list shows and nothing covers it, as a player picks the task the game
// has ready: the active task's row while it is not finished, else the first row that can be played now. The
// button's number among the list's Play buttons (as `tap Play#N` counts them), or 0 while the list shows none of
// them (or shows a quest's announcement, which it closes).
inline int PlayTheActiveTaskFromTheList() {
    if (ui::Button* ok = LevelWonTutorialWaitingForATap()) {
        ui::Click(*ok);
        return 0;
    }
    // What a finished task paid comes first: the player collects it before the list is back.
    if (RewardSequence* rewards = RewardScreenWaitingForATap()) {
        ui::Click(*rewards->m_CollectClick);
        return 0;
    }
    if (CloseTheXPRoadOverTheScreen()) {
        return 0;
    }
    UIController* hub = UIController::Instance();
    TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
    if (list == nullptr || !list->IsOpen()) {
        return 0;
    }
    // A quest's announcement covers the list: the player reads it and closes it first.
    if (auto* popup = engine::Object::FindObjectOfType<NewActivityPopup>(); popup != nullptr && popup->m_CloseButton) {
        ui::Click(*popup->m_CloseButton);
        return 0;
    }
    // The level start screen covers the list until the list closes under it: no tap reaches a row then.
    if (const LevelStartScreen* start = hub->Kept<LevelStartScreen>(kLevelStartScreen); start != nullptr && start->IsShowing()) {
        return 0;
    }
    const UserData* user = UserData::GetInstance();
    const std::string active = user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->currentActiveTask : "";
    TaskWidget* chosen = nullptr;
    int number = 0;
    int chosenNumber = 0;
    for (TaskWidget* row : list->AllTaskWidgets()) {
        const auto& task = row->Task();
        if (task == nullptr || !row->m_PlayButton || !row->m_PlayButton->gameObject()->activeSelf()) {
            continue;
        }
        ++number;
        if (task->id == active && !task->IsCompleted()) {
            chosen = row;
            chosenNumber = number;
            break;
        }
        if (chosen == nullptr && task->CanPlayNow()) {
            chosen = row;
            chosenNumber = number;
        }
    }
    if (chosen != nullptr) {
        ui::Click(*chosen->m_PlayButton);
    }
    return chosenNumber;
}

// Presses the main menu's Play while the menu is up and nothing covers it (the level start screen, the task
// list, the XP road, the blocker that holds the input while rewards fly in), as the player does on the main
// screen; false when it is not there to press.
inline bool PressTheMainMenusPlay() {
    UIController* hub = UIController::Instance();
    if (CloseTheXPRoadOverTheScreen() || DismissTheWalletTutorial() || UIController::IsInputBlocked() || hub == nullptr || !hub->MainMenu ||
        !hub->MainMenu->IsShown() || !hub->MainMenu->PlayButton || !hub->MainMenu->PlayButton->interactable()) {
        return false;
    }
    const LevelStartScreen* start = hub->Kept<LevelStartScreen>(kLevelStartScreen);
    if ((start != nullptr && start->IsShowing()) || (hub->TaskList && hub->TaskList->IsOpen())) {
        return false;
    }
    ui::Click(*hub->MainMenu->PlayButton);
    return true;
}

// Runs frames (at most `seconds` of them) until the main menu is up with nothing holding the input, then opens
// the task list as the menu's Tasks button does (a new player's menu shows that button only once a task is
// done), and runs on until the list is open and has revealed what it had to; nullptr when it does not come.
inline TaskListManager* OpenTheTaskListFromTheMenu(engine::TestHost& host, float seconds = 60.0f) {
    constexpr float kFrame = 1.0f / 60.0f;
    float run = 0.0f;
    for (; run < seconds; run += kFrame) {
        host.Frames(1);
        const UIController* hub = UIController::Instance();
        if (hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked() &&
            !CloudsCover()) {
            break;
        }
    }
    UIController* hub = UIController::Instance();
    if (hub == nullptr || run >= seconds) {
        return nullptr;
    }
    hub->OnTasksButtonClicked();
    for (; run < seconds; run += kFrame) {
        host.Frames(1);
        TaskListManager* list = hub->TaskList.Get();
        if (list != nullptr && list->OpenState == OpenCloseState::Open && !UIController::IsInputBlocked()) {
            return list;
        }
    }
    return nullptr;
}

// Runs frames (at most `seconds` of them) until the main menu is up with nothing holding the input, the rewards
// of a finished task collected on the way; false when it does not come.
inline bool RunUntilTheMenuShows(engine::TestHost& host, float seconds = 60.0f) {
    for (float run = 0.0f; run < seconds; run += engine::TestHost::kFrameStep) {
        // The first level's end teaches the task's bar, and what a finished task paid shows: the player reads
        // the one and collects the other.
        if (ui::Button* ok = LevelWonTutorialWaitingForATap()) {
            ui::Click(*ok);
        }
        if (RewardSequence* rewards = RewardScreenWaitingForATap()) {
            ui::Click(*rewards->m_CollectClick);
        }
        host.Frames(1);
        const UIController* hub = UIController::Instance();
        if (hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked() &&
            !CloudsCover()) {
            return true;
        }
    }
    return false;
}

// Runs frames (at most `seconds` of them) until the scene of the level `before` is gone and a level is playing
// with its start sequence over, pressing the main menu's Play, or the active task's row while the task list
// shows; nullptr when none comes.
inline LevelManager* RunUntilALevelPlays(engine::TestHost& host, const engine::Ref<LevelManager>& before = {},
                                         float seconds = 60.0f) {
    for (float run = 0.0f; run < seconds; run += engine::TestHost::kFrameStep) {
        host.Frames(1);
        if (PlayTheActiveTaskFromTheList() == 0) {
            PressTheMainMenusPlay();
        }
        LevelManager* level = LevelManager::Instance();
        if (level != nullptr && !before && level->IsLevelPlaying()) {
            host.Advance(2.0f);
            return level;
        }
    }
    return nullptr;
}

// Traces the word over the ring through the pointer events, a frame for each touch; false when the ring
// cannot spell it.
inline bool TraceAsAFinger(engine::TestHost& host, PointerDriver& pointer, const std::string& word) {
    const auto points = RingWord::TracePoints(word);
    if (!points.has_value()) {
        return false;
    }
    pointer.Trace(*points);
    do {
        host.Frames(1);
        pointer.BeforeFrame();
    } while (!pointer.ready());
    host.Frames(2);
    return true;
}

// The button of a tutorial dialog that shows one (the hint's introduction asks for its OK); nullptr otherwise.
inline ui::Button* TutorialButtonWaitingForATap() {
    if (!UIController::IsOnboardingActive()) {
        return nullptr;
    }
    for (OnboardingView* view : engine::Object::FindObjectsOfType<OnboardingView>()) {
        ui::Button* button = view->m_Button.Get();
        if (view->gameObject()->activeInHierarchy() && button != nullptr && button->IsActive() && button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

// Traces each of the level's words with the finger, pressing Shuffle where the level's tutorial waits for it and
// the OK of a tutorial that asks for it first.
inline void WinByItsWords(engine::TestHost& host, PointerDriver& pointer, LevelManager& level) {
    host.Advance(1.0f);
    if (ui::Button* ok = TutorialButtonWaitingForATap()) {
        ui::Click(*ok);
        host.Advance(1.0f);
    }
    for (const std::string& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
        if (TraceAsAFinger(host, pointer, word) && !level.CurrentMission()->HasMadeWord(word) &&
            level.m_ShuffleButton && level.m_ShuffleButton->m_Button) {
            ui::Click(*level.m_ShuffleButton->m_Button);
            host.Advance(1.0f);
            TraceAsAFinger(host, pointer, word);
        }
    }
}

// The puzzle words of the sample journey's first `count` levels, as a new player meets them: found by playing
// the levels in process with the finger (pressing Shuffle where a tutorial asks for it), so that a test of the
// executable itself knows what to type without a copy of the content. Runs in a world of its own.
inline std::vector<std::vector<std::string>> FirstLevelsWords(int count) {
    engine::TestHost host;
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    PointerDriver::EnsureEventSystem();
    PointerDriver pointer;
    std::vector<std::vector<std::string>> levels;
    engine::Ref<LevelManager> played;
    for (int number = 0; number < count; ++number) {
        LevelManager* level = RunUntilALevelPlays(host, played);
        if (level == nullptr) {
            break;
        }
        played = level;
        levels.push_back(level->CurrentMission()->GetAllWordsInPuzzle());
        WinByItsWords(host, pointer, *level);
    }
    return levels;
}

// The program from its first scene, as its start-up opens it: a new player booted over the embedded backend.
class BootedGameTest : public ::testing::Test, protected engine::TestHost {
protected:
    BootedGameTest() {
        RegisterScreens();
        engine::SceneManager::LoadScene(Boot::kSceneName);
    }

    static std::shared_ptr<PlayerTask> ActiveTask() {
        const auto& region = UserData::Instance().CurrentRegion;
        return region != nullptr ? region->ActiveTask : nullptr;
    }

    // Traces the word over the ring through the pointer events, a frame for each touch.
    void Trace(const std::string& word) {
        const auto points = RingWord::TracePoints(word);
        ASSERT_TRUE(points.has_value()) << word << " on " << RingWord::Letters();
        PointerDriver::EnsureEventSystem();
        pointer_.Trace(*points);
        do {
            Frames(1);
            pointer_.BeforeFrame();
        } while (!pointer_.ready());
    }

    // Runs frames (at most `seconds` of them) until the scene of the level `before` is gone and a level is
    // playing with its start sequence over; nullptr when none comes.
    LevelManager* RunUntilALevelPlays(const engine::Ref<LevelManager>& before = {}, float seconds = 60.0f) {
        return apptest::RunUntilALevelPlays(*this, before, seconds);
    }

    // The player quits (asked again each frame, as the game loop does, until the calls on their way are in),
    // then the program starts again from its first scene on the same data folder; `beforeBoot` runs between.
    // False when the game never took the quit.
    bool QuitAndBootAgain(const std::function<void()>& beforeBoot = {}) {
        for (int frame = 0; frame < 600 && !engine::Application::quitRequested(); ++frame) {
            engine::Application::Quit();
            Frames(1);
        }
        if (!engine::Application::quitRequested()) {
            return false;
        }
        Relaunch();
        if (beforeBoot) {
            beforeBoot();
        }
        RegisterScreens();
        engine::SceneManager::LoadScene(Boot::kSceneName);
        return true;
    }

    // Runs frames (at most 30 s of them) until the main menu shows with nothing holding the input (the arrival
    // on it, the clouds after the intro story); false when it does not.
    bool RunUntilTheMainMenu() {
        const auto menuUp = [] {
            const UIController* hub = UIController::Instance();
            return hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked() &&
                   !CloudsCover();
        };
        for (int frame = 0; frame < 1800 && !menuUp(); ++frame) {
            Frames(1);
        }
        return menuUp();
    }

    PointerDriver pointer_;
};

}  // namespace apptest

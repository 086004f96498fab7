#pragma once

#include <gtest/gtest.h>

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
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskWidget.h"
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

// Presses a play button while the task list shows, as a player picks the task the game has ready: the active
// task's row while it is not finished, else the first row that can be played now. The button's number among
// the list's Play buttons (as `tap Play#N` counts them), or 0 while the list shows none of them.
inline int PlayTheActiveTaskFromTheList() {
    // What a finished task paid comes first: the player collects it before the list is back.
    if (RewardSequence* rewards = RewardScreenWaitingForATap()) {
        ui::Click(*rewards->m_CollectClick);
        return 0;
    }
    UIController* hub = UIController::Instance();
    TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
    if (list == nullptr || !list->IsOpen()) {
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

// Runs frames (at most `seconds` of them) until the scene of the level `before` is gone and a level is playing
// with its start sequence over, picking the active task from the task list when it shows; nullptr when none
// comes.
inline LevelManager* RunUntilALevelPlays(engine::TestHost& host, const engine::Ref<LevelManager>& before = {},
                                         float seconds = 60.0f) {
    for (float run = 0.0f; run < seconds; run += engine::TestHost::kFrameStep) {
        host.Frames(1);
        PlayTheActiveTaskFromTheList();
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
        for (const std::string& word : levels.back()) {
            if (TraceAsAFinger(host, pointer, word) && !level->CurrentMission()->HasMadeWord(word) &&
                level->m_ShuffleButton && level->m_ShuffleButton->m_Button) {
                ui::Click(*level->m_ShuffleButton->m_Button);
                host.Advance(1.0f);
                TraceAsAFinger(host, pointer, word);
            }
        }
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

    PointerDriver pointer_;
};

}  // namespace apptest

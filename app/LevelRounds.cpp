#include "LevelRounds.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameLoader.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/StaticState.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/NewActivityPopup.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskWidget.h"
#include "Platform/UI/Button.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"

namespace {

struct RoundsStatics {
    std::string lastWon;
    // The levels are watched from the first hand-over on, once.
    bool watching = false;
};

RoundsStatics& Statics() { return engine::StaticState::Fresh<RoundsStatics>(); }

// The level's number on the journey: one more than the levels the player has won.
int LevelNumberNow() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Progress != nullptr ? user->Progress->levelCounter() + 1 : 0;
}

// The load hands over once its cover has gone, and the ring takes words a little before: a quick player may
// be choosing a hint tile, or have won the level, by then.
bool HasBegun(const LevelManager& level) { return level.LevelState() != LevelActivityState::LevelStateNone; }

std::string RewardName(const std::string& id) { return id == "CO" ? "coins" : id; }

// Why a won level paid less XP than its progress: the XP ration (what XP is paid from) ran short.
std::string XPShortfall(const FinishLevelResult& result) {
    const int missed = result.VizurXPMissed();
    if (missed <= 0) {
        return {};
    }
    const int ration = result.VizurXPRationAtLevelWon();
    return ration <= 0
               ? " (no XP: the XP ration is empty)"
               : " (" + std::to_string(missed) + " XP missed: the XP ration held only " + std::to_string(ration) + ")";
}

}  // namespace

const std::string& LevelRounds::LastWon() { return Statics().lastWon; }

void LevelRounds::TakeOverBootHandOver() {
    GameLoader::Hooks& hooks = GameLoader::BootHooks();
    hooks.toMainMenu = [] { return CoHandOver(); };
    hooks.playIntroStory = [](std::string story) { return CoPlayIntroStory(std::move(story)); };
}

void LevelRounds::WatchLevels() {
    if (!std::exchange(Statics().watching, true)) {
        CoroutineManager::StartRoutine(CoWatchLevels());
        CoroutineManager::StartRoutine(CoPlayOnWhereTheListHasNothing());
    }
}

// The player lands on the main menu, whose play and tasks buttons lead into the levels; each level that
// ends comes back to it.
engine::Routine LevelRounds::CoHandOver() {
    WatchLevels();
    CoroutineManager::StartRoutine(CoShowTheMainMenuOnceClear());
    co_return;
}

// A new player's intro story plays in the landmark scene; its end (or its skip) brings the main menu. The story
// is handed on moved: g++ 12 destroys the temporaries of a yielded expression twice.
engine::Routine LevelRounds::CoPlayIntroStory(std::string story) {
    WatchLevels();
    if (UIController* hub = UIController::Instance()) {
        co_yield hub->PlayLandmarkStory(std::move(story));
    } else {
        co_yield CoHandOver();
    }
}

// The hand-over runs while the scene's clouds still cover the screen, and they lift only after it: the menu
// slides in once they are gone, when its buttons can be pressed, and the player arrives on it as after a level.
engine::Routine LevelRounds::CoShowTheMainMenuOnceClear() {
    while (UIController* hub = UIController::Instance()) {
        const engine::Animator* clouds = hub->CloudTransition();
        if (clouds == nullptr || !clouds->gameObject()->activeInHierarchy()) {
            break;
        }
        co_yield nullptr;
    }
    ShowTheMainMenu();
    if (UIController* hub = UIController::Instance()) {
        hub->OnMainMenuEnteredReady();
    }
}

void LevelRounds::ShowTheMainMenu() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    UIController::SetGameplayUIVisible(false);
    hub->UpdateCurrencies();
    // At once: a player back on the main screen can press its buttons straight away.
    hub->SetUIVisible(true, true, true, true, false);
    // As the arrival on the main screen will: the active task's panel offers its fast travel.
    if (hub->m_ActiveTaskWidget) {
        hub->m_ActiveTaskWidget->UpdateFastTravelOption();
        hub->m_ActiveTaskWidget->UpdateFastTravelEnabled();
    }
}

// Every level the level start screen opens is watched to its end: what a won one earned goes to the log (its
// show, its rewards and the way back to the main menu are the level-won screen's and the hub's); any other
// brings the main menu back at once.
engine::Routine LevelRounds::CoWatchLevels() {
    engine::Ref<LevelManager> watched;
    while (true) {
        LevelManager* now = LevelManager::Instance();
        if (now == nullptr || now == watched.Get()) {
            co_yield nullptr;
            continue;
        }
        // A new level scene: its level's number is taken before a win can count it, however quick.
        watched = engine::Ref<LevelManager>(now);
        const int number = LevelNumberNow();
        while (watched && !HasBegun(*watched)) {
            co_yield nullptr;
        }
        while (watched && !watched->HasLevelEnded()) {
            co_yield nullptr;
        }
        if (watched && KeepResultOf(*watched, number)) {
            engine::Debug::Log(Statics().lastWon);
            continue;
        }
        if (watched && LevelManager::Instance() == watched.Get()) {
            ShowTheMainMenu();
            if (UIController* hub = UIController::Instance()) {
                hub->OnMainMenuEnteredReady();
            }
        }
    }
}

// There is no world map to ride to a travel: when the task list opens with nothing in it to play where the
// train stands (a travel, which the list shows once the explore map is unlocked), the active task's level opens
// as the map would lead to it.
engine::Routine LevelRounds::CoPlayOnWhereTheListHasNothing() {
    bool seen = false;
    while (true) {
        UIController* hub = UIController::Instance();
        TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
        const bool open = list != nullptr && list->IsOpen();
        if (open && !seen) {
            seen = true;
            const std::vector<TaskWidget*> rows = list->AllTaskWidgets();
            const bool playable = std::any_of(rows.begin(), rows.end(), [](TaskWidget* row) {
                return row->Task() != nullptr && row->m_PlayButton && row->m_PlayButton->gameObject()->activeSelf() &&
                       row->Task()->CanPlayNow();
            });
            const UserData* user = UserData::GetInstance();
            const auto task = user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->ActiveTask : nullptr;
            if (!playable && task != nullptr) {
                // What the list shows is seen first: its reveal, which holds the hub's input, and the popup of a
                // quest it announces at the reveal's end.
                while (UIController::IsInputBlocked() || engine::Object::FindObjectOfType<NewActivityPopup>()) {
                    co_yield nullptr;
                }
                engine::Debug::Log("the task list has nothing to play where the train stands: the active task's level opens");
                if (UIController* owner = UIController::Instance()) {
                    owner->GoToGame(task);
                }
            }
        }
        seen = seen && open;
        co_yield nullptr;
    }
}

bool LevelRounds::KeepResultOf(const LevelManager& level, int number) {
    const std::shared_ptr<FinishLevelResult>& result = level.LastResult();
    if (result == nullptr || level.CurrentLevel() == nullptr) {
        return false;
    }
    std::string won = "Level " + std::to_string(number) + " (" + level.CurrentLevel()->id + ") won: +" +
                      std::to_string(result->BasicProgressEarned) + " progress, +" +
                      std::to_string(result->VizurXPEarnedForLevel()) + " XP";
    for (const ResourcePtr& reward : result->RewardsForSequence) {
        if (reward != nullptr) {
            won += ", +" + std::to_string(reward->Amount) + ' ' + RewardName(reward->ID());
        }
    }
    Statics().lastWon = won + XPShortfall(*result);
    return true;
}

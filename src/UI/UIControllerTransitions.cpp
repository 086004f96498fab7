// The way back to the main screen after a level: the clouds over the change of scene, the chain of a won
// level's end at a landmark, and the main screen's return.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Platform/Engine/Scene.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreen.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "UI/LoadSceneTask.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "Utilities/CoroutineManager.h"
#include "World/LandmarkTileManager.h"

namespace {

constexpr float kAfterCloudsSeconds = 0.1F;

std::shared_ptr<PlayerTask> ActiveTask() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->ActiveTask : nullptr;
}

bool IsTravelling(const std::shared_ptr<PlayerTask>& task) {
    return task != nullptr && task->IsTravelTask() && !task->IsCompleted();
}

bool WonAFriendsTask() {
    const std::shared_ptr<FinishLevelResult> data = LevelWonScreen::GetData();
    const PlayerTask* played = data != nullptr ? data->PlayedTask.get() : nullptr;
    return played != nullptr && played->Task != nullptr && played->Task->type == TaskData::FriendsType;
}

bool SceneLoaded(const std::string& name) { return engine::SceneManager::GetSceneByName(name).isLoaded(); }

}  // namespace

engine::Routine UIController::EndCloudTransition() {
    co_yield WaitForCloudTransitionAppear();
    engine::Ref<engine::Animator> clouds(CloudTransition());
    if (clouds) {
        clouds->SetTrigger("SceneReady");
    }
    while (clouds && clouds->gameObject()->activeInHierarchy()) {
        co_yield CoroutineManager::EndOfFrame;
    }
    co_yield engine::WaitForSeconds{kAfterCloudsSeconds};
}

// The scene's name and the loaded-scene routine are made before the load is yielded: g++ 12 destroys the
// temporaries of a yielded expression twice.
engine::Routine UIController::ToMainMenuWithTransition() {
    const bool travelling = IsTravelling(ActiveTask());
    std::string scene = travelling ? SplashLoader::WorldScene : SplashLoader::LandmarkScene;
    std::function<engine::Routine()> loaded = [self = engine::Ref<UIController>(this), travelling] {
        return CoBackOnTheMainScreen(self, travelling);
    };
    co_yield LoadSceneTask::CoLoadScene(std::move(scene), true, std::move(loaded));
}

engine::Routine UIController::CoBackOnTheMainScreen(engine::Ref<UIController> self, bool travelling) {
    if (!self) {
        co_return;
    }
    self->OnNextSceneLoaded();
    const std::shared_ptr<PlayerTask> task = ActiveTask();
    if (task != nullptr && task->CanPlayNow() && self->m_ActiveTaskWidget) {
        self->m_ActiveTaskWidget->SetTask(task);
        self->m_ActiveTaskWidget->Show(true);
    }
    if (!travelling) {
        co_yield StartLevelLoopAnimation();
    }
    if (self) {
        self->CheckStoryModeAndCollectionAnimation(travelling);
    }
}

// No sticker collection or world map flow exists yet: the main screen comes back, or, after a travel, the
// deep link that waits.
void UIController::CheckStoryModeAndCollectionAnimation(bool worldMapFlow) {
    if (worldMapFlow) {
        UnbuiltScreens::Ask("world map: StartWorldMapFlow() after the level");
        OnDeepLinkNavigationFlow();
    }
    OpenLandmarkCompleteFlow();
}

void UIController::OpenLandmarkCompleteFlow() {
    SetUIVisible(true, true, true, true, true);
    if (TopBar) {
        TopBar->EnableRightButtons(true);
        TopBar->EnableWidgets(true);
    }
    ShowTopWidget(true, true);
    SwitchDictionaryButton(true, true);
    SwitchInfoButton(true, true);
    ShowActiveTaskWidget(true, false);
    UpdateCurrencies();
    if (m_ActiveTaskWidget) {
        m_ActiveTaskWidget->UpdateFastTravelOption();
        m_ActiveTaskWidget->UpdateFastTravelEnabled();
    }
    OnDeepLinkNavigationFlow();
    OnMainMenuEnteredReady();
}

void UIController::OnDeepLinkNavigationFlow() {
    ServicesHandler* services = ServicesHandler::Instance();
    if (services == nullptr) {
        return;
    }
    if (auto action = std::exchange(services->DeepLinks().NavigationDeepLinkAction, nullptr)) {
        action();
    }
}

engine::Routine UIController::CoHandleLandmarkEndAnimation() {
    // The level replaced the landmark scene: the landmark's own load takes the level's scene away below.
    if (SceneLoaded(SplashLoader::GameplayScene) && SceneLoaded(SplashLoader::LandmarkScene)) {
        std::string level = SplashLoader::GameplayScene;
        co_yield SplashLoader::UnloadSceneAsync(std::move(level));
    }
    if (LevelToStartObject::Current() != nullptr) {
        if (WonAFriendsTask()) {
            co_yield Landmark_TaskWonAnimation_Finished(true);
        } else {
            co_yield ToMainMenuWithTransition();
        }
        co_return;
    }
    co_yield Start_TaskFinished_AtLandmark_EndStory();
}

engine::Routine UIController::Start_TaskFinished_AtLandmark_EndStory() {
    const std::shared_ptr<PlayerTask> task = ActiveTask();
    std::string story = task != nullptr && task->Task != nullptr ? task->Task->Rare().endStoryId : std::string();
    // Once per task: with no world map to ride on, a finished task's levels can be played again before the next
    // task is made the active one, and they end here too.
    if (task == nullptr || !task->IsCompleted() || story.empty() || task->id == m_EndStoryTask) {
        CheckReviewPopup();
        co_yield Landmark_TaskWonAnimation_Finished(true);
        co_return;
    }
    m_EndStoryTask = task->id;
    if (SceneLoaded(SplashLoader::LandmarkScene)) {
        co_yield PlayLandmarkStory(std::move(story));
        co_return;
    }
    // The level's scene took the landmark's place: the story plays at the landmark, loaded behind the clouds.
    std::string scene = SplashLoader::LandmarkScene;
    std::function<engine::Routine()> play = [self = engine::Ref<UIController>(this), story = std::move(story)] {
        return self ? self->PlayLandmarkStory(story) : engine::Routine();
    };
    co_yield LoadSceneTask::CoLoadScene(std::move(scene), true, std::move(play));
}

// A landmark's story is over (played out or skipped): behind the clouds story mode ends, the top bar comes
// back and the main screen returns as after the task's won animation.
engine::Routine UIController::OnLandmarkAnimationFinished() {
    const engine::Ref<UIController> self(this);
    co_yield ShowTransitionClouds(0.2F);
    if (!self) {
        co_return;
    }
    EndStory();
    if (TopBar) {
        TopBar->EnableRightButtons(true);
        TopBar->EnableWidgets(true);
    }
    ShowTopWidget(true, false);
    SwitchInfoButton(true, true);
    CheckReviewPopup();
    co_yield Landmark_TaskWonAnimation_Finished(false);
    if (self) {
        co_yield EndCloudTransition();
    }
}

engine::Routine UIController::Landmark_TaskWonAnimation_Finished(bool allowClouds) {
    const std::shared_ptr<PlayerTask> task = ActiveTask();
    const bool clouds = allowClouds && task != nullptr && !task->IsTravelTask() && (task->IsCompleted() || WonAFriendsTask());
    if (!clouds) {
        co_yield LandmarkAnimationFinished();
        co_return;
    }
    co_yield ShowTransitionClouds(0.2F);
    OnNextSceneLoaded();
    co_yield LandmarkAnimationFinished();
    co_yield EndCloudTransition();
}

engine::Routine UIController::LandmarkAnimationFinished() {
    LevelToStartObject::Current() = nullptr;
    SwitchInfoButton(true, true);
    const std::shared_ptr<PlayerTask> task = ActiveTask();
    if (task != nullptr && task->IsTravelTask() && (!task->IsCompleted() || LevelWonScreen::IsActive())) {
        co_yield ToMainMenuWithTransition();
        co_return;
    }
    if (task != nullptr) {
        task->ClearPrevStatus();
    }
    // The level's scene took the landmark's place: the landmark comes back as the way to the main screen does.
    if (!SceneLoaded(SplashLoader::LandmarkScene)) {
        co_yield ToMainMenuWithTransition();
        co_return;
    }
    if (LandmarkTileManager::Instance() == nullptr) {
        OnNextSceneLoaded();
        OpenLandmarkCompleteFlow();
        co_return;
    }
    co_yield StartLevelLoopAnimation();
    OpenLandmarkCompleteFlow();
    OnNextSceneLoaded();
}

// The landmark stage has no level loop to play yet.
engine::Routine UIController::StartLevelLoopAnimation() { co_return; }

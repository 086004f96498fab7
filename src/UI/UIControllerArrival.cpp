// Back on the main screen after a level: the vault's level bonus, the level's XP out of the wallet, a reached
// XP level, then one follow-up (the friends screen, an onboarding, the task list, or the "click_play"
// tutorial) and the main screen's tutorials; and the tap on the animation blocker that lands the rewards.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/LevelManager.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendXPLevels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RectTransformUtility.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/TaskListManager.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Progression/XPRewardRoad.h"
#include "UI/HolePunch.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "UI/VaultScreen.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lockable.h"
#include "UI/TopBarCurrencyWidget.h"
#include "Utilities/Transforms.h"
#include "World/Map2DRegion.h"

namespace {

// Name given to the delayed sequence that OnMainMenuEnteredReady builds on this controller.
constexpr const char* kArrivalSequence = "PlayButtonPanel.OnMainMenuEnteredReady";
// OnAnimationBlockerClicked completes tweens by this id, so a bonus tween has to carry exactly
// this string for a tap to land it.
constexpr const char* kVaultBonusTweens = "VaultButton.LevelBonusReward";

struct ArrivalState {
    std::function<bool()> friendsOnboarding;
};

// Tag is local to this function, so no other code can name the same pair of template arguments and
// reach this state by accident.
ArrivalState& State() {
    struct Tag;
    return engine::StaticState::Fresh<ArrivalState, Tag>();
}

// Null stands for three cases alike: no user data, no current region, or a region without an
// active task. The result is a shared pointer, so the task stays alive for the caller even if the
// region switches to another one.
std::shared_ptr<PlayerTask> ActiveTaskOfTheRegion() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->ActiveTask : nullptr;
}

bool ActiveTaskCanBePlayedNow() {
    const std::shared_ptr<PlayerTask> task = ActiveTaskOfTheRegion();
    return task != nullptr && task->CanPlayNow();
}

// Falls back to level 0 when the title data or its XP table is missing, and the lock check in
// HasABannerRemovalToShow then runs against 0.
std::int32_t PlayerXPLevel() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& table = titleData != nullptr ? titleData->VizurXPConfig() : nullptr;
    return table != nullptr ? table->CurrentLevel() : 0;
}

// Either of two reasons is enough, and each needs its own primed flag plus proof that the obstacle
// is gone. A task primed for the level banner but still locked at the player's level does not
// count through that reason, though it may still count through the other.
bool HasABannerRemovalToShow(const PlayerTask& task) {
    const bool vizurLevel = task.IsPrimedToShowVizurLevelBannerRemove && task.Task != nullptr &&
                            !task.Task->IsLockedByVizurLevel(PlayerXPLevel());
    const bool locked = task.IsPrimedToShowLockedBannerRemove && task.HasMetBlockingActivateConditions();
    return vizurLevel || locked;
}

// A quest task counts wherever the player is, except a sticker, which has to list the current
// landmark like a task without a quest. For example, type "sticker" with a quest id and landmarks
// {"a"} gives true at "a" and false at "b".
bool IsAQuestOrHere(const PlayerTask& task, const std::string& landmark) {
    if (task.Task == nullptr) {
        return false;
    }
    const TaskData& data = *task.Task;
    return (!data.questTaskId.empty() && data.type != "sticker") ||
           std::find(data.landmarks.begin(), data.landmarks.end(), landmark) != data.landmarks.end();
}

void RefreshActiveTaskFastTravel(UIController& hub) {
    if (ActiveTaskWidget* panel = hub.m_ActiveTaskWidget.Get()) {
        panel->UpdateFastTravelOption();
        panel->UpdateFastTravelEnabled();
    }
}

VizurXPWalletSideButton* WalletButton(const UIController& hub) {
    return hub.MainMenu ? hub.MainMenu->GetSideButton<VizurXPWalletSideButton>() : nullptr;
}

// The friends screen and the letter powers are not in the game: their onboardings start through hooks, which
// their screens will set; unset, none starts.
bool FriendsOnboardingStarts() { return State().friendsOnboarding && State().friendsOnboarding(); }

// Sets only the look of the hole. Input target and input padding are left to the caller, which
// sets them for the play button's hole alone.
void AimHole(HolePunch::Hole& hole, engine::Transform* target, const Padding& padding, float pixelsPerUnit) {
    hole.SetSlicedCover(false);
    hole.SetViewTarget(target);
    hole.ViewPadding = padding;
    hole.SetPixelsPerUnit(pixelsPerUnit);
}

}  // namespace

void UIController::SetFriendsOnboarding(std::function<bool()> tryStart) { State().friendsOnboarding = std::move(tryStart); }

// The arrival runs as a chain of callbacks: the delay, then the wallet's XP animation, then
// onFinish, then the level-up on the reward road, and last OnLevelRewardsShown. Each link has to
// call the next one, or the follow-up screens and tutorials never come.
void UIController::OnMainMenuEnteredReady() {
    if (VaultScreen::NeedsAnimation() && VaultScreen::IsFeatureUnlocked()) {
        ShowVaultLevelReward();
    }
    const std::shared_ptr<PlayerTask> task = ActiveTaskOfTheRegion();
    if (ActiveTaskWidget* panel = m_ActiveTaskWidget.Get(); panel != nullptr && (task == nullptr || task->IsCompleted())) {
        panel->Hide(true);
    }
    // Taken before the delay starts and shared by the lambdas below, so the same holder lives
    // until onFinish unlocks it.
    std::shared_ptr<LockHolder> holder = AnimationBlocker(true);
    auto sequence = DoTween::Sequence(tween::Target(this), kArrivalSequence);
    sequence->AppendInterval(MainMenuAnimationTime + 0.2F);
    sequence->AppendCallback(tween::Target(this), [self = engine::Ref<UIController>(this), holder] {
        if (!self) {
            return;
        }
        // The lock is released before the level-up is tried, so this holder does not cover the
        // reward road or the screens after it.
        auto onFinish = [self, holder] {
            holder->Unlock();
            const TitleDataManager* titleData = TitleDataManager::Instance();
            const auto& table = titleData != nullptr ? titleData->VizurXPConfig() : nullptr;
            auto next = [self] {
                if (self) {
                    self->OnLevelRewardsShown();
                }
            };
            // With no XP table there is no level-up to show, but the chain must still go on, so
            // the next step is called directly.
            if (table == nullptr) {
                next();
                return;
            }
            XPRewardRoad::TryStartLevelUpAnimation(*table, "widget_levelend", std::move(next));
        };
        // The wallet button gets the holder as well as the continuation. Without a wallet button,
        // onFinish runs at once, which both unlocks and carries on.
        if (VizurXPWalletSideButton* wallet = WalletButton(*self)) {
            wallet->AnimateXPRewards(holder, std::move(onFinish));
        } else {
            onFinish();
        }
    });
}

void UIController::ShowVaultLevelReward() {
    if (!VaultScreen::IsFeatureUnlocked()) {
        return;
    }
    if (MainMenu) {
        MainMenu->UpdateSideButtons();
    }
    // Clearing the flag keeps the next arrival from showing the same bonus again. When the feature
    // is locked the early return leaves the flag set.
    VaultScreen::SetNeedsAnimation(false);
    UnbuiltScreens::Ask("vault: LevelBonusReward()");
}

// Picks one follow-up in a fixed priority: a friends task just played, friends onboarding, letter
// power onboarding, map explore tutorial, a task list with a banner to remove, and last the play
// tutorial.
void UIController::OnLevelRewardsShown() {
    if (MainMenu && MainMenu->BottomButtons) {
        MainMenu->BottomButtons->UpdateUI();
    }
    // The cast gives null both for no current task and for a task of another kind, so those go on
    // to the choices below.
    if (const auto friends = std::dynamic_pointer_cast<FriendsPlayerTask>(LevelManager::CurrentTask())) {
        UnbuiltScreens::Ask("friends: Load, Open(" + std::string(engine::EnumName(friends->FriendFeatureType)) + ")");
        if (ActiveTaskCanBePlayedNow()) {
            RefreshActiveTaskFastTravel(*this);
        }
        // If the friends task stayed current, a later run of this method would pass the cast again
        // and repeat this branch.
        LevelManager::ClearCurrentTask();
        LevelWonScreen::ClearData();
        return;
    }
    // Short-circuiting means the letter power onboarding is tried only if the friends one did not
    // start. If either starts, the rest is skipped, but the level data is still cleared at the
    // end.
    if (!FriendsOnboardingStarts() && !TryStartLetterPowerOnboarding()) {
        if (Map2DRegion::CheckMapExploreTutorial()) {
            if (TaskListManager* list = LoadTaskList()) {
                list->Open(false, true);
            }
        } else if (ShouldShowTaskListWithPriority()) {
            if (TaskListManager* list = LoadTaskList()) {
                list->Open(true, true);
            }
        } else {
            RefreshActiveTaskFastTravel(*this);
            TryClickPlayTutorial([self = engine::Ref<UIController>(this)] {
                if (!self) {
                    return;
                }
                self->CheckMainScreenTutorials();
                if (VizurXPWalletSideButton* wallet = WalletButton(*self)) {
                    CoroutineManager::StartRoutine(engine::Ref<engine::Object>(self.Get()), wallet->CoLowOnVizurXPOnboarding());
                }
            });
        }
    }
    LevelWonScreen::ClearData();
}

// True as soon as one unlocked task has a banner to remove and is either a quest or at the current
// landmark. Both must hold for the same task, and null entries are skipped.
bool UIController::ShouldShowTaskListWithPriority() {
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || user->CurrentRegion == nullptr) {
        return false;
    }
    const RegionPlayerData& region = *user->CurrentRegion;
    return std::any_of(region.unlockedTasks.begin(), region.unlockedTasks.end(), [&region](const auto& task) {
        return task != nullptr && HasABannerRemovalToShow(*task) && IsAQuestOrHere(*task, region.currentLandmark);
    });
}

// The callback runs only when the tutorial is not shown, and then before this method returns. When
// the tutorial is shown the callback is dropped, so the main screen's tutorials are not checked on
// that arrival.
void UIController::TryClickPlayTutorial(std::function<void()> callback) {
    const UserData* user = UserData::GetInstance();
    // Missing user or progress data counts as having played, so the tutorial needs a known level
    // counter of exactly 0.
    const bool played = user == nullptr || user->Progress == nullptr || user->Progress->levelCounter() != 0;
    ui::Button* play = MainMenu ? MainMenu->PlayButton.Get() : nullptr;
    OnboardingView* view = nullptr;
    if (!ServerSettings::SkipTutorials() && !IsOnboardingActive() && !played && !LandmarkConfig::IsUnlockedByFeature("lm2") &&
        play != nullptr) {
        // The flag goes up before the view is created. If creation gives null, the cancel below
        // uses the same name to take it back.
        SetOnboardingActive(true, ClickPlayTutorialName);
        view = OnboardingView::Create("flow", OnboardingView::Character::Vizur, 1);
    }
    if (view == nullptr) {
        // Without its dialog the tutorial cannot be seen, so the arrival goes on without it.
        CancelActiveOnboarding(ClickPlayTutorialName);
        if (callback) {
            callback();
        }
        return;
    }
    view->SetAutoPositionDialog(OnboardingView::AutoPosition::Manual);
    view->SetDialogPosition({0.0F, 107.0F});
    // Two holes are cut: the first shows the active task widget, the second the play button, and
    // only the second is given an input target.
    if (HolePunch* cover = view->GetHolePunch()) {
        AimHole(cover->FirstHole(), m_ActiveTaskWidget ? m_ActiveTaskWidget->transform() : nullptr, Padding(20, 3, 20, 20), 2.0F);
        HolePunch::Hole& onPlay = cover->AddHole();
        AimHole(onPlay, play->transform(), Padding(20, 40, 20, 14), 0.83F);
        onPlay.SetInputTarget(play->transform());
        onPlay.InputPadding = Padding(-20);
    }
    // The listener has to remove itself, but its token exists only once AddListener has returned.
    // The shared pointer lets the lambda hold the slot first and read the value at click time.
    auto token = std::make_shared<ui::UIEvent<>::Token>();
    *token = play->onClick().AddListener([shown = engine::Ref<OnboardingView>(view), token, button = engine::Ref<ui::Button>(play)] {
        if (button) {
            button->onClick().RemoveListener(*token);
        }
        SetOnboardingActive(false, ClickPlayTutorialName);
        if (!shown) {
            return;
        }
        UIController* hub = Instance();
        const LevelStartScreen* start = hub != nullptr ? hub->Kept<LevelStartScreen>(kLevelStartScreen) : nullptr;
        if (start != nullptr) {
            Transforms::MoveBehind(shown.Get(), const_cast<LevelStartScreen*>(start), true, true);
        }
        shown->DoLooneyTunes(false);
        // The view stays for one more second after the click, and the reference is tested again
        // because the view may be gone by then.
        auto hide = DoTween::Sequence("CheckClickPlayTutorial.Hide");
        hide->AppendInterval(1.0F);
        hide->AppendCallback(tween::Target(shown.Get()), [shown] {
            if (shown) {
                shown->Hide(true);
            }
        });
    });
    view->DoLooneyTunes(true);
    view->Show(true);
}

// A friends level-up comes first and the tutorials wait in the continuation. Without a friends
// config or reward road, the continuation runs right away.
void UIController::CheckMainScreenTutorials() {
    auto continuation = [self = engine::Ref<UIController>(this)] {
        if (!self) {
            return;
        }
        if (self->TaskList && self->TaskList->IsOpen()) {
            self->TaskList->ShowTutorialsOnceAtRest();
        } else {
            UnbuiltScreens::Ask("events: TryStartOnboardingutorial()");
            if (!FriendsOnboardingStarts() && !TryStartLetterPowerOnboarding()) {
                UnbuiltScreens::Ask("collections: TryStartOnboarding()");
            }
        }
        // An onboarding started just above, or a low XP tutorial still due, keeps the task list
        // from opening over it.
        if (IsOnboardingActive() || VizurXPWalletSideButton::NeedsStartLowXPTutorial()) {
            return;
        }
        // Also true when there is no active task at all, so the list opens then too.
        if (!ActiveTaskCanBePlayedNow()) {
            if (TaskListManager* list = self->LoadTaskList()) {
                list->Open(true, true);
            }
        }
    };
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto* friends = titleData != nullptr ? titleData->FriendsConfig().get() : nullptr;
    if (friends == nullptr || friends->rewardRoad == nullptr) {
        continuation();
        return;
    }
    XPRewardRoad::TryStartLevelUpAnimation(*friends->rewardRoad, "done_for_tutorials", std::move(continuation));
}

void UIController::OnAnimationBlockerClicked() {
    int completed = 0;
    // Finishing one tween can start another under the same id, so rounds repeat until one
    // completes nothing. Rounds of 3, 1 and 0 stop at the third with a total of 4. The limit of
    // 100 ends a chain that keeps feeding itself.
    for (int round = 0; round < 100; ++round) {
        const int now = DoTween::Complete(TopBarCurrencyWidget::ANIMATE_REWARD_TO_WIDGET, true) +
                        DoTween::Complete(kVaultBonusTweens, true);
        if (now == 0) {
            break;
        }
        completed += now;
    }
    // The tap goes on to the play button only if it landed something and the blocker is now off.
    if (completed == 0 || (m_AnimationBlocker && m_AnimationBlocker->gameObject()->activeSelf())) {
        return;
    }
    ui::Button* play = MainMenu ? MainMenu->PlayButton.Get() : nullptr;
    // The click event is invoked directly below, so the button's enabled, interactable and active
    // states have to be checked by hand here.
    if (play == nullptr || !play->enabled() || !play->interactable() || !play->gameObject()->activeInHierarchy()) {
        return;
    }
    const auto* rect = play->gameObject()->GetComponent<ui::RectTransform>();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // One tap can thus both land the rewards and press play, provided the pointer lies within the
    // button's rectangle.
    if (rect != nullptr && ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, {pointer.x, pointer.y})) {
        play->onClick().Invoke();
    }
}

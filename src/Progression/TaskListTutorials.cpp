// The task list's flow tutorials: which one a build makes due, and how each shows on the tutorial dialog.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UIEvent.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListModel.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "UI/HolePunch.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Lockable.h"
#include "World/Map2DRegion.h"

namespace {

using Id = FlowTutorialId;

constexpr const char* kSubject = "flow";
// Also the id DoFirstCompletedOnboarding1 looks for among the rows, so choosing the tutorial and
// aiming it rest on the same string.
constexpr const char* kFirstCompletedTask = "lm1_2";
constexpr const char* kMagnifierTask = "lm3_1";
// The reminder that "lm3_1" was once seen new: its tutorial comes once the row is no longer new.
constexpr const char* kSeenNewReminder = "tutorial+newtask";
// FinishTutorial stores the NewTaskType flag under this string, while UpdateTutorialIdForItem
// reads that flag under the row's own type. The two must agree for a finished treasure tutorial to
// stay finished.
constexpr const char* kTreasureType = "treasure";
// Serves two lookups: the unlocked feature that allows the Explore tutorial, and the key of the
// Tutorial flag that records it as finished.
constexpr const char* kExploreFeature = "default_explore";
constexpr const char* kTreasureFeature = "default_treasures";
constexpr float kMoveSeconds = 0.3F;
constexpr float kScrollSeconds = 0.5F;
constexpr const char* kMapSubject = "map2d";
// The list's close runs this long before the Explore tab is pointed at.
constexpr float kAfterCloseSeconds = 0.2F;

// Null while there is no user or the user has no flag store, so each caller tests the result
// before using it.
StateFlagManager* Flags() {
    UserData* user = UserData::GetInstance();
    return user != nullptr ? user->StateFlags.get() : nullptr;
}

void SaveFlags() {
    UserData* user = UserData::GetInstance();
    if (user != nullptr && user->StateFlags != nullptr) {
        user->StateFlags->SaveToDisk(user->PlayFabId);
    }
}

// Without a user or progress the level is 0, and FreeTasks then makes its lock test against level
// 0.
std::int32_t PlayerLevel() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Progress != nullptr ? user->Progress->vizurLevel : 0;
}

bool Skipped() { return ServerSettings::SkipTutorials(); }

// These strings are more than log text: they go into the onboarding names, and
// "FirstMultipleTasks" is also the key of a stored Tutorial flag. Renaming one makes a flag saved
// under the old key go unnoticed.
const char* NameOf(Id tutorial) {
    switch (tutorial) {
        case Id::None: return "None";
        case Id::ExplainPlayButton: return "ExplainPlayButton";
        case Id::EarnPointsToCompleteTask: return "EarnPointsToCompleteTask";
        case Id::LevelEndStep2: return "LevelEndStep2";
        case Id::FirstCompleted: return "FirstCompleted";
        case Id::FirstMultipleTasks: return "FirstMultipleTasks";
        case Id::FirstCollection: return "FirstCollection";
        case Id::ForcePlayCollection: return "ForcePlayCollection";
        case Id::ClickMagnifierOnTask: return "ClickMagnifierOnTask";
        case Id::TreasureTasks: return "TreasureTasks";
        case Id::GoExploreForOtherTasks: return "GoExploreForOtherTasks";
        case Id::InitialExploreMapOnBoarding: return "InitialExploreMapOnBoarding";
    }
    return "None";
}

// The rows the build lists that the player could take up: not done (a finished task's row only waits for its
// completion to be stamped out), not held back by the XP level or by blocking conditions.
std::vector<std::shared_ptr<PlayerTask>> FreeTasks(const TaskListModel& model) {
    // Null rows and rows without task data are dropped here, which lets
    // CheckPreOnboardingTutorialIDs and NewTaskTutorial dereference every entry without testing it
    // again.
    std::vector<std::shared_ptr<PlayerTask>> free;
    const std::int32_t level = PlayerLevel();
    for (const TaskListSectionData& section : model.sections) {
        for (const std::shared_ptr<PlayerTask>& task : section.PlayerTasks) {
            if (task != nullptr && task->Task != nullptr && !task->IsCompleted() &&
                !task->Task->IsLockedByVizurLevel(level) &&
                task->HasMetBlockingActivateConditions()) {
                free.push_back(task);
            }
        }
    }
    return free;
}

// The walk over the free rows: a later match overrides an earlier one.
Id NewTaskTutorial(const std::vector<std::shared_ptr<PlayerTask>>& tasks, StateFlagManager& flags) {
    // "lm3_1" takes two builds. While the row is new, the first only stores the reminder and
    // leaves the result as it was. A later build that finds the row no longer new, with the
    // reminder still set, removes the reminder and returns ClickMagnifierOnTask. If "lm1_2" is
    // also new and comes earlier in the list, the magnifier replaces FirstCompleted.
    Id pending = Id::None;
    for (const std::shared_ptr<PlayerTask>& task : tasks) {
        const bool isNew = flags.HasFlag(StateFlagManager::NewTask, task->id, false);
        if (isNew && task->id == kFirstCompletedTask) {
            pending = Id::FirstCompleted;
        } else if (isNew && task->id == kMagnifierTask) {
            flags.AddFlag(kSeenNewReminder, kMagnifierTask);
        } else if (!isNew && task->id == kMagnifierTask && flags.HasFlag(kSeenNewReminder, kMagnifierTask, false)) {
            // Using up the reminder keeps the next build from making the same tutorial due again.
            // FinishTutorial writes the flags to disk when the magnifier tutorial ends.
            flags.RemoveFlags(kSeenNewReminder, kMagnifierTask, false);
            pending = Id::ClickMagnifierOnTask;
        }
    }
    return pending;
}

bool IsCollectionTask(const PlayerTask& task) { return task.Task != nullptr && task.Task->IsCollectionType(); }

bool IsCollection(const TaskWidget& item) { return item.Task() != nullptr && IsCollectionTask(*item.Task()); }

bool IsTreasure(const TaskWidget& item) {
    return item.Task() != nullptr && item.Task()->Task != nullptr && item.Task()->Task->IsTreasureType();
}

bool IsTask(const TaskWidget& item, const char* id) { return item.Task() != nullptr && item.Task()->id == id; }

engine::Transform* ButtonOf(const TaskWidget& item) {
    ui::Button* button = item.Button();
    return button != nullptr ? button->transform() : nullptr;
}

// The first hole on the row, its button the way through.
void AimAtItem(OnboardingView& tutorial, TaskWidget& item) {
    // The view target is the whole row but the input target is only its button, so the player sees
    // the full task while the click is meant for one place.
    if (HolePunch* cover = tutorial.GetHolePunch()) {
        HolePunch::Hole& hole = cover->FirstHole();
        hole.SetViewTarget(item.transform());
        hole.SetInputTarget(ButtonOf(item));
    }
    tutorial.SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
}

}  // namespace

// Builds the name under which UIController tracks a flow tutorial, such as
// "flow_onboarding_FirstCompleted" for FirstCompleted.
std::string TaskListManager::TutorialName(FlowTutorialId tutorial) {
    return fmt::format("{0}_onboarding_{1}", kSubject, NameOf(tutorial));
}

// Returns the first match in the order AllTaskWidgets gives, or null when no row matches. The
// widgets are dereferenced untested, so that list must hold no null entries.
TaskWidget* TaskListManager::FindItemForTutorial(const std::function<bool(const TaskWidget&)>& predicate) const {
    for (TaskWidget* item : AllTaskWidgets()) {
        if (predicate(*item)) {
            return item;
        }
    }
    return nullptr;
}

void TaskListManager::CheckPreOnboardingTutorialIDs(const TaskListModel& model) {
    StateFlagManager* flags = Flags();
    // A tutorial already pending is kept: a rebuild of the list cannot replace it until
    // DefaultCloseTutorial sets the id back to None.
    if (m_TutorialId != Id::None || Skipped() || UIController::IsOnboardingActive() || flags == nullptr) {
        return;
    }
    // The map's first visit outranks everything the rows could ask for, so it is settled before
    // the tasks are looked at.
    if (Map2DRegion::CheckMapExploreTutorial()) {
        m_TutorialId = Id::InitialExploreMapOnBoarding;
        return;
    }
    const std::vector<std::shared_ptr<PlayerTask>> tasks = FreeTasks(model);
    // Until the FirstMultipleTasks flag is set, two or more free rows end the choice here. With a
    // collection among them the tutorial is due; without one the id stays None and NewTaskTutorial
    // is not run, so its reminder flags are left untouched. With a single free row, or once the
    // flag is set, the walk below decides.
    if (tasks.size() >= 2 && !flags->HasFlag(StateFlagManager::Tutorial, NameOf(Id::FirstMultipleTasks), false)) {
        const bool collection = std::any_of(tasks.begin(), tasks.end(),
                                            [](const auto& task) { return IsCollectionTask(*task); });
        m_TutorialId = collection ? Id::FirstMultipleTasks : Id::None;
        return;
    }
    m_TutorialId = NewTaskTutorial(tasks, *flags);
}

void TaskListManager::UpdateTutorialIdForItem(const TaskWidget& item) {
    const StateFlagManager* flags = Flags();
    // The first row to qualify wins, since the id is no longer None for the rows tested after it.
    // A tutorial chosen earlier from the model also keeps its place.
    if (UIController::IsOnboardingActive() || m_TutorialId != Id::None || flags == nullptr || item.Task() == nullptr ||
        item.Task()->Task == nullptr) {
        return;
    }
    if (!flags->HasFlag(StateFlagManager::NewTaskType, item.Task()->Task->type, false) && IsTreasure(item) &&
        UnlockedFeatures::IsUnlocked(kTreasureFeature)) {
        m_TutorialId = Id::TreasureTasks;
    }
}

void TaskListManager::CheckPostOnboardingTutorialIDs() {
    const UserData* user = UserData::GetInstance();
    const StateFlagManager* flags = Flags();
    if (m_TutorialId != Id::None || user == nullptr || user->CurrentRegion == nullptr || flags == nullptr) {
        return;
    }
    const auto& travel = user->CurrentRegion->travelTask;
    // A missing travel task counts the same as a completed one; only an unfinished one holds the
    // Explore tutorial back.
    if ((travel != nullptr && !travel->IsCompleted()) || !UnlockedFeatures::IsUnlocked(kExploreFeature) ||
        flags->HasFlag(StateFlagManager::Tutorial, kExploreFeature, false) || Skipped()) {
        return;
    }
    // One row that should still be active is enough to cancel, because the player then has
    // something to do in the list. An empty list passes straight through and the Explore tutorial
    // becomes due.
    for (TaskWidget* item : AllTaskWidgets()) {
        if (item->Data() != nullptr && item->Data()->WidgetShouldBeActive(true)) {
            return;
        }
    }
    m_TutorialId = Id::GoExploreForOtherTasks;
}

void TaskListManager::ShowTutorialsOnListOpened() {
    if (Skipped() || m_TutorialId == Id::None) {
        return;
    }
    const std::string id = TutorialName(m_TutorialId);
    // Being asked again for the tutorial that is already running is normal and returns quietly. A
    // different active tutorial is reported through Verify, and the pending id is kept.
    if (UIController::IsOnboardingActive(id)) {
        return;
    }
    if (UIController::IsOnboardingActive()) {
        const std::string& active = UIController::ActiveOnboarding();
        LVDebug::Verify(false, LogTag::Onboarding,
                        "\"" + active + "\" still active while trying to start Task List tutorial \"" + id + "\".");
        return;
    }
    // This one leaves before the shared setup below because it marks itself active under the map's
    // own name and creates its own dialog once the list is out of the way.
    if (m_TutorialId == Id::InitialExploreMapOnBoarding) {
        DoInitialExploreOnboarding();
        return;
    }
    UIController::SetOnboardingActive(true, id);
    // A dialog still held from before is reused, which is why the subject is set again below even
    // though Create was given the same values.
    if (!m_OnboardingView) {
        m_OnboardingView = engine::Ref<OnboardingView>(
            OnboardingView::Create(kSubject, OnboardingView::Character::Vizur, static_cast<int>(m_TutorialId)));
    }
    OnboardingView* tutorial = m_OnboardingView.Get();
    if (tutorial != nullptr) {
        tutorial->SetOnboardingSubject(kSubject, static_cast<int>(m_TutorialId));
    }
    // False means the step has already closed the tutorial and let go of the dialog, so nothing
    // more may be done with it. True is returned only with a dialog present, which is what allows
    // the unchecked uses of it that follow.
    if (!RunFirstStep(tutorial)) {
        return;
    }
    tutorial->DoLooneyTunes(true);
    if (HolePunch* cover = tutorial->GetHolePunch()) {
        cover->LockTargetBounds(false);
    }
    tutorial->Show(true);
}

void TaskListManager::ShowTutorialsOnceAtRest() {
    // While the rows' animation holds the lock, no tutorial is started; the request is only
    // remembered in the flag.
    if (m_AnimateItemsAnimationBlocker != nullptr && m_AnimateItemsAnimationBlocker->Locked()) {
        m_TutorialsAskedDuringReveal = true;
        return;
    }
    ShowTutorialsOnListOpened();
}

// Only the first completion's step is told when the dialog could not be made; any other closes at once.
bool TaskListManager::RunFirstStep(OnboardingView* tutorial) {
    if (m_TutorialId == Id::FirstCompleted) {
        return DoFirstCompletedOnboarding1(tutorial);
    }
    if (tutorial == nullptr) {
        DefaultCloseTutorial(m_TutorialId);
        return false;
    }
    switch (m_TutorialId) {
        case Id::FirstMultipleTasks: return DoFirstMultipleTasksOnboarding1(*tutorial);
        case Id::ClickMagnifierOnTask: return DoClickMagnifierOnTaskOnboarding1(*tutorial);
        case Id::TreasureTasks: return DoTreasureTasksOnboarding1(*tutorial);
        case Id::GoExploreForOtherTasks: DoExploreButtonOnboarding1(*tutorial); return true;
        // Ids without a first step, such as FirstCollection, which is reached only from inside the
        // FirstMultipleTasks sequence, are finished at once so that they don't stay pending.
        default: FinishTutorial(m_TutorialId); return false;
    }
}

void TaskListManager::FinishOnItemClick(TaskWidget& item) {
    ui::Button* button = item.Button();
    if (button == nullptr) {
        return;
    }
    // The listener has to know its own token to remove itself, but the token exists only after
    // AddListener returns. The shared holder is captured empty and filled by the assignment.
    auto token = std::make_shared<ui::UIEvent<>::Token>();
    *token = button->onClick().AddListener([this, token, button, self = engine::Ref<TaskListManager>(this)] {
        button->onClick().RemoveListener(*token);
        if (self) {
            // The id is read at the time of the click, not when the listener was added. If the
            // tutorial has closed by then, the id is None and FinishTutorial returns without
            // touching anything.
            FinishTutorial(m_TutorialId);
        }
    });
}

bool TaskListManager::DoFirstCompletedOnboarding1(OnboardingView* tutorial) {
    TaskWidget* item = FindItemForTutorial([](const TaskWidget& row) { return IsTask(row, kFirstCompletedTask); });
    // Both checks run before either result is tested, so a missing dialog and a missing row are
    // each reported when both happen together.
    const bool given = LVDebug::Verify(tutorial != nullptr, LogTag::Gameplay, "Tutorial not provided.");
    const bool found = LVDebug::Verify(item != nullptr, LogTag::Gameplay,
                                       std::string("Item not found for tutorial: ") + kFirstCompletedTask);
    if (!given || !found) {
        DefaultCloseTutorial(m_TutorialId);
        return false;
    }
    if (ui::RectTransform* rect = item->RectTransform()) {
        // The first steps move the row in 0 seconds, before the dialog is shown; steps taken with
        // the dialog already up use kScrollSeconds instead.
        MoveItemWithinView(*rect, 0.0F, nullptr);
    }
    AimAtItem(*tutorial, *item);
    if (HolePunch* cover = tutorial->GetHolePunch()) {
        HolePunch::Hole& hole = cover->FirstHole();
        hole.ViewPadding = Padding(3, 125, 8, 0);
        hole.SetPixelsPerUnit(2.6F);
    }
    FinishOnItemClick(*item);
    return true;
}

bool TaskListManager::DoFirstMultipleTasksOnboarding1(OnboardingView& tutorial) {
    const std::vector<TaskWidget*> items = AllTaskWidgets();
    // The tutorial was chosen by counting free tasks in the model, but this counts the widgets
    // really in the list, which may be fewer. Below two there is nothing to compare, so it closes.
    if (items.size() < 2) {
        DefaultCloseTutorial(m_TutorialId);
        return false;
    }
    if (ui::RectTransform* rect = items.front()->RectTransform()) {
        MoveItemWithinView(*rect, 0.0F, nullptr);
    }
    if (HolePunch* cover = tutorial.GetHolePunch()) {
        std::vector<engine::Ref<engine::Transform>> targets;
        for (TaskWidget* item : items) {
            targets.emplace_back(item->transform());
        }
        HolePunch::Hole& hole = cover->FirstHole();
        hole.SetViewTargets(std::move(targets));
        hole.ViewPadding = Padding(0, 0, 6, 0);
        // The rows are only being shown in this step, and the player goes on with the checkmark
        // button. Step 3 turns this off again when the play button has to take the click.
        cover->SetCatchHoleInput(true);
    }
    tutorial.MakeCheckmarkButton(true);
    tutorial.SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    tutorial.OnButtonClick.Subscribe([self = engine::Ref<TaskListManager>(this)] {
        // The id check ties the handler to its own step. Once step 2 has set FirstCollection,
        // another click that reaches this handler does nothing.
        if (TaskListManager* list = self.Get(); list != nullptr && list->m_TutorialId == Id::FirstMultipleTasks) {
            list->DoFirstMultipleTasksOnboarding2();
        }
    });
    return true;
}

void TaskListManager::DoFirstMultipleTasksOnboarding2() {
    // The id moves on first, so the handler from step 1 no longer matches and a failure below
    // closes the tutorial under the current step's id.
    m_TutorialId = Id::FirstCollection;
    OnboardingView* tutorial = m_OnboardingView.Get();
    if (tutorial != nullptr) {
        tutorial->SetOnboardingSubject(kSubject, static_cast<int>(Id::FirstCollection));
    }
    TaskWidget* item = FindItemForTutorial(IsCollection);
    // A row without a button is refused here because step 3 ends on that button's click.
    // FinishOnItemClick would add no listener, and the player would be left with no way to end the
    // tutorial.
    if (tutorial == nullptr || item == nullptr || item->Button() == nullptr) {
        DefaultCloseTutorial(m_TutorialId);
        return;
    }
    if (HolePunch* cover = tutorial->GetHolePunch()) {
        HolePunch::Hole& hole = cover->FirstHole();
        hole.PrepareForAnimation(kMoveSeconds);
        hole.SetViewTarget(item->transform());
    }
    if (ui::RectTransform* rect = item->RectTransform()) {
        MoveItemWithinView(*rect, kScrollSeconds, nullptr);
    }
    // The row is held through a Ref and tested at the click, since the list may have changed
    // between this step and the player's answer.
    tutorial->OnButtonClick.Subscribe([self = engine::Ref<TaskListManager>(this), row = engine::Ref<TaskWidget>(item)] {
        TaskListManager* list = self.Get();
        if (list != nullptr && row && list->m_TutorialId == Id::FirstCollection) {
            list->DoFirstMultipleTasksOnboarding3(*row.Get());
        }
    });
}

void TaskListManager::DoFirstMultipleTasksOnboarding3(TaskWidget& item) {
    m_TutorialId = Id::ForcePlayCollection;
    if (OnboardingView* tutorial = m_OnboardingView.Get()) {
        tutorial->SetOnboardingSubject(kSubject, static_cast<int>(Id::ForcePlayCollection));
        if (HolePunch* cover = tutorial->GetHolePunch(); cover != nullptr && item.m_PlayButton) {
            HolePunch::Hole& hole = cover->FirstHole();
            hole.PrepareForAnimation(kMoveSeconds);
            hole.SetViewTarget(item.m_PlayButton->transform());
            hole.SetInputTarget(item.m_PlayButton->transform());
            hole.SetPixelsPerUnit(2.6F);
            hole.ViewPadding = Padding(15, 27, 22, 15);
            cover->SetCatchHoleInput(false);
        }
        // With the dialog's own button hidden, the click on the row is the way on, and the
        // listener added at the end of this method finishes the tutorial.
        tutorial->SetButtonVisible(false, false);
    }
    if (StateFlagManager* flags = Flags()) {
        // The flag is set on reaching this step, not when the play button is clicked. A tutorial
        // that ends during step 1 or 2 can therefore become due again, while one that gets this
        // far does not.
        flags->AddFlag(StateFlagManager::Tutorial, NameOf(Id::FirstMultipleTasks));
    }
    if (ui::RectTransform* rect = item.RectTransform()) {
        MoveItemWithinView(*rect, kScrollSeconds, nullptr);
    }
    FinishOnItemClick(item);
}

// Shared by the tutorials that point at one row and end on its click. A null result means the
// tutorial has already been closed here, so the caller must report failure and leave the dialog
// alone.
TaskWidget* TaskListManager::AimAtTheFirstRow(OnboardingView& tutorial,
                                              const std::function<bool(const TaskWidget&)>& predicate) {
    TaskWidget* item = FindItemForTutorial(predicate);
    if (item == nullptr) {
        DefaultCloseTutorial(m_TutorialId);
        return nullptr;
    }
    if (ui::RectTransform* rect = item->RectTransform()) {
        MoveItemWithinView(*rect, 0.0F, nullptr);
    }
    AimAtItem(tutorial, *item);
    FinishOnItemClick(*item);
    return item;
}

bool TaskListManager::DoClickMagnifierOnTaskOnboarding1(OnboardingView& tutorial) {
    return AimAtTheFirstRow(tutorial, [](const TaskWidget& row) { return IsTask(row, kMagnifierTask); }) != nullptr;
}

bool TaskListManager::DoTreasureTasksOnboarding1(OnboardingView& tutorial) {
    if (AimAtTheFirstRow(tutorial, IsTreasure) == nullptr) {
        return false;
    }
    tutorial.MakeCheckmarkButton(false);
    // Two ways lead out: the click on the row, set up by AimAtTheFirstRow, and this checkmark.
    // Whichever comes first resets the id to None; after that this handler fails its id check and
    // the row's listener passes None to FinishTutorial.
    tutorial.OnButtonClick.Subscribe([self = engine::Ref<TaskListManager>(this)] {
        if (TaskListManager* list = self.Get(); list != nullptr && list->m_TutorialId == Id::TreasureTasks) {
            list->FinishTutorial(Id::TreasureTasks);
        }
    });
    return true;
}

// It sets no hole of its own: the dialog frames what its defaults frame.
void TaskListManager::DoExploreButtonOnboarding1(OnboardingView& tutorial) {
    tutorial.SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    if (HolePunch* cover = tutorial.GetHolePunch()) {
        cover->SetCatchHoleInput(true);
    }
    // A click on the hole goes through FinishTutorial, which sets the "default_explore" Tutorial
    // flag that CheckPostOnboardingTutorialIDs reads before offering this tutorial again.
    tutorial.OnHoleClick = [self = engine::Ref<TaskListManager>(this)](HolePunch::Hole&) {
        if (TaskListManager* list = self.Get()) {
            list->FinishTutorial(list->m_TutorialId);
        }
    };
}

// The map's first visit starts from the main screen: the list makes way for the Explore tab.
void TaskListManager::DoInitialExploreOnboarding() {
    // Marked active before the list closes, so that other tutorials that check for active
    // onboarding hold back during the delay as well.
    UIController::SetOnboardingActive(true, Map2DRegion::MapOnboarding);
    if (!IsOpen()) {
        PointAtTheExploreTab();
        return;
    }
    Close(true);
    CoroutineManager::RunAfterDelay(kAfterCloseSeconds, engine::Ref<engine::Object>(this), [this] { PointAtTheExploreTab(); });
}

void TaskListManager::PointAtTheExploreTab() {
    // Each link may be absent, and a null is passed down the chain to the single test below.
    // Without a button no dialog is created at all.
    const UIController* hub = UIController::Instance();
    const MainMenuBottomMenu* menu = hub != nullptr && hub->MainMenu ? hub->MainMenu->BottomButtons.Get() : nullptr;
    const MainMenuTabButton* tab = menu != nullptr ? menu->Get(MainMenuButtonID::Explore) : nullptr;
    ui::Button* button = tab != nullptr ? tab->Button.Get() : nullptr;
    OnboardingView* tutorial =
        button != nullptr ? OnboardingView::Create(kMapSubject, OnboardingView::Character::Vizur, 0) : nullptr;
    if (tutorial == nullptr) {
        // Nothing to point at: the tutorial ends rather than hold the player under an empty spotlight.
        DefaultCloseTutorial(Id::InitialExploreMapOnBoarding);
        return;
    }
    // Kept in the member so that DefaultCloseTutorial can find and hide it when the tab is
    // clicked.
    m_OnboardingView = engine::Ref<OnboardingView>(tutorial);
    tutorial->SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    tutorial->DoLooneyTunes(true);
    tutorial->RemoveOnHide = true;
    if (HolePunch* cover = tutorial->GetHolePunch()) {
        HolePunch::Hole& hole = cover->FirstHole();
        hole.SetViewTarget(button->transform());
        hole.SetInputTarget(button->transform());
        hole.ViewPadding = Padding(10);
        hole.SetPixelsPerUnit(10.0F);
    }
    auto token = std::make_shared<ui::UIEvent<>::Token>();
    *token = button->onClick().AddListener([this, token, button, self = engine::Ref<TaskListManager>(this)] {
        button->onClick().RemoveListener(*token);
        // The listener removes itself at the first click in any case, but it closes the tutorial
        // only while the map's tutorial is still the pending one, so it can't end another that has
        // taken its place.
        if (self && m_TutorialId == Id::InitialExploreMapOnBoarding) {
            DefaultCloseTutorial(Id::InitialExploreMapOnBoarding);
        }
    });
    tutorial->Show(true);
}

void TaskListManager::FinishTutorial(FlowTutorialId tutorial) {
    StateFlagManager* flags = Flags();
    switch (tutorial) {
        // Returning before the close matters: late clicks arrive here with None and must not hide
        // a dialog or change the active onboarding.
        case Id::None: return;
        case Id::TreasureTasks:
            if (flags != nullptr) {
                flags->AddFlag(StateFlagManager::NewTaskType, kTreasureType);
            }
            SaveFlags();
            break;
        // No flag is added for the magnifier; the save is there to keep the reminder's removal,
        // made when the tutorial was chosen.
        case Id::ClickMagnifierOnTask: SaveFlags(); break;
        case Id::GoExploreForOtherTasks:
            if (flags != nullptr) {
                flags->AddFlag(StateFlagManager::Tutorial, kExploreFeature);
            }
            break;
        default: break;
    }
    DefaultCloseTutorial(tutorial);
}

// The plain ending, used directly when a step can't be shown: it records nothing about the
// tutorial being done. FinishTutorial does that first and then comes here.
void TaskListManager::DefaultCloseTutorial(FlowTutorialId tutorial) {
    UIController::SetOnboardingActive(false, TutorialName(tutorial));
    m_TutorialId = Id::None;
    // The member is emptied before Hide runs, so code reached from Hide finds no current dialog,
    // and the next tutorial creates a new one.
    if (OnboardingView* view = std::exchange(m_OnboardingView, nullptr).Get()) {
        view->Hide(true);
    }
}

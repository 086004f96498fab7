#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/BasicDialog.h"

class ActiveTaskWidget;
class ExploreTaskListSection;
class LockHolder;
class OnboardingView;
class PlayerTask;
class QuestTaskListSection;
class Resource;
class TaskListSection;
struct TaskListModel;
class TaskWidget;
class UIController;
namespace engine {
class GameObject;
}  // namespace engine
namespace tween {
class Sequence;
}  // namespace tween
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

// The "flow" tutorials that teach the task list itself; the first three are steps shown elsewhere (the main
// screen's play, the level-complete screen).
enum class FlowTutorialId : std::int32_t {
    None = -1,
    ExplainPlayButton = 1,
    EarnPointsToCompleteTask = 2,
    LevelEndStep2 = 3,
    FirstCompleted = 4,
    FirstMultipleTasks = 5,
    FirstCollection = 6,
    ForcePlayCollection = 7,
    ClickMagnifierOnTask = 8,
    TreasureTasks = 9,
    GoExploreForOtherTasks = 10,
    InitialExploreMapOnBoarding = 11,
};

// The panel of the region's tasks (TaskListNode in TaskListNodes.h), opened by the UI hub: every opening builds
// it afresh from the player's data (TaskListModel), a section for each block in the model's order, slides it
// up, and then reveals what changed since it was last seen, one row at a time: lock banners going away, then
// completions stamped out, then new tasks unfolding. A row's play button goes to the explore map when the
// task cannot be played where the train stands, offers to buy off a spent time slot, or makes the task the
// active one and goes to its level through the hub's play action.
class TaskListManager : public engine::Script {
public:
    static constexpr float LayoutTop = 20.0F;
    static constexpr float ContentBottomMargin = 220.0F;
    static constexpr float PanelMargin = 66.0F;
    static constexpr float DarkenLayerAlpha = 0.5F;
    static constexpr float BackdropAlpha = 0.7F;
    static constexpr float OpenCloseSeconds = 0.2F;
    static constexpr float RevealScrollSeconds = 0.6F;
    // Room kept under a row brought into view, above the foot of the viewport.
    static constexpr float ViewBottomMargin = 200.0F;
    static constexpr const char* OpenCloseAnimationName = "TaskList.OpenClose";
    static constexpr const char* RevealAnimationName = "RewardSequence.DoTaskAnimations";

    engine::Ref<ui::Text> m_Header;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_DarkBackgroundInputBlocker;
    engine::Ref<ui::RectTransform> m_List;
    engine::Ref<ui::ScrollRect> m_Scroll;
    engine::Ref<ui::RectTransform> m_Content;
    // Blocks the list itself while it slides.
    engine::Ref<engine::GameObject> m_InputBlocker;
    // Darkens the screen while a row's play leaves the list.
    engine::Ref<ui::Image> m_NewTaskDarkenLayer;
    // The templates of the sections (TaskListNodes.h).
    engine::Ref<TaskListSection> m_TaskSectionPrefab;
    engine::Ref<QuestTaskListSection> m_QuestPrefab;
    engine::Ref<ExploreTaskListSection> m_TravelSectionPrefab;
    engine::Ref<TaskListSection> m_EventSectionPrefab;
    engine::Ref<TaskListSection> m_NoTasksMessageSectionPrefab;
    // The active-task panel whose copy flies out of a row the player makes the active task.
    engine::Ref<ActiveTaskWidget> m_ActiveItemPrefab;

    OpenCloseState OpenState = OpenCloseState::Uninitialized;
    // The flow tutorial chosen by a build and not yet ended; it waits through closings for an opening that
    // asks for tutorials. Its dialog while it shows.
    FlowTutorialId m_TutorialId = FlowTutorialId::None;
    engine::Ref<OnboardingView> m_OnboardingView;

    TaskListManager();
    ~TaskListManager() override;

    // Builds the list and shows it, then reveals what changed. Nothing while the shop or the reward screen
    // is up: they would cover the list.
    void Open(bool animated, bool showTutorialsOnListOpened);
    void Close(bool animated);
    // The player closed the list (its close button or the dark backdrop), not a play that left it.
    static engine::Event<>& ClosedByPlayer();
    bool IsOpen() const { return OpenState == OpenCloseState::Opening || OpenState == OpenCloseState::Open; }
    // The sections made afresh from the current region.
    void Init();
    // Every task row of every section, in section order.
    std::vector<TaskWidget*> AllTaskWidgets() const;
    const std::vector<engine::Ref<TaskListSection>>& Sections() const { return m_Sections; }
    // The section shown when the list holds no task at all, while there is one.
    TaskListSection* NoTasksMessageSection() const { return m_NoTasksMessageSection.Get(); }
    QuestTaskListSection* GetQuestSection(const std::string& questId) const;
    // The first task of the quest this build held back to announce it, or nullptr.
    const std::shared_ptr<PlayerTask>& NewQuestUnlockedTask() const { return m_NewQuestUnlockedTask; }
    // Stacks the sections that show and sizes the list; returns the content's height.
    float UpdateTaskListLayout();
    void OnSafeAreaSizeChanged();
    // The scroll content is taller than its viewport (spelled as the rest of the game calls it).
    bool IsAtMaxHeigt() const;

    // The reveal, once the list is open: every pending row, one after another; then a quest held back is
    // announced, and the markers the reveal used up are saved.
    void OnOpened(bool showTutorialsOnListOpened);
    // The first section with a banner removal to show, else with a completion, else with a new task.
    TaskListSection* FindSectionToAnimate() const;
    TaskWidget* FindTaskToAnimate() const;

    // Scrolls the content so that the item shows inside the viewport: at once for a duration of 0, else
    // over the duration, appended to the sequence when one is given.
    void MoveItemWithinView(ui::RectTransform& item, float duration, tween::Sequence* sequence);
    // The content's local height moved to y, the same way.
    void MoveListToPosition(float y, float duration, tween::Sequence* sequence);
    // The section of that id, else the first row of that task, brought into view at once.
    void ScrollToSectionOrTaskWithName(const std::string& elementId);
    void ShakeList();

    // The flow tutorials, decided at each build: before the sections are made (from the build's rows and the
    // player's markers), for each row as it is made, and once all are made; nothing while one is pending,
    // one is active in the hub, or the server skips tutorials.
    void CheckPreOnboardingTutorialIDs(const TaskListModel& model);
    void UpdateTutorialIdForItem(const TaskWidget& item);
    void CheckPostOnboardingTutorialIDs();
    // The pending tutorial starts (once the reveal is over, for an opening that asks for tutorials).
    void ShowTutorialsOnListOpened();
    // The same for a list already open: at once when it is at rest, else at the end of its slide and reveal,
    // so that the tutorial starts once, over the rows as they end up.
    void ShowTutorialsOnceAtRest();
    // Ends the tutorial with what its end keeps (its markers), then closes it.
    void FinishTutorial(FlowTutorialId tutorial);
    void DefaultCloseTutorial(FlowTutorialId tutorial);
    // "flow_onboarding_" + the tutorial's name, the id the hub holds while it runs.
    static std::string TutorialName(FlowTutorialId tutorial);
    // The first row over all sections, in order, that matches.
    TaskWidget* FindItemForTutorial(const std::function<bool(const TaskWidget&)>& predicate) const;

    // A row's play button.
    void OnPlayButtonClicked(TaskWidget& widget);
    // Buys off the task's spent time slot; only a payment that went through resets the slot, draws its row
    // (when one is given) again, shows the diamonds leaving and tells the backend.
    void PayForTaskUnlock(const std::shared_ptr<Resource>& price, const std::shared_ptr<PlayerTask>& task,
                          TaskWidget* widget);

protected:
    void Start() override;

private:
    // The panel's open place and the scroll's parts, read once from the template.
    void FirstOpening();
    void ClearSections();
    TaskListSection* CreateSection(const struct TaskListSectionData& data);
    void CreateNoTasksMessageSection();
    void UpdateListHeight(float contentHeight);
    float PanelY() const;
    void SetPanelY(float y);
    float HiddenY() const;
    float BackdropAlphaNow() const;
    void SetBackdropAlpha(float alpha);
    bool ComesFromClosed() const;
    void RunOpenSequence(bool showTutorialsOnListOpened);
    void OnClosed();
    void FinishReveal(bool showTutorialsOnListOpened, bool animated);
    // A quest this opening left out is announced by its popup.
    void AnnounceNewQuest(const std::shared_ptr<PlayerTask>& firstTask);
    void GoToExploreMap(const PlayerTask& task);
    void OfferTimeLockSkip(const std::shared_ptr<PlayerTask>& task, TaskWidget& widget);
    void ShowCannotPay(const Resource& price);
    void PlayActiveTaskFromList();
    void PlayNewlyActiveTask(TaskWidget& widget);
    void AppendThePlay(tween::Sequence& sequence);
    // The panel's copy over the row, under the hub's safe area; nullptr without the template.
    ActiveTaskWidget* MakeFlyingCopy(UIController& hub, TaskWidget& widget);
    void PlayAfterTheFlyOut(const engine::Ref<ActiveTaskWidget>& copy);
    void FadeDarkenLayer(tween::Sequence& sequence, float alpha, float seconds);
    LockHolder& Blocker(std::unique_ptr<LockHolder>& holder);
    // The tutorials' steps; the first of each tells whether it may show (it closed itself when not).
    bool DoFirstCompletedOnboarding1(OnboardingView* tutorial);
    bool DoFirstMultipleTasksOnboarding1(OnboardingView& tutorial);
    void DoFirstMultipleTasksOnboarding2();
    void DoFirstMultipleTasksOnboarding3(TaskWidget& item);
    bool DoClickMagnifierOnTaskOnboarding1(OnboardingView& tutorial);
    bool DoTreasureTasksOnboarding1(OnboardingView& tutorial);
    void DoExploreButtonOnboarding1(OnboardingView& tutorial);
    // The explore map's first visit: the list closes, then the Explore tab is pointed at; its press ends it.
    void DoInitialExploreOnboarding();
    void PointAtTheExploreTab();
    bool RunFirstStep(OnboardingView* tutorial);
    // The first row that matches, brought into view with the first hole on it, its press finishing the
    // tutorial; without one the tutorial closes (nullptr).
    TaskWidget* AimAtTheFirstRow(OnboardingView& tutorial, const std::function<bool(const TaskWidget&)>& predicate);
    // One press of the row's button finishes the tutorial.
    void FinishOnItemClick(TaskWidget& item);

    std::vector<engine::Ref<TaskListSection>> m_Sections;
    engine::Ref<TaskListSection> m_NoTasksMessageSection;
    // The first task of the quest the last build left out, until it is announced.
    std::shared_ptr<PlayerTask> m_NewQuestUnlockedTask;
    std::unique_ptr<LockHolder> m_PlayClickedAnimationBlocker;
    std::unique_ptr<LockHolder> m_AnimateItemsAnimationBlocker;
    // Tutorials were asked for while the list was still sliding in or revealing.
    bool m_TutorialsAskedDuringReveal = false;
    // The panel's place when fully open, as its template sets it.
    float m_OpenY = 0.0F;
};

#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Progression/TaskListModel.h"
#include "Progression/TaskWidget.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace tween {
class Sequence;
}  // namespace tween
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// One block of the task list (TaskListSectionNode in TaskListNodes.h): its header and the rows of its tasks
// stacked top to bottom, or a message when it has none. Besides its rows it keeps three lists of rows still to
// be revealed, which the list plays one row at a time when it has opened: a lock banner going away, a
// completion stamped out, a new task unfolding.
class TaskListSection : public engine::Script {
public:
    static constexpr float EmptySectionExtraHeight = 100.0F;
    static constexpr float RowHeight = 210.0F;

    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::RectTransform> m_ItemsParent;
    // The row the section's rows are copies of (TaskWidgetNodes.h).
    engine::Ref<TaskWidget> m_ItemPrefab;
    // The message block of a section without rows; none for a section that shows no message.
    engine::Ref<ui::RectTransform> m_NoTasksPrefab;
    float TopPadding = 90.0F;
    bool ForcedActive = false;
    bool ForcedActiveBecauseListEmpty = false;

    // The section's rows made afresh: a row for each task the list shows, in the given order, each sorted
    // into what it still has to reveal (its markers taken away, so that the next build no longer shows it so).
    virtual void Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay);
    void ClearSection();

    const std::string& SectionId() const { return m_SectionId; }
    TaskListSectionData::Kind Kind() const { return m_Kind; }
    bool IsQuest() const { return m_Kind == TaskListSectionData::Kind::Quest; }
    std::vector<TaskWidget*> ListItems() const;
    // The rows as made, a missing one null: for a reader that looks every frame and must not allocate.
    const std::vector<engine::Ref<TaskWidget>>& Rows() const { return m_ListItems; }
    const std::vector<TaskWidget*>& NewListItems() const { return m_NewListItems; }
    const std::vector<TaskWidget*>& CompletedListItems() const { return m_CompletedListItems; }
    const std::vector<TaskWidget*>& BannerRemoveListItems() const { return m_BannerRemoveListItems; }
    // The row the section would reveal next: a banner removal, else a completion, else a new task.
    TaskWidget* NextItemToAnimate() const;
    // The message of a section without rows, while there is one.
    ui::Text* NoTasksMessage() const { return m_NoTasksMessage.Get(); }

    virtual bool ShouldBeActive() const;
    float GetTopPadding() const;
    // Shows or hides the section as it should, stacks its rows and returns its height.
    virtual float UpdateTaskSectionLayout();
    void ActivateListItems();
    // Every row shown; a new row drawn flat, so that its reveal unfolds it into the room the layout keeps.
    void ActivateListItemsForAnimation();
    // Plays the section's next reveal of the row after `delay` and returns how long it takes from then.
    float AnimateNextTask(TaskWidget& item, float delay);
    // The hub's task list laid out again, as a row changes its height.
    static void UpdateScrollLayout();

protected:
    // The rows the layout stacks, in order.
    virtual std::vector<BaseTaskListWidget*> LaidOutRows() const;
    virtual std::string GetTitleLocalizationTerm() const;
    virtual bool ShouldCreateTaskListItem(PlayerTask& task) const;
    virtual TaskWidget* CreateTaskListItem(const std::shared_ptr<PlayerTask>& task,
                                           const TaskWidget::ClickHandler& onPlay);
    virtual float AnimateRemoveBanner(TaskWidget& item, float delay);
    virtual float AnimateTaskCompleted(TaskWidget& item, float delay);
    virtual float AnimateNewTasks(TaskWidget& item, float delay);

    // The row is stamped and folds out of the section after `delay`; `sequence` waits for it. Returns how long
    // it takes from `delay`.
    float AppendRowOut(tween::Sequence& sequence, TaskWidget& item, float delay);
    void RemoveListItem(TaskWidget& item);
    // The row is no longer the section's and the list closes up under it; the row itself stays until destroyed.
    void ForgetListItem(TaskWidget& item);
    static void ForgetPending(std::vector<TaskWidget*>& pending, const TaskWidget& item);
    void CreateNoTaskMessage(const std::string& text);

    std::vector<TaskWidget*> m_NewListItems;
    std::vector<TaskWidget*> m_CompletedListItems;
    std::vector<TaskWidget*> m_BannerRemoveListItems;

private:
    void OnTaskListItemCreated(PlayerTask& task, TaskWidget& widget);

    std::vector<engine::Ref<TaskWidget>> m_ListItems;
    engine::Ref<engine::GameObject> m_NoTasksMessageContainer;
    engine::Ref<ui::Text> m_NoTasksMessage;
    TaskWidget::ClickHandler m_OnPlay;
    std::string m_SectionId;
    TaskListSectionData::Kind m_Kind = TaskListSectionData::Kind::Train;
};

class EventConfig;
class EventTaskListWidget;
class TaskIndicators;

// The running events' section: an entry for each event that has a picture for the list. Its entries reveal
// nothing and open the events screen themselves.
class EventTaskListSection : public TaskListSection {
public:
    // The entry the section's entries are copies of (EventTaskListWidgetNode in TaskListNodes.h).
    engine::Ref<EventTaskListWidget> m_EventItemPrefab;

    void Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) override;
    bool ShouldBeActive() const override;
    std::vector<EventTaskListWidget*> EventItems() const;

protected:
    std::vector<BaseTaskListWidget*> LaidOutRows() const override;

private:
    void CreateEventItem(const std::shared_ptr<EventConfig>& event);
    void ClearEventItems();

    std::vector<engine::Ref<EventTaskListWidget>> m_EventItems;
};


// A quest's section (QuestTaskListSectionNode in TaskListNodes.h): the quest's icon and title in its header,
// its steps as ticked marks under it, a footer once the quest has no task left to list, and a shine that
// sweeps over it when the quest is first revealed. Its last task stamped out, the whole section folds away.
class QuestTaskListSection : public TaskListSection {
public:
    static constexpr float m_IndicatorOffsetY = 35.0F;
    static constexpr float m_FooterOffsetY = 50.0F;
    static constexpr float m_MinHeight = 190.0F;
    static constexpr float ShineHeight = 455.0F;
    static constexpr float ShineFromX = -1015.0F;
    static constexpr float ShineToX = 915.0F;

    engine::Ref<TaskIndicators> m_TaskIndicators;
    engine::Ref<ui::Image> m_StatusIcon;
    engine::Ref<ui::RectTransform> m_Footer;
    engine::Ref<ui::RectTransform> m_HeaderItem;
    engine::Ref<ui::RectTransform> m_ShineHolder;
    engine::Ref<ui::RectTransform> m_Shine;
    engine::Ref<ui::CanvasGroup> Fader;

    void Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) override;
    bool ShouldBeActive() const override { return true; }
    float UpdateTaskSectionLayout() override;
    ui::Image* ItemIcon() const { return m_StatusIcon.Get(); }
    // The shine sweeps once over the section.
    void RevealNewQuest();

protected:
    std::string GetTitleLocalizationTerm() const override;
    TaskWidget* CreateTaskListItem(const std::shared_ptr<PlayerTask>& task,
                                   const TaskWidget::ClickHandler& onPlay) override;
    float AnimateTaskCompleted(TaskWidget& item, float delay) override;

private:
    void ShowFooter();
    void AppendQuestFold(tween::Sequence& sequence);
};

// The travel's section: instead of the travel's row, a button to the explore map, with a sticker while a
// landmark there is new to the player.
class ExploreTaskListSection : public TaskListSection {
public:
    engine::Ref<ui::Button> m_Button;
    engine::Ref<engine::GameObject> m_NewSticker;

    void Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) override;
    bool ShouldBeActive() const override { return true; }
};

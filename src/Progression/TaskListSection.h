#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Progression/TaskListModel.h"
#include "Progression/TaskWidget.h"
#include "Utilities/Screens/ListRows.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// One block of the task list (TaskListSectionNodes.h): its header and the rows of its tasks stacked top to
// bottom. A quest's section always shows; any other only while it has rows or the list forces it.
class TaskListSection : public engine::Script {
public:
    static constexpr float EmptySectionExtraHeight = 100.0F;
    static constexpr float RowHeight = 210.0F;

    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::RectTransform> m_ItemsParent;
    // The row the section's rows are copies of (TaskWidgetNodes.h).
    engine::Ref<TaskWidget> m_ItemPrefab;
    float TopPadding = 90.0F;
    bool ForcedActive = false;
    bool ForcedActiveBecauseListEmpty = false;

    // The section's rows made afresh: a row for each task the list shows, in the given order; a row shown
    // as new or as completed has its marker taken away, so that the next build no longer shows it so.
    virtual void Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay);
    void ClearSection();

    const std::string& SectionId() const { return m_SectionId; }
    bool IsQuest() const { return m_Kind == TaskListSectionData::Kind::Quest; }
    std::vector<TaskWidget*> ListItems() const;
    // The rows as made, a missing one null: for a reader that looks every frame and must not allocate.
    const ListRows<TaskWidget>& Rows() const { return m_ListItems; }
    bool ShouldBeActive() const;
    float GetTopPadding() const;
    // Shows or hides the section as it should, stacks its rows and returns its height.
    float UpdateTaskSectionLayout();

protected:
    std::string HeaderTerm() const;
    static void MarkShown(PlayerTask& task);

private:
    ListRows<TaskWidget> m_ListItems;
    std::string m_SectionId;
    TaskListSectionData::Kind m_Kind = TaskListSectionData::Kind::Train;
};

class TaskIndicators;

// A quest's section (QuestTaskListSectionNodes in TaskListNodes.h): its steps as ticked marks under the header,
// and a footer once the quest has no task left to list.
class QuestTaskListSection : public TaskListSection {
public:
    static constexpr float m_IndicatorOffsetY = 35.0F;
    static constexpr float m_FooterOffsetY = 50.0F;

    engine::Ref<TaskIndicators> m_TaskIndicators;
    engine::Ref<ui::RectTransform> m_Footer;

    void Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) override;
};

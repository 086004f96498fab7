#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/BasicDialog.h"

class PlayerTask;
class TaskListSection;
class TaskWidget;
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

// The panel of the region's tasks (TaskListManagerNodes.h), opened by the UI hub: every opening builds it
// afresh from the player's data (TaskListModel), a section for each block in the model's order, and a row's
// play button makes its task the active one and goes to its level through the hub's play action.
class TaskListManager : public engine::Script {
public:
    static constexpr float LayoutTop = 20.0F;
    static constexpr float ContentBottomMargin = 220.0F;
    static constexpr float PanelMargin = 66.0F;
    static constexpr float DarkenLayerAlpha = 0.5F;
    static constexpr float BackdropAlpha = 0.7F;

    engine::Ref<ui::Text> m_Header;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_DarkBackgroundInputBlocker;
    engine::Ref<ui::RectTransform> m_List;
    engine::Ref<ui::ScrollRect> m_Scroll;
    engine::Ref<ui::RectTransform> m_Content;
    // The section template every block of the list is a copy of (TaskListSectionNodes.h).
    engine::Ref<TaskListSection> m_TaskSectionPrefab;
    // A quest's section (TaskListNodes.h).
    engine::Ref<TaskListSection> m_QuestPrefab;

    OpenCloseState OpenState = OpenCloseState::Uninitialized;

    // Builds the list and shows it. Nothing while the reward screen is up: it would cover the list.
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
    // Stacks the sections that show and sizes the list; returns the content's height.
    float UpdateTaskListLayout();
    void OnSafeAreaSizeChanged();
    // A row's play button: the task already active goes to its level; another is made active first, and
    // one that cannot be made active does nothing.
    void OnPlayButtonClicked(TaskWidget& widget);

protected:
    void Start() override;

private:
    // A quest this opening left out is announced by its popup.
    void AnnounceNewQuest();
    void ClearSections();
    void CreateSection(const struct TaskListSectionData& data);
    void UpdateListHeight(float contentHeight);

    std::vector<engine::Ref<TaskListSection>> m_Sections;
    // The first task of the quest the last build left out, until it is announced.
    std::shared_ptr<PlayerTask> m_NewQuestUnlockedTask;
};

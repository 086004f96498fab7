#include "Progression/TaskListSection.h"

#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/TaskIndicators.h"
#include "Utilities/TMP_Texts.h"

void TaskListSection::Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) {
    ClearSection();
    m_SectionId = data.SectionId;
    m_Kind = data.kind;
    if (m_HeaderText) {
        TMP_Texts::SetTerm(*m_HeaderText, HeaderTerm());
    }
    m_ListItems.Use(m_ItemPrefab.Get(), m_ItemsParent.Get());
    const UserData* user = UserData::GetInstance();
    const StateFlagManager* flags = user != nullptr ? user->StateFlags.get() : nullptr;
    for (const auto& task : data.PlayerTasks) {
        if (task == nullptr || (flags != nullptr && !TaskListModel::ShowsRow(*task, *flags))) {
            continue;
        }
        if (TaskWidget* row = m_ListItems.Add()) {
            row->gameObject()->SetName(m_SectionId + "." + task->id + "_item");
            row->Init(task, onPlay);
            MarkShown(*task);
        }
    }
    UpdateTaskSectionLayout();
}

void TaskListSection::MarkShown(PlayerTask& task) {
    UserData* user = UserData::GetInstance();
    if (user == nullptr || user->StateFlags == nullptr) {
        return;
    }
    StateFlagManager& flags = *user->StateFlags;
    flags.RemoveFlag(flags.GetFlagID(StateFlagManager::NewTask, task.id, false), false);
    if (task.IsFullyCompleted()) {
        flags.RemoveFlag(flags.GetFlagID(StateFlagManager::CompletedTask, task.id, false), false);
    }
}

void TaskListSection::ClearSection() { m_ListItems.Clear(); }

std::vector<TaskWidget*> TaskListSection::ListItems() const {
    std::vector<TaskWidget*> items;
    for (std::size_t i = 0; i < m_ListItems.size(); ++i) {
        if (TaskWidget* row = m_ListItems[i]) {
            items.push_back(row);
        }
    }
    return items;
}

std::string TaskListSection::HeaderTerm() const {
    switch (m_Kind) {
        case TaskListSectionData::Kind::Quest: return TaskData::GetQuestLocalizationTerm(m_SectionId);
        case TaskListSectionData::Kind::Travel: return "Tasks/section_travel";
        case TaskListSectionData::Kind::Train: return "Tasks/section_train";
        case TaskListSectionData::Kind::Landmark: break;
    }
    return LandmarkConfig::GetTitleLocalizationTerm(m_SectionId);
}

bool TaskListSection::ShouldBeActive() const {
    return IsQuest() || ForcedActive || ForcedActiveBecauseListEmpty || m_ListItems.size() > 0;
}

float TaskListSection::GetTopPadding() const {
    return TopPadding + (m_ListItems.size() == 0 ? EmptySectionExtraHeight : 0.0F);
}

float TaskListSection::UpdateTaskSectionLayout() {
    gameObject()->SetActive(ShouldBeActive());
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (rect == nullptr) {
        return 0.0F;
    }
    if (ForcedActive && m_ListItems.size() == 0) {
        return rect->sizeDelta().y;
    }
    float cursor = GetTopPadding();
    for (TaskWidget* row : ListItems()) {
        auto* rowRect = row->gameObject()->GetComponent<ui::RectTransform>();
        const float height = rowRect != nullptr ? rowRect->sizeDelta().y : RowHeight;
        if (rowRect != nullptr) {
            rowRect->SetAnchoredPosition({rowRect->anchoredPosition().x, -cursor - height * rowRect->pivot().y});
        }
        cursor += height;
    }
    rect->SetSizeDelta({rect->sizeDelta().x, cursor});
    return cursor;
}

void QuestTaskListSection::Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) {
    TaskListSection::Init(data, onPlay);
    const UserData* user = UserData::GetInstance();
    const RegionPlayerData* region = user != nullptr ? user->CurrentRegion.get() : nullptr;
    if (m_TaskIndicators && region != nullptr) {
        // A completion is shown ticked at once: its row is not stamped away yet.
        m_TaskIndicators->Init(region->GetNumQuestTasks(SectionId()), region->GetNumCompletedQuestTasks(SectionId()),
                               false, m_IndicatorOffsetY - TopPadding);
    }
    if (m_Footer) {
        m_Footer->gameObject()->SetActive(ListItems().empty());
        m_Footer->SetAnchoredPosition({m_Footer->anchoredPosition().x, m_FooterOffsetY - GetTopPadding()});
    }
}

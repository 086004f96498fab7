#include "Progression/TaskListManager.h"

#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Progression/NewActivityPopup.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListModel.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "UI/UIController.h"
#include "Utilities/TMP_Texts.h"

namespace {

bool RewardScreenUp(const UIController& hub) {
    const RewardSequence* screen = hub.Kept<RewardSequence>(kRewardSequence);
    return screen != nullptr && !screen->Closed() && screen->gameObject()->activeInHierarchy();
}

}  // namespace

void TaskListManager::Start() {
    if (m_Header) {
        TMP_Texts::SetTermCallback(*m_Header, "UI/header_tasks");
    }
    for (const auto& button : {m_CloseButton, m_DarkBackgroundInputBlocker}) {
        if (button) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] {
                Close(true);
                ClosedByPlayer()();
            });
        }
    }
}

engine::Event<>& TaskListManager::ClosedByPlayer() {
    static engine::Event<> event;
    return event;
}

void TaskListManager::Open(bool /*animated*/, bool /*showTutorialsOnListOpened*/) {
    const UIController* hub = UIController::Instance();
    if (hub == nullptr || RewardScreenUp(*hub)) {
        return;
    }
    gameObject()->SetActive(true);
    Init();
    OpenState = OpenCloseState::Open;
    AnnounceNewQuest();
}

// The popup's close opens the list again, which then lists the quest: its marker is gone.
void TaskListManager::AnnounceNewQuest() {
    const std::shared_ptr<PlayerTask> task = std::exchange(m_NewQuestUnlockedTask, nullptr);
    UserData* user = UserData::GetInstance();
    if (task == nullptr || task->Task == nullptr || user == nullptr || user->StateFlags == nullptr) {
        return;
    }
    StateFlagManager& flags = *user->StateFlags;
    flags.RemoveFlag(flags.GetFlagID(StateFlagManager::NewQuest, task->Task->questTaskId, false), false);
    flags.SaveToDisk(user->PlayFabId);
    NewActivityPopup::Show(task, {});
}

void TaskListManager::Close(bool /*animated*/) {
    if (!IsOpen()) {
        return;
    }
    ClearSections();
    OpenState = OpenCloseState::Closed;
    gameObject()->SetActive(false);
    if (UIController* hub = UIController::Instance()) {
        hub->HandleMapOrLandmarkFAQ();
    }
}

void TaskListManager::Init() {
    ClearSections();
    UserData* user = UserData::GetInstance();
    if (user == nullptr || user->CurrentRegion == nullptr || user->StateFlags == nullptr) {
        return;
    }
    TaskListModel model = TaskListModel::Build(*user->CurrentRegion, *user->StateFlags);
    // The quest is left out of this build: it joins once it has been announced.
    m_NewQuestUnlockedTask = model.newQuestUnlockedTask;
    for (const TaskListSectionData& data : model.sections) {
        CreateSection(data);
    }
    UpdateTaskListLayout();
}

void TaskListManager::CreateSection(const TaskListSectionData& data) {
    const engine::Ref<TaskListSection>& prefab = data.IsQuest() ? m_QuestPrefab : m_TaskSectionPrefab;
    if (!prefab || !m_Content) {
        return;
    }
    engine::GameObject* copy = CopyListRow(*prefab->gameObject(), m_Content.Get());
    TaskListSection* section = copy != nullptr ? copy->GetComponent<TaskListSection>() : nullptr;
    if (section == nullptr) {
        return;
    }
    copy->SetName(data.SectionId + " - SectionView");
    m_Sections.emplace_back(section);
    section->Init(data, [this](TaskWidget& widget) { OnPlayButtonClicked(widget); });
}

void TaskListManager::ClearSections() {
    for (const auto& section : m_Sections) {
        if (section) {
            engine::Object::Destroy(section->gameObject());
        }
    }
    m_Sections.clear();
}

std::vector<TaskWidget*> TaskListManager::AllTaskWidgets() const {
    std::vector<TaskWidget*> widgets;
    for (const auto& section : m_Sections) {
        if (section) {
            for (TaskWidget* widget : section->ListItems()) {
                widgets.push_back(widget);
            }
        }
    }
    return widgets;
}

float TaskListManager::UpdateTaskListLayout() {
    float cursor = LayoutTop;
    bool anyActive = false;
    for (const auto& section : m_Sections) {
        if (!section) {
            continue;
        }
        section->ForcedActiveBecauseListEmpty = false;
        if (!section->ShouldBeActive()) {
            section->UpdateTaskSectionLayout();
            continue;
        }
        anyActive = true;
        if (auto* rect = section->gameObject()->GetComponent<ui::RectTransform>()) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -cursor});
        }
        cursor += section->UpdateTaskSectionLayout();
    }
    const UserData* user = UserData::GetInstance();
    const std::string landmark =
        user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->currentLandmark : std::string();
    if (!anyActive && !landmark.empty()) {
        for (const auto& section : m_Sections) {
            if (section && section->SectionId() == landmark) {
                section->ForcedActiveBecauseListEmpty = true;
                section->UpdateTaskSectionLayout();
            }
        }
    }
    const float height = cursor + ContentBottomMargin;
    if (m_Content) {
        m_Content->SetSizeDelta({m_Content->sizeDelta().x, height});
    }
    UpdateListHeight(height);
    return height;
}

void TaskListManager::UpdateListHeight(float contentHeight) {
    if (!m_List) {
        return;
    }
    const float wanted = contentHeight + PanelMargin;
    auto* frame = m_List->gameObject()->ParentObject() != nullptr
                      ? m_List->gameObject()->ParentObject()->GetComponent<ui::RectTransform>()
                      : nullptr;
    const float room = frame != nullptr ? frame->rect().height : wanted;
    m_List->SetSizeDelta({m_List->sizeDelta().x, std::min(wanted, room)});
    if (m_Scroll) {
        m_Scroll->StopMovement();
        m_Scroll->SetVertical(wanted > room);
        if (wanted <= room && m_Content) {
            m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, 0.0F});
        }
    }
}

void TaskListManager::OnSafeAreaSizeChanged() {
    if (UIController::Instance() != nullptr && IsOpen()) {
        UpdateTaskListLayout();
    }
}

void TaskListManager::OnPlayButtonClicked(TaskWidget& widget) {
    const std::shared_ptr<PlayerTask> task = widget.Task();
    UserData* user = UserData::GetInstance();
    UIController* hub = UIController::Instance();
    if (task == nullptr || user == nullptr || user->CurrentRegion == nullptr || hub == nullptr) {
        return;
    }
    RegionPlayerData& region = *user->CurrentRegion;
    const bool alreadyActive = region.currentActiveTask == task->id && !task->IsCompleted();
    if (!alreadyActive && !region.ActivateTaskAndPurgeCompleted(task)) {
        return;
    }
    hub->PlayActiveTask();
}

/*
 * Builds one section of the task list from its data, stacks its rows and plays what they still
 * have to reveal. Init clears the old rows, copies a new one for each listed task, files it under
 * at most one of three pending lists and sets the section's height. A caller then takes the row
 * from NextItemToAnimate, hands it to AnimateNextTask and learns how long the reveal runs; the row
 * leaves its pending list as the reveal starts, so asking again moves on. The pending lists hold
 * bare pointers to rows kept in m_ListItems, so a row has to leave them before it is destroyed.
 */
#include "Progression/TaskListSection.h"

#include <algorithm>

#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/TaskListManager.h"
#include "UI/UIController.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr float kAfterRevealSeconds = 0.2F;
constexpr float kBeforeNewRowSeconds = 0.3F;

// Null while there is no user. Tasks are then listed unfiltered and none is filed for a reveal.
StateFlagManager* Flags() {
    UserData* user = UserData::GetInstance();
    return user != nullptr ? user->StateFlags.get() : nullptr;
}

// Level 0 stands in while the user has no progress.
std::int32_t PlayerLevel() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Progress != nullptr ? user->Progress->vizurLevel : 0;
}

// A section's sequence starts with the wait that puts it in step with the list's own.
tween::SequencePtr DelayedSequence(const char* id, float delay) {
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId(id);
    sequence->AppendInterval(delay);
    return sequence;
}

}  // namespace

void TaskListSection::Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) {
    ClearSection();
    // Id and kind are stored before the header is written, because GetTitleLocalizationTerm builds
    // the title from them.
    m_SectionId = data.SectionId;
    m_Kind = data.kind;
    m_OnPlay = onPlay;
    if (m_HeaderText) {
        TMP_Texts::SetTerm(*m_HeaderText, GetTitleLocalizationTerm());
    }
    // ClearSection empties the other two pending lists; this one is emptied here, before
    // CreateTaskListItem can add to it.
    m_NewListItems.clear();
    for (const auto& task : data.PlayerTasks) {
        if (task != nullptr) {
            CreateTaskListItem(task, onPlay);
        }
    }
    // A section without a message prefab stays without a message. If the term has no translation,
    // the term itself is shown.
    if (m_ListItems.empty() && m_NoTasksPrefab && !m_NoTasksMessageContainer) {
        constexpr const char* kNoTasks = "Tasks/taskTitle_notasks";
        CreateNoTaskMessage(loc::Localization::GetTranslation(kNoTasks).value_or(kNoTasks));
    }
    if (m_NoTasksMessageContainer) {
        m_NoTasksMessageContainer->SetActive(m_ListItems.empty());
    }
    UpdateTaskSectionLayout();
}

bool TaskListSection::ShouldCreateTaskListItem(PlayerTask& task) const {
    const StateFlagManager* flags = Flags();
    return flags == nullptr || TaskListModel::ShowsRow(task, *flags);
}

// Returns null when the task is filtered out, the prefab or the parent is unset, or the copy has
// no TaskWidget. Init ignores the result, so such a task simply has no row.
TaskWidget* TaskListSection::CreateTaskListItem(const std::shared_ptr<PlayerTask>& task,
                                                const TaskWidget::ClickHandler& onPlay) {
    if (!ShouldCreateTaskListItem(*task) || !m_ItemPrefab || !m_ItemsParent) {
        return nullptr;
    }
    engine::GameObject* copy = CopyListRow(*m_ItemPrefab->gameObject(), m_ItemsParent.Get());
    TaskWidget* row = copy != nullptr ? copy->GetComponent<TaskWidget>() : nullptr;
    if (row == nullptr) {
        return nullptr;
    }
    // Section "train" and task "t1" give the object name "train.t1_item".
    copy->SetName(m_SectionId + "." + task->id + "_item");
    row->m_SwipeRowPrefab = m_ItemPrefab;
    row->Init(task, onPlay);
    // Listed before it is classified, so that a pointer in a pending list has its ref here too.
    m_ListItems.emplace_back(row);
    OnTaskListItemCreated(*task, *row);
    return row;
}

// Classifying uses up the task's markers in the flags, so it runs once for each row built; a
// second call for the same task could give another answer.
void TaskListSection::OnTaskListItemCreated(PlayerTask& task, TaskWidget& widget) {
    StateFlagManager* flags = Flags();
    if (flags == nullptr) {
        return;
    }
    switch (TaskListModel::ClassifyForReveal(task, *flags, PlayerLevel())) {
        case TaskListModel::Reveal::Completed: m_CompletedListItems.push_back(&widget); break;
        case TaskListModel::Reveal::New: m_NewListItems.push_back(&widget); break;
        case TaskListModel::Reveal::BannerRemove: m_BannerRemoveListItems.push_back(&widget); break;
        case TaskListModel::Reveal::None: break;
    }
}

void TaskListSection::ClearSection() {
    for (const auto& row : m_ListItems) {
        if (row) {
            engine::Object::Destroy(row->gameObject());
        }
    }
    m_ListItems.clear();
    m_CompletedListItems.clear();
    m_BannerRemoveListItems.clear();
    if (m_NoTasksMessageContainer) {
        engine::Object::Destroy(m_NoTasksMessageContainer.Get());
    }
    m_NoTasksMessageContainer = nullptr;
    m_NoTasksMessage = nullptr;
}

// Needs m_NoTasksPrefab to be set, which Init checks before it calls. If the copy fails, both
// message refs stay null.
void TaskListSection::CreateNoTaskMessage(const std::string& text) {
    engine::GameObject* copy = CopyListRow(*m_NoTasksPrefab->gameObject(), m_ItemsParent.Get());
    if (copy == nullptr) {
        return;
    }
    m_NoTasksMessageContainer = copy;
    m_NoTasksMessage = copy->GetComponentInChildren<ui::Text>(true);
    if (m_NoTasksMessage) {
        m_NoTasksMessage->SetText(text);
    }
}

std::vector<TaskWidget*> TaskListSection::ListItems() const {
    std::vector<TaskWidget*> items;
    for (const auto& row : m_ListItems) {
        if (row) {
            items.push_back(row.Get());
        }
    }
    return items;
}

// The order of the three lists must stay the same as in AnimateNextTask, which picks the kind of
// reveal by the first list that is not empty and not by the row it is given.
TaskWidget* TaskListSection::NextItemToAnimate() const {
    for (const auto* pending : {&m_BannerRemoveListItems, &m_CompletedListItems, &m_NewListItems}) {
        if (!pending->empty()) {
            return pending->front();
        }
    }
    return nullptr;
}

std::string TaskListSection::GetTitleLocalizationTerm() const {
    switch (m_Kind) {
        case TaskListSectionData::Kind::Quest: return TaskData::GetQuestLocalizationTerm(m_SectionId);
        case TaskListSectionData::Kind::Travel: return "Tasks/section_travel";
        case TaskListSectionData::Kind::Train: return "Tasks/section_train";
        case TaskListSectionData::Kind::Events: return "Tasks/section_events";
        case TaskListSectionData::Kind::Landmark: break;
    }
    return LandmarkConfig::GetTitleLocalizationTerm(m_SectionId);
}

// A row counts while it shows; a completion being stamped out counts until it is gone.
bool TaskListSection::ShouldBeActive() const {
    if (ForcedActive) {
        return true;
    }
    // activeSelf ignores the parents, so a section that is hidden now can still find its rows
    // showing and come back.
    const bool anyRowShows = std::any_of(m_ListItems.begin(), m_ListItems.end(),
                                         [](const auto& row) { return row && row->gameObject()->activeSelf(); });
    const bool completionShows =
        std::any_of(m_CompletedListItems.begin(), m_CompletedListItems.end(),
                    [](const TaskWidget* row) { return row->gameObject()->activeInHierarchy(); });
    return anyRowShows || completionShows || (m_NoTasksPrefab && ForcedActiveBecauseListEmpty);
}

// An empty section with the default padding gets 90 + 100 = 190, which makes room for the message
// block.
float TaskListSection::GetTopPadding() const {
    return TopPadding + (LaidOutRows().empty() ? EmptySectionExtraHeight : 0.0F);
}

std::vector<BaseTaskListWidget*> TaskListSection::LaidOutRows() const {
    std::vector<BaseTaskListWidget*> rows;
    for (const auto& row : m_ListItems) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}

float TaskListSection::UpdateTaskSectionLayout() {
    gameObject()->SetActive(ShouldBeActive());
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (rect == nullptr) {
        return 0.0F;
    }
    const std::vector<BaseTaskListWidget*> rows = LaidOutRows();
    // A forced section without rows keeps the height it was built with, instead of shrinking to
    // its padding.
    if (ForcedActive && rows.empty()) {
        return rect->sizeDelta().y;
    }
    float cursor = GetTopPadding();
    for (BaseTaskListWidget* row : rows) {
        auto* rowRect = row->gameObject()->GetComponent<ui::RectTransform>();
        const float height = rowRect != nullptr ? rowRect->sizeDelta().y : RowHeight;
        if (rowRect != nullptr) {
            // Anchored y runs downwards as negative numbers. With padding 90 and two rows 210 high
            // with pivot y 0.5, the rows go to -90 - 105 = -195 and -300 - 105 = -405, and the
            // section ends up 510 high.
            rowRect->SetAnchoredPosition({rowRect->anchoredPosition().x, -cursor - height * rowRect->pivot().y});
        }
        cursor += height;
    }
    rect->SetSizeDelta({rect->sizeDelta().x, cursor});
    return cursor;
}

void TaskListSection::ActivateListItems() {
    for (TaskWidget* row : ListItems()) {
        row->gameObject()->SetActive(true);
    }
}

void TaskListSection::ActivateListItemsForAnimation() {
    ActivateListItems();
    for (TaskWidget* row : m_NewListItems) {
        // The layout reads sizeDelta and not the scale, so a row flattened here still gets its
        // full height.
        row->transform()->SetLocalScale({1.0F, 0.0F, 0.0F});
    }
    UpdateTaskSectionLayout();
}

// Pass the row that NextItemToAnimate returned. The result leaves out `delay` and is 0 when
// nothing is pending.
float TaskListSection::AnimateNextTask(TaskWidget& item, float delay) {
    if (!m_BannerRemoveListItems.empty()) {
        return AnimateRemoveBanner(item, delay);
    }
    if (!m_CompletedListItems.empty()) {
        return AnimateTaskCompleted(item, delay);
    }
    if (!m_NewListItems.empty()) {
        return AnimateNewTasks(item, delay);
    }
    return 0.0F;
}

void TaskListSection::ForgetPending(std::vector<TaskWidget*>& pending, const TaskWidget& item) {
    pending.erase(std::remove(pending.begin(), pending.end(), &item), pending.end());
}

// The row takes its lock ribbon off itself; a row that has none left to take off is drawn again as the task
// now stands.
float TaskListSection::AnimateRemoveBanner(TaskWidget& item, float delay) {
    ForgetPending(m_BannerRemoveListItems, item);
    tween::SequencePtr sequence = DelayedSequence("TaskListSection.AnimateRemoveBanner", delay);
    // The ribbon gets the same delay that the sequence begins with, so the two run in step. With
    // delay 1.0 and a ribbon of 0.5 the sequence lasts 1.7 and the method returns 0.7.
    const float ribbon = item.AnimateRemoveRibbon(delay);
    sequence->AppendInterval(ribbon);
    if (ribbon <= 0.0F) {
        // The row can be destroyed while the sequence waits, so the callback holds a ref and tests
        // it.
        engine::Ref<TaskWidget> row(&item);
        sequence->AppendCallback(&item, [row, onPlay = m_OnPlay] {
            if (row && row->Task() != nullptr) {
                row->Init(row->Task(), onPlay);
            }
        });
    }
    sequence->AppendInterval(kAfterRevealSeconds);
    return ribbon + kAfterRevealSeconds;
}

float TaskListSection::AppendRowOut(tween::Sequence& sequence, TaskWidget& item, float delay) {
    const float out = item.AnimateOut(this, [] { UpdateScrollLayout(); }, delay);
    sequence.AppendInterval(out);
    return out;
}

// The row is stamped and folds away; the list closes up under it before it goes.
float TaskListSection::AnimateTaskCompleted(TaskWidget& item, float delay) {
    ForgetPending(m_CompletedListItems, item);
    tween::SequencePtr sequence = DelayedSequence("TaskListSection.AnimateTaskCompleted", delay);
    const float out = AppendRowOut(*sequence, item, delay);
    engine::Ref<TaskWidget> row(&item);
    // The row is dropped from the layout as soon as it has folded, and destroyed one interval
    // later.
    sequence->AppendCallback(this, [this, row] {
        if (row) {
            ForgetListItem(*row);
        }
    });
    sequence->AppendInterval(kAfterRevealSeconds);
    sequence->AppendCallback(this, [row] {
        if (row) {
            engine::Object::Destroy(row->gameObject());
        }
    });
    return out + kAfterRevealSeconds;
}

void TaskListSection::RemoveListItem(TaskWidget& item) {
    ForgetListItem(item);
    engine::Object::Destroy(item.gameObject());
}

// Clears the row from the pending lists and from m_ListItems before the list is laid out again, so
// the new layout no longer counts it. The object has to be alive during the call, which is why
// RemoveListItem destroys it afterwards.
void TaskListSection::ForgetListItem(TaskWidget& item) {
    for (auto* pending : {&m_NewListItems, &m_CompletedListItems, &m_BannerRemoveListItems}) {
        ForgetPending(*pending, item);
    }
    std::erase_if(m_ListItems, [&item](const auto& row) { return row.Get() == &item; });
    UpdateScrollLayout();
}

// The new row unfolds into the room the layout kept for it.
float TaskListSection::AnimateNewTasks(TaskWidget& item, float delay) {
    ForgetPending(m_NewListItems, item);
    tween::SequencePtr sequence = DelayedSequence("TaskListWidget.AnimateNewTasks", delay);
    sequence->AppendInterval(kBeforeNewRowSeconds);
    // The row waits out the pause itself: with delay 1.0 it starts at 1.3, when the sequence has
    // passed its two intervals.
    const float in = item.AnimateIn(this, [] { UpdateScrollLayout(); }, delay + kBeforeNewRowSeconds);
    sequence->AppendInterval(in);
    sequence->AppendCallback(this, [] { UpdateScrollLayout(); });
    return kBeforeNewRowSeconds + in;
}

// Lays out the whole list and not just this section, since a changed height moves the sections
// below. Does nothing while there is no hub or list.
void TaskListSection::UpdateScrollLayout() {
    UIController* hub = UIController::Instance();
    if (hub != nullptr && hub->TaskList) {
        hub->TaskList->UpdateTaskListLayout();
    }
}

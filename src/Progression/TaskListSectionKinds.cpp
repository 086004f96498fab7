// The quest's, the explore map's and the events' sections of the task list.
#include <algorithm>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Meta/EventConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Progression/EventTaskListWidget.h"
#include "Progression/TaskIndicators.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListSection.h"
#include "UI/UIController.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/SpriteProvider.h"
#include "World/ExploreMap.h"

namespace {

// The header block ends this far short of the section's height.
constexpr float kHeaderBelowTop = 30.0F;
constexpr float kAfterCompletionSeconds = 0.2F;
constexpr float kQuestFadeSeconds = 0.5F;
constexpr float kQuestFoldSeconds = 0.7F;
constexpr float kShineSeconds = 1.5F;

// Null when there is no user or no current region; the quest's section then keeps its rows but
// gets no icon, marks or footer.
const RegionPlayerData* CurrentRegion() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr ? user->CurrentRegion.get() : nullptr;
}

}  // namespace

void QuestTaskListSection::Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) {
    // The base call comes first: the marks and the footer below depend on the rows and pending
    // lists it fills.
    TaskListSection::Init(data, onPlay);
    const RegionPlayerData* region = CurrentRegion();
    if (region == nullptr) {
        return;
    }
    if (m_StatusIcon) {
        const auto first = region->GetFirstQuestTask(SectionId());
        const std::string name = first != nullptr ? std::string(first->BarIcon()) : std::string();
        // A quest without a first task or icon name gets no sprite, and the image is then hidden.
        ui::Sprite* icon = name.empty() ? nullptr : SpriteProvider::FindInAtlas(name, SpriteProvider::task_icons, true);
        m_StatusIcon->SetSprite(engine::Ref<ui::Sprite>(icon));
        m_StatusIcon->gameObject()->SetActive(icon != nullptr);
    }
    if (m_TaskIndicators) {
        // With the template's padding of 200 the offset is 35 - 200 = -165. The third argument
        // tells the marks that a completion is still waiting to be played.
        m_TaskIndicators->Init(region->GetNumQuestTasks(SectionId()), region->GetNumCompletedQuestTasks(SectionId()),
                               !CompletedListItems().empty(), m_IndicatorOffsetY - TopPadding);
    }
    if (ListItems().empty()) {
        ShowFooter();
    }
    // The base call has already laid the section out once. This second pass lets the header block
    // take up the height which that pass set.
    UpdateTaskSectionLayout();
}

std::string QuestTaskListSection::GetTitleLocalizationTerm() const {
    return TaskData::GetQuestLocalizationTerm(SectionId());
}

// A step that is over at once (a story told, a landmark's change) is counted by the marks but has no row.
TaskWidget* QuestTaskListSection::CreateTaskListItem(const std::shared_ptr<PlayerTask>& task,
                                                     const TaskWidget::ClickHandler& onPlay) {
    if (task->Task != nullptr && task->Task->IsInstant()) {
        return nullptr;
    }
    return TaskListSection::CreateTaskListItem(task, onPlay);
}

// Moves the footer up or down with the padding and keeps its x. Called from Init without rows, it
// goes to 50 - (200 + 100) = -250.
void QuestTaskListSection::ShowFooter() {
    if (m_Footer) {
        m_Footer->gameObject()->SetActive(true);
        m_Footer->SetAnchoredPosition({m_Footer->anchoredPosition().x, m_FooterOffsetY - GetTopPadding()});
    }
}

float QuestTaskListSection::UpdateTaskSectionLayout() {
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (m_HeaderItem && rect != nullptr) {
        // Sized from the height the section has before this pass. A new section of height 0 gives
        // max(-30, 190) = 190; once one row of 210 has made it 410 high, the next pass gives 380.
        m_HeaderItem->SetSizeDelta(
            {m_HeaderItem->sizeDelta().x, std::max(rect->sizeDelta().y - kHeaderBelowTop, m_MinHeight)});
    }
    return TaskListSection::UpdateTaskSectionLayout();
}

// Replaces the base reveal to tick a mark along with the row and to end in either the quest's fold
// or its footer. The time returned covers that ending too, so the next reveal waits for it.
float QuestTaskListSection::AnimateTaskCompleted(TaskWidget& item, float delay) {
    ForgetPending(m_CompletedListItems, item);
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId("RewardSequence.AnimateTaskCompleted");
    sequence->AppendInterval(delay);
    if (m_TaskIndicators) {
        // At this point the sequence holds nothing but the delay, so the tick starts together with
        // the row's way out.
        m_TaskIndicators->AnimateNextCheckmarkActive(sequence->Duration());
    }
    AppendRowOut(*sequence, item, delay);
    const bool lastOfQuest = item.Task() != nullptr && item.Task()->IsLastQuestTask();
    if (lastOfQuest) {
        AppendQuestFold(*sequence);
    } else {
        engine::Ref<TaskWidget> row(&item);
        sequence->AppendCallback(this, [this, row] {
            const std::vector<TaskWidget*> rows = ListItems();
            // The finished row is still listed here, because RemoveListItem runs at the end of the
            // sequence; it is therefore left out of the count.
            const bool othersLeft =
                std::any_of(rows.begin(), rows.end(), [&row](const TaskWidget* other) { return other != row.Get(); });
            if (!othersLeft && CompletedListItems().empty() && NewListItems().empty()) {
                ShowFooter();
            }
        });
    }
    sequence->AppendInterval(kAfterCompletionSeconds);
    engine::Ref<TaskWidget> row(&item);
    sequence->AppendCallback(this, [this, row] {
        if (row) {
            // Comes after the fold, so that the section keeps its content while it fades.
            RemoveListItem(*row);
        }
    });
    // For the last task with delay 1.0 and a row taking 0.8, the sequence lasts 1.0 + 0.8 + 0.7 +
    // 0.2 = 2.7 and the result is 1.7.
    return sequence->Duration() - delay;
}

// The quest is over: the section fades and folds away, the list closing up under it as it goes.
void QuestTaskListSection::AppendQuestFold(tween::Sequence& sequence) {
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    auto fold = tween::DOScale(*rect, {1.0F, 0.0F, 1.0F}, kQuestFoldSeconds);
    fold->OnUpdate([] { UpdateScrollLayout(); });
    if (Fader) {
        sequence.Append(tween::DOFade(*Fader, 0.0F, kQuestFadeSeconds));
        // Joined, the fold starts with the fade and outlasts it: 0.7 against 0.5 seconds, so the
        // step takes 0.7.
        sequence.Join(fold);
    } else {
        sequence.Append(fold);
    }
}

void QuestTaskListSection::RevealNewQuest() {
    if (!m_ShineHolder || !m_Shine) {
        return;
    }
    m_ShineHolder->gameObject()->SetActive(true);
    UIController* hub = UIController::Instance();
    TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
    if (list != nullptr && list->m_Scroll) {
        engine::Transform* scroll = list->m_Scroll->transform();
        // After a first reveal the holder already sits under the scroll and is not moved again.
        if (m_ShineHolder->parent() != scroll) {
            m_ShineHolder->SetParent(scroll, true);
        }
    }
    m_ShineHolder->SetSizeDelta({m_ShineHolder->sizeDelta().x, ShineHeight});
    // A sweep still running is stopped first; otherwise its last callback would hide the holder in
    // the middle of the new one. Kill finds it by the target and id set below, so those must stay
    // the same as here.
    tween::Library::Kill(m_Shine.Get(), "QuestShine");
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId("QuestShine");
    sequence->SetTarget(m_Shine.Get());
    engine::Ref<ui::RectTransform> shine = m_Shine;
    // Once moved under the scroll the holder is no longer the section's child, so the callbacks
    // test refs of their own.
    engine::Ref<ui::RectTransform> holder = m_ShineHolder;
    sequence->AppendCallback(this, [shine] {
        if (shine) {
            shine->SetAnchoredPosition({ShineFromX, shine->anchoredPosition().y});
        }
    });
    auto move = tween::DOAnchorPos(*m_Shine, {ShineToX, m_Shine->anchoredPosition().y}, kShineSeconds);
    move->SetEase(tween::Ease::OutCubic);
    sequence->Append(move);
    sequence->AppendCallback(this, [holder] {
        if (holder) {
            holder->gameObject()->SetActive(false);
        }
    });
}

// The travel's own row is not listed: the explore map is where a travel is chosen.
void ExploreTaskListSection::Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) {
    // Works on a copy with the tasks removed, as the data given is const. The base Init still sets
    // the header and the height.
    TaskListSectionData withoutRows = data;
    withoutRows.PlayerTasks.clear();
    TaskListSection::Init(withoutRows, onPlay);
    if (m_Button) {
        // Init can run again on the same section, and without this each run would add one more
        // listener to the button.
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener([] { ExploreMap::Load([](ExploreMap& map) { map.Open(""); }); });
    }
    if (m_NewSticker) {
        // Off by default, so the sticker does not linger from an earlier Init when there is no
        // user or the category is empty.
        m_NewSticker->SetActive(false);
        const UserData* user = UserData::GetInstance();
        if (user != nullptr && user->StateFlags != nullptr) {
            auto newLandmarks = user->StateFlags->GetCategoryItems("newlandmarkf");
            m_NewSticker->SetActive(newLandmarks.begin() != newLandmarks.end());
        }
    }
}

void EventTaskListSection::Init(const TaskListSectionData& data, const TaskWidget::ClickHandler& onPlay) {
    // Old entries go before the base Init, which already lays out the section through LaidOutRows
    // and would otherwise count them.
    ClearEventItems();
    TaskListSection::Init(data, onPlay);
    for (const auto& event : data.Events) {
        // An event the list has no picture of is left out.
        if (event != nullptr && event->GetTaskListSprite() != nullptr) {
            CreateEventItem(event);
        }
    }
    UpdateTaskSectionLayout();
}

// Without a prefab, a parent or the widget on the copy, the event is left without an entry.
void EventTaskListSection::CreateEventItem(const std::shared_ptr<EventConfig>& event) {
    if (!m_EventItemPrefab || !m_ItemsParent) {
        return;
    }
    engine::GameObject* copy = CopyListRow(*m_EventItemPrefab->gameObject(), m_ItemsParent.Get());
    auto* item = copy != nullptr ? copy->GetComponent<EventTaskListWidget>() : nullptr;
    if (item == nullptr) {
        return;
    }
    copy->SetName(SectionId() + "." + event->id + "_item");
    item->SetData(event);
    item->SetOnButtonClickHandler({});
    item->Initialize(false, true);
    m_EventItems.emplace_back(item);
}

// ClearSection knows nothing of these entries, so they are destroyed separately.
void EventTaskListSection::ClearEventItems() {
    for (const auto& item : m_EventItems) {
        if (item) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_EventItems.clear();
}

// Looks at the entries and not at task rows. Without a showing entry the section hides, unless it
// is forced.
bool EventTaskListSection::ShouldBeActive() const {
    return ForcedActive || std::any_of(m_EventItems.begin(), m_EventItems.end(), [](const auto& item) {
               return item && item->gameObject()->activeSelf();
           });
}

std::vector<EventTaskListWidget*> EventTaskListSection::EventItems() const {
    std::vector<EventTaskListWidget*> items;
    for (const auto& item : m_EventItems) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    return items;
}

// Puts the entries in place of task rows for the base layout and padding. Two entries 210 high
// under a padding of 90 give a section 510 high.
std::vector<BaseTaskListWidget*> EventTaskListSection::LaidOutRows() const {
    const std::vector<EventTaskListWidget*> items = EventItems();
    return {items.begin(), items.end()};
}

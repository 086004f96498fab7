/*
 * Runs the task list panel: builds its sections from the player's data, slides it in and out,
 * reveals finished and new rows one after another, and carries out a row's play button. Open
 * rebuilds the content through Init, then slides or jumps into place; both ways end in OnOpened,
 * which queues the reveal, and FinishReveal saves the flags and goes on to a new quest or the
 * tutorials. OpenState and the ids given to the sequences tie these steps together, so that Close
 * can stop a slide or a reveal midway. Sections are destroyed on each rebuild and each finished
 * close, so widget pointers must not be kept past either.
 */
#include "Progression/TaskListManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Data/Economy/Resource.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/NewActivityPopup.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListModel.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "Shop/NewShop.h"
#include "UI/SafeArea.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Lockable.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/TMP_Texts.h"
#include "World/ExploreMap.h"

namespace {

constexpr float kAfterRevealSeconds = 0.2F;
// Used by both plays: it is also the fade of the darkening after a newly active task's level was
// opened, where it must stay shorter than kFlyAwaySeconds.
constexpr float kActivePlayFadeSeconds = 0.3F;
constexpr float kActivePlayHoldSeconds = 0.15F;
constexpr float kNewPlayFadeSeconds = 0.9F;
// The length of the fly-out. The darkening starts with it and takes 0.9 s, so it is complete 0.1 s
// before the next stage begins.
constexpr float kNewPlayLeaveSeconds = 1.0F;
constexpr float kBeforePlaySeconds = 0.1F;
constexpr float kAfterPlaySeconds = 0.2F;
// An anchored height to end at, whereas kFlyAwayRise is added to wherever the copy stands by then.
constexpr float kFlyOutY = -350.0F;
constexpr float kFlyAwayRise = 999.0F;
constexpr float kFlyAwaySeconds = 0.35F;
constexpr float kShakeSeconds = 0.5F;
constexpr float kShakeStrength = 25.0F;
constexpr int kShakeVibrato = 10;
constexpr int kCannotPayBlinks = 3;

// The hub keeps the screen object around, so its existence alone does not mean it is showing: it
// must also be unclosed and active in the hierarchy.
bool RewardScreenUp(const UIController& hub) {
    const RewardSequence* screen = hub.Kept<RewardSequence>(kRewardSequence);
    return screen != nullptr && !screen->Closed() && screen->gameObject()->activeInHierarchy();
}

RegionPlayerData* CurrentRegion() {
    UserData* user = UserData::GetInstance();
    return user != nullptr ? user->CurrentRegion.get() : nullptr;
}

void SetAlpha(ui::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

// The result can be null, so callers test it before moving or measuring anything.
ui::RectTransform* RectOf(const engine::Component& component) {
    return component.gameObject()->GetComponent<ui::RectTransform>();
}

}  // namespace

TaskListManager::TaskListManager() = default;
TaskListManager::~TaskListManager() = default;

void TaskListManager::Start() {
    if (m_Header) {
        TMP_Texts::SetTermCallback(*m_Header, "UI/header_tasks");
    }
    // Both buttons close in the same way. Listeners are removed before one is added, so a button
    // ends up with a single handler.
    for (const auto& button : {m_CloseButton, m_DarkBackgroundInputBlocker}) {
        if (button) {
            button->onClick().RemoveAllListeners();
            // The close comes before the event, so a subscriber already finds the list on its way
            // out. Closes made by code do not raise the event.
            button->onClick().AddListener([this] {
                Close(true);
                ClosedByPlayer()();
            });
        }
    }
    // The layer rests transparent and inactive between plays; PlayAfterTheFlyOut returns it to
    // this same state.
    if (m_NewTaskDarkenLayer) {
        SetAlpha(*m_NewTaskDarkenLayer, 0.0F);
        m_NewTaskDarkenLayer->gameObject()->SetActive(false);
        // Over the whole screen, and not put away with the list: it darkens what the play opens.
        UIController* hub = UIController::Instance();
        if (::SafeArea* area = hub != nullptr ? hub->SafeArea() : nullptr; area != nullptr && area->rectTransform) {
            m_NewTaskDarkenLayer->transform()->SetParent(area->rectTransform.Get(), false);
        }
    }
}

engine::Event<>& TaskListManager::ClosedByPlayer() {
    // A static local: one event for the whole program, created at first use, so subscribers need
    // no list instance and stay subscribed when one goes away.
    static engine::Event<> event;
    return event;
}

// --- Opening and closing ---

void TaskListManager::Open(bool animated, bool showTutorialsOnListOpened) {
    const UIController* hub = UIController::Instance();
    // The list does not open over the shop or a reward screen. This comes before any state is
    // touched, so a refused call changes nothing.
    if (hub == nullptr || NewShop::IsShowing() || RewardScreenUp(*hub)) {
        return;
    }
    // Must come before anything moves the panel, as it reads the open position from where the
    // panel was placed.
    if (OpenState == OpenCloseState::Uninitialized) {
        FirstOpening();
    }
    // Read before the object is activated below: an inactive object is one of the signs of a
    // closed list, and SetActive(true) would erase it.
    const bool fromClosed = ComesFromClosed();
    gameObject()->SetActive(true);
    if (m_InputBlocker) {
        // Holds off input to the list until OnOpened lifts it again.
        m_InputBlocker->SetActive(true);
    }
    // Has to come before the slide is set up: the layout sets the panel's height, and HiddenY is
    // derived from that height.
    Init();
    if (animated && !IsOpen()) {
        AudioManager::PlaySound(SFXType::swipe_page);
    }
    // When a slide in is already running, just the content is rebuilt; the slide goes on, and its
    // end reveals the new rows.
    if (OpenState != OpenCloseState::Opening) {
        tween::Library::Kill(OpenCloseAnimationName);
        const bool inPlace = BackdropAlphaNow() == BackdropAlpha && PanelY() == m_OpenY;
        // Three cases: from closed, the panel is put at its hidden place and slides the whole way;
        // caught midway, say by a close in progress, it slides on from where it is; already in
        // place or not animated, it is set to its final values and OnOpened runs at once.
        if (animated && fromClosed) {
            OpenState = OpenCloseState::Opening;
            SetBackdropAlpha(0.0F);
            SetPanelY(HiddenY());
            RunOpenSequence(showTutorialsOnListOpened);
        } else if (animated && !inPlace) {
            OpenState = OpenCloseState::Opening;
            RunOpenSequence(showTutorialsOnListOpened);
        } else {
            SetPanelY(m_OpenY);
            SetBackdropAlpha(BackdropAlpha);
            OnOpened(showTutorialsOnListOpened);
        }
    }
    // Puts the first row to be revealed in view while the panel is still sliding in. This is why
    // the reveal loop in OnOpened does not scroll for its first row.
    if (TaskWidget* first = FindTaskToAnimate()) {
        if (ui::RectTransform* rect = RectOf(*first)) {
            MoveItemWithinView(*rect, 0.0F, nullptr);
        }
    }
}

// Runs once, while OpenState is still Uninitialized. Run again later, it could take a height from
// the middle of a slide as the open position.
void TaskListManager::FirstOpening() {
    if (m_List) {
        m_OpenY = m_List->anchoredPosition().y;
    }
    if (m_Scroll && m_Content) {
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetViewport(engine::Ref<ui::RectTransform>(RectOf(*m_Scroll)));
    }
}

// Any one sign is enough: no opening yet, an inactive object, a fully clear backdrop, or a panel
// at or below its hidden height. Without a backdrop image the alpha reads as 0, so the answer is
// then true as well.
bool TaskListManager::ComesFromClosed() const {
    if (OpenState == OpenCloseState::Uninitialized || !gameObject()->activeSelf() || BackdropAlphaNow() == 0.0F) {
        return true;
    }
    return PanelY() <= HiddenY();
}

// The hub takes no input from the slide on until the reveal that follows it has ended.
void TaskListManager::RunOpenSequence(bool showTutorialsOnListOpened) {
    // OnOpened locks the same holder again for the reveal. FinishReveal unlocks it, or Close if it
    // comes first.
    Blocker(m_AnimateItemsAnimationBlocker).Lock("TaskList.Open");
    tween::SequencePtr sequence = tween::NewSequence();
    // Open and Close stop this slide by its id. Both directions use the same id, so a new slide
    // replaces the old one instead of pulling against it.
    sequence->SetId(OpenCloseAnimationName);
    if (m_List) {
        auto slide = tween::DOAnchorPos(*m_List, {m_List->anchoredPosition().x, m_OpenY}, OpenCloseSeconds);
        slide->SetEase(tween::Ease::OutCubic);
        sequence->Append(slide);
    }
    if (m_DarkBackgroundInputBlocker) {
        if (auto* backdrop = m_DarkBackgroundInputBlocker->gameObject()->GetComponent<ui::Image>()) {
            sequence->Join(tween::DOFade(*backdrop, BackdropAlpha, OpenCloseSeconds));
        }
    }
    // OnOpened is the last step of the sequence, so killing the slide also cancels the reveal that
    // would have followed.
    sequence->AppendCallback(this, [this, showTutorialsOnListOpened] { OnOpened(showTutorialsOnListOpened); });
}

void TaskListManager::Close(bool animated) {
    if (m_InputBlocker) {
        m_InputBlocker->SetActive(true);
    }
    if (!IsOpen()) {
        return;
    }
    tween::Library::Kill(OpenCloseAnimationName);
    // A reveal cut short by the close lets go of the hub's input: its rows go with the list.
    tween::Library::Kill(RevealAnimationName);
    // Tested directly, not through Blocker(), which would create a holder just to unlock it.
    if (m_AnimateItemsAnimationBlocker != nullptr) {
        m_AnimateItemsAnimationBlocker->Unlock();
    }
    if (animated) {
        OpenState = OpenCloseState::Closing;
        tween::SequencePtr sequence = tween::NewSequence();
        sequence->SetId(OpenCloseAnimationName);
        if (m_List) {
            auto slide = tween::DOAnchorPos(*m_List, {m_List->anchoredPosition().x, HiddenY()}, OpenCloseSeconds);
            slide->SetEase(tween::Ease::OutCubic);
            sequence->Append(slide);
        }
        if (m_DarkBackgroundInputBlocker) {
            if (auto* backdrop = m_DarkBackgroundInputBlocker->gameObject()->GetComponent<ui::Image>()) {
                sequence->Join(tween::DOFade(*backdrop, 0.0F, OpenCloseSeconds));
            }
        }
        // The sections are kept until the slide has ended, so the rows stay visible on the way
        // out.
        sequence->AppendCallback(this, [this] {
            gameObject()->SetActive(false);
            OnClosed();
        });
    } else {
        SetPanelY(HiddenY());
        SetBackdropAlpha(0.0F);
        OnClosed();
        gameObject()->SetActive(false);
    }
    AudioManager::PlaySound(SFXType::swipe_page);
    if (UIController* hub = UIController::Instance()) {
        hub->HandleMapOrLandmarkFAQ();
    }
}

// Drops the rows, so the next opening builds them anew from current data. A tutorial request that
// was waiting for the reveal is dropped too, and does not carry over to a later opening.
void TaskListManager::OnClosed() {
    OpenState = OpenCloseState::Closed;
    m_TutorialsAskedDuringReveal = false;
    ClearSections();
}

// Without a panel both this and HiddenY give 0.
float TaskListManager::PanelY() const { return m_List ? m_List->anchoredPosition().y : 0.0F; }

void TaskListManager::SetPanelY(float y) {
    if (m_List) {
        m_List->SetAnchoredPosition({m_List->anchoredPosition().x, y});
    }
}

// The panel hangs from the foot of the screen: moved down by its height (and its place above the foot) it is
// out of sight.
float TaskListManager::HiddenY() const { return m_List ? -m_List->sizeDelta().y : 0.0F; }

float TaskListManager::BackdropAlphaNow() const {
    const ui::Image* backdrop =
        m_DarkBackgroundInputBlocker ? m_DarkBackgroundInputBlocker->gameObject()->GetComponent<ui::Image>() : nullptr;
    return backdrop != nullptr ? backdrop->color().a : 0.0F;
}

void TaskListManager::SetBackdropAlpha(float alpha) {
    if (m_DarkBackgroundInputBlocker) {
        if (auto* backdrop = m_DarkBackgroundInputBlocker->gameObject()->GetComponent<ui::Image>()) {
            SetAlpha(*backdrop, alpha);
        }
    }
}

// --- Building ---

void TaskListManager::Init() {
    // Comes first, so missing player data leaves an empty list and not the rows of an earlier
    // build. It also resets m_NewQuestUnlockedTask, which must therefore be set after it.
    ClearSections();
    UserData* user = UserData::GetInstance();
    if (user == nullptr || user->CurrentRegion == nullptr || user->StateFlags == nullptr) {
        return;
    }
    const TaskListModel model = TaskListModel::Build(*user->CurrentRegion, *user->StateFlags);
    // The quest is left out of this build: it joins once it has been announced.
    m_NewQuestUnlockedTask = model.newQuestUnlockedTask;
    // Before the sections sort their rows for the reveal, which takes the rows' "newtask" markers.
    CheckPreOnboardingTutorialIDs(model);
    for (const TaskListSectionData& data : model.sections) {
        CreateSection(data);
    }
    // Looks at the rows of all sections, so it has to wait until the last one has been created.
    for (const TaskWidget* item : AllTaskWidgets()) {
        UpdateTutorialIdForItem(*item);
    }
    CheckPostOnboardingTutorialIDs();
    if (AllTaskWidgets().empty() && !m_NoTasksMessageSection) {
        CreateNoTasksMessageSection();
    }
    if (m_NoTasksMessageSection) {
        // The message shows just when no section produced a row. It counts as a section in the
        // layout but adds no task widget of its own.
        m_NoTasksMessageSection->ForcedActive = AllTaskWidgets().empty();
    }
    // Rows are made showing: the layout counts a new row's full height while it waits folded for its reveal.
    for (const auto& section : m_Sections) {
        section->ActivateListItemsForAnimation();
    }
    UpdateTaskListLayout();
}

// Returns null when the prefab, the content or the section component is missing; Init then carries
// on with the remaining sections.
TaskListSection* TaskListManager::CreateSection(const TaskListSectionData& data) {
    TaskListSection* prefab = nullptr;
    switch (data.kind) {
        case TaskListSectionData::Kind::Quest: prefab = m_QuestPrefab.Get(); break;
        case TaskListSectionData::Kind::Travel: prefab = m_TravelSectionPrefab.Get(); break;
        case TaskListSectionData::Kind::Events: prefab = m_EventSectionPrefab.Get(); break;
        case TaskListSectionData::Kind::Landmark:
        case TaskListSectionData::Kind::Train: prefab = m_TaskSectionPrefab.Get(); break;
    }
    if (prefab == nullptr || !m_Content) {
        return nullptr;
    }
    engine::GameObject* copy = CopyListRow(*prefab->gameObject(), m_Content.Get());
    TaskListSection* section = copy != nullptr ? copy->GetComponent<TaskListSection>() : nullptr;
    if (section == nullptr) {
        return nullptr;
    }
    copy->SetName(data.SectionId + " - SectionView");
    // Taken before the section is added, so the index equals its place in m_Sections: the first
    // gets 0, the second 1. Drawing order and layout order thus agree.
    copy->transform()->SetSiblingIndex(m_Sections.size());
    copy->transform()->SetLocalScale(engine::Vector3::one());
    m_Sections.emplace_back(section);
    // The click handler is passed down to the rows, so each play button ends up in
    // OnPlayButtonClicked with its own widget.
    section->Init(data, [this](TaskWidget& widget) { OnPlayButtonClicked(widget); });
    copy->SetActive(true);
    return section;
}

// Its button leads to the map, where the player finds where tasks wait.
void TaskListManager::CreateNoTasksMessageSection() {
    if (!m_NoTasksMessageSectionPrefab || !m_Content) {
        return;
    }
    engine::GameObject* copy = CopyListRow(*m_NoTasksMessageSectionPrefab->gameObject(), m_Content.Get());
    TaskListSection* section = copy != nullptr ? copy->GetComponent<TaskListSection>() : nullptr;
    if (section == nullptr) {
        return;
    }
    if (auto* button = copy->GetComponentInChildren<ui::Button>(true)) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([] { ExploreMap::Load([](ExploreMap& map) { map.Open(""); }); });
    }
    // Kept twice: the pointer marks which section is the message, while the entry in m_Sections
    // has it laid out and destroyed with the rest.
    m_NoTasksMessageSection = section;
    m_Sections.emplace_back(section);
}

void TaskListManager::ClearSections() {
    // The pointer is cleared along with the sections, since the object it refers to is among those
    // destroyed below.
    m_NoTasksMessageSection = nullptr;
    m_NewQuestUnlockedTask = nullptr;
    for (const auto& section : m_Sections) {
        if (section) {
            engine::Object::Destroy(section->gameObject());
        }
    }
    m_Sections.clear();
}

// Gathered afresh on each call, section by section in display order. The pointers hold until the
// next ClearSections.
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

// The search ends at the first section with this id; if that one is not a quest section, the cast
// makes the result null.
QuestTaskListSection* TaskListManager::GetQuestSection(const std::string& questId) const {
    for (const auto& section : m_Sections) {
        if (section && section->SectionId() == questId) {
            return dynamic_cast<QuestTaskListSection*>(section.Get());
        }
    }
    return nullptr;
}

// --- Layout and scrolling ---

float TaskListManager::UpdateTaskListLayout() {
    // Counts downwards from the top, while anchored positions grow upwards, hence the minus sign.
    // With active sections 300 and 200 high, the second is placed at -(LayoutTop + 300) and the
    // cursor ends at LayoutTop + 500.
    float cursor = LayoutTop;
    bool anyActive = false;
    for (const auto& section : m_Sections) {
        if (!section) {
            continue;
        }
        // Cleared before ShouldBeActive is asked, so that a section forced on by an earlier pass
        // is judged on its own content again.
        section->ForcedActiveBecauseListEmpty = false;
        if (!section->ShouldBeActive()) {
            // An inactive section is still updated, so that it can apply its state, but its height
            // is not added and it leaves no gap.
            section->UpdateTaskSectionLayout();
            continue;
        }
        anyActive = true;
        if (auto* rect = RectOf(*section)) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -cursor});
        }
        cursor += section->UpdateTaskSectionLayout();
    }
    const RegionPlayerData* region = CurrentRegion();
    const std::string landmark = region != nullptr ? region->currentLandmark : std::string();
    // With no active section, the one of the player's current landmark is forced on, so that the
    // list is not left blank.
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
    // The panel grows with its content up to the height of its parent. With room for 1000, a
    // wanted 700 gives a panel of 700 without scrolling, and a wanted 1200 gives 1000 with
    // scrolling.
    const float wanted = contentHeight + PanelMargin;
    auto* frame = m_List->gameObject()->ParentObject() != nullptr
                      ? m_List->gameObject()->ParentObject()->GetComponent<ui::RectTransform>()
                      : nullptr;
    // Without a parent rectangle there is no limit: room equals wanted, and scrolling stays off.
    const float room = frame != nullptr ? frame->rect().height : wanted;
    m_List->SetSizeDelta({m_List->sizeDelta().x, std::min(wanted, room)});
    if (m_Scroll) {
        // Remembered before the scroll view is stopped and switched, then put back below for a
        // long list. A list that fits is set to the top instead.
        const float position = m_Scroll->verticalNormalizedPosition();
        m_Scroll->StopMovement();
        m_Scroll->SetVertical(wanted > room);
        if (wanted <= room && m_Content) {
            m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, 0.0F});
        } else {
            m_Scroll->SetVerticalNormalizedPosition(position);
        }
    }
}

// Compares the content with the scroll's own rectangle, which is also its viewport: true as soon
// as there is something to scroll to.
bool TaskListManager::IsAtMaxHeigt() const {
    const ui::RectTransform* view = m_Scroll ? RectOf(*m_Scroll) : nullptr;
    return view != nullptr && m_Content && m_Content->rect().height > view->rect().height;
}

void TaskListManager::OnSafeAreaSizeChanged() {
    // The room may have changed with the safe area. A closed list needs nothing here, because its
    // next opening lays it out anyway.
    if (UIController::Instance() != nullptr && IsOpen()) {
        UpdateTaskListLayout();
    }
}

void TaskListManager::MoveItemWithinView(ui::RectTransform& item, float duration, tween::Sequence* sequence) {
    if (!m_Scroll || !m_Content) {
        return;
    }
    engine::Vector2 position;
    // A content already at the wanted height is not moved, so a sequence passed in does not gain a
    // scroll's worth of waiting for nothing.
    if (GameObjects::PositionWithinView(*m_Scroll, item, 0.0F, ViewBottomMargin, true, position) &&
        position.y != m_Content->localPosition().y) {
        MoveListToPosition(position.y, duration, sequence);
    }
}

// Three ways: without a duration it jumps, with a sequence it appends the move to it, and with
// neither it runs a sequence of its own.
void TaskListManager::MoveListToPosition(float y, float duration, tween::Sequence* sequence) {
    if (!m_Scroll || !m_Content) {
        return;
    }
    // Stops leftover momentum, which would otherwise carry the content away from the position
    // being set.
    m_Scroll->StopMovement();
    const engine::Vector3 now = m_Content->localPosition();
    if (duration <= 0.0F) {
        m_Content->SetLocalPosition({now.x, y, now.z});
        return;
    }
    tween::Library::Kill(m_Content.Get());
    // Holds the sequence made here for the length of the function, as the code below works through
    // a plain pointer.
    tween::SequencePtr own;
    if (sequence == nullptr) {
        own = tween::NewSequence();
        own->SetId("MoveListToPosition");
        sequence = own.get();
    }
    sequence->Append(tween::DOLocalMove(*m_Content, {now.x, y, now.z}, duration));
    // Captured as a Ref and tested when the move ends, since the scroll view may be gone by then.
    engine::Ref<ui::ScrollRect> scroll = m_Scroll;
    sequence->AppendCallback(this, [scroll] {
        if (scroll) {
            scroll->StopMovement();
        }
    });
}

// Section ids are tried before task ids, so a name that fits both goes to the section. A name that
// fits neither leaves the scroll as it is.
void TaskListManager::ScrollToSectionOrTaskWithName(const std::string& elementId) {
    for (const auto& section : m_Sections) {
        if (section && section->SectionId() == elementId) {
            if (ui::RectTransform* rect = RectOf(*section)) {
                MoveItemWithinView(*rect, 0.0F, nullptr);
            }
            return;
        }
    }
    for (TaskWidget* row : AllTaskWidgets()) {
        if (row->Task() != nullptr && row->Task()->id == elementId) {
            if (ui::RectTransform* rect = RectOf(*row)) {
                MoveItemWithinView(*rect, 0.0F, nullptr);
            }
            return;
        }
    }
}

void TaskListManager::ShakeList() {
    if (!m_List) {
        return;
    }
    // Ends a shake still running, so that repeated calls do not have several shakes moving the
    // panel at once.
    tween::Library::Kill("TaskListManager.ShakeList");
    auto shake = tween::DOShakePosition(*m_List, kShakeSeconds, {kShakeStrength, kShakeStrength, 0.0F}, kShakeVibrato);
    shake->SetId("TaskListManager.ShakeList");
}

// --- The reveal ---

TaskListSection* TaskListManager::FindSectionToAnimate() const {
    // The kind of change is the outer loop, so every section's banner removals come before any
    // completed row, and those before any new row. If the first section has just a new row and the
    // second a completed one, the second goes first.
    for (const auto pending : {&TaskListSection::BannerRemoveListItems, &TaskListSection::CompletedListItems,
                               &TaskListSection::NewListItems}) {
        for (const auto& section : m_Sections) {
            if (section && !((*section).*pending)().empty()) {
                return section.Get();
            }
        }
    }
    return nullptr;
}

TaskWidget* TaskListManager::FindTaskToAnimate() const {
    const TaskListSection* section = FindSectionToAnimate();
    return section != nullptr ? section->NextItemToAnimate() : nullptr;
}

LockHolder& TaskListManager::Blocker(std::unique_ptr<LockHolder>& holder) {
    // Made at first use and then kept by the holder passed in, so later calls lock and unlock the
    // same one.
    if (holder == nullptr) {
        holder = UIController::AnimationBlocker();
    }
    return *holder;
}

void TaskListManager::OnOpened(bool showTutorialsOnListOpened) {
    OpenState = OpenCloseState::Open;
    if (m_InputBlocker) {
        m_InputBlocker->SetActive(false);
    }
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId(RevealAnimationName);
    Blocker(m_AnimateItemsAnimationBlocker).Lock("TaskList.Reveal");
    bool firstPass = true;
    // Builds the whole reveal up front. The loop ends only when no row is pending, so
    // AnimateNextTask must take its row off the pending lists.
    while (TaskListSection* section = FindSectionToAnimate()) {
        TaskWidget* item = section->NextItemToAnimate();
        // Later rows are scrolled to as part of the sequence, and just when the content is taller
        // than the view.
        if (!firstPass && IsAtMaxHeigt()) {
            if (ui::RectTransform* rect = RectOf(*item)) {
                MoveItemWithinView(*rect, RevealScrollSeconds, sequence.get());
            }
        }
        // The row is told when to start, namely after all that is queued so far, and returns how
        // long it takes; the interval reserves that time. If the first row takes 0.5 s and a
        // scroll of 0.25 s follows, the second row starts at 0.75 s.
        sequence->AppendInterval(section->AnimateNextTask(*item, sequence->Duration()));
        firstPass = false;
    }
    if (sequence->Duration() > 0.0F) {
        // With a quest to announce, the popup follows at once, without the closing pause.
        sequence->AppendInterval(m_NewQuestUnlockedTask != nullptr ? 0.0F : kAfterRevealSeconds);
        sequence->AppendCallback(this,
                                 [this, showTutorialsOnListOpened] { FinishReveal(showTutorialsOnListOpened, true); });
    } else {
        // Nothing was pending, so the empty sequence is dropped and the end is run directly, in
        // the same call.
        sequence->Kill();
        FinishReveal(showTutorialsOnListOpened, false);
    }
}

void TaskListManager::FinishReveal(bool showTutorialsOnListOpened, bool animated) {
    UpdateTaskListLayout();
    // Taken out of the member, so that one quest is announced once, even if FinishReveal runs
    // again.
    const std::shared_ptr<PlayerTask> newQuest = std::exchange(m_NewQuestUnlockedTask, nullptr);
    UserData* user = UserData::GetInstance();
    StateFlagManager* flags = user != nullptr ? user->StateFlags.get() : nullptr;
    if (newQuest != nullptr && newQuest->Task != nullptr && flags != nullptr) {
        // Must happen before the popup: its close rebuilds the list from these flags, and the
        // quest is to be in it then.
        flags->RemoveFlag(flags->GetFlagID(StateFlagManager::NewQuest, newQuest->Task->questTaskId, false), false);
    }
    Blocker(m_AnimateItemsAnimationBlocker).Unlock();
    // Saved when rows were revealed or a quest's flag was removed; an opening without either
    // writes nothing. A non-null flags also means that user is not null.
    if ((animated || newQuest != nullptr) && flags != nullptr) {
        flags->SaveToDisk(user->PlayFabId);
    }
    if (newQuest != nullptr) {
        // The rebuild after the quest's popup decides the tutorial again.
        m_TutorialId = FlowTutorialId::None;
        AnnounceNewQuest(newQuest);
    } else if (std::exchange(m_TutorialsAskedDuringReveal, false) || showTutorialsOnListOpened) {
        // The exchange stands first in the condition, so a request made during the reveal is used
        // up even when the caller asked for tutorials too.
        ShowTutorialsOnListOpened();
    }
}

// The popup's close opens the list again, which now holds the quest, and flies the quest's icon into its
// section, over which the shine sweeps.
void TaskListManager::AnnounceNewQuest(const std::shared_ptr<PlayerTask>& firstTask) {
    NewActivityPopup::Show(firstTask, {});
}

// --- A row's play ---

void TaskListManager::OnPlayButtonClicked(TaskWidget& widget) {
    const std::shared_ptr<PlayerTask> task = widget.Task();
    RegionPlayerData* region = task != nullptr ? task->RegionPlayerData().get() : nullptr;
    // The hub is checked here for the handlers below, some of which use it without a test of their
    // own.
    if (task == nullptr || region == nullptr || UIController::Instance() == nullptr) {
        return;
    }
    // The order decides: a task that can't be played anywhere now leads to the map, even if it
    // also has a timer; a timed one gets the offer to skip, and is not activated. The active task
    // is played directly, and any other must first be accepted by the region, or the click does
    // nothing.
    if (task->GetLandmarkWhereCanPlayNow().empty()) {
        GoToExploreMap(*task);
    } else if (task->CanSkipLevelTimerForPrice()) {
        OfferTimeLockSkip(task, widget);
    } else if (region->currentActiveTask == task->id) {
        PlayActiveTaskFromList();
    } else if (region->ActivateTaskAndPurgeCompleted(task)) {
        PlayNewlyActiveTask(widget);
    }
}

void TaskListManager::GoToExploreMap(const PlayerTask& task) {
    // Copied into a string because the map loads through a callback, by which time the task
    // reference may no longer be valid.
    const std::string landmark =
        task.Task != nullptr && !task.Task->landmarks.empty() ? task.Task->landmarks.front() : std::string();
    ExploreMap::Load([this, landmark](ExploreMap& map) {
        // Closed without a slide, and not before the map is there, so the list stays up while it
        // loads.
        Close(false);
        map.Open(landmark);
        if (UIController* hub = UIController::Instance()) {
            hub->SetUIVisible(false, false, false, false, true);
        }
    });
}

void TaskListManager::OfferTimeLockSkip(const std::shared_ptr<PlayerTask>& task, TaskWidget& widget) {
    // The price follows from the waiting time still left, so it is worked out at the click.
    // Without a price, no offer is made.
    const std::shared_ptr<Resource> price = PlayerTask::GetSkipCost(task->GetTimeToDisplay());
    UIController* hub = UIController::Instance();
    if (price == nullptr) {
        return;
    }
    if (!price->CanPay()) {
        ShowCannotPay(*price);
        return;
    }
    // Falls back in steps: the task's title term, or its id without task data, and then that text
    // itself when it has no translation.
    const std::string term = task->Task != nullptr ? task->Task->TitleLocalizationTerm() : task->id;
    const std::string title = loc::Localization::GetTranslation(term).value_or(term);
    // The dialog may be answered after a rebuild has destroyed the row; a Ref can then be tested,
    // where a plain reference would dangle.
    engine::Ref<TaskWidget> row(&widget);
    // The answer pays for the task even when the list was built again meanwhile; only a row still shown is
    // drawn again.
    hub->ConfirmDiamondSpend(price.get(), "UI/task_timelock_unlock_confirmation", title,
                             [this, price, task, row] { PayForTaskUnlock(price, task, row.Get()); }, {});
}

// The not-enough look on the price's currency in the top bar, then the shop, at an offer that gives it.
void TaskListManager::ShowCannotPay(const Resource& price) {
    UIController* hub = UIController::Instance();
    TopBarCurrencyWidget* widget = hub != nullptr && hub->TopBar ? hub->TopBar->CurrencyWidget(price.ID()) : nullptr;
    if (widget == nullptr) {
        return;
    }
    widget->ShowFloaterNotEnough();
    hub->BlinkCurrencyWidget(price.ID(), kCannotPayBlinks);
    NewShop::OpenShopForResource("", &price);
}

void TaskListManager::PayForTaskUnlock(const std::shared_ptr<Resource>& price, const std::shared_ptr<PlayerTask>& task,
                                       TaskWidget* widget) {
    if (price == nullptr || task == nullptr) {
        return;
    }
    engine::Ref<TaskWidget> row(widget);
    // Price and task are captured as shared pointers, which keeps both alive until the payment is
    // answered.
    price->Pay("task_list", "skip_task_timelock", task->id, [this, price, task, row](bool paid) {
        // The check before the dialog does not settle it: the payment itself can still be refused,
        // and then the time lock stays.
        if (!paid) {
            ShowCannotPay(*price);
            return;
        }
        // The swipe's copy shows the wait that was bought off; the row under it is drawn anew.
        if (row) {
            row->SwipeReveal();
        }
        // Outside the row tests, so a paid task is unlocked whether or not its row is still there.
        // It must precede the row's Init, which is to draw the task without its wait.
        task->ResetTimeLock();
        if (row) {
            row->Init(task, [this](TaskWidget& clicked) { OnPlayButtonClicked(clicked); });
        }
        if (UIController* hub = UIController::Instance()) {
            hub->OnCurrencyFly(*price);
        }
        if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
            backend->SkipTaskTimeLockCall({price});
        }
    });
}

void TaskListManager::FadeDarkenLayer(tween::Sequence& sequence, float alpha, float seconds) {
    // Without a layer nothing is appended, not even the time, so a caller that depends on the
    // delay has to add it itself.
    if (m_NewTaskDarkenLayer) {
        sequence.Append(tween::DOFade(*m_NewTaskDarkenLayer, alpha, seconds));
    }
}

// The task is already the active one: the screen dims while the hub's play goes to its level; the list stays.
// The hub's play, with the input given back to it.
void TaskListManager::AppendThePlay(tween::Sequence& sequence) {
    sequence.AppendCallback(this, [this] {
        // Unlocked before the play is started, so the hub is not still blocked by this list when
        // it begins.
        Blocker(m_PlayClickedAnimationBlocker).Unlock();
        if (UIController* hub = UIController::Instance()) {
            hub->PlayActiveTask();
        }
    });
}

void TaskListManager::PlayActiveTaskFromList() {
    Blocker(m_PlayClickedAnimationBlocker).Lock("TaskList.Play");
    tween::SequencePtr sequence = tween::NewSequence();
    sequence->SetId("OnPlayButtonClicked_start");
    FadeDarkenLayer(*sequence, DarkenLayerAlpha, kActivePlayFadeSeconds);
    // Stands in for the missing fade, so the play comes at 0.3 s with or without a layer. The hold
    // then lasts until 0.45 s and the fade back until 0.75 s.
    if (!m_NewTaskDarkenLayer) {
        sequence->AppendInterval(kActivePlayFadeSeconds);
    }
    AppendThePlay(*sequence);
    sequence->AppendInterval(kActivePlayHoldSeconds);
    FadeDarkenLayer(*sequence, 0.0F, kActivePlayFadeSeconds);
}

// The task just became the active one: the screen darkens, a copy of the active-task panel flies out of the
// row while the list slides away, and the hub's play goes to its level; the copy and the darkening stay over
// the screen the play opens until they rise and fade away.
void TaskListManager::PlayNewlyActiveTask(TaskWidget& widget) {
    Blocker(m_PlayClickedAnimationBlocker).Lock("TaskList.Play");
    UIController* hub = UIController::Instance();
    if (hub->m_ActiveTaskWidget) {
        hub->m_ActiveTaskWidget->SetTask(widget.Task());
        hub->m_ActiveTaskWidget->Show(false);
        hub->m_ActiveTaskWidget->Hide(true);
    }
    // May be null when the prefab or the safe area is missing; the play then goes on without a
    // flying copy.
    engine::Ref<ActiveTaskWidget> copy(MakeFlyingCopy(*hub, widget));
    tween::SequencePtr start = tween::NewSequence();
    start->SetId("OnPlayButtonClicked_start");
    // Gives the sequence its full length first; the fade and the flight are inserted at 0 and run
    // inside it. The callback thus comes at 1 s even if there is neither layer nor copy.
    start->AppendInterval(kNewPlayLeaveSeconds);
    if (m_NewTaskDarkenLayer) {
        m_NewTaskDarkenLayer->gameObject()->SetActive(true);
        start->Insert(0.0F, tween::DOFade(*m_NewTaskDarkenLayer, DarkenLayerAlpha, kNewPlayFadeSeconds));
    }
    if (copy && copy->RectTransform() != nullptr) {
        ui::RectTransform& rect = *copy->RectTransform();
        auto out = tween::DOAnchorPos(rect, {rect.anchoredPosition().x, kFlyOutY}, kNewPlayLeaveSeconds);
        out->SetEase(tween::Ease::OutQuad);
        start->Insert(0.0F, out);
    }
    start->AppendCallback(this, [this, copy] { PlayAfterTheFlyOut(copy); });
    // The copy starts at the row's position, so the row is hidden and the panel seems to lift out
    // of it.
    widget.gameObject()->SetActive(false);
    // Comes last, as the finished close destroys the row that widget refers to. The play's own
    // lock is untouched by Close and holds until AppendThePlay releases it.
    Close(true);
}

ActiveTaskWidget* TaskListManager::MakeFlyingCopy(UIController& hub, TaskWidget& widget) {
    ::SafeArea* area = hub.SafeArea();
    // Placed under the safe area and not in the list, so that it outlasts the list's close and the
    // destruction of its sections.
    engine::GameObject* object =
        m_ActiveItemPrefab && area != nullptr && area->rectTransform
            ? CopyListRow(*m_ActiveItemPrefab->gameObject(), area->rectTransform.Get())
            : nullptr;
    auto* copy = object != nullptr ? object->GetComponent<ActiveTaskWidget>() : nullptr;
    if (copy == nullptr) {
        return nullptr;
    }
    copy->m_ShowNewSticker = false;
    object->transform()->SetLocalScale(engine::Vector3::one());
    copy->SetTask(widget.Task());
    // Set after the parent, in world coordinates, because row and copy hang under different
    // parents.
    object->transform()->SetPosition(widget.transform()->position());
    object->SetActive(true);
    copy->RemoveMaterial();
    return copy;
}

void TaskListManager::PlayAfterTheFlyOut(const engine::Ref<ActiveTaskWidget>& copy) {
    // The later steps capture these Refs and not the list, and test them again each time, as
    // objects may vanish while the level opens.
    engine::Ref<ui::Image> layer = m_NewTaskDarkenLayer;
    // Remembered before the layer is lifted to the hub, so that the last step can put it back.
    engine::Ref<engine::Transform> layerParent(layer ? layer->transform()->parent() : nullptr);
    tween::SequencePtr end = tween::NewSequence();
    end->SetId("OnPlayButtonClicked_end");
    // Counted from the end of the fly-out, the play starts at 0.1 s, both objects move to the hub
    // at 0.3 s, they begin to leave at 0.45 s, and the clean-up follows at 0.8 s.
    end->AppendInterval(kBeforePlaySeconds);
    AppendThePlay(*end);
    end->AppendInterval(kAfterPlaySeconds);
    end->AppendCallback([layer, copy] {
        UIController* playHub = UIController::Instance();
        engine::Transform* over = playHub != nullptr ? playHub->transform() : nullptr;
        for (engine::Transform* lifted : {layer ? layer->transform() : nullptr, copy ? copy->transform() : nullptr}) {
            if (lifted != nullptr && over != nullptr) {
                // Keeps the world position, so neither object jumps on screen when its parent
                // changes.
                lifted->SetParent(over, true);
            }
        }
    });
    end->AppendInterval(kActivePlayHoldSeconds);
    end->AppendCallback([layer, copy] {
        if (layer) {
            // Started on its own beside the rise and not queued in the sequence, which is why the
            // interval below has to cover both: 0.35 s for a fade of 0.3 s.
            tween::DOFade(*layer, 0.0F, kActivePlayFadeSeconds);
        }
        if (copy && copy->RectTransform() != nullptr) {
            ui::RectTransform& rect = *copy->RectTransform();
            auto rise = tween::DOAnchorPos(rect, rect.anchoredPosition() + engine::Vector2{0.0F, kFlyAwayRise},
                                           kFlyAwaySeconds);
            rise->SetEase(tween::Ease::InQuad);
        }
    });
    end->AppendInterval(kFlyAwaySeconds);
    end->AppendCallback([layer, layerParent, copy] {
        if (layer) {
            // The layer is reused, so it goes back clear, inactive and under its old parent for
            // the next play. The copy was made for this play alone and is destroyed.
            SetAlpha(*layer, 0.0F);
            layer->gameObject()->SetActive(false);
            layer->transform()->SetParent(layerParent.Get(), true);
        }
        if (copy) {
            engine::Object::Destroy(copy->gameObject());
        }
    });
}

/*
 * Draws one task as a row of a list: banner, progress bar, reward icon, countdown, ribbon over a
 * locked task, and the animations that bring the row in, stamp it and take it away. Data comes in
 * through SetData, and Initialize then rebuilds the whole look from the PlayerTask, ending in
 * DoActiveState, which chooses between full colour and sepia. While a timer runs, Update compares
 * the task with the state Initialize recorded and rebuilds the row when they differ. The pictures
 * share one material copy per row, so a single colour change moves them together. The Animate
 * methods that return a float give the time they add after their delay, which lets a caller chain
 * them.
 */
#include "Progression/TaskWidget.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Text/Format.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/Text.h"
#include "Progression/RotateSticker.h"
#include "Progression/TaskListManager.h"
#include "Progression/VizurLevelTaskRibbon.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Timing.h"
#include "Utilities/Transforms.h"
#include "Utilities/Vibration.h"

// These names are parts of sprite names: ShowRewardItem puts "bar_icon_" in front, so BigChest is
// looked up as "bar_icon_big_chest". None gives an empty string, which hides the reward icon.
std::string RewardContainerName(RewardContainerType type) {
    switch (type) {
        case RewardContainerType::PurpleChest: return "purple_chest";
        case RewardContainerType::SmallChest: return "small_chest";
        case RewardContainerType::BigChest: return "big_chest";
        case RewardContainerType::TrainPartBox: return "train_part_box";
        case RewardContainerType::WagonBox: return "wagon_box";
        case RewardContainerType::Story: return "story";
        case RewardContainerType::SouvenirChest: return "souvenir_chest";
        case RewardContainerType::None: break;
    }
    return {};
}

namespace {

constexpr const char* kBlinkId = "TaskWidget.blink";
constexpr const char* kRewardBounceId = "TaskWidget.rewardBounce";
constexpr const char* kSwipeRevealId = "ListTaskWidget.SwipeReveal";
constexpr const char* kLerpColor = "_LerpColor";
constexpr engine::Color kFullColour{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Color kSepiaLook{0.0F, 0.0F, 0.0F, 0.0F};
// A levels change waits 1.5 s, pops for 0.3 s, swaps its text and takes another 0.3 s to regain
// its colour, 2.1 s in total.
constexpr float kLevelsPunchDelay = 1.5F;
constexpr float kLevelsPunchSeconds = 0.3F;
constexpr float kFloaterFontSize = 60.0F;
constexpr float kPlateExtraWidth = 25.0F;

// What a reward list holds, boiled down for choosing a container. The flags say that a kind is
// present, while count is the number of rewards that can add up to a big chest.
struct RewardKinds {
    int count = 0;
    bool trainUnit = false;
    bool trainPart = false;
    bool story = false;
    bool sticker = false;
};

// Currencies, stickers and "Feature" items meant for the reward screen raise the count. Train
// units, train parts and stories set their flag without being counted, so two currencies and a
// train part give a count of 2. Null rewards are skipped, and a catalog reward without an item
// matches no class.
RewardKinds KindsOf(const std::vector<std::shared_ptr<Resource>>& rewards) {
    RewardKinds kinds;
    for (const auto& reward : rewards) {
        if (reward == nullptr) {
            continue;
        }
        if (reward->Type() == ResType::Currency) {
            ++kinds.count;
        } else if (reward->IsSticker()) {
            kinds.sticker = true;
            ++kinds.count;
        } else if (reward->Type() == ResType::CatalogItem) {
            const auto item = reward->GetCatalogItem();
            const std::string itemClass = item != nullptr ? item->ItemClass : std::string();
            kinds.trainUnit = kinds.trainUnit || itemClass == "TrainUnit";
            kinds.trainPart = kinds.trainPart || itemClass == "TrainUnitPart";
            kinds.story = kinds.story || itemClass == "Story";
            kinds.count += itemClass == "Feature" && reward->IsForRewardScreen() ? 1 : 0;
        }
    }
    return kinds;
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

// The task's banner picture: its own, the travel's region, the treasure's chest, or the landmark it is at.
std::string BannerName(const PlayerTask& task) {
    // Dereferenced unchecked: the caller must have made sure that task.Task is set, as Initialize
    // does before any drawing.
    const TaskData& definition = *task.Task;
    if (!definition.Rare().bannerImage.empty()) {
        return definition.Rare().bannerImage;
    }
    const UserData* user = UserData::GetInstance();
    if (definition.type == "travel") {
        const std::string region = user != nullptr && user->CurrentRegion != nullptr ? user->CurrentRegion->id : "";
        return "task_travel_" + region;
    }
    if (definition.type == "treasure") {
        return "task_open_chest";
    }
    if (definition.landmarks.empty()) {
        return {};
    }
    const auto region = task.RegionPlayerData();
    const std::string here = region != nullptr ? region->currentLandmark : std::string();
    const auto& landmarks = definition.landmarks;
    const bool atOne = std::find(landmarks.begin(), landmarks.end(), here) != landmarks.end();
    // A player who is at none of the task's landmarks gets the last one in the list. With
    // landmarks {a, b, c} and the player at b the name is "landmark_b"; anywhere else it is
    // "landmark_c".
    return "landmark_" + (atOne ? here : definition.landmarks.back());
}

ui::Sprite* TaskIcon(const std::string& name) {
    return name.empty() ? nullptr : SpriteProvider::FindInAtlas(name, SpriteProvider::task_icons, false);
}

// Without a user or progress the level counts as 0, so the ribbon check can still run.
int PlayerVizurLevel() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Progress != nullptr ? user->Progress->vizurLevel : 0;
}

// The list lays itself out again on every step while a row grows or shrinks (from `from` for the fade's
// length), as long as the section that owns the animation is there.
void CallWhileResizing(tween::Sequence& sequence, float from, engine::Object* reference,
                       const BaseTaskListWidget::UpdateCallback& update) {
    if (!update) {
        return;
    }
    // The callback is stored in the sequence it points to, so it keeps a plain pointer. The
    // section is held by a Ref instead, because it can go away while the sequence is still
    // playing.
    tween::Sequence* self = &sequence;
    sequence.OnUpdate([self, from, owner = engine::Ref<engine::Object>(reference), update] {
        const float at = self->Position();
        if (owner && at >= from && at <= from + TaskWidget::FadeSeconds) {
            update();
        }
    });
}

// Selects the inactive tint in ColourTexts. A task that also belongs to a collection doesn't count
// as a quest here.
bool IsQuestTask(const PlayerTask& task) {
    return task.Task != nullptr && !task.Task->questTaskId.empty() && task.Task->collectionId.empty();
}

}  // namespace

// The first match wins, so the order of the checks is the priority. For a row the order is train
// unit, story, train part; a reward sequence looks for a train part alone before moving on to the
// count. Four currencies and a sticker make a BigChest, since the count of 5 is tested before the
// sticker; one currency and a sticker make a SouvenirChest. The task's own story counts when
// nothing else matched.
RewardContainerType TaskWidget::GetRewardContainerType(const std::vector<std::shared_ptr<Resource>>* rewards,
                                                       bool hasTaskStoryReward, bool forRewardSequence) {
    if (rewards == nullptr) {
        return RewardContainerType::None;
    }
    const RewardKinds kinds = KindsOf(*rewards);
    if (forRewardSequence) {
        if (kinds.trainPart) {
            return RewardContainerType::TrainPartBox;
        }
    } else if (kinds.trainUnit) {
        return RewardContainerType::WagonBox;
    } else if (kinds.story) {
        return RewardContainerType::Story;
    } else if (kinds.trainPart) {
        return RewardContainerType::TrainPartBox;
    }
    if (kinds.count > 3) {
        return RewardContainerType::BigChest;
    }
    if (kinds.sticker) {
        return RewardContainerType::SouvenirChest;
    }
    return hasTaskStoryReward ? RewardContainerType::Story : RewardContainerType::None;
}

TaskWidget::~TaskWidget() {
    tween::Library::Kill(kBlinkId);
    tween::Library::Kill(kRewardBounceId);
}

// A stamp still landing over the list goes with its row.
void TaskWidget::OnDestroy() {
    // AnimateStamp hangs the stamp under the list while it lands. A stamp that is back under its
    // recorded parent needs no separate destroy here.
    if (m_Stamp && m_StampLanding && m_Stamp->transform()->parent() != m_StampLanding.Get()) {
        engine::Object::Destroy(m_Stamp->gameObject());
    }
}

// The data has to be in place before Initialize, which draws from it. An empty onPlay is allowed
// and makes the click do nothing, which MakeSwipeCopy uses. The cast relies on the handler being
// called with the widget it was set on.
void TaskWidget::Init(std::shared_ptr<PlayerTask> task, ClickHandler onPlay) {
    SetData(std::move(task));
    SetOnButtonClickHandler([onPlay = std::move(onPlay)](BaseTaskListWidget& widget) {
        if (onPlay) {
            onPlay(static_cast<TaskWidget&>(widget));
        }
    });
    Initialize(false, true);
}

void TaskWidget::SetData(std::shared_ptr<TaskListItem> data) {
    // The cast must come before the move, which leaves data empty. An item that is not a
    // PlayerTask leaves m_PlayerTask null, and Initialize then stops after the base class's part.
    m_PlayerTask = std::dynamic_pointer_cast<PlayerTask>(data);
    BaseTaskListWidget::SetData(std::move(data));
}

// With previousStatus the row is drawn as it was before the latest progress, and as active
// whatever the task says now. It can be called again at any time; Update does so through
// ActiveStateChanged.
void TaskWidget::Initialize(bool previousStatus, bool includeTravelState) {
    BaseTaskListWidget::Initialize(previousStatus, includeTravelState);
    if (m_PlayerTask == nullptr || m_PlayerTask->Task == nullptr) {
        return;
    }
    m_IncludeTravelState = includeTravelState;
    // Update compares these two recorded values with the task. As previousStatus forces the first
    // to true, a row with a running timer whose task is in fact inactive gets rebuilt at its next
    // check.
    m_Active = previousStatus || m_PlayerTask->WidgetShouldBeActive(includeTravelState);
    m_MetActiveContitions = m_PlayerTask->HasMetActivateConditions();
    InitializePlayerTaskView(previousStatus);
    // This flag is what lets Update work at all. The timer values are refreshed before the two
    // calls below, which read the countdown and the levels left from them.
    m_TimerActive = m_PlayerTask->HasTimerActive();
    if (m_TimerActive) {
        m_PlayerTask->UpdateTimerValues();
    }
    SetUpButtonAndTimer(previousStatus);
    ShowLevelsCounter(previousStatus);
}

void TaskWidget::InitializePlayerTaskView(bool previousState) {
    PlayerTask& task = *m_PlayerTask;
    // The goal comes first because UpdateGraphics, through ShowRewardItem, asks HasProgressBar,
    // which reads it.
    m_TargetAmount = task.GetGoalFromCondition(previousState);
    // Done once per widget. The material has to exist before UpdateGraphics, or DoActiveState
    // would find no copy to colour on the first drawing.
    if (!m_Initialized) {
        m_Initialized = true;
        m_BackgroundImage = engine::Ref<ui::Image>(gameObject()->GetComponent<ui::Image>());
        InitMaterial();
    }
    UpdateGraphics(previousState, false);
    // Progress is capped at the goal: 7 out of 5 reads "5/5". For the previous state
    // m_CurrentProgress falls back to the earlier amount, or to 0 where none was kept, while
    // m_NewProgress holds the present one.
    m_NewProgress = std::min(task.status.currentAmount, m_TargetAmount);
    m_CurrentProgress = m_NewProgress;
    if (previousState) {
        const int before = task.PreviousStatus.has_value() ? task.PreviousStatus->currentAmount : 0;
        m_CurrentProgress = std::min(before, m_TargetAmount);
    }
    if (m_Progress) {
        m_Progress->SetText(std::to_string(m_CurrentProgress) + "/" + std::to_string(m_TargetAmount));
    }
    // The max keeps a goal of 0 from dividing by zero; such a task then gets a full bar.
    const float share = static_cast<float>(m_CurrentProgress) / static_cast<float>(std::max(m_TargetAmount, 1));
    SetFill(m_TargetAmount <= 0 ? 1.0F : share, true);
    tween::Library::Kill(kBlinkId);
    tween::Library::Kill(kRewardBounceId, true);
    if (m_ProgressBar) {
        m_ProgressBar->gameObject()->SetActive(HasProgressBar());
    }
}

// A goal of 0 or less, or of INT_MAX, is not something to count towards, so the bar is hidden and
// ShowRewardItem leaves the reward icon empty.
bool TaskWidget::HasProgressBar() const { return m_TargetAmount >= 1 && m_TargetAmount < INT_MAX; }

// Pinching maps the values between 0 and 1 onto 0.05 to 0.95, so slight progress is visible and an
// almost finished bar still shows a gap. Progress of 2/5 gives 0.05 + 0.9 * 0.4 = 0.41, while
// exactly 0 and 1 stay as they are.
void TaskWidget::SetFill(float fraction, bool pinched) {
    if (!m_Fill) {
        return;
    }
    float amount = std::clamp(fraction, 0.0F, 1.0F);
    if (pinched && amount > 0.0F && amount < 1.0F) {
        amount = 0.05F + 0.9F * amount;
    }
    m_Fill->SetFillAmount(amount);
}

void TaskWidget::UpdateGraphics(bool alwaysActive, bool animated) {
    PlayerTask& task = *m_PlayerTask;
    if (m_BackgroundImage) {
        const std::string banner = BannerName(task);
        ui::Sprite* sprite = banner.empty() ? nullptr : LVAddressables::LoadAssetSprite("tasks/" + banner, false);
        // A banner that can't be found leaves the picture already on the row.
        if (sprite != nullptr) {
            m_BackgroundImage->SetSprite(engine::Ref<ui::Sprite>(sprite));
        }
    }
    if (m_StatusIcon) {
        // A travel task has its bar icon shown in the reward slot by ShowRewardItem, so the status
        // icon is hidden for it.
        m_StatusIcon->gameObject()->SetActive(!task.IsTravelTask());
        const std::string icon = task.BarIcon();
        m_StatusIcon->SetSprite(engine::Ref<ui::Sprite>(TaskIcon(icon)));
    }
    ShowRewardItem();
    if (m_CurrencyItem) {
        ui::Sprite* sprite = LVAddressables::LoadAssetSprite(task.GetCurrencySpriteName(), false);
        m_CurrencyItem->SetSprite(engine::Ref<ui::Sprite>(sprite));
    }
    DoActiveState(task.WidgetShouldBeActive(m_IncludeTravelState) || alwaysActive, animated);
}

void TaskWidget::ShowRewardItem() {
    PlayerTask& task = *m_PlayerTask;
    // Cleared first so that a redraw without a bar or a container doesn't keep the former icon. An
    // empty name stands for "no icon" down to the last line, which hides the picture.
    m_RewardIconName.clear();
    if (HasProgressBar()) {
        if (task.IsTravelTask()) {
            m_RewardIconName = task.BarIcon();
        } else {
            const auto rewards = task.GetRewards();
            const bool endStory = !task.Task->Rare().endStoryId.empty();
            const std::string name = RewardContainerName(GetRewardContainerType(&rewards, endStory, false));
            m_RewardIconName = name.empty() ? std::string() : "bar_icon_" + name;
        }
    }
    if (!m_RewardItem) {
        return;
    }
    m_RewardItem->SetSprite(engine::Ref<ui::Sprite>(TaskIcon(m_RewardIconName)));
    m_RewardItem->gameObject()->SetActive(!m_RewardIconName.empty());
}

// The plate, countdown, caption and button of the row, and whether it is new.
void TaskWidget::SetUpButtonAndTimer(bool forceActive) {
    PlayerTask& task = *m_PlayerTask;
    const bool active = forceActive || task.WidgetShouldBeActive(m_IncludeTravelState);
    const bool playsHere = !task.GetLandmarkWhereCanPlayNow().empty();
    const bool timer = task.HasTimerActive();
    // The countdown belongs to a row that is waiting, not to one that is playable or to the
    // active-task panel. The skip look is a form of the countdown, with a narrower timer that
    // leaves room for the price.
    const bool countdown = timer && !active && !IsTheActiveTaskWidget();
    const bool skipLook = countdown && task.CanSkipLevelTimerForPrice();
    if (m_TimerBackground) {
        m_TimerBackground->gameObject()->SetActive(timer && !IsTheActiveTaskWidget());
        const std::string plate = std::string("time_bg_") + (active ? "active" : skipLook ? "skip" : "inactive");
        m_TimerBackground->SetSprite(engine::Ref<ui::Sprite>(TaskIcon(plate)));
        // Back to the sprite's own size before the extra width goes on; otherwise the plate would
        // grow by 25 at every rebuild.
        m_TimerBackground->SetNativeSize();
        if (ui::RectTransform* rect = m_TimerBackground->rectTransform()) {
            rect->SetSizeDelta({rect->sizeDelta().x + kPlateExtraWidth, rect->sizeDelta().y});
            rect->SetAnchoredPosition(skipLook ? engine::Vector2{5.0F, -20.0F} : engine::Vector2{0.0F, 0.0F});
        }
    }
    SetActive(m_Timer.Get(), countdown);
    if (m_Timer) {
        if (ui::RectTransform* rect = m_Timer->rectTransform()) {
            rect->SetSizeDelta({skipLook ? 120.0F : 165.0F, rect->sizeDelta().y});
            rect->SetAnchoredPosition(skipLook ? engine::Vector2{-54.0F, 0.0F} : engine::Vector2{0.0F, 6.0F});
        }
    }
    // Both must be switched before RefreshTimerText below, which writes the price only while its
    // label is active.
    SetActive(m_SkipIcon.Get(), skipLook);
    SetActive(m_SkipCost.Get(), skipLook);
    if (skipLook && m_SkipIcon) {
        const auto cost = PlayerTask::GetSkipCost(task.GetTimeToDisplay());
        m_SkipIcon->SetSprite(engine::Ref<ui::Sprite>(cost != nullptr ? cost->GetIcon() : nullptr));
    }
    SetActive(m_LevelsBackground.Get(), task.Task->levelAmount > 0);
    // The stamp stays hidden until AnimateStamp turns it on.
    SetActive(m_Stamp.Get(), false);
    if (countdown) {
        RefreshTimerText();
    }
    if (m_Play) {
        // A waiting row shows the label even where the task can't be played, because its caption
        // then offers the unlock.
        m_Play->gameObject()->SetActive(countdown || playsHere);
        const char* caption = task.IsTravelTask() ? "task_list_go" : "task_list_play";
        TMP_Texts::SetTerm(*m_Play, countdown ? "UI/button_unlock" : caption);
        // Without a levels counter the label moves to the vertical middle of its parent's local
        // space.
        if (task.Task->levelAmount <= 0) {
            engine::Vector3 at = m_Play->transform()->localPosition();
            m_Play->transform()->SetLocalPosition({at.x, 0.0F, at.z});
        }
    }
    if (m_PlayButton) {
        // A finished task is there to be seen finished: nothing is left to play.
        m_PlayButton->gameObject()->SetActive(!task.IsFullyCompleted());
    }
    HideNewSticker();
    if (!task.IsTravelTask() && !task.TaskHasBeenPlayed()) {
        ShowNewSticker();
    }
    // Comes last because a ribbon has the final word: DoActiveState can put one on the row, which
    // hides the plate and the new sticker switched on above.
    DoActiveState(active, false);
}

// Only a task with time slots counts its levels: those left in the slot while it runs, else "+" and what
// the next slot grants.
void TaskWidget::ShowLevelsCounter(bool animated) {
    // With 3 levels left in a running slot the text is "3"; while waiting for a slot that grants 5
    // it is "+5". Levels left below zero show as 0. The active-task panel counts as being in the
    // slot without further checks.
    PlayerTask& task = *m_PlayerTask;
    const bool counted = task.timerStatus != nullptr && task.Task->levelAmount > 0;
    SetActive(m_Levels.Get(), counted);
    if (!counted) {
        return;
    }
    const bool inSlot =
        IsTheActiveTaskWidget() || (task.HasMetBlockingActivateConditions() && task.IsInActiveTimeslot());
    const std::int64_t shown = inSlot ? std::max(0, task.timerStatus->levelsLeft) : task.Task->levelAmount;
    SetNumLevels((inSlot ? "" : "+") + engine::text::FormatNumber(shown, "N0"), animated);
}

void TaskWidget::SetNumLevels(const std::string& text, bool animate) {
    if (!m_Levels) {
        return;
    }
    if (!animate) {
        m_Levels->SetText(text);
        return;
    }
    ui::Text& label = *m_Levels;
    // Read before the tween turns the label white, so that the last step can bring the colour
    // back.
    const engine::Color former = label.color();
    auto sequence = DoTween::Sequence(this, "TaskWidget.SetNumLevels", TweenComplete::Kill);
    sequence->AppendInterval(kLevelsPunchDelay);
    sequence->Append(tween::DOPunchScale(*label.transform(), {0.5F, 0.5F, 0.5F}, kLevelsPunchSeconds, 2, 1.0F));
    sequence->Join(tween::DOColor(label, engine::Color::white(), kLevelsPunchSeconds));
    // The text changes about 1.8 s after this call, when the label may be gone, so the callback
    // holds a Ref and checks it. The new text is captured by value for the same reason.
    const engine::Ref<ui::Text> target(&label);
    sequence->AppendCallback(this, [target, text] {
        if (ui::Text* alive = target.Get()) {
            alive->SetText(text);
        }
    });
    sequence->Append(tween::DOColor(label, former, kLevelsPunchSeconds));
}

// A second is added so that the text is never made from less than 1000 ms while time remains: 400
// ms left is formatted as 1400 ms.
std::string TaskWidget::TimerText(std::int64_t milliseconds) {
    return Timing::ToUITimeString(milliseconds + 1000, false, ClockFormBelowMs);
}

void TaskWidget::RefreshTimerText() {
    PlayerTask& task = *m_PlayerTask;
    const std::int64_t left = task.GetTimeToDisplay();
    if (m_Timer) {
        m_Timer->SetText(TimerText(left));
    }
    // The price depends on the time left, so it is worked out anew at every refresh. No price
    // leaves the label empty.
    if (m_SkipCost && m_SkipCost->gameObject()->activeSelf()) {
        const auto cost = PlayerTask::GetSkipCost(left);
        m_SkipCost->SetText(cost != nullptr ? cost->GetUIText() : std::string());
    }
}

// At most once a second, and only for a row that counts down: a slot that ran out rolls on, and a row
// whose task became playable (or stopped being so) is built again.
void TaskWidget::Update() {
    if (!m_TimerActive || m_PlayerTask == nullptr || m_PlayerTask->Task == nullptr) {
        return;
    }
    const float now = engine::Time::time();
    if (now - m_PreviousTimerUpdateTime < 1.0F) {
        return;
    }
    m_PreviousTimerUpdateTime = now;
    PlayerTask& task = *m_PlayerTask;
    // The slot has to roll on before the comparison below, which would otherwise judge the task by
    // a slot that is already over.
    if (task.ExceededEndOfSlotFromUnlockedTimestamp()) {
        task.UpdateTimerValues();
        ShowLevelsCounter(false);
    }
    // Either value changing is enough for a rebuild: conditions can become met while the row as a
    // whole is still inactive. With both unchanged, the clock text is the one thing to refresh.
    if (task.WidgetShouldBeActive(m_IncludeTravelState) == m_Active &&
        task.HasMetActivateConditions() == m_MetActiveContitions) {
        RefreshTimerText();
        return;
    }
    ActiveStateChanged();
    // The primed flags are set to the locks as they are now, before DoActiveState. ShowRibbons
    // combines flag and lock, so a flag left over from a lifted lock would keep the ribbon on the
    // row.
    task.IsPrimedToShowVizurLevelBannerRemove = task.Task->IsLockedByVizurLevel(PlayerVizurLevel());
    task.IsPrimedToShowLockedBannerRemove = !task.HasMetBlockingActivateConditions();
    // The look follows the change either way: a row whose slot ran dry goes back to sepia.
    DoActiveState(task.WidgetShouldBeActive(m_IncludeTravelState), true);
}

// The rebuild records the new state, so the next Update compares against it and doesn't rebuild
// again without a further change.
void TaskWidget::ActiveStateChanged() { Initialize(false, true); }

// The place where a row's look is decided, reached from drawing, from Update and from the
// animations. isActive is a request: a ribbon on the row overrules it.
void TaskWidget::DoActiveState(bool isActive, bool animated) {
    if (m_PlayerTask == nullptr || m_PlayerTask->Task == nullptr) {
        return;
    }
    PlayerTask& task = *m_PlayerTask;
    if (m_Description) {
        // The text callback outlives this call. A weak pointer keeps it from holding on to a task
        // the row has dropped, in which case the title becomes empty. The title goes by the
        // requested state, not by the ribbon.
        const std::weak_ptr<PlayerTask> shown = m_PlayerTask;
        TMP_Texts::SetTextCallback(*m_Description, [shown, isActive] {
            const auto alive = shown.lock();
            const bool titled = alive != nullptr && alive->Task != nullptr;
            return titled ? alive->Task->SpoilerFreeTaskTitle(isActive) : std::string();
        });
    }
    // Must run before the next line, since it creates or removes the ribbon that line tests.
    ShowRibbons();
    const bool active = isActive && !m_LockedRibbon;
    for (RotateSticker* star : {m_NewStar.Get(), m_NewStarShadow.Get()}) {
        if (star != nullptr) {
            star->SetEnabled(active);
        }
    }
    // A waiting row is sepia, but its button and levels plate keep their colours because the row
    // still has a timer to show or to unlock.
    const bool fullColourButton = !active && task.HasTimerActive() && !IsTheActiveTaskWidget();
    // The active-task panel has no copy, and neither does a row whose sepia material wasn't found.
    // Those skip the material work and still get their text colours below.
    if (m_SepiaCopy) {
        const engine::Ref<engine::Material> starLook = active ? nullptr : m_SepiaCopy.get();
        for (RotateSticker* star : {m_NewStar.Get(), m_NewStarShadow.Get()}) {
            if (auto* image = star != nullptr ? dynamic_cast<ui::Image*>(star->Graphic()) : nullptr) {
                image->SetMaterial(starLook);
            }
        }
        if (m_NewStarLabel) {
            m_NewStarLabel->SetColor(active ? engine::Color{0.0F, 0.0F, 0.0F, 1.0F} : Bluepia);
        }
        ApplyActiveLook(active, animated);
        for (ui::Image* image : {m_LevelsBackground.Get(), m_Button.Get()}) {
            if (image != nullptr) {
                // No material means the image's normal drawing. Going back to the copy makes the
                // image follow the row's shared look again.
                image->SetMaterial(fullColourButton ? nullptr : engine::Ref<engine::Material>(m_SepiaCopy.get()));
            }
        }
    }
    ColourTexts(active, fullColourButton);
}

// Needs m_SepiaCopy, which DoActiveState checks. One colour on the shared copy moves the images
// that use it: all ones is full colour, all zeros is sepia.
void TaskWidget::ApplyActiveLook(bool isActive, bool animated) {
    engine::Material& material = *m_SepiaCopy;
    const engine::Color look = isActive ? kFullColour : kSepiaLook;
    if (animated) {
        LVShaderControl::AnimateLerpColor(material, look, ActiveLookSeconds);
    } else {
        LVShaderControl::SetLerpColor(material, look);
    }
}

void TaskWidget::ColourTexts(bool isActive, bool fullColourButton) {
    engine::Color colour = engine::Color::white();
    if (!isActive) {
        colour = IsQuestTask(*m_PlayerTask) ? Bluepia : Sepia;
        // Texts don't use the copy, so the tint is written to it as well and the pictures match
        // the labels.
        if (m_SepiaCopy && colour == Bluepia) {
            m_SepiaCopy->SetColor("_Color", Bluepia);
        }
    }
    for (ui::Text* label : {m_Description.Get(), m_Progress.Get()}) {
        if (label != nullptr) {
            label->SetColor(colour);
        }
    }
    if (m_Play) {
        m_Play->SetColor(fullColourButton ? engine::Color::white() : colour);
    }
}

// A lock the list is about to animate away stays on a row until it does; the active-task panel goes by
// the lock as it is. A condition ribbon replaces an XP-level one.
void TaskWidget::ShowRibbons() {
    PlayerTask& task = *m_PlayerTask;
    bool xpLocked = task.Task->IsLockedByVizurLevel(PlayerVizurLevel());
    bool conditionLocked = !task.HasMetBlockingActivateConditions();
    if (!IsSimpleTaskWidget()) {
        xpLocked = xpLocked || task.IsPrimedToShowVizurLevelBannerRemove;
        conditionLocked = conditionLocked || task.IsPrimedToShowLockedBannerRemove;
    }
    // The order matters. With both locks set, the second call finds a ribbon from another prefab
    // and replaces it; with just the XP lock set, the second call leaves the first one's ribbon
    // alone.
    AddLockedRibbon(m_VizurLevelRibbonPrefab.Get(), xpLocked);
    AddLockedRibbon(m_LockedRibbonPrefab.Get(), conditionLocked);
}

// A row carries at most one ribbon. m_ActiveLockedRibbon remembers the prefab it was made from,
// not the ribbon itself, and so tells which of the two locks it stands for. Hiding removes the
// ribbon only if it came from this prefab.
void TaskWidget::AddLockedRibbon(VizurLevelTaskRibbon* prefab, bool show) {
    if (!show) {
        if (m_LockedRibbon && m_ActiveLockedRibbon.Get() == prefab) {
            DestroyRibbon();
        }
        return;
    }
    if (m_LockedRibbon && m_ActiveLockedRibbon.Get() != prefab) {
        DestroyRibbon();
    }
    if (!m_LockedRibbon && prefab != nullptr) {
        engine::GameObject* copy = assets::Addressables::Instantiate(prefab->gameObject(), transform());
        m_LockedRibbon = copy != nullptr ? copy->GetComponent<VizurLevelTaskRibbon>() : nullptr;
        m_ActiveLockedRibbon = engine::Ref<VizurLevelTaskRibbon>(prefab);
    }
    // Reached without a ribbon when the prefab is null or its copy lacks the component; the row
    // then keeps its sticker and plate.
    if (!m_LockedRibbon) {
        return;
    }
    m_LockedRibbon->gameObject()->SetActive(true);
    m_LockedRibbon->SetPlayerTask(m_PlayerTask);
    HideNewSticker();
    SetActive(m_TimerBackground.Get(), false);
}

void TaskWidget::DestroyRibbon() {
    if (m_LockedRibbon) {
        engine::Object::Destroy(m_LockedRibbon->gameObject());
    }
    // Both are cleared at once, so AddLockedRibbon can make the next ribbon in the same call.
    m_LockedRibbon = nullptr;
    m_ActiveLockedRibbon = nullptr;
}

void TaskWidget::ShowNewSticker() {
    // A ribbon takes precedence over the sticker, and m_ShowNewSticker lets the widget go without
    // one.
    if (m_NewSticker && !m_LockedRibbon) {
        m_NewSticker->SetActive(m_ShowNewSticker);
    }
}

void TaskWidget::HideNewSticker() {
    if (m_NewSticker) {
        m_NewSticker->SetActive(false);
    }
}

// The images that wear the row's material. Unset ones come back as null, so callers have to check.
// The star pictures are not in here; DoActiveState handles them itself.
std::vector<ui::Image*> TaskWidget::MaterialImages() const {
    return {m_BackgroundImage.Get(), m_EmptyBar.Get(), m_Fill.Get(),           m_StatusIcon.Get(),
            m_RewardItem.Get(),      m_CurrencyItem.Get(), m_LevelsBackground.Get(), m_Button.Get()};
}

// One copy a row: its look can then move between sepia and full colour without touching the other rows.
void TaskWidget::InitMaterial() {
    if (IsTheActiveTaskWidget()) {
        return;
    }
    if (m_Sepia == nullptr) {
        const SpriteProvider* provider = SpriteProvider::Instance();
        m_Sepia = provider != nullptr ? provider->GetMaterial(SpriteProvider::sepia, false) : nullptr;
    }
    if (m_Sepia == nullptr) {
        return;
    }
    m_SepiaCopy = engine::Material::Copy(*m_Sepia);
    // Set on the copy, so the sepia material shared through SpriteProvider stays unchanged.
    m_SepiaCopy->SetInt("_StencilComp", 3);
    for (ui::Image* image : MaterialImages()) {
        if (image != nullptr) {
            image->SetMaterial(engine::Ref<engine::Material>(m_SepiaCopy.get()));
        }
    }
}

// Puts the images back to their normal drawing but keeps the copy. A later DoActiveState can
// therefore give it back to the button and the levels plate.
void TaskWidget::RemoveMaterial() {
    for (ui::Image* image : MaterialImages()) {
        if (image != nullptr) {
            image->SetMaterial(nullptr);
        }
    }
}

// A row that cannot be played says why where it is tapped, unless its wait can be bought off at a landmark
// where it can be played: the list offers that.
void TaskWidget::OnButtonClick() {
    if (m_PlayerTask == nullptr) {
        BaseTaskListWidget::OnButtonClick();
        return;
    }
    PlayerTask& task = *m_PlayerTask;
    if (task.WidgetShouldBeActive(m_IncludeTravelState)) {
        BaseTaskListWidget::OnButtonClick();
        return;
    }
    // The three conditions belong together: an activation timer can't be bought off, and a wait
    // that could be is passed on only if the task can be played at some landmark now.
    if (!task.HasActivateConditionTimer() && !task.GetLandmarkWhereCanPlayNow().empty() &&
        task.CanSkipLevelTimerForPrice()) {
        BaseTaskListWidget::OnButtonClick();
        return;
    }
    ShowFloater(CannotPlayTerm(task));
}

// The most specific reason comes first, so a task waiting on its activation timer says so even
// while the player is travelling.
std::string TaskWidget::CannotPlayTerm(const PlayerTask& task) {
    if (task.HasActivateConditionTimer()) {
        return "UI/cannot_play_task_timer";
    }
    const auto region = task.RegionPlayerData();
    const bool travelling = region != nullptr && region->HasTravelTask();
    return travelling ? "UI/cannot_play_task_traveling" : "UI/cannot_play_task_generic";
}

void TaskWidget::ShowFloater(const std::string& term) {
    const UIController* hub = UIController::Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    // Kept so that the font size can be set after creation; the floater may come back empty or
    // without a label.
    m_LastFloater =
        TextFloater::CreateFloater(hub->m_FloaterPrefab.Get(), transform(), Transforms::CenterOf(this), term, 1.0F,
                                   engine::Color::white(), false, 30.0F, "TaskListManager.ShowFloater 1", 0.9F,
                                   0.4F, 0.0F);
    if (m_LastFloater && m_LastFloater->Label() != nullptr) {
        m_LastFloater->Label()->SetFontSize(kFloaterFontSize);
    }
}

// Makes the row invisible without deactivating it; AnimateIn later fades it up from here.
void TaskWidget::PrepareForRevealNew() {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0.0F);
    }
}

// Each animation waits `delay` within its own sequence and hands back what it adds after it, so the list
// can lay its rows' animations end to end.
float TaskWidget::AnimateIn(engine::Object* reference, const UpdateCallback& update, float delay) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0.0F);
    }
    auto sequence = DoTween::Sequence(this, "ListTaskWidget.AnimateIn");
    // With a delay of 2 s the sequence starts its work at 2 s, and the return value leaves those 2
    // s out.
    sequence->AppendInterval(delay);
    sequence->AppendCallback(this, [this] { gameObject()->SetActive(true); });
    // Grows from whatever scale the row has at that moment, which is not set here. A row already
    // at full scale just fades in.
    auto grow = tween::DOScale(*transform(), 1.0F, FadeSeconds);
    grow->SetEase(tween::Ease::OutCubic);
    // Has to come before the Append: the sequence's duration is at this point the moment the
    // growth will start. The fade is joined to the growth, so both take the same FadeSeconds.
    CallWhileResizing(*sequence, sequence->Duration(), reference, update);
    sequence->Append(grow);
    if (m_CanvasGroup) {
        auto fade = tween::DOFade(*m_CanvasGroup, 1.0F, FadeSeconds);
        fade->SetEase(tween::Ease::InOutCubic);
        sequence->Join(fade);
    }
    sequence->AppendCallback(this, [] { AudioManager::PlaySound(SFXType::ui_open_defaultchest_1); });
    if (const SpriteProvider* provider = SpriteProvider::Instance(); provider != nullptr && m_Stamp) {
        provider->CreateSplash(sequence, m_Stamp->transform()->parent(), m_Stamp->transform()->position(), 3.0F);
    }
    // Read after the splash was handed the sequence, so any time it adds is included.
    return sequence->Duration() - delay;
}

float TaskWidget::AnimateOut(engine::Object* reference, const UpdateCallback& update, float delay) {
    // The row leaves in its active look even if the task is no longer playable, unless a ribbon
    // still applies.
    DoActiveState(true, false);
    // The stamp runs in a sequence of its own with the same delay, so its length is not part of
    // the returned time. OutWaitSeconds is the pause left for it.
    AnimateStamp(delay);
    auto sequence = DoTween::Sequence(this, "ListTaskWidget.AnimateOut");
    sequence->AppendInterval(delay + OutWaitSeconds);
    sequence->AppendCallback(this, [this] {
        for (ui::Button* button : gameObject()->GetComponentsInChildren<ui::Button>()) {
            button->gameObject()->SetActive(false);
        }
        AudioManager::PlaySound(SFXType::ui_splash_explosion);
    });
    if (m_CanvasGroup) {
        auto fade = tween::DOFade(*m_CanvasGroup, 0.0F, FadeSeconds);
        fade->SetEase(tween::Ease::InOutCubic);
        sequence->Append(fade);
    }
    // The row first fades and then shrinks, so the list closes the gap once the row is invisible.
    // Only the height goes to 0. With a canvas group the result is OutWaitSeconds plus twice
    // FadeSeconds, without one a single FadeSeconds.
    auto shrink = tween::DOScale(*transform(), engine::Vector3{1.0F, 0.0F, 1.0F}, FadeSeconds);
    shrink->SetEase(tween::Ease::InCubic);
    CallWhileResizing(*sequence, sequence->Duration(), reference, update);
    sequence->Append(shrink);
    return sequence->Duration() - delay;
}

// The stamp lands on the row when the row's turn comes: large and clear at first, it drops into place as it
// comes in. It lands over the whole list, which shakes under it, and then stays on the row it stamped.
void TaskWidget::AnimateStamp(float delay) {
    if (!m_Stamp) {
        return;
    }
    ui::Image& stamp = *m_Stamp;
    // Recorded once, while the stamp is still in its own place. Reading the parent again in the
    // middle of a landing would take the list for the stamp's home, and OnDestroy would no longer
    // recognise a stamp left there.
    if (!m_StampLanding) {
        m_StampLanding = stamp.transform()->parent();
    }
    engine::Ref<engine::Transform> landing = m_StampLanding;
    UIController* hub = UIController::Instance();
    // The list is held by a Ref as the callbacks run later; without it the stamp simply lands
    // inside its row.
    engine::Ref<TaskListManager> list(hub != nullptr ? hub->TaskList.Get() : nullptr);
    engine::Color clear = stamp.color();
    clear.a = 0.0F;
    // Starts fully transparent but keeps its tint, so the fade to 1 below changes nothing but the
    // opacity.
    stamp.SetColor(clear);
    auto sequence = DoTween::Sequence(this, "ListTaskWidget.AnimateStamp");
    sequence->AppendInterval(delay + StampDelaySeconds);
    sequence->AppendCallback(this, [this, list] {
        engine::Transform& lifted = *m_Stamp->transform();
        if (list) {
            // Keeps the stamp's place on screen while it changes parents, both here and on the way
            // back. The scale is set after the move because it is relative to the new parent.
            lifted.SetParent(list->transform(), true);
        }
        lifted.SetLocalScale({4.0F, 4.0F, 4.0F});
        m_Stamp->gameObject()->SetActive(true);
        AudioManager::PlaySound(SFXType::ui_open_defaultchest_1);
        AudioManager::PlaySound(SFXType::hard_impact);
    });
    auto land = tween::DOScale(*stamp.transform(), 1.0F, StampLandSeconds);
    land->SetEase(tween::Ease::InCubic);
    sequence->Append(land);
    sequence->Join(tween::DOFade(stamp, 1.0F, StampLandSeconds));
    sequence->AppendCallback(this, [this, list, landing] {
        Vibration::VibratePop();
        if (list) {
            list->ShakeList();
        }
        if (landing) {
            m_Stamp->transform()->SetParent(landing.Get(), true);
        }
    });
    if (const SpriteProvider* provider = SpriteProvider::Instance()) {
        provider->CreateSplash(sequence, landing.Get(), stamp.transform()->position(), 10.0F);
    }
}

// Returns 0 without a ribbon, so a caller adding up delays needs no special case.
float TaskWidget::AnimateRemoveRibbon(float delay) {
    if (!m_LockedRibbon) {
        return 0.0F;
    }
    auto sequence = DoTween::Sequence(this, "ListTaskWidget.AnimateRemoveRibbon");
    sequence->AppendInterval(delay);
    // The ribbon starts its own animation right away and therefore gets the delay too. The time it
    // returns is reserved in this sequence, so the clean-up below comes after it.
    const float unlock = m_LockedRibbon->UnlockBanner(delay);
    sequence->AppendInterval(unlock);
    sequence->AppendCallback(this, [this] {
        AudioManager::PlaySound(SFXType::ui_open_defaultchest_1);
        if (const SpriteProvider* provider = SpriteProvider::Instance(); provider != nullptr && m_Stamp) {
            provider->CreateSplash(m_Stamp->transform()->parent(), m_Stamp->transform()->parent()->position(), 3.0F);
        }
        if (m_PlayerTask != nullptr) {
            // Cleared before DoActiveState, or ShowRibbons would put a new ribbon on the row at
            // once. If the lock itself still holds, a ribbon does come back and the row stays
            // inactive.
            m_PlayerTask->IsPrimedToShowVizurLevelBannerRemove = false;
            m_PlayerTask->IsPrimedToShowLockedBannerRemove = false;
        }
        DestroyRibbon();
        DoActiveState(true, true);
    });
    return sequence->Duration() - delay;
}

// Used on the copy made for a reveal. With m_SwipeParent null, SwipeReveal on that copy returns
// early, so a copy can't start a reveal of its own.
void TaskWidget::RemoveSwipe() {
    for (engine::Component* part : {static_cast<engine::Component*>(m_SwipeParent.Get()),
                                    static_cast<engine::Component*>(m_SwipeSwooshMask.Get())}) {
        if (part != nullptr) {
            engine::Object::Destroy(part->gameObject());
        }
    }
    m_SwipeParent = nullptr;
    m_SwipeSwooshMask = nullptr;
    m_SwipeSwoosh = nullptr;
}

// The old look shrinks into the left edge of its clipping parent while the swoosh runs along that edge.
void TaskWidget::SwipeReveal() {
    // A reveal still running has to end before m_SwipeCopy is overwritten below, because its
    // closing callback destroys whatever that field holds when it runs.
    tween::Library::Complete(kSwipeRevealId, true);
    if (!m_SwipeParent || m_PlayerTask == nullptr) {
        return;
    }
    if (const SpriteProvider* provider = SpriteProvider::Instance(); provider != nullptr && m_Stamp) {
        provider->CreateSplash(m_Stamp->transform()->parent(), m_Stamp->transform()->position(), 2.0F);
    }
    ui::RectTransform& clip = *m_SwipeParent;
    clip.gameObject()->SetActive(true);
    clip.SetSizeDelta({SwipeWidth, clip.sizeDelta().y});
    if (m_SwipeSwooshMask) {
        m_SwipeSwooshMask->gameObject()->SetActive(true);
    }
    // The copy shows the task as it is at this call. A change made to the task beforehand would
    // already appear in the look that is meant to be the old one.
    m_SwipeCopy = MakeSwipeCopy();
    auto sequence = DoTween::Sequence(this, kSwipeRevealId);
    const engine::Ref<ui::RectTransform> clipRef(&clip);
    // The end lies left of zero so that the swoosh clears the row as well. A swoosh with a height
    // of 100 gives -20 - 100 = -120 for the clip, and its own run ends 10 further on at -130. Both
    // take SwipeSeconds and so move together.
    const float edge = -20.0F - (m_SwipeSwoosh ? m_SwipeSwoosh->sizeDelta().y : 0.0F);
    sequence->Append(tween::To<float>([clipRef] { return clipRef ? clipRef->sizeDelta().x : 0.0F; },
                                      [clipRef](float width) {
                                          if (ui::RectTransform* alive = clipRef.Get()) {
                                              alive->SetSizeDelta({width, alive->sizeDelta().y});
                                          }
                                      },
                                      edge, SwipeSeconds));
    if (m_SwipeSwoosh) {
        ui::RectTransform& swoosh = *m_SwipeSwoosh;
        swoosh.SetAnchoredPosition({SwooshFromX, swoosh.anchoredPosition().y});
        sequence->Join(tween::DOAnchorPos(swoosh, {edge - 10.0F, swoosh.anchoredPosition().y}, SwipeSeconds));
    }
    sequence->AppendCallback(this, [this] {
        for (engine::Component* part : {static_cast<engine::Component*>(m_SwipeSwooshMask.Get()),
                                        static_cast<engine::Component*>(m_SwipeParent.Get())}) {
            if (part != nullptr) {
                part->gameObject()->SetActive(false);
            }
        }
        // The copy can be null when no row prefab is set; the reveal then runs with an empty clip.
        if (m_SwipeCopy) {
            engine::Object::Destroy(m_SwipeCopy->gameObject());
        }
        m_SwipeCopy = nullptr;
    });
}

// A row of its own, drawn as the task stands, that takes no touch and no longer follows the task.
TaskWidget* TaskWidget::MakeSwipeCopy() {
    engine::GameObject* object =
        m_SwipeRowPrefab ? CopyListRow(*m_SwipeRowPrefab->gameObject(), m_SwipeParent.Get()) : nullptr;
    auto* copy = object != nullptr ? object->GetComponent<TaskWidget>() : nullptr;
    if (copy == nullptr) {
        return nullptr;
    }
    // Before Init, so the copy is set up without swipe parts.
    copy->RemoveSwipe();
    object->SetName(gameObject()->name() + " swipe");
    if (ui::RectTransform* rect = copy->RectTransform()) {
        // Anchored to the top left corner of the clip, so the copy stays put while the clip
        // narrows from the right. The position is set after anchors and scale and lays the copy
        // exactly over this row.
        rect->SetAnchorMin({0.0F, 1.0F});
        rect->SetAnchorMax({0.0F, 1.0F});
    }
    object->transform()->SetLocalScale(engine::Vector3::one());
    object->transform()->SetPosition(transform()->position());
    copy->Init(m_PlayerTask, {});
    // After Init, which needs to draw the row once. Disabled, the copy no longer gets its Update
    // and keeps the look it was drawn with even if the task changes.
    copy->SetEnabled(false);
    // Touch is turned off at three levels, groups, controls and graphics, so that taps reach the
    // real row underneath. Inactive children are included, since they could be switched on later.
    for (ui::CanvasGroup* group : object->GetComponentsInChildren<ui::CanvasGroup>(true)) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    for (ui::Selectable* selectable : object->GetComponentsInChildren<ui::Selectable>(true)) {
        selectable->SetInteractable(false);
    }
    for (ui::Graphic* graphic : object->GetComponentsInChildren<ui::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    return copy;
}

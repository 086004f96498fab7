#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Progression/BaseTaskListWidget.h"
#include "Progression/RewardContainerType.h"

class PlayerTask;
class Resource;
class RotateSticker;
class TextFloater;
namespace engine {
class Transform;
}
class VizurLevelTaskRibbon;
namespace engine {
class Material;
}
namespace ui {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// One task of the task list as a row (TaskWidgetNodes.h): its title, its progress "3/5" with the bar's fill
// and the reward picture at its end, the levels left in its time slot, its play button, the countdown plate
// of a time-locked task with its skip price, the "new" star, and the ribbon of a task that cannot start yet.
// A task that cannot be played now is drawn in sepia. The row is the base of the main screen's active-task
// panel, which initialises it with its travel state through the same operations.
class TaskWidget : public BaseTaskListWidget {
public:
    using ClickHandler = std::function<void(TaskWidget&)>;

    // The countdown switches from the long form to the clock below ten minutes.
    static constexpr std::int64_t ClockFormBelowMs = 600000;
    static constexpr float FadeSeconds = 0.35F;
    static constexpr float OutWaitSeconds = 1.0F;
    static constexpr float StampDelaySeconds = 0.15F;
    static constexpr float StampLandSeconds = 0.2F;
    static constexpr float ActiveLookSeconds = 1.0F;
    static constexpr float SwipeSeconds = 1.5F;
    static constexpr float SwipeWidth = 1055.0F;
    static constexpr float SwooshFromX = 1045.0F;

    engine::Ref<ui::Image> m_LevelsBackground;
    engine::Ref<ui::Text> m_Timer;
    engine::Ref<ui::Image> m_SkipIcon;
    engine::Ref<ui::Text> m_SkipCost;
    engine::Ref<ui::Text> m_Levels;
    engine::Ref<ui::Text> m_Play;
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;
    engine::Ref<ui::Image> m_Stamp;
    engine::Ref<ui::Image> m_CurrencyItem;
    engine::Ref<RotateSticker> m_NewStar;
    engine::Ref<RotateSticker> m_NewStarShadow;
    engine::Ref<ui::Graphic> m_NewStarLabel;
    engine::Ref<ui::Image> m_TimerBackground;
    engine::Ref<engine::GameObject> m_NewSticker;
    engine::Ref<ui::Text> m_Progress;
    engine::Ref<ui::Image> m_EmptyBar;
    engine::Ref<ui::Image> m_Fill;
    engine::Ref<ui::Image> m_RewardItem;
    engine::Ref<ui::RectTransform> m_ProgressBar;
    // The play button itself, on m_Button's object.
    engine::Ref<ui::Button> m_PlayButton;
    // The sepia look every inactive row is drawn with; each row draws through its own copy of it.
    std::shared_ptr<engine::Material> m_Sepia;
    bool m_ShowNewSticker = true;
    engine::Ref<VizurLevelTaskRibbon> m_VizurLevelRibbonPrefab;
    engine::Ref<VizurLevelTaskRibbon> m_LockedRibbonPrefab;
    // The swipe that uncovers the row drawn anew: the clipping parent of the row's old look, the mask shown
    // while it runs and the swoosh along its edge.
    engine::Ref<ui::RectTransform> m_SwipeParent;
    engine::Ref<ui::Image> m_SwipeSwooshMask;
    engine::Ref<ui::RectTransform> m_SwipeSwoosh;
    // The template the row was made from, set by its section: the old look is a second row made from it and
    // bound to the same task, as the engine copies templates and not live rows.
    engine::Ref<TaskWidget> m_SwipeRowPrefab;

    ~TaskWidget() override;

    // The section's binding of a row: its task, its play handler, then the look of the task as it is now.
    void Init(std::shared_ptr<PlayerTask> task, ClickHandler onPlay);

    void SetData(std::shared_ptr<TaskListItem> data) override;
    void Initialize(bool previousStatus, bool includeTravelState) override;
    // An active row, or one whose wait can be bought off where it can be played, goes to the handler; any
    // other says why it cannot be played.
    void OnButtonClick() override;
    void PrepareForRevealNew() override;
    float AnimateIn(engine::Object* reference, const UpdateCallback& update, float delay) override;
    float AnimateOut(engine::Object* reference, const UpdateCallback& update, float delay) override;
    float AnimateRemoveRibbon(float delay) override;
    void RemoveSwipe() override;
    // Call before the task changes: a copy of the row shows the task as it stands now and is wiped off it
    // from the right, uncovering the row as it is drawn next.
    void SwipeReveal() override;
    // The row's old look while the swipe runs, else nullptr.
    TaskWidget* SwipeCopy() const { return m_SwipeCopy.Get(); }

    virtual bool IsTheActiveTaskWidget() const { return false; }
    virtual bool IsSimpleTaskWidget() const { return false; }
    virtual void InitMaterial();
    virtual void RemoveMaterial();
    virtual void UpdateGraphics(bool alwaysActive, bool animated);
    virtual void InitializePlayerTaskView(bool previousState);
    virtual void DoActiveState(bool isActive, bool animated);
    virtual void ActiveStateChanged();
    virtual void ShowNewSticker();
    void HideNewSticker();

    const std::shared_ptr<PlayerTask>& Task() const { return m_PlayerTask; }
    // The floater the row showed last, while it shows.
    TextFloater* LastFloater() const { return m_LastFloater.Get(); }
    // The goal's amount: 0 for a goal that is no amount.
    int TargetAmount() const { return m_TargetAmount; }
    int CurrentProgress() const { return m_CurrentProgress; }
    bool HasProgressBar() const;
    // `pinched` keeps a part-filled bar visibly apart from empty and full.
    void SetFill(float fraction, bool pinched);
    // The ribbon laid across the row now, or nullptr.
    VizurLevelTaskRibbon* LockedRibbon() const { return m_LockedRibbon.Get(); }
    // Whether the row was last shown as playable.
    bool IsActive() const { return m_Active; }
    // Whether the row counts down to its next time slot or its activation.
    bool IsTimerActive() const { return m_TimerActive; }
    const std::shared_ptr<engine::Material>& SepiaCopy() const { return m_SepiaCopy; }
    // The atlas name of the reward picture at the bar's end; empty for none.
    const std::string& RewardIconName() const { return m_RewardIconName; }

    // The countdown's text for `milliseconds` left: a started second counts, and below ten minutes the clock.
    static std::string TimerText(std::int64_t milliseconds);
    // The term the row floats when it cannot be played.
    static std::string CannotPlayTerm(const PlayerTask& task);
    // Which picture presents the rewards: a train unit's wagon, a story, a train part's box, a big chest
    // for more than three rewards, a souvenir chest for a sticker; for the reward screen only a train part
    // counts before the count.
    static RewardContainerType GetRewardContainerType(const std::vector<std::shared_ptr<Resource>>* rewards,
                                                      bool hasTaskStoryReward, bool forRewardSequence);

protected:
    void Update() override;
    void OnDestroy() override;
    // The active-task panel moves its bar on from what the row showed.
    void SetCurrentProgress(int progress) { m_CurrentProgress = progress; }

private:
    void SetUpButtonAndTimer(bool forceActive);
    void ShowLevelsCounter(bool animated);
    void SetNumLevels(const std::string& text, bool animate);
    void RefreshTimerText();
    void ShowRibbons();
    void AddLockedRibbon(VizurLevelTaskRibbon* prefab, bool show);
    void DestroyRibbon();
    void ApplyActiveLook(bool isActive, bool animated);
    void ColourTexts(bool isActive, bool fullColourButton);
    void ShowFloater(const std::string& term);
    void ShowRewardItem();
    void AnimateStamp(float delay);
    TaskWidget* MakeSwipeCopy();
    std::vector<ui::Image*> MaterialImages() const;

    std::shared_ptr<PlayerTask> m_PlayerTask;
    engine::Ref<TextFloater> m_LastFloater;
    int m_TargetAmount = 0;
    int m_CurrentProgress = 0;
    int m_NewProgress = 0;
    bool m_Active = false;
    bool m_MetActiveContitions = false;
    bool m_IncludeTravelState = true;
    std::string m_RewardIconName;
    bool m_Initialized = false;
    bool m_TimerActive = false;
    float m_PreviousTimerUpdateTime = 0.0F;
    engine::Ref<ui::Image> m_BackgroundImage;
    // Where the stamp sits on the row; it lands over the list and comes back here.
    engine::Ref<engine::Transform> m_StampLanding;
    std::shared_ptr<engine::Material> m_SepiaCopy;
    engine::Ref<VizurLevelTaskRibbon> m_ActiveLockedRibbon;
    engine::Ref<VizurLevelTaskRibbon> m_LockedRibbon;
    engine::Ref<TaskWidget> m_SwipeCopy;
};

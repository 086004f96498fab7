#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Progression/RewardContainerType.h"

class PlayerTask;
class Resource;
class TextFloater;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One task of the task list as a row (TaskWidgetNodes.h): its title, its progress "3/5" with the bar's fill,
// the levels left in its time slot, the picture of its rewards and its play button, which hands the row to
// the list.
class TaskWidget : public engine::Script {
public:
    using ClickHandler = std::function<void(TaskWidget&)>;

    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::Text> m_Progress;
    engine::Ref<ui::Image> m_Fill;
    engine::Ref<ui::Text> m_LevelsLeft;
    engine::Ref<ui::Image> m_RewardItem;
    engine::Ref<ui::Button> m_PlayButton;

    void Init(std::shared_ptr<PlayerTask> task, ClickHandler onPlay);

    const std::shared_ptr<PlayerTask>& Task() const { return m_Task; }
    // The play button: an active row, or one whose wait can be bought off, goes to the list; any other says
    // why it cannot be played.
    void OnButtonClick();
    // The floater the row showed last, while it shows.
    TextFloater* LastFloater() const { return m_LastFloater.Get(); }
    // The goal's amount: 0 for a goal that is no amount.
    int TargetAmount() const { return m_TargetAmount; }
    int CurrentProgress() const { return m_CurrentProgress; }
    bool HasProgressBar() const;

    // Which picture presents the rewards: a train unit's wagon, a story, a train part's box, a big chest
    // for more than three rewards, a souvenir chest for a sticker; for the reward screen only a train part
    // counts before the count.
    static RewardContainerType GetRewardContainerType(const std::vector<std::shared_ptr<Resource>>* rewards,
                                                      bool hasTaskStoryReward, bool forRewardSequence);

protected:
    // The active-task panel moves its bar on from what the row showed.
    void SetCurrentProgress(int progress) { m_CurrentProgress = progress; }

private:
    std::string CannotPlayTerm() const;
    void ShowFloater(const std::string& term);
    void ShowProgress();
    void ShowLevelsLeft();
    void ShowRewardItem();

    std::shared_ptr<PlayerTask> m_Task;
    ClickHandler m_OnPlay;
    engine::Ref<TextFloater> m_LastFloater;
    int m_TargetAmount = 0;
    int m_CurrentProgress = 0;
};

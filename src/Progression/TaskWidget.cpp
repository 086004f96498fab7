#include "Progression/TaskWidget.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Data/Journey/RegionPlayerData.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Transforms.h"
#include "Utilities/TMP_Texts.h"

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

struct RewardKinds {
    int count = 0;
    bool trainUnit = false;
    bool trainPart = false;
    bool story = false;
    bool sticker = false;
};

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

}  // namespace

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

void TaskWidget::Init(std::shared_ptr<PlayerTask> task, ClickHandler onPlay) {
    m_Task = std::move(task);
    m_OnPlay = std::move(onPlay);
    if (m_Task == nullptr) {
        return;
    }
    if (m_Title && m_Task->Task != nullptr) {
        TMP_Texts::SetTerm(*m_Title, m_Task->Task->TitleLocalizationTerm());
    }
    ShowProgress();
    ShowLevelsLeft();
    ShowRewardItem();
    if (m_PlayButton) {
        // A finished task is there to be seen finished: nothing is left to play.
        m_PlayButton->gameObject()->SetActive(!m_Task->IsFullyCompleted());
        // Listeners are replaced, never added: a row is bound again at every build.
        m_PlayButton->onClick().RemoveAllListeners();
        m_PlayButton->onClick().AddListener([this] { OnButtonClick(); });
    }
}

bool TaskWidget::HasProgressBar() const { return m_TargetAmount >= 1 && m_TargetAmount < INT_MAX; }

void TaskWidget::ShowProgress() {
    m_TargetAmount = m_Task->GetGoalFromCondition(false);
    m_CurrentProgress = std::min(m_Task->status.currentAmount, m_TargetAmount);
    if (m_Progress) {
        m_Progress->SetText(std::to_string(m_CurrentProgress) + "/" + std::to_string(m_TargetAmount));
        m_Progress->gameObject()->SetActive(HasProgressBar());
    }
    if (m_Fill) {
        const float share = m_TargetAmount <= 0 ? 1.0F : static_cast<float>(m_CurrentProgress) / m_TargetAmount;
        m_Fill->SetFillAmount(std::clamp(share, 0.0F, 1.0F));
    }
}

// Only a task with time slots counts its levels: those left in the slot while it runs, else "+" and what
// the next slot grants.
void TaskWidget::ShowLevelsLeft() {
    if (!m_LevelsLeft) {
        return;
    }
    const bool counted = m_Task->timerStatus != nullptr && m_Task->Task != nullptr && m_Task->Task->levelAmount > 0;
    m_LevelsLeft->gameObject()->SetActive(counted);
    if (!counted) {
        return;
    }
    const bool inSlot = m_Task->HasMetBlockingActivateConditions() && m_Task->IsInActiveTimeslot();
    m_LevelsLeft->SetText(inSlot ? std::to_string(std::max(0, m_Task->timerStatus->levelsLeft))
                                 : "+" + std::to_string(m_Task->Task->levelAmount));
}

void TaskWidget::ShowRewardItem() {
    if (!m_RewardItem) {
        return;
    }
    std::string icon;
    if (HasProgressBar() && m_Task->Task != nullptr) {
        const auto rewards = m_Task->GetRewards();
        const bool endStory = !m_Task->Task->Rare().endStoryId.empty();
        const std::string name = RewardContainerName(GetRewardContainerType(&rewards, endStory, false));
        icon = name.empty() ? std::string() : "bar_icon_" + name;
    }
    ui::Sprite* sprite = icon.empty() ? nullptr : SpriteProvider::FindInAtlas(icon, SpriteProvider::task_icons, true);
    m_RewardItem->SetSprite(engine::Ref<ui::Sprite>(sprite));
    m_RewardItem->gameObject()->SetActive(sprite != nullptr);
}

// A row that cannot be played says why where it is tapped, unless its wait can be bought off at a landmark
// where it can be played: the list offers that.
void TaskWidget::OnButtonClick() {
    if (m_Task == nullptr) {
        return;
    }
    if (m_Task->WidgetShouldBeActive(true) ||
        (!m_Task->HasActivateConditionTimer() && !m_Task->GetLandmarkWhereCanPlayNow().empty() &&
         m_Task->CanSkipLevelTimerForPrice())) {
        if (m_OnPlay) {
            m_OnPlay(*this);
        }
        return;
    }
    ShowFloater(CannotPlayTerm());
}

std::string TaskWidget::CannotPlayTerm() const {
    if (m_Task->HasActivateConditionTimer()) {
        return "UI/cannot_play_task_timer";
    }
    const auto region = m_Task->RegionPlayerData();
    return region != nullptr && region->HasTravelTask() ? "UI/cannot_play_task_traveling" : "UI/cannot_play_task_generic";
}

void TaskWidget::ShowFloater(const std::string& term) {
    const UIController* hub = UIController::Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    m_LastFloater = TextFloater::CreateFloater(hub->m_FloaterPrefab.Get(), transform(), Transforms::CenterOf(this), term,
                                               1.0F, engine::Color::white(), false, 30.0F, "TaskListManager.ShowFloater 1",
                                               0.9F, 0.4F, 0.0F);
}

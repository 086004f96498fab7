// The screens the hub makes on first use and keeps: the settings screen, the reward roads, the level's
// dictionary, the dialogs it shows and the reward screen.
#include <utility>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Meta/FriendsConfig.h"
#include "Meta/FriendXPLevels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/ActiveTaskWidgetNodes.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListNodes.h"
#include "Progression/VizurXPWalletInfoDialog.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "UI/PiggyBankScreen.h"
#include "UI/PiggyBankScreenNodes.h"
#include "UI/SettingsController.h"
#include "UI/SettingsTabNodes.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuPlayButton.h"
#include "UI/UIController.h"
#include "UI/VaultScreen.h"
#include "UI/VaultScreenNodes.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Utilities/CoroutineManager.h"

namespace {

// The events screen's tutorial: the piggy bank keeps out of its way.
constexpr std::string_view kEventsTutorial = "events";

}  // namespace

// Opens the settings screen and hands it to the callback: at once if the hub already kept it, on
// the next frame if this call made it. The screen is opened even when the callback is empty.
void UIController::LoadSettingsTab(std::function<void(SettingsController&)> callback) {
    // Has to be asked before Open(), which makes the screen; afterwards a new screen could not be
    // told from a kept one.
    const bool existed = Kept<SettingsController>(kSettingsTab) != nullptr;
    SettingsController* tab = Open<SettingsController>(kSettingsTab);
    if (tab == nullptr || !callback) {
        return;
    }
    if (existed) {
        callback(*tab);
        return;
    }
    // The capture is a Ref and not the raw pointer because the tab may be destroyed before the
    // next frame; the callback is then dropped.
    CoroutineManager::RunNextFrame([tab = engine::Ref<SettingsController>(tab), callback = std::move(callback)] {
        if (tab) {
            callback(*tab.Get());
        }
    });
}

void UIController::UI__ShowSettingsTab() {
    LoadSettingsTab([](SettingsController& tab) { tab.ShowScreen(true); });
}

SettingsController* UIController::SettingsTab() const { return Kept<SettingsController>(kSettingsTab); }

XPRewardRoad* UIController::LoadVizurXPRewardRoad() {
    return Open<XPRewardRoad>(kVizurXPRewardRoad, [](XPRewardRoad& road) {
        // Without title data the road is still opened and m_RoadConfig stays as it was.
        if (const TitleDataManager* titleData = TitleDataManager::Instance()) {
            road.m_RoadConfig = titleData->VizurXPConfig();
        }
    });
}

XPRewardRoad* UIController::LoadFriendsXPRewardRoad() {
    return Open<XPRewardRoad>(kFriendsXPRewardRoad, [](XPRewardRoad& road) {
        const TitleDataManager* titleData = TitleDataManager::Instance();
        // Both the title data and its friends config can be absent, so each is tested before
        // rewardRoad is read.
        if (titleData != nullptr && titleData->FriendsConfig() != nullptr) {
            road.m_RoadConfig = titleData->FriendsConfig()->rewardRoad;
        }
    });
}

DictionaryDialog* UIController::LoadDictionaryDialog() {
    return Open<DictionaryDialog>(kDictionary, [](DictionaryDialog& dialog) {
        // Loading the dictionary must not show it: the dialog's object is switched off before the
        // level's values are filled in.
        dialog.gameObject()->SetActive(false);
        dialog.SetInitialLevelValues();
    });
}

// Opens the screen `desc` describes as a T and shows it; a failed open is skipped silently. The
// body stands in this source file, so other files cannot instantiate it for a new dialog type.
template <class T>
void UIController::ShowKeptDialog(const ScreenDesc& desc) {
    if (T* dialog = Open<T>(desc)) {
        dialog->Show(true);
    }
}

void UIController::ShowVizurXPWalletInfoDialog() { ShowKeptDialog<VizurXPWalletInfoDialog>(kVizurXPWalletInfoDialog); }

void UIController::ShowPiggyBankScreen() {
    if (!IsOnboardingActive(kEventsTutorial)) {
        ShowKeptDialog<PiggyBankScreen>(kPiggyBankScreen);
    }
}

// Refreshes TaskList on each call, so the member and the returned pointer are both null when the
// list could not be opened.
TaskListManager* UIController::LoadTaskList() {
    TaskList = engine::Ref<TaskListManager>(Open<TaskListManager>(kTaskList));
    // The active-task panel stands over the list, however late the list was made.
    if (m_ActiveTaskWidget) {
        // Reached only when a panel already exists; loading the list does not make the first one.
        LoadActiveTaskWidget();
    }
    return TaskList.Get();
}

// Three cases: with no panel one is opened, the hub's own kept panel is opened again, and a panel
// held by another screen is returned untouched.
ActiveTaskWidget* UIController::LoadActiveTaskWidget() {
    // A panel some other screen holds (the main menu's) stays where that screen put it.
    if (!m_ActiveTaskWidget || Kept<ActiveTaskWidget>(kActiveTaskWidget) == m_ActiveTaskWidget.Get()) {
        m_ActiveTaskWidget = engine::Ref<ActiveTaskWidget>(Open<ActiveTaskWidget>(kActiveTaskWidget));
        // The member may now point to a different panel, so the play button's reference is renewed
        // with it.
        LinkPlayButtonShine();
    }
    return m_ActiveTaskWidget.Get();
}

// Hands the current panel to the main menu's play button. If the menu, its button or the
// MainMenuPlayButton component is absent, nothing is linked and nothing is remembered, so the link
// takes another call once they exist.
void UIController::LinkPlayButtonShine() {
    MainMenuPlayButton* play = MainMenu && MainMenu->PlayButton ? MainMenu->PlayButton->gameObject()->GetComponent<MainMenuPlayButton>() : nullptr;
    if (play != nullptr) {
        play->SecondaryShineWidget = m_ActiveTaskWidget;
    }
}

void UIController::ShowVaultScreen() { ShowKeptDialog<VaultScreen>(kVaultScreen); }

// Shows the rewards that RewardsToShow() picks from the list. The screen receives both the full
// list and the picked one, and takes over the three callbacks.
void UIController::TryReceiveRewards(const std::vector<std::shared_ptr<Resource>>& rewards, bool isBoughtReward,
                                     bool shouldCloseOnFinish, bool shouldFadeOnClose,
                                     ui::RectTransform* chestFlyInOrigin, std::function<void()> onShowComplete,
                                     std::function<void()> onDoneCallback, std::function<void()> onHiddenCallback) {
    RewardSequence::Rewards toShow = RewardSequence::RewardsToShow(rewards);
    if (toShow.empty()) {
        // With nothing to show, the callbacks still run, at once and in the order show complete,
        // done, hidden, so a caller waiting on one of them goes on. Empty callbacks are skipped.
        for (const auto* callback : {&onShowComplete, &onDoneCallback, &onHiddenCallback}) {
            if (*callback) {
                (*callback)();
            }
        }
        return;
    }
    if (RewardSequence* screen = Open<RewardSequence>(kRewardSequence)) {
        screen->ReceiveRewards({.allRewards = rewards,
                                .rewardsToShow = std::move(toShow),
                                .isBoughtReward = isBoughtReward,
                                .shouldCloseOnFinish = shouldCloseOnFinish,
                                .shouldFadeOnClose = shouldFadeOnClose,
                                .chestFlyInOrigin = chestFlyInOrigin,
                                .onShowComplete = std::move(onShowComplete),
                                .onDoneCallback = std::move(onDoneCallback),
                                .onHiddenCallback = std::move(onHiddenCallback)});
    }
}

void UIController::OnNextSceneLoaded() {
    // Kept() is used rather than Open(), so that no reward screen is made just to be closed.
    if (RewardSequence* screen = Kept<RewardSequence>(kRewardSequence)) {
        screen->Close();
    }
}

/*
 * Hands the descriptors of the progression screens to ScreenRegistry, one Register call for each
 * and under no condition. The part chooser's descriptor, for one, carries an address and the
 * function that returns its node table, not a built table.
 */
#include "Progression/ProgressionScreens.h"

#include "Progression/ActiveTaskWidgetNodes.h"
#include "Progression/NewActivityPopupNodes.h"
#include "Progression/LevelStartScreenNodes.h"
#include "Progression/LevelWonScreenNodes.h"
#include "Progression/PartRewardSelectorNodes.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListNodes.h"
#include "Progression/TaskWidgetNodes.h"
#include "Progression/EmptyWalletQuestionNodes.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Progression/VizurXPWalletSideButtonNodes.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

// The list is written by hand and nothing here gathers descriptors by itself, so a new screen of
// this group needs its own line.
void RegisterProgressionScreens() {
    ScreenRegistry::Register(kRewardSequence);
    // The wagon card is registered with the other cards, though the reward screen's CardDesc does
    // not search it: ShowWagonCard names its descriptor directly.
    for (const ScreenDesc* card : {&kRewardSequenceItemDefault, &kRewardSequenceItemAvatar, &kRewardSequenceItemLetterXP,
                                   &kRewardSequenceItemFeature, &kRewardSequenceItemWagon}) {
        ScreenRegistry::Register(*card);
    }
    ScreenRegistry::Register(kPartRewardSelector);
    ScreenRegistry::Register(kVizurXPWalletInfoDialog);
    ScreenRegistry::Register(kVizurXPWalletSideButton);
    ScreenRegistry::Register(kEmptyWalletQuestion);
    // The two reward roads have separate descriptors for the road, its items and its instructions,
    // so a change to how one is registered does not reach the other.
    ScreenRegistry::Register(kVizurXPRewardRoad);
    ScreenRegistry::Register(kFriendsXPRewardRoad);
    ScreenRegistry::Register(kVizurXPRewardRoadItem);
    ScreenRegistry::Register(kFriendsXPRewardRoadItem);
    ScreenRegistry::Register(kVizurXPRewardRoadInstructions);
    ScreenRegistry::Register(kFriendXPRewardRoadInstructions);
    ScreenRegistry::Register(kVizurXPRewardRoadVIP);
    ScreenRegistry::Register(kXPLevelUpScreen);
    ScreenRegistry::Register(kVIPXPChestScreen);
    ScreenRegistry::Register(kTaskList);
    ScreenRegistry::Register(kTaskListSection);
    ScreenRegistry::Register(kTaskWidget);
    ScreenRegistry::Register(kVizurLevelTaskRibbon);
    ScreenRegistry::Register(kLockedTaskRibbon);
    ScreenRegistry::Register(kQuestTaskListSection);
    ScreenRegistry::Register(kTaskIndicator);
    ScreenRegistry::Register(kActiveTaskWidget);
    ScreenRegistry::Register(kNewActivityPopup);
    ScreenRegistry::Register(kTaskListNoTasksMessage);
    ScreenRegistry::Register(kExploreTaskListSection);
    ScreenRegistry::Register(kNoTasksMessageSection);
    ScreenRegistry::Register(kEventTaskListSection);
    ScreenRegistry::Register(kEventTaskListWidget);
    ScreenRegistry::Register(kLevelStartScreen);
    ScreenRegistry::Register(kLevelWonScreen);
}

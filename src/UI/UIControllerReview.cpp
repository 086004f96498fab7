/*
 * Requests a review when the current region's active task is completed and is not a travel; with
 * no region or no task it does nothing.
 */
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Services/Review/LTReviewManager.h"
#include "UI/UIController.h"

void UIController::CheckReviewPopup() {
    const auto& region = UserData::Instance().CurrentRegion;
    const auto& task = region ? region->ActiveTask : nullptr;
    if (!task || !task->IsCompleted() || task->IsTravelTask()) {
        return;
    }
    if (ServicesHandler* hub = ServicesHandler::Instance()) {
        // Runs before ReviewManager() is asked for, since its result is dereferenced unchecked.
        hub->EnsureComponents();
        ServicesHandler::ReviewManager()->RequestReview(true, true);
    }
}

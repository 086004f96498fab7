#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Services/Review/LTReviewManager.h"
#include "UI/UIController.h"

namespace {

LTReviewManager* ReviewManagerOf(ServicesHandler& hub) {
    engine::GameObject* object = hub.gameObject();
    auto* review = object->GetComponent<LTReviewManager>();
    return review ? review : object->AddComponent<LTReviewManager>();
}

}  // namespace

void UIController::CheckReviewPopup() {
    const auto& region = UserData::Instance().CurrentRegion;
    const auto& task = region ? region->ActiveTask : nullptr;
    if (!task || !task->IsCompleted() || task->IsTravelTask()) {
        return;
    }
    if (ServicesHandler* hub = ServicesHandler::Instance()) {
        ReviewManagerOf(*hub)->RequestReview(true, true);
    }
}

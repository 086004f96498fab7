#include "Progression/LevelWonScreen.h"

#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Platform/Engine/StaticState.h"
#include "UI/UIController.h"

namespace {

std::unique_ptr<LevelWonScreen>& Slot() {
    struct Tag;
    return engine::StaticState::Fresh<std::unique_ptr<LevelWonScreen>, Tag>();
}

}  // namespace

void LevelWonScreen::Load(const std::function<void(LevelWonScreen&)>& callback) {
    if (Slot() == nullptr) {
        Slot() = std::make_unique<LevelWonScreen>();
    }
    if (callback) {
        callback(*Slot());
    }
}

LevelWonScreen* LevelWonScreen::Instance() { return Slot().get(); }

std::shared_ptr<FinishLevelResult> LevelWonScreen::GetData() {
    const LevelWonScreen* screen = Instance();
    return screen != nullptr ? screen->m_Pending : nullptr;
}

void LevelWonScreen::ClearData() {
    if (LevelWonScreen* screen = Instance()) {
        screen->m_Pending = nullptr;
    }
}

void LevelWonScreen::ShowLevelComplete(MissionWidget& /*missionWidget*/, std::shared_ptr<FinishLevelResult> result) {
    m_Shown.push_back(ShownResult{Shown::LevelComplete, result, std::nullopt});
    m_Pending = result;
    ContinueLevelComplete(result);
}

void LevelWonScreen::ContinueLevelComplete(const std::shared_ptr<FinishLevelResult>& result) {
    if (!result || (result->PlayedTask && result->PlayedTask->IsTravelTask())) {
        return;
    }
    if (result->TaskWon) {
        NoteFlowGoesOn(result, false);
        return;
    }
    UIController::TryShowDistanceAd(
        result, [result] { GoOnAfterOffer(result, true); }, [result] { GoOnAfterOffer(result, false); });
}

void LevelWonScreen::GoOnAfterOffer(const std::shared_ptr<FinishLevelResult>& result, bool withDistanceBonus) {
    if (result->PlayedTask) {
        result->PlayedTask->UpdatePrevStatus();
    }
    NoteFlowGoesOn(result, withDistanceBonus);
}

void LevelWonScreen::NoteFlowGoesOn(const std::shared_ptr<FinishLevelResult>& result, bool withDistanceBonus) {
    LevelWonScreen* screen = Instance();
    if (screen == nullptr) {
        return;
    }
    for (ShownResult& shown : screen->m_Shown) {
        if (shown.result == result) {
            shown.withDistanceBonus = withDistanceBonus;
        }
    }
}

void LevelWonScreen::ShowDovevaComplete(MissionWidget& /*missionWidget*/, std::shared_ptr<FinishLevelResult> result) {
    m_Pending = result;
    m_Shown.push_back(ShownResult{Shown::DovevaComplete, std::move(result), std::nullopt});
}

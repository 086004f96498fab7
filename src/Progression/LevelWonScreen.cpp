#include "Progression/LevelWonScreen.h"

#include "Platform/Engine/StaticState.h"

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

void LevelWonScreen::ShowLevelComplete(MissionWidget& /*missionWidget*/, std::shared_ptr<FinishLevelResult> result) {
    m_Shown.push_back(ShownResult{Shown::LevelComplete, std::move(result)});
}

void LevelWonScreen::ShowDovevaComplete(MissionWidget& /*missionWidget*/, std::shared_ptr<FinishLevelResult> result) {
    m_Shown.push_back(ShownResult{Shown::DovevaComplete, std::move(result)});
}

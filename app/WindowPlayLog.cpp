#include "WindowPlayLog.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Data/Journey/PlayerTask.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskWidget.h"
#include "RingWord.h"
#include "UI/MainMenu.h"
#include "UI/UIController.h"

namespace {

bool LevelAtPlay() {
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsLevelPlaying();
}

}  // namespace

void WindowPlayLog::AfterFrame() {
    for (const WordAnswers::Answer& answer : answers_.Take()) {
        engine::Debug::Log("word " + WordAnswers::LineOf(answer));
    }
    orbs_.See(LevelAtPlay() ? RingOrbs() : std::string());
    plays_.See(TaskListPlays());
    menuPlay_.See(MainMenuPlay());
}

void WindowPlayLog::SettledLine::See(const std::string& line) {
    if (line.empty()) {
        lastSeen.clear();
        written.clear();
        return;
    }
    stillFrames = line == lastSeen ? stillFrames + 1 : 0;
    lastSeen = line;
    if (stillFrames >= kStillFrames && line != written) {
        engine::Debug::Log(line);
        written = line;
    }
}

std::string WindowPlayLog::TaskListPlays() const {
    const UIController* hub = UIController::Instance();
    const TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
    if (list == nullptr || !list->IsOpen()) {
        return {};
    }
    std::string line = "task list plays:";
    for (const TaskWidget* row : list->AllTaskWidgets()) {
        if (row->Task() == nullptr || !row->m_PlayButton || !row->m_PlayButton->gameObject()->activeInHierarchy()) {
            continue;
        }
        const engine::Vector2 at = window_.WindowPointOf(ui::ScreenCenterOf(*row->m_PlayButton->gameObject()));
        line += ' ' + row->Task()->id + ' ' + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
    }
    return line;
}

std::string WindowPlayLog::MainMenuPlay() const {
    const UIController* hub = UIController::Instance();
    const MainMenu* menu = hub != nullptr ? hub->MainMenu.Get() : nullptr;
    if (menu == nullptr || !menu->IsShown() || !menu->PlayButton || !menu->PlayButton->gameObject()->activeInHierarchy() ||
        (hub->TaskList && hub->TaskList->IsOpen())) {
        return {};
    }
    const engine::Vector2 at = window_.WindowPointOf(ui::ScreenCenterOf(*menu->PlayButton->gameObject()));
    return "main menu plays: " + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
}

std::string WindowPlayLog::RingOrbs() const {
    const std::string letters = RingWord::Letters();
    const std::vector<engine::Vector2> points = RingWord::OrbPoints();
    if (letters.empty() || letters.size() != points.size()) {
        return {};
    }
    std::string line = "ring orbs:";
    for (std::size_t orb = 0; orb < points.size(); ++orb) {
        const engine::Vector2 at = window_.WindowPointOf(points[orb]);
        line += ' ';
        line += static_cast<char>(std::toupper(static_cast<unsigned char>(letters[orb])));
        line += ' ' + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
    }
    return line;
}

/*
 * Turns the state of the screens into log lines, once per frame. Each Build function clears the
 * shared line_ and fills it only when its screen is ready, and the matching SettledLine then
 * decides whether to log it. Since all of them share line_, each See must run before the next
 * Build. Word answers skip this settling and are logged in the frame that takes them.
 */
#include "WindowPlayLog.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "Data/Journey/PlayerTask.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "RingWord.h"
#include "UI/MainMenu.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"

namespace {

bool LevelAtPlay() {
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsLevelPlaying();
}

// Writes the digits through a stack buffer, so no temporary string is made. A 64-bit long needs at
// most 20 characters with its sign, so 24 suffice and the conversion cannot run out of room.
void AppendNumber(std::string& line, long number) {
    char digits[24];
    line.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

}  // namespace

void WindowPlayLog::AfterFrame() {
    for (const WordAnswers::Answer& answer : answers_.Take()) {
        engine::Debug::Log("word " + WordAnswers::LineOf(answer));
    }
    BuildRingOrbs();
    orbs_.See(line_);
    BuildTaskListPlays();
    plays_.See(line_);
    BuildMainMenuPlay();
    menuPlay_.See(line_);
    BuildLevelWonTutorial();
    tutorial_.See(line_);
    BuildTutorialButton();
    tutorialButton_.See(line_);
}

void WindowPlayLog::SettledLine::See(const std::string& line) {
    // Forgetting the written line lets the same text be logged again when its screen comes back.
    // stillFrames needs no reset here: the next non-empty line differs from the cleared lastSeen
    // and sets it to 0.
    if (line.empty()) {
        lastSeen.clear();
        written.clear();
        return;
    }
    // The first sight of a line counts as 0, so with kStillFrames at 30 it is logged on its 31st
    // frame in a row. A single differing frame starts the count again.
    stillFrames = line == lastSeen ? stillFrames + 1 : 0;
    lastSeen = line;
    // The count keeps growing past the limit, so the comparison with written is what stops a line
    // from being logged every frame. A line that moves and returns before the other place settles
    // is not logged again either.
    if (stillFrames >= kStillFrames && line != written) {
        engine::Debug::Log(line);
        written = line;
    }
}

void WindowPlayLog::AppendWindowPoint(engine::Vector2 screenPoint) {
    const engine::Vector2 at = window_.WindowPointOf(screenPoint);
    line_ += ' ';
    // Rounded to whole pixels, so 539.6 by 1400.2 becomes " 540,1400", and a movement that leaves
    // the rounded numbers alike does not restart the stillness count.
    AppendNumber(line_, std::lround(at.x));
    line_ += ',';
    AppendNumber(line_, std::lround(at.y));
}

void WindowPlayLog::BuildMainMenuPlay() {
    line_.clear();
    const UIController* hub = UIController::Instance();
    const MainMenu* menu = hub != nullptr ? hub->MainMenu.Get() : nullptr;
    // An open task list suppresses the line even while the menu itself is shown.
    if (menu == nullptr || !menu->IsShown() || !menu->PlayButton ||
        !menu->PlayButton->gameObject()->activeInHierarchy() || (hub->TaskList && hub->TaskList->IsOpen())) {
        return;
    }
    line_ = "main menu plays:";
    AppendWindowPoint(ui::ScreenCenterOf(*menu->PlayButton->gameObject()));
}

void WindowPlayLog::BuildLevelWonTutorial() {
    line_.clear();
    const LevelWonScreen* screen = LevelWonScreen::Instance();
    const OnboardingView* view = screen != nullptr ? screen->Tutorial() : nullptr;
    const ui::Button* button = view != nullptr ? view->m_Button.Get() : nullptr;
    if (button == nullptr || !button->IsActive() || !button->IsInteractable()) {
        return;
    }
    line_ = "level-won tutorial:";
    AppendWindowPoint(ui::ScreenCenterOf(*button->gameObject()));
}

void WindowPlayLog::BuildTutorialButton() {
    line_.clear();
    // Looked for only while a tutorial runs: a frame without one allocates nothing.
    if (!UIController::IsOnboardingActive()) {
        return;
    }
    // The first shown view with a shown button gives the line; others are not looked at.
    for (const OnboardingView* view : engine::Object::FindObjectsOfType<OnboardingView>()) {
        if (view->gameObject()->activeInHierarchy() && view->m_Button && view->m_Button->gameObject()->activeInHierarchy()) {
            line_ = "tutorial button:";
            AppendWindowPoint(ui::ScreenCenterOf(*view->m_Button->gameObject()));
            return;
        }
    }
}

void WindowPlayLog::BuildTaskListPlays() {
    line_.clear();
    const UIController* hub = UIController::Instance();
    const TaskListManager* list = hub != nullptr ? hub->TaskList.Get() : nullptr;
    // A list that holds the game's input (sliding, revealing its rows) takes no click yet.
    if (list == nullptr || !list->IsOpen() || UIController::IsInputBlocked()) {
        return;
    }
    // The heading alone makes the line non-empty, so an open list without a usable play button
    // still settles and is logged with no entries.
    line_ = "task list plays:";
    for (const engine::Ref<TaskListSection>& section : list->Sections()) {
        // The section is tested in the loop condition, before Rows() is called, so an empty
        // reference just ends the inner loop.
        for (std::size_t index = 0; section && index < section->Rows().size(); ++index) {
            const TaskWidget* row = section->Rows()[index].Get();
            if (row == nullptr || row->Task() == nullptr || !row->m_PlayButton ||
                !row->m_PlayButton->gameObject()->activeInHierarchy()) {
                continue;
            }
            line_ += ' ';
            line_ += row->Task()->id;
            AppendWindowPoint(ui::ScreenCenterOf(*row->m_PlayButton->gameObject()));
        }
    }
}

void WindowPlayLog::BuildRingOrbs() {
    line_.clear();
    if (!LevelAtPlay()) {
        return;
    }
    RingWord::Read(letters_, points_);
    if (letters_.empty()) {
        return;
    }
    line_ = "ring orbs:";
    // letters_ is indexed by the count of points_, so the two must run in parallel, one letter for
    // each point.
    for (std::size_t orb = 0; orb < points_.size(); ++orb) {
        line_ += ' ';
        // The cast to unsigned char matters because toupper is undefined for negative char values.
        line_ += static_cast<char>(std::toupper(static_cast<unsigned char>(letters_[orb])));
        AppendWindowPoint(points_[orb]);
    }
}

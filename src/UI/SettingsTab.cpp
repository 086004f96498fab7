// The settings screen's side of SettingsController.
#include "Gameplay/LevelManager.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Progression/LevelWonScreen.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"
#include "Utilities/Vibration.h"

namespace {

// True while a level can still be quit: both managers exist, the level is neither ending nor
// ended, and no level-won data is present.
bool LevelAtPlay() {
    const LevelManager* level = LevelManager::Instance();
    return WordManager::Instance() != nullptr && level != nullptr && !level->IsLevelEnding() &&
           !level->HasLevelEnded() && LevelWonScreen::GetData() == nullptr;
}

}  // namespace

void SettingsController::Start() {
    if (m_view) {
        m_view->Init();
    }
    LoadSettings();
}

// Asks the hub's settings tab, so a missing hub, tab or view simply means not showing.
bool SettingsController::IsShowing() {
    const UIController* hub = UIController::Instance();
    const SettingsController* tab = hub != nullptr ? hub->SettingsTab() : nullptr;
    return tab != nullptr && tab->m_view && tab->m_view->IsShowing();
}

void SettingsController::ShowScreen(bool show) {
    if (!m_view) {
        return;
    }
    HandleLoginButtons();
    if (show) {
        // Counts openings; closing does not change it.
        ++m_TimesShown;
        TryLoginGoogle();
        m_view->OpenMainSettings();
    } else {
        m_view->CloseMainSettings();
    }
    // Judged again on opening and on closing, since a level may have begun or ended in between.
    m_view->ShowCloseGameButton(LevelAtPlay());
}

void SettingsController::ClosePressed() { ShowScreen(false); }

void SettingsController::QuitLevelPressed() {
    // Progress is cached before the quit is announced, while the level is still as the player left
    // it.
    if (LevelManager* level = LevelManager::Instance()) {
        level->CacheLevelProgress();
    }
    UIController::OnLevelQuitButton();
    ShowScreen(false);
}

void SettingsController::OnEscapePressed() {
    if (m_view) {
        m_view->OnEscapePressed();
    }
}

void SettingsController::VibrationPressed() {
    SetVibrations(!Vibrations());
    // Reads the setting back after the toggle, so the sample pop is felt when vibration was just
    // switched on and not when it was switched off.
    if (Vibrations()) {
        Vibration::VibratePop();
    }
}

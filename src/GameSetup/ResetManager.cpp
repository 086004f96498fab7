/*
 * Holds the restart dialog's pending flag, the exit code and the quit action, and uses them to
 * show the dialog and to end the run. The quit action and exit code are looked up when RestartGame
 * runs, so they must be set before then.
 */
#include "GameSetup/ResetManager.h"

#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/LVCallResult.h"

namespace {

// The local Tag gives this bool a type key of its own, so it is not shared with another bool kept
// in StaticState.
bool& TryingFlag() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

int& RestartExitCode() {
    struct Tag;
    return engine::StaticState::Fresh<int, Tag>();
}

std::function<void(int)>& QuitAction() {
    struct Tag;
    return engine::StaticState::Fresh<std::function<void(int)>, Tag>();
}

}  // namespace

bool ResetManager::TryingShowRestartGameDialog() { return TryingFlag(); }

void ResetManager::SetTryingShowRestartGameDialog(bool trying) { TryingFlag() = trying; }

bool ResetManager::CanRestart() { return static_cast<bool>(ServicesHandler::RestartGameTabPrefab()); }

engine::Routine ResetManager::CoShowRestartGameDialog(std::shared_ptr<LVCallResult> callResult) {
    TryingFlag() = true;
    // Both the template and the hub are needed, and either may come later, so both are tested
    // again after each yield. The routine's own shared pointer keeps the result alive during the
    // wait.
    while (!CanRestart() || ServicesHandler::Instance() == nullptr) {
        co_yield nullptr;
    }
    ServicesHandler::Instance()->TurnOnRestartTab(*callResult);
}

void ResetManager::RestartGame() {
    // An empty action falls back to the application's own quit, with the same exit code.
    if (const auto& quit = QuitAction()) {
        quit(RestartExitCode());
    } else {
        engine::Application::Quit(RestartExitCode());
    }
}

void ResetManager::SetQuitAction(std::function<void(int)> quit) { QuitAction() = std::move(quit); }

void ResetManager::SetRestartExitCode(int exitCode) { RestartExitCode() = exitCode; }

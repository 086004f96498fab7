#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Routine.h"

class LVCallResult;

// When the blocking restart dialog may show for a failed backend call, and the restart itself, which here
// quits the application.
class ResetManager {
public:
    // True from the moment a restart dialog is asked for until the services hub shows it.
    static bool TryingShowRestartGameDialog();
    static void SetTryingShowRestartGameDialog(bool trying);
    // The boot loader has handed the restart tab's template to the services hub.
    static bool CanRestart();
    // Waits for the template, then has the hub show its restart tab for the result.
    static engine::Routine CoShowRestartGameDialog(std::shared_ptr<LVCallResult> callResult);
    static void RestartGame();
    // The exit code a restart ends the run with: 0 unless the run never started (the boot sets it).
    static void SetRestartExitCode(int exitCode);
    // How a restart quits (the program's own quit, which waits for the backend calls on their way); by default
    // the application quits at once.
    static void SetQuitAction(std::function<void(int)> quit);
    static void UI__RestartGame() { RestartGame(); }
};

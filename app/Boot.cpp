#include "Boot.h"

#include <functional>
#include <utility>

#include "BootNodes.h"
#include "GameLoader.h"
#include "LevelRounds.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Dictionary/WordList.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayStatus.h"
#include "PlayStatusNodes.h"
#include "QuitRequest.h"
#include "SampleJourney.h"
#include "UI/NewsScreenController.h"
#include "UI/UIController.h"
#include "Utilities/Screens/ScreenRegistry.h"

void Boot::Register() {
    ScreenRegistry::Register(kBootScene);
    ScreenRegistry::Register(kLandmarkScene);
    ScreenRegistry::Register(kPlayStatus);
}

namespace {

// The boot waits for the links' senders to be looked up, handles the links that were waiting once the first
// scene is chosen, and from then on the links that arrive are handled as they come.
void HandOverDeepLinks() {
    GameLoader::Hooks& hooks = GameLoader::BootHooks();
    hooks.deepLinksLoaded = [] {
        ServicesHandler* hub = ServicesHandler::Instance();
        return hub == nullptr || hub->DeepLinks().DoneLoading();
    };
    hooks.handleDeepLinks = [](std::function<void()> done) {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->DeepLinks().HandleDeeplinks(std::move(done));
        } else {
            done();
        }
    };
    hooks.setGameRunning = [] {
        if (ServicesHandler* hub = ServicesHandler::Instance()) {
            hub->DeepLinks().SetGameRunning();
            hub->HandleDeeplinks();
        }
    };
}

// The due news show over the loading screen before the boot hands over, each popup's rewards after it.
void CheckNewsBeforeHandOver() {
    GameLoader::BootHooks().checkNews = [](int location, std::function<void()> done) {
        NewsScreenController::CheckNewsWithCallback(static_cast<NewsScreenLocation>(location),
                                                    [done = std::move(done)](bool) { done(); });
    };
}

// The player reads why on the restart dialog, whose restart ends the run as a failed start; without the
// dialog the run ends at once.
void StopAfterTheRestartDialog() {
    const ServicesHandler* hub = ServicesHandler::Instance();
    const RestartGameTab* dialog = hub != nullptr ? hub->RestartTab() : nullptr;
    if (ResetManager::TryingShowRestartGameDialog() || (dialog != nullptr && dialog->gameObject()->activeSelf())) {
        ResetManager::SetRestartExitCode(Boot::kExitContentUnreadable);
        return;
    }
    engine::Application::Quit(Boot::kExitContentUnreadable);
}

}  // namespace

// The loading scene's GameLoader drives the sign-in; a sign-in that stops loading (its reason is in the log)
// ends the run as a failure once the player restarts from its dialog. No publisher splash plays here, so the
// framework is ready at once.
void Boot::Start() {
    engine::Debug::Log("ringword " + engine::Application::version() + " booted");
    // The first level needs it; read while the sign-in runs.
    WordList::Prefetch(loc::Localization::CurrentLanguage());
    Rivoviro::Core().OnSplashCompleted();
    LevelRounds::TakeOverBootHandOver();
    HandOverDeepLinks();
    CheckNewsBeforeHandOver();
    // The quit dialog's yes and a restart quit as the player's own quit does: asked again while backend calls
    // are on their way.
    UIController::SetQuitAction([] { QuitRequest().Ask(); });
    ResetManager::SetQuitAction([](int exitCode) { QuitRequest().Ask(exitCode); });
    PlayStatus::Open();
    SampleJourney::Watch([] {
        engine::Debug::LogError("The game cannot start: its content or the player's data could not be loaded");
        StopAfterTheRestartDialog();
    });
}

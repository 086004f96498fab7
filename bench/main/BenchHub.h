#pragma once

#include <memory>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

// What every benchmark of the screens does first: the log kept off the console and the screens' templates known.
inline void RegisterTheScreensQuietly() {
    engine::Debug::SetConsoleEcho(false);
    RegisterUIScreens();
    RegisterGameplayScreens();
    RegisterProgressionScreens();
}

// The hub as the start-up makes it, a frame run after its start.
inline UIController* StartTheHub(engine::TestHost& host) {
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    hub->StartOfTheGame();
    host.Frames(1);
    return hub;
}

// A new player signed in to the embedded backend over the built-in content: the region's active task, nullptr
// when the sign-in did not finish.
inline std::shared_ptr<PlayerTask> SignInANewPlayer(engine::TestHost& host) {
    bool loaded = false;
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.OnPlayerDataLoaded().Subscribe([&loaded] { loaded = true; });
    manager.Login();
    for (int step = 0; step < 200 && !loaded; ++step) {
        host.Advance(0.1f);
    }
    manager.OnAllFinishedLoading();
    const auto& region = UserData::Instance().CurrentRegion;
    return loaded && region != nullptr ? region->ActiveTask : nullptr;
}

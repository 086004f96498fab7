#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Gameplay/GameplayScreens.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/TestHost.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace uitest {

// The hub as the start-up makes it, from "prefabs/MainUIWidgets", with the game started.
class HubTest : public ::testing::Test, protected engine::TestHost {
protected:
    HubTest() {
        RegisterUIScreens();
        RegisterGameplayScreens();
        RegisterProgressionScreens();
        ScreenLoader::Make(kMainUIWidgets, nullptr);
        hub_ = UIController::Instance();
    }

    void SetUp() override {
        ASSERT_NE(hub_, nullptr);
        hub_->StartOfTheGame();
        Frames(1);
    }

    // The analytics events sent so far by that name, oldest first.
    static std::vector<sdk::analytics::LoggedEvent> Events(const std::string& name) {
        std::vector<sdk::analytics::LoggedEvent> found;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            if (event.name == name) {
                found.push_back(event);
            }
        }
        return found;
    }

    UIController* hub_ = nullptr;
};

}  // namespace uitest

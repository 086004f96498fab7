#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Boot.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "PointerDriver.h"
#include "RingWord.h"
#include "Screens.h"

namespace apptest {

// The program from its first scene, as its start-up opens it: a new player booted over the embedded backend.
class BootedGameTest : public ::testing::Test, protected engine::TestHost {
protected:
    BootedGameTest() {
        RegisterScreens();
        engine::SceneManager::LoadScene(Boot::kSceneName);
    }

    static std::shared_ptr<PlayerTask> ActiveTask() {
        const auto& region = UserData::Instance().CurrentRegion;
        return region != nullptr ? region->ActiveTask : nullptr;
    }

    // Traces the word over the ring through the pointer events, a frame for each touch.
    void Trace(const std::string& word) {
        const auto points = RingWord::TracePoints(word);
        ASSERT_TRUE(points.has_value()) << word << " on " << RingWord::Letters();
        PointerDriver::EnsureEventSystem();
        pointer_.Trace(*points);
        do {
            Frames(1);
            pointer_.BeforeFrame();
        } while (!pointer_.ready());
    }

    // Runs frames (at most `seconds` of them) until the scene of the level `before` is gone and a level is
    // playing with its start sequence over; nullptr when none comes.
    LevelManager* RunUntilALevelPlays(const engine::Ref<LevelManager>& before = {}, float seconds = 60.0f) {
        for (float run = 0.0f; run < seconds; run += kFrameStep) {
            Frames(1);
            LevelManager* level = LevelManager::Instance();
            if (level != nullptr && !before && level->IsLevelPlaying()) {
                Advance(2.0f);
                return level;
            }
        }
        return nullptr;
    }

    PointerDriver pointer_;
};

}  // namespace apptest

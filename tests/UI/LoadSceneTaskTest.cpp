/*
 * Runs the scene-loading coroutine through whole loads and records what its callbacks saw. The
 * fixture registers two small scenes, and Start passes callbacks that each add a mark naming the
 * step and whether the clouds covered the screen at that moment, so one comparison checks order
 * and cover together. Tests move the time on with Frames or Advance before they read the marks.
 * Clouds appear only where a test has created the hub.
 */
#include "UI/LoadSceneTask.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/TestHost.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/CoroutineManager.h"
#include "World/LandmarkTileManager.h"

namespace {

using assets::Addressables;
using engine::GameObject;
using engine::Routine;
using Marks = std::vector<std::string>;

class LoadSceneTaskTest : public ::testing::Test, public engine::TestHost {
protected:
    LoadSceneTaskTest() {
        Addressables::SetContentFolder(DataPath() / "no-content");
        RegisterUIScreens();
        engine::SceneManager::RegisterScene("Scenes/LandmarkScene", [this](engine::Scene) {
            // Counts the builds, so a reload of the scene shows as a second one.
            ++landmarkBuilds;
            auto* tiles = GameObject::Create("Tiles")->AddComponent<LandmarkTileManager>();
            // The scene holds tile 3; tests ask for 3 to match it or for 4 to make a reload
            // necessary.
            tiles->SetLoadedTile(3);
        });
        engine::SceneManager::RegisterScene("Scenes/GameplayScene", [](engine::Scene) { GameObject::Create("Board"); });
    }

    void Mark(const std::string& what) {
        // Read at the moment the callback runs. Clouds() is null without a hub or before a
        // transition has made the animator, and that counts as clear.
        const bool covered = Clouds() && Clouds()->gameObject()->activeInHierarchy();
        marks.push_back(what + (covered ? " covered" : " clear"));
    }

    static engine::Animator* Clouds() {
        return UIController::Instance() != nullptr ? UIController::Instance()->CloudTransition() : nullptr;
    }

    // The co_return makes this a coroutine, the form the loader takes for its loaded step; it ends
    // without waiting.
    Routine Loaded() {
        Mark(std::string("loaded with gameplay ") +
             (engine::SceneManager::GetSceneByName("GameplayScene").isLoaded() ? "in" : "out"));
        co_return;
    }

    void Start(const std::string& scene, bool withTransition = true, bool forceReload = false) {
        CoroutineManager::StartRoutine(LoadSceneTask::CoLoadScene(
            scene, withTransition, [this] { return Loaded(); },
            [this](bool loaded) { Mark(std::string("finished ") + (loaded ? "loaded" : "failed")); },
            [this] { Mark("transition done"); }, 0.0f, forceReload));
    }

    void LoadLandmarkWithTile(int needed) {
        engine::SceneManager::LoadScene("LandmarkScene");
        // The frame lets the scene come up, so that the manager's instance exists before it is
        // told the needed tile.
        Frames(1);
        LandmarkTileManager::Instance()->SetTaskAnimationTile(needed);
    }

    Marks marks;
    int landmarkBuilds = 0;
};

TEST_F(LoadSceneTaskTest, TheCallbacksRunInOrderBehindTheClouds) {
    UIController::CreateInstance();
    Start("GameplayScene");
    Advance(3.0f);
    EXPECT_EQ(marks, (Marks{"transition done covered", "loaded with gameplay in covered", "finished loaded clear"}));
    ASSERT_NE(Clouds(), nullptr);
    EXPECT_FALSE(Clouds()->gameObject()->activeSelf());
}

TEST_F(LoadSceneTaskTest, ClosedCloudsAreThereWhenTheTransitionIsDone) {
    UIController::CreateInstance();
    Start("GameplayScene");
    // Steps frame by frame, since a longer Advance would run past the moment of the first mark.
    while (marks.empty()) {
        Frames(1);
    }
    ASSERT_NE(Clouds(), nullptr);
    EXPECT_EQ(Clouds()->CurrentStateName(), "cloud_idle");
}

TEST_F(LoadSceneTaskTest, TheRightLandmarkTileSkipsTheLoadAndTheClouds) {
    UIController::CreateInstance();
    LoadLandmarkWithTile(3);
    Start("LandmarkScene");
    Frames(1);
    EXPECT_EQ(marks, (Marks{"transition done clear", "loaded with gameplay out clear", "finished loaded clear"}));
    EXPECT_EQ(Clouds(), nullptr);
    // The extra frames give a late reload the chance to show before the builds are counted.
    Frames(3);
    EXPECT_EQ(landmarkBuilds, 1);
}

TEST_F(LoadSceneTaskTest, AnotherLandmarkTileReloadsTheSceneBehindTheClouds) {
    UIController::CreateInstance();
    LoadLandmarkWithTile(4);
    Start("LandmarkScene");
    Advance(3.0f);
    EXPECT_EQ(landmarkBuilds, 2);
    EXPECT_EQ(marks,
              (Marks{"transition done covered", "loaded with gameplay out covered", "finished loaded clear"}));
}

TEST_F(LoadSceneTaskTest, AForcedReloadOfALoadedSceneWithTheRightTileIsSkippedToo) {
    LoadLandmarkWithTile(3);
    // Additive, so the landmark scene and its tile manager stay loaded beside the gameplay scene.
    engine::SceneManager::LoadScene("GameplayScene", engine::LoadSceneMode::Additive);
    Frames(1);
    Start("GameplayScene", true, true);
    Frames(1);
    EXPECT_EQ(marks, (Marks{"transition done clear", "loaded with gameplay in clear", "finished loaded clear"}));
}

// A scene that cannot be loaded must not leave the player behind clouds for good.
TEST_F(LoadSceneTaskTest, AFailedLoadLiftsTheCloudsAndReportsTheFailure) {
    UIController::CreateInstance();
    Start("NoSuchScene");
    Advance(3.0f);
    // The loaded callback is left out on a failure, but the finish still comes, with false and
    // after the clouds are gone.
    EXPECT_EQ(marks, (Marks{"transition done covered", "finished failed clear"}));
    EXPECT_TRUE(Logged(engine::LogType::Error, "NoSuchScene"));
}

TEST_F(LoadSceneTaskTest, WithoutTheTransitionAtStartItWaitsForCloudsOfAnotherFlow) {
    UIController* hub = UIController::CreateInstance();
    CoroutineManager::StartRoutine(hub->ShowTransitionClouds(-1.0f));
    Frames(1);
    Start("GameplayScene", false);
    Advance(2.0f);
    // The clouds belong to the other flow, so the task does not release them with SceneReady; it
    // finishes once they are inactive.
    EXPECT_FALSE(Clouds()->IsTriggerSet("SceneReady"));
    EXPECT_EQ(marks, (Marks{"transition done covered", "loaded with gameplay in covered"}));
    Clouds()->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(marks.back(), "finished loaded clear");
}

TEST_F(LoadSceneTaskTest, WithoutAHubThereAreNoClouds) {
    Start("GameplayScene");
    Frames(6);
    EXPECT_EQ(marks, (Marks{"transition done clear", "loaded with gameplay in clear", "finished loaded clear"}));
}

TEST_F(LoadSceneTaskTest, AnEmptySceneNameIsReportedAndDoesNothing) {
    UIController::CreateInstance();
    Start("");
    Advance(1.0f);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(Clouds(), nullptr);
    EXPECT_EQ(sdk::crash::LogLines(), std::vector<std::string>{"Empty scene name! \"\""});
}

TEST_F(LoadSceneTaskTest, AnExtraWaitHoldsTheCloudsLonger) {
    UIController::CreateInstance();
    bool finished = false;
    CoroutineManager::StartRoutine(
        LoadSceneTask::CoLoadScene("GameplayScene", true, {}, [&] { finished = true; }, {}, 2.0f));
    // 1.5 s lies inside the 2 s wait, so neither the finish nor SceneReady may have come yet; 3.5
    // s in all is enough to finish.
    Advance(1.5f);
    EXPECT_FALSE(finished);
    ASSERT_NE(Clouds(), nullptr);
    EXPECT_FALSE(Clouds()->IsTriggerSet("SceneReady"));
    Advance(2.0f);
    EXPECT_TRUE(finished);
}

}  // namespace

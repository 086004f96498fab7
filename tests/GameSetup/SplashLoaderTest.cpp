/*
 * Checks how the splash loader loads and unloads scenes and which legal pages it opens. Loading
 * and unloading take several frames, so the tests step the host before looking at the scenes,
 * while the pages open at once from the links in the remote settings.
 */
#include "GameSetup/SplashLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameSetup/HXCore/Rivoviro.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Utilities/CoroutineManager.h"

namespace {

class SplashLoaderTest : public ::testing::Test, protected engine::TestHost {
protected:
    SplashLoaderTest() {
        // Registered by its path but loaded by its short name in the tests. The empty function
        // adds no content, since only the loading counts.
        engine::SceneManager::RegisterScene("Scenes/LandmarkScene", [](engine::Scene) {});
    }
};

TEST_F(SplashLoaderTest, TheCallbackHearsWhatHappened) {
    struct Case {
        const char* scene;
        engine::LoadSceneMode mode;
        bool activate;
        bool reported;
        bool activeAfter;
    };
    // A scene loaded without activation is reported as loaded but is not yet valid to the scene
    // manager. An unknown scene has to report false, not stay silent.
    const Case cases[] = {
        {"LandmarkScene", engine::LoadSceneMode::Additive, false, true, false},
        {"LandmarkScene", engine::LoadSceneMode::Additive, true, true, true},
        {"NoSuchScene", engine::LoadSceneMode::Single, true, false, false},
    };
    for (const Case& c : cases) {
        Relaunch();
        // The constructor registered the scene before this relaunch, so the new run gets it again.
        engine::SceneManager::RegisterScene("Scenes/LandmarkScene", [](engine::Scene) {});
        // Empty until the callback runs, which tells a callback with false from none at all.
        std::optional<bool> heard;
        SplashLoader::LoadSceneAsync(c.scene, c.mode, c.activate, [&](bool loaded) { heard = loaded; });
        Frames(4);
        ASSERT_TRUE(heard.has_value()) << c.scene << " " << c.activate;
        EXPECT_EQ(*heard, c.reported) << c.scene << " " << c.activate;
        EXPECT_EQ(engine::SceneManager::GetSceneByName(c.scene).IsValid(), c.activeAfter) << c.scene << " " << c.activate;
    }
}

TEST_F(SplashLoaderTest, UnloadingTheLastSceneLeavesTheDummyScene) {
    engine::SceneManager::LoadScene("LandmarkScene");
    Frames(1);
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("LandmarkScene").IsValid());
    // No other scene was loaded by the test, so the loader has to put the dummy scene in place for
    // this one to go.
    CoroutineManager::StartRoutine(SplashLoader::UnloadSceneAsync("LandmarkScene"));
    Frames(4);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("LandmarkScene").IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(SplashLoader::DummyScene).IsValid());
}

}  // namespace

namespace {

TEST(SplashLoaderLegalPagesTest, ThePrivacyPolicyAndTermsOpenTheRemoteSettingsLinks) {
    // A plain TEST has no fixture, so the host is a local that lives until the end of the test.
    engine::TestHost host;
    SplashLoader::UI__OpenPrivacyPolicy();
    EXPECT_TRUE(engine::OpenURLTesting::Opened().empty()) << "no settings, no page";
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(
        R"({"links":{"privacyPolicyUrl":"https://example.com/privacy","termsOfServiceUrl":"https://example.com/terms"}})"));
    SplashLoader::UI__OpenPrivacyPolicy();
    SplashLoader::OpenTermsOfService();
    // The exact list also shows that the attempt without settings was not made up for once they
    // arrived.
    EXPECT_EQ(engine::OpenURLTesting::Opened(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
}

}  // namespace

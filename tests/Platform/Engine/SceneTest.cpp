/*
 * Checks loading, unloading and choosing scenes, and which scene an object belongs to. The fixture
 * registers builders for three scenes; a load call only queues a request, and the builder runs
 * when the test advances a frame. Each builder makes an active and an inactive object with a
 * Probe, so the tests can tell from the call list which scripts woke and from the searches which
 * objects are skipped.
 */
#include "Platform/Engine/Scene.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Probe.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using enginetest::Calls;
using enginetest::Probe;
using Strings = std::vector<std::string>;

class SceneTest : public ::testing::Test, public engine::TestHost {
protected:
    SceneTest() {
        Calls().clear();
        for (const char* name : {"Menu", "Level", "Overlay"}) {
            // The builder runs later, when its scene is loaded, so it keeps its own string. It
            // also needs a std::string for the concatenations with "Root" and "Hidden".
            SceneManager::RegisterScene(std::string("Scenes/") + name, [name = std::string(name)](Scene) {
                GameObject* root = GameObject::Create(name + "Root");
                root->AddComponent<Probe>();
                GameObject* hidden = GameObject::Create(name + "Hidden");
                // The object is made inactive before it gets its Probe, so that script is not
                // woken; the expected calls of the first load test have no entry from MenuHidden.
                hidden->SetActive(false);
                hidden->AddComponent<Probe>();
            });
        }
    }

    static Strings Names(const std::vector<GameObject*>& objects) {
        Strings names;
        for (const GameObject* object : objects) {
            names.push_back(object->name());
        }
        return names;
    }
};

TEST_F(SceneTest, ALoadTakesEffectAtTheStartOfTheNextFrame) {
    Strings loaded;
    SceneManager::sceneLoaded().Subscribe(
        [&](Scene scene, LoadSceneMode) { loaded.push_back(scene.name() + " after " + std::to_string(Calls().size())); });
    auto operation = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    // Until the next frame the request exists only as the operation, and the scene cannot be found
    // by name.
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid());
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    const Scene menu = SceneManager::GetActiveScene();
    EXPECT_EQ(menu.name(), "Menu");
    EXPECT_EQ(menu.path(), "Scenes/Menu");
    EXPECT_EQ(Names(menu.GetRootGameObjects()), (Strings{"MenuRoot", "MenuHidden"}));
    EXPECT_EQ(loaded, (Strings{"Menu after 2"})) << "after the scripts woke, before they started";
    // Start and the first Update follow in the frame that loaded the scene.
    EXPECT_EQ(enginetest::Without(Calls(), ".LateUpdate"),
              (Strings{"MenuRoot.Awake", "MenuRoot.OnEnable", "MenuRoot.Start", "MenuRoot.Update"}));
}

TEST_F(SceneTest, SingleLoadReplacesTheScenesButNotThePersistentOne) {
    GameObject* keeper = GameObject::Create("keeper");
    // Moves the object into the persistent scene. The object "start" stays in the initial scene
    // and goes when that is replaced.
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> startObject = GameObject::Create("start");
    SceneManager::LoadScene("Menu");
    Frames(1);
    Ref<GameObject> menuRoot = SceneManager::GetSceneByName("Menu").GetRootGameObjects().front();
    SceneManager::LoadScene("Level");
    Frames(1);
    EXPECT_FALSE(startObject);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Level");
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    // LevelHidden is left out because it is inactive.
    EXPECT_EQ(Names(Object::FindObjectsOfType<GameObject>()), (Strings{"keeper", "LevelRoot"}))
        << "scenes in the order they were made: the persistent one came first";
}

TEST_F(SceneTest, AdditiveLoadsKeepTheActiveSceneAndUnloadOnRequest) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    Strings unloaded;
    // The handle is noted because it stays readable after the scene is gone: the check below
    // compares it with an overlay that is no longer valid.
    SceneManager::sceneUnloaded().Subscribe([&](Scene scene) { unloaded.push_back(std::to_string(scene.handle())); });
    const Scene overlay = SceneManager::GetSceneByName("Overlay");
    auto operation = SceneManager::UnloadSceneAsync(overlay);
    ASSERT_NE(operation, nullptr);
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(overlay.IsValid());
    EXPECT_EQ(unloaded, (Strings{std::to_string(overlay.handle())}));
    // Refusal is shown by a null operation together with a warning, so callers must check the
    // result before using it.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr) << "the last scene stays";
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Unloading the last loaded scene"));
}

TEST_F(SceneTest, ObjectsCreatedByABuilderLandInTheSceneBeingBuilt) {
    SceneManager::RegisterScene("Mixed", [](Scene scene) {
        GameObject* object = GameObject::Create("built");
        // Runs during the load, inside Frames. If the builder were not called, this check would be
        // skipped, but the root count below would catch it.
        EXPECT_EQ(object->scene(), scene);
    });
    SceneManager::LoadScene("Menu");
    Frames(1);
    // Menu remains the active scene while Mixed is built. A builder that placed objects in the
    // active scene would give Menu three roots and Mixed none.
    SceneManager::LoadScene("Mixed", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(SceneManager::GetSceneByName("Mixed").rootCount(), 1u);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu").rootCount(), 2u);
}

TEST_F(SceneTest, FindingIncludesInactiveObjectsOnlyWhenAsked) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(Object::FindObjectsOfType<Probe>().size(), 2u);
    const std::vector<Probe*> all = Object::FindObjectsOfType<Probe>(true);
    Strings owners;
    for (Probe* probe : all) {
        owners.push_back(probe->name());
    }
    // Results are grouped by scene in load order, and within a scene follow the order in which the
    // roots were created.
    EXPECT_EQ(owners, (Strings{"MenuRoot", "MenuHidden", "OverlayRoot", "OverlayHidden"}));
    GameObject::Create("plain")->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Probe>()->name(), "MenuRoot");
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
    // A scene can be asked for by its full path or by the last part of it.
    EXPECT_TRUE(SceneManager::HasScene("Scenes/Menu"));
    EXPECT_TRUE(SceneManager::HasScene("Menu"));
}

TEST_F(SceneTest, DontDestroyOnLoadOnlyMovesRootObjects) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    // A child is refused with a warning and stays where it is, since moving it alone would tear it
    // from its parent.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "DontDestroyOnLoad only works for root GameObjects"));
    // Passes a component, the root's Transform, instead of a game object. The whole tree of that
    // root moves, which takes child along.
    Object::DontDestroyOnLoad(child->AddComponent<Probe>()->transform()->root());
    EXPECT_EQ(child->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the persistent scene is not counted";
}

TEST_F(SceneTest, TheActiveSceneCanBeChosen) {
    SceneManager::LoadScene("Menu");
    // Both requests wait for the same frame and are carried out in order, so Menu replaces the
    // initial scene and Level is added to it, leaving Menu active.
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    Frames(1);
    Strings changes;
    // Subscribed after the loads, so the list holds only the change made by hand.
    SceneManager::activeSceneChanged().Subscribe(
        [&](Scene from, Scene to) { changes.push_back(from.name() + ">" + to.name()); });
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level")));
    // A default Scene is not valid; choosing it returns false and raises no event.
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
    // Outside a builder, new objects go to the active scene.
    EXPECT_EQ(GameObject::Create("new")->scene().name(), "Level");
    EXPECT_EQ(changes, (Strings{"Menu>Level"}));
}

}  // namespace

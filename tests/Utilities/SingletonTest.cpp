/*
 * Drives component and asset singletons through creation, duplicates, scene changes and
 * destruction, and checks which instance is left each time. The component tests share two global
 * wake counters, set back to zero before each test, and two registered scenes that build their
 * objects anew on every load. Deferred destruction and scene loads are given a frame to take
 * effect before the results are read. The tests that load Settings from an address need an empty
 * instance slot at the start, since constructing the asset already fills it.
 */
#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/CommentRepresentation.h"
#include "Utilities/PersistentSingleton.h"
#include "Utilities/ScriptableSingleton.h"
#include "Utilities/Singleton.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::SceneManager;

// Counts only the copies that really wake: a duplicate destroyed before OnAwake leaves it
// unchanged.
int g_persistentAwakes = 0;
int g_sceneAwakes = 0;

class Manager : public PersistentSingleton<Manager> {
protected:
    void OnAwake() override { ++g_persistentAwakes; }
};

class Screen : public Singleton<Screen> {
protected:
    void OnAwake() override { ++g_sceneAwakes; }
};

class SingletonTest : public ::testing::Test, public engine::TestHost {
protected:
    // The counters are globals and outlive a test, so they are cleared here. The TestHost base is
    // already constructed when this body runs, so the scenes are registered with the host in
    // place.
    SingletonTest() {
        g_persistentAwakes = 0;
        g_sceneAwakes = 0;
        SceneManager::RegisterScene("Scenes/Level", [](engine::Scene) {
            // Every load of the level makes a new Screen and a new Manager, so a second load
            // confronts the persistent singleton with a duplicate.
            GameObject::Create("level")->AddComponent<Screen>();
            GameObject::Create("level manager")->AddComponent<Manager>();
        });
        SceneManager::RegisterScene("Scenes/Other", [](engine::Scene) { GameObject::Create("other"); });
    }
};

TEST_F(SingletonTest, TheSecondPersistentCopyDestroysItsOwnObjectAndWakesOnce) {
    Ref<Manager> first = GameObject::Create("first")->AddComponent<Manager>();
    // A Ref turns false once its object is destroyed, so the test can still ask about the object
    // after the frame, where a raw pointer would dangle.
    Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<Manager>();
    Frames(1);
    EXPECT_EQ(Manager::Instance(), first.Get());
    EXPECT_FALSE(second);
    EXPECT_EQ(g_persistentAwakes, 1);
    // The survivor has left the scene it was made in, which is what lets it outlast a scene load.
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(SingletonTest, CreateInstanceFindsAnInactiveCopyBeforeMakingOne) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    // A component added to an inactive object does not wake, so CreateInstance has to find this
    // copy by a search that includes inactive objects.
    Manager* placed = holder->AddComponent<Manager>();
    EXPECT_EQ(Manager::CreateInstance(), placed);
    EXPECT_EQ(Object::FindObjectsOfType<Manager>(true).size(), 1u);
    EXPECT_EQ(g_persistentAwakes, 0) << "it wakes when its object does";
    holder->SetActive(true);
    EXPECT_EQ(g_persistentAwakes, 1);
    EXPECT_EQ(Manager::Instance(), placed);
}

TEST_F(SingletonTest, CreateInstanceMakesAnUnsavedObjectNamedAfterTheType) {
    Manager* made = Manager::CreateInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Manager");
    EXPECT_EQ(made->hideFlags(), engine::HideFlags::DontSave);
    EXPECT_EQ(made->gameObject()->hideFlags(), engine::HideFlags::DontSave);
    // An instance exists by now, so the call returns it and makes nothing new, even with false
    // passed.
    EXPECT_EQ(Manager::CreateInstance(false), made);
    EXPECT_TRUE(Manager::HasInstance());
}

TEST_F(SingletonTest, AfterASceneChangeTheSceneSingletonIsGoneAndThePersistentOneStays) {
    SceneManager::LoadScene("Level");
    Frames(1);
    Manager* manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(Screen::Instance(), nullptr);
    SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_EQ(Screen::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), manager);
    // The level builds another Manager while the first still lives. That duplicate goes without
    // waking, so the persistent count stays at 1, while the two Screens, one for each load, bring
    // the scene count to 2.
    SceneManager::LoadScene("Level");
    Frames(1);
    EXPECT_NE(Screen::Instance(), nullptr) << "a new copy registers over the destroyed one";
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(g_sceneAwakes, 2);
    EXPECT_EQ(g_persistentAwakes, 1);
}

TEST_F(SingletonTest, DestroyingThePersistentInstanceEmptiesItsSlot) {
    Ref<Manager> manager = Manager::CreateInstance();
    Object::Destroy(manager);
    Frames(1);
    EXPECT_FALSE(manager);
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Object::FindObjectOfType<GameObject>(true), nullptr) << "its object went with it";
}

TEST_F(SingletonTest, SceneSingletonCreateInstanceWithAndWithoutParent) {
    Screen* plain = Screen::CreateInstance(nullptr);
    EXPECT_EQ(plain->name(), "Screen");
    EXPECT_EQ(plain->transform()->parent(), nullptr);
    EXPECT_EQ(Screen::CreateInstance(), plain);
    plain->DestroyInstance();
    EXPECT_EQ(Screen::Instance(), nullptr) << "the slot is cleared at once";
    // The slot is already empty, but the old object is given a frame to go before the next Screen
    // is made.
    Frames(1);
    auto* parent = GameObject::Create("parent")->AddComponent<ui::RectTransform>();
    // Moved off the origin so that a child which kept its world position would show a local
    // position other than zero.
    parent->SetPosition({100, 0, 0});
    Screen* child = Screen::CreateInstance(parent);
    auto* rect = dynamic_cast<ui::RectTransform*>(child->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->parent(), parent);
    EXPECT_EQ(rect->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(rect->rect().size(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 0.5f));
    // One wake for plain and one for child; the call that handed plain back a second time added
    // none.
    EXPECT_EQ(g_sceneAwakes, 2);
}

TEST_F(SingletonTest, ASecondSceneSingletonDestroysItselfWithoutWaking) {
    Screen* first = GameObject::Create("a")->AddComponent<Screen>();
    Ref<GameObject> second = GameObject::Create("b");
    // Another component on the duplicate's object, so that more than the Screen is at stake when
    // the whole object is destroyed.
    second->AddComponent<CommentRepresentation>()->m_Contents = "goes with its object";
    second->AddComponent<Screen>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Screen::Instance(), first);
    EXPECT_EQ(g_sceneAwakes, 1);
}

class Settings : public ScriptableSingleton<Settings> {
public:
    int value = 0;
};

class ScriptableSingletonTest : public ::testing::Test, public engine::TestHost {
protected:
    // Registering constructs the asset, which registers itself as the instance; a run starts with none.
    static void RegisterSettings(const std::string& address, int value) {
        auto settings = std::make_shared<Settings>();
        settings->value = value;
        assets::Addressables::RegisterAsset(address, settings);
        Settings::RemoveInstance();
    }
};

TEST_F(ScriptableSingletonTest, LoadsOnceFromItsAddress) {
    RegisterSettings("Settings/Main", 7);
    Settings* loaded = Settings::CreateInstanceFrom("Settings/Main");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->value, 7);
    EXPECT_EQ(Settings::Instance(), loaded);
    EXPECT_EQ(Settings::CreateInstanceFrom("Settings/Main"), loaded);
    // The second call found the instance already set and did not load again, so the address is
    // held once.
    EXPECT_EQ(assets::Addressables::HeldCount("Settings/Main"), 1);
    Settings::RemoveInstance();
    EXPECT_EQ(Settings::Instance(), nullptr);
}

TEST_F(ScriptableSingletonTest, ConstructingAnAssetReplacesTheInstanceAndDestroyingItEmptiesIt) {
    auto first = std::make_shared<Settings>();
    auto second = std::make_shared<Settings>();
    EXPECT_EQ(Settings::Instance(), second.get());
    // The shared pointer still owns the asset here, so it is the destroy call that empties the
    // slot, not the end of the object's lifetime.
    Object::DestroyImmediate(second.get());
    EXPECT_EQ(Settings::Instance(), nullptr);
}

// One address that gives no Settings. The name becomes the suffix of the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct UnloadableCase {
    const char* name;
    const char* address;
};

class UnloadableSettings : public ScriptableSingletonTest, public ::testing::WithParamInterface<UnloadableCase> {};

TEST_P(UnloadableSettings, AreReportedAndNothingIsRegistered) {
    // Something does exist at this address, but it is a TextAsset: the OtherKind case fails on the
    // type, the Missing case on the address.
    assets::Addressables::RegisterAsset("Settings/Text", std::make_shared<assets::TextAsset>("Text", "{}"));
    EXPECT_EQ(Settings::CreateInstanceFrom(GetParam().address), nullptr);
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, GetParam().address));
}

INSTANTIATE_TEST_SUITE_P(Addresses, UnloadableSettings,
                         ::testing::Values(UnloadableCase{"Missing", "Settings/Missing"},
                                           UnloadableCase{"OtherKind", "Settings/Text"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

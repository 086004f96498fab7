/*
 * Registers a few templates and assets by address and checks how the LVAddressables helpers load,
 * place and release them. Blocking loads return their result directly, with null for a failure;
 * the routine versions are started as coroutines and answer through a callback while the test
 * steps frames. Missing addresses, failing builders and content packs not yet downloaded take the
 * same two paths. The constructor's registrations are shared by the tests, some of which add their
 * own on top.
 */
#include "Utilities/LVAddressables.h"

#include <gtest/gtest.h>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace {

using assets::Addressables;
using engine::GameObject;
using engine::LogType;

// Notes during Awake whether a parent is already there. Looking at the parent after the load could
// not tell whether it was set before or after Awake ran.
class Badge : public engine::Script {
public:
    void Awake() override { awokeUnderParent = gameObject()->transform()->parent() != nullptr; }
    bool awokeUnderParent = false;
};

class LVAddressablesTest : public ::testing::Test, public engine::TestHost {
protected:
    LVAddressablesTest() {
        // Points the content folder to a place of its own, so that the tests build on the
        // addresses registered below.
        Addressables::SetContentFolder(DataPath() / "no-content");
        Addressables::RegisterTemplate("prefabs/Badge", [](GameObject& root) { root.AddComponent<Badge>(); });
        Addressables::RegisterAsset("textures/banner", std::make_shared<assets::Texture2D>("banner", 64, 32));
        Addressables::RegisterAsset("audio/SFX/pop", std::make_shared<engine::AudioClip>("pop", 0.5f));
    }
};

// The result is null in either case; the mandatory flag decides only whether an error naming the
// address is logged.
TEST_F(LVAddressablesTest, MandatoryLoadsOfMissingAddressesAreAttemptedAndReported) {
    struct Case {
        bool mandatory;
        bool logged;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        // Without this the errors of the mandatory case would still be found in the optional one,
        // which expects none.
        ClearLogs();
        EXPECT_EQ(LVAddressables::LoadAssetObject<engine::AudioClip>("audio/SFX/none", c.mandatory), nullptr);
        EXPECT_EQ(LVAddressables::LoadAssetGameObject("prefabs/None", c.mandatory), nullptr);
        EXPECT_EQ(LVAddressables::LoadAssetSprite("sprites/none", c.mandatory), nullptr);
        EXPECT_EQ(Logged(LogType::Error, "audio/SFX/none"), c.logged) << c.mandatory;
        EXPECT_EQ(Logged(LogType::Error, "prefabs/None"), c.logged) << c.mandatory;
    }
}

TEST_F(LVAddressablesTest, ExistingAssetsLoadAtOnceWhetherMandatoryOrNot) {
    for (bool mandatory : {true, false}) {
        auto* clip = LVAddressables::LoadAssetObject<engine::AudioClip>("audio/SFX/pop", mandatory);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "pop");
        EXPECT_NE(LVAddressables::LoadAssetGameObject<Badge>("prefabs/Badge", mandatory), nullptr);
    }
    EXPECT_TRUE(LVAddressables::AddressableResourceExists("audio/SFX/pop"));
    // An address can exist and still not serve the type asked for: this one holds a clip, not a
    // GameObject.
    EXPECT_FALSE(LVAddressables::AddressableResourceExists<GameObject>("audio/SFX/pop"));
}

// The constructor registered this address as a template, and here it becomes an asset as well, so
// two locators know it. The result must hold both, templates first.
TEST_F(LVAddressablesTest, LocationsAreGatheredFromEveryLocatorWithoutRepeats) {
    Addressables::RegisterAsset("prefabs/Badge", std::make_shared<assets::TextAsset>("Badge", "notes"));
    // The old entry has to go: a successful lookup replaces the list's contents, and a failed one
    // leaves it empty.
    std::vector<assets::ResourceLocation> locations{{"stale", "old"}};
    ASSERT_TRUE(LVAddressables::GetResourceLocations("prefabs/Badge", locations));
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].provider, "Templates");
    EXPECT_EQ(locations[1].provider, "Assets");
    EXPECT_FALSE(LVAddressables::GetResourceLocations("prefabs/None", locations));
    EXPECT_TRUE(locations.empty());
}

// The address holds a texture and no sprite, so a sprite is made that covers all 64 by 32 pixels.
TEST_F(LVAddressablesTest, ATextureOnlyAddressGivesAWholeTextureSpritePivotedAtTheLowerLeft) {
    ui::Sprite* sprite = LVAddressables::LoadAssetSprite("textures/banner");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 64.0f);
    EXPECT_EQ(sprite->rect().height, 32.0f);
    EXPECT_EQ(sprite->pivot().x, 0.0f);
    EXPECT_EQ(sprite->pivot().y, 0.0f);
}

TEST_F(LVAddressablesTest, InstantiateGameObjectPlacesTheInstanceUnderTheParentsTransform) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* instance = LVAddressables::InstantiateGameObject("prefabs/Badge", parent);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform()->parent(), parent->transform());
    // The parent must be set before Awake runs, as scripts may look it up there.
    EXPECT_TRUE(instance->GetComponent<Badge>()->awokeUnderParent);
    EXPECT_EQ(LVAddressables::InstantiateGameObject<Badge>("prefabs/None", parent, false), nullptr);
    // A null parent is allowed and leaves the instance at the root of the scene.
    GameObject* atRoot = LVAddressables::InstantiateGameObject("prefabs/Badge", nullptr);
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->transform()->parent(), nullptr);
}

// The callback must not run inside StartRoutine, even for an asset that is there already. Callers
// can thus finish their own setup first. Frames(3) leaves room for a later second call, which the
// count of 1 would reveal.
TEST_F(LVAddressablesTest, TheRoutineLoadCallsBackInALaterFrame) {
    int calls = 0;
    int calledInFrame = -1;
    engine::AudioClip* loaded = nullptr;
    const int startFrame = engine::Time::frameCount();
    CoroutineManager::StartRoutine(LVAddressables::LoadAssetObject<engine::AudioClip>(
        "audio/SFX/pop", [&](engine::AudioClip* clip) {
            ++calls;
            loaded = clip;
            calledInFrame = engine::Time::frameCount();
        }));
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_GT(calledInFrame, startFrame);
}

// Whatever happens to the load, the caller hears back exactly once.
TEST_F(LVAddressablesTest, InstantiateAsyncAlwaysCallsBack) {
    // Made, missing but mandatory, and missing but optional. A failed load calls back with null,
    // so a caller that waits for the answer isn't left hanging.
    struct Case {
        std::string path;
        bool mandatory;
        bool made;
    };
    for (const Case& c : {Case{"prefabs/Badge", true, true}, Case{"prefabs/None", true, false},
                          Case{"prefabs/None", false, false}}) {
        int calls = 0;
        Badge* made = nullptr;
        GameObject* parent = GameObject::Create("Parent");
        CoroutineManager::StartRoutine(LVAddressables::InstantiateGameObjectAsync<Badge>(
            c.path, parent, [&](Badge* badge) {
                ++calls;
                made = badge;
            },
            c.mandatory));
        Frames(3);
        EXPECT_EQ(calls, 1) << c.path << " " << c.mandatory;
        EXPECT_EQ(made != nullptr, c.made) << c.path;
        if (made != nullptr) {
            EXPECT_TRUE(made->awokeUnderParent);
        }
    }
}

// The caller holds only the component, yet the whole scene object has to go. The Ref is taken
// beforehand, because it can still be asked after the object has died.
TEST_F(LVAddressablesTest, ReleaseInstanceGoesThroughTheSceneObjectOfAComponent) {
    auto* badge = LVAddressables::InstantiateGameObject<Badge>("prefabs/Badge", nullptr);
    ASSERT_NE(badge, nullptr);
    engine::Ref<GameObject> instance = badge->gameObject();
    EXPECT_TRUE(LVAddressables::ReleaseInstance(badge));
    // The instance is gone only once the frame has ended.
    Frames(1);
    EXPECT_FALSE(instance);
    EXPECT_FALSE(LVAddressables::Release(nullptr));
}

// A template whose builder fails must fail its loads, never leave them waiting for good.
TEST_F(LVAddressablesTest, ATemplateThatFailsToBuildFailsItsLoads) {
    // The exception stays inside the loader: the blocking load returns null, and the text arrives
    // as a single non-fatal report.
    Addressables::RegisterTemplate("prefabs/Broken", [](GameObject&) { throw std::runtime_error("no panel"); });
    EXPECT_EQ(LVAddressables::LoadAssetGameObject("prefabs/Broken"), nullptr);
    ASSERT_EQ(sdk::crash::NonFatalExceptions().size(), 1u);
    EXPECT_EQ(sdk::crash::NonFatalExceptions()[0].message, "no panel");

    int calls = 0;
    // Starting from a live badge means that the null at the end can only have come from the
    // callback.
    Badge* made = LVAddressables::InstantiateGameObject<Badge>("prefabs/Badge", nullptr);  // any non-null
    CoroutineManager::StartRoutine(LVAddressables::InstantiateGameObjectAsync<Badge>(
        "prefabs/Broken", nullptr, [&](Badge* badge) {
            ++calls;
            made = badge;
        }));
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Exception, "no panel"));
}

// An address outside any pack counts as downloaded from the start. The question can be put for an
// address or for a pack by its name, and both answers change together once the pack is in.
TEST_F(LVAddressablesTest, AnAddressIsDownloadedOnceNothingOfItsPacksIsLeft) {
    Addressables::SetDownloadSpeed(1000);
    Addressables::RegisterContentPack("sounds", {"audio/SFX/pop"}, 500);
    EXPECT_FALSE(LVAddressables::IsDownloaded("audio/SFX/pop"));
    EXPECT_FALSE(LVAddressables::IsDownloaded("sounds"));
    EXPECT_TRUE(LVAddressables::IsDownloaded("prefabs/Badge"));
    // A synchronous load waits for the pack to come in.
    EXPECT_NE(LVAddressables::LoadAssetObject<engine::AudioClip>("audio/SFX/pop"), nullptr);
    EXPECT_TRUE(LVAddressables::IsDownloaded("audio/SFX/pop"));
    EXPECT_TRUE(LVAddressables::IsDownloaded("sounds"));
}

}  // namespace

/*
 * Drives the asset loader through its whole cycle: registering or writing content, loading by
 * address, instantiating, releasing, loading scenes and downloading content packs. The base
 * fixture points the loader at a content folder in the test's data path and registers one
 * template, and the pack fixture adds two packs and a download speed. Operations advance when the
 * test runs frames with Frames() or Step(), or finish at once with WaitForCompletion(), so the
 * tests decide exactly when something may be done. Failures are read from the operation's status
 * and from the log messages that TestHost captures.
 */
#include "Platform/Assets/Addressables.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Sprite.h"

namespace {

using assets::Addressables;
using assets::AsyncOperationStatus;
using engine::GameObject;
using engine::LogType;

// Remembers what it saw when it woke: its tree must be complete and placed by then.
class Waker : public engine::Script {
public:
    // Both values are taken during the wake-up itself, because looking at the tree afterwards
    // could not tell whether it was complete in time.
    void Awake() override {
        childrenAtAwake = static_cast<int>(gameObject()->ChildObjectCount());
        parentAtAwake = gameObject()->transform()->parent();
    }
    // -1 means that Awake has not run, which differs from 0, a wake-up without children.
    int childrenAtAwake = -1;
    engine::Transform* parentAtAwake = nullptr;
};

class AddressablesTest : public ::testing::Test, public engine::TestHost {
protected:
    // The Waker is added before the "Title" child, so a script that woke as soon as it was added
    // would count 0 children. The instance test expects 1, which holds only if waking waits until
    // the builder has finished.
    AddressablesTest() {
        Addressables::SetContentFolder(DataPath() / "content");
        Addressables::RegisterTemplate("prefabs/Panel", [](GameObject& root) {
            root.AddComponent<Waker>();
            GameObject::Create("Title")->transform()->SetParent(root.transform(), false);
        });
    }

    // The parent folders are made first because an output stream does not create them. Tests write
    // their content before the first load that follows a start or a Relaunch(), so the loader
    // finds it when it scans.
    void WriteContent(const std::string& relative, const std::string& text) {
        const auto file = DataPath() / "content" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(AddressablesTest, ALoadFinishesInALaterFrame) {
    // Even a template that is already registered is not ready in the calling frame, which leaves
    // the caller time to subscribe. The object is named after the last part of its address, so
    // "prefabs/Panel" gives "Panel".
    auto load = Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    EXPECT_FALSE(load->isDone());
    Frames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    ASSERT_NE(load->ResultAs<GameObject>(), nullptr);
    EXPECT_EQ(load->ResultAs<GameObject>()->name(), "Panel");
}

TEST_F(AddressablesTest, AMissingAssetFailsAndIsLogged) {
    auto load = Addressables::LoadAssetAsync<GameObject>("prefabs/Nowhere");
    // Finishes the operation without running a frame. A failed load also counts as finished, so
    // the wait returns and the status tells the outcome.
    load->WaitForCompletion();
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(load->Result(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "prefabs/Nowhere"));
}

TEST_F(AddressablesTest, ATypeThatDoesNotMatchFindsNothing) {
    Addressables::RegisterAsset("audio/SFX/pop", std::make_shared<engine::AudioClip>("pop", 1.0f));
    // The same address is requested with a wrong and a right type in one frame. The mismatch fails
    // its own request alone, and the clip still arrives.
    auto asSprite = Addressables::LoadAssetAsync<ui::Sprite>("audio/SFX/pop");
    auto asClip = Addressables::LoadAssetAsync<engine::AudioClip>("audio/SFX/pop");
    auto templateAsClip = Addressables::LoadAssetAsync<engine::AudioClip>("prefabs/Panel");
    Frames(1);
    EXPECT_EQ(asSprite->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(templateAsClip->Status(), AsyncOperationStatus::Failed);
    ASSERT_NE(asClip->ResultAs<engine::AudioClip>(), nullptr);
    EXPECT_FLOAT_EQ(asClip->ResultAs<engine::AudioClip>()->length(), 1.0f);
}

TEST_F(AddressablesTest, TheHeldTemplateIsNotSceneContentAndItsScriptsStayAsleep) {
    auto load = Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    load->WaitForCompletion();
    auto* waker = load->ResultAs<GameObject>()->GetComponent<Waker>();
    ASSERT_NE(waker, nullptr);
    // Still -1: the template was built, but its script never woke.
    EXPECT_EQ(waker->childrenAtAwake, -1);
    EXPECT_EQ(engine::Object::FindObjectOfType<Waker>(true), nullptr);
}

TEST_F(AddressablesTest, AnInstanceWakesCompleteUnderItsParent) {
    GameObject* parent = GameObject::Create("Canvas");
    auto load = Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    load->WaitForCompletion();
    GameObject* instance = Addressables::Instantiate(load->ResultAs<GameObject>(), parent->transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Panel(Clone)");
    auto* waker = instance->GetComponent<Waker>();
    // The one child is "Title" from the registered builder. The count and the parent were both
    // noted during Awake, so the tree and its placement were finished before the script ran.
    EXPECT_EQ(waker->childrenAtAwake, 1);
    EXPECT_EQ(waker->parentAtAwake, parent->transform());
    // Two Wakers exist at this point, the template's and the instance's, and the search finds only
    // the instance's.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Waker>().size(), 1u);
}

TEST_F(AddressablesTest, OnlyLoadedTemplatesCanBeInstantiated) {
    // A live object that did not come from a load is refused with null, and so is a null template.
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(Addressables::Instantiate(plain, nullptr), nullptr);
    EXPECT_EQ(Addressables::Instantiate(nullptr, nullptr), nullptr);
}

TEST_F(AddressablesTest, TheLastReleaseOfATemplateDestroysIt) {
    auto first = Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    auto second = Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    first->WaitForCompletion();
    second->WaitForCompletion();
    // The Ref turns false once its object is destroyed, which is how the test sees the moment of
    // destruction. Both loads give the same object, so the count goes 2, 1, 0 and only the second
    // release may end it.
    engine::Ref<GameObject> held = first->ResultAs<GameObject>();
    ASSERT_EQ(held.Get(), second->ResultAs<GameObject>());
    EXPECT_EQ(Addressables::HeldCount("prefabs/Panel"), 2);

    EXPECT_TRUE(Addressables::Release(held.Get()));
    // A frame runs before each check so that a destruction put off to a later point would have
    // happened. Without it, the object surviving the first release would prove little.
    Frames(1);
    EXPECT_TRUE(held);
    EXPECT_TRUE(Addressables::Release(held.Get()));
    Frames(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(Addressables::HeldCount("prefabs/Panel"), 0);
}

TEST_F(AddressablesTest, ReleaseInstanceDestroysOnlyInstancesItMade) {
    auto load = Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    load->WaitForCompletion();
    engine::Ref<GameObject> instance = Addressables::Instantiate(load->ResultAs<GameObject>(), nullptr);
    engine::Ref<GameObject> other = GameObject::Create("Other");
    // "Other" was created directly, so the call returns false and leaves it alive.
    EXPECT_FALSE(Addressables::ReleaseInstance(other.Get()));
    EXPECT_TRUE(Addressables::ReleaseInstance(instance.Get()));
    // No frame has run since the first release, yet the second one already returns false.
    EXPECT_FALSE(Addressables::ReleaseInstance(instance.Get()));
    Frames(1);
    EXPECT_FALSE(instance);
    EXPECT_TRUE(other);
}

TEST_F(AddressablesTest, ContentFilesAndTheSpriteManifestAreAssets) {
    WriteContent("Levels/first.txt", "CAT DOG");
    WriteContent("config.json", "{\"a\": 1}");
    // One manifest describes single sprites, textures and atlases, each in a section of its own.
    // The key within a section is the address to load by, and an atlas lists its sprites by name.
    WriteContent("sprites.json", R"({"sprites": {"icons/coin": {"width": 64, "height": 32, "pivot": [0, 1]}},
                                     "textures": {"BigSprites/map": {"width": 128, "height": 256}},
                                     "atlases": {"atlases/shop": {"gem": {"width": 16, "height": 8},
                                                                  "coin": {"width": 4, "height": 4}}}})");
    struct Case {
        std::string address;
        std::string text;
    };
    // A text's address is its path below the content folder without the extension:
    // "Levels/first.txt" is loaded as "Levels/first".
    for (const Case& c : {Case{"Levels/first", "CAT DOG"}, Case{"config", "{\"a\": 1}"}}) {
        auto load = Addressables::LoadAssetAsync<assets::TextAsset>(c.address);
        load->WaitForCompletion();
        ASSERT_NE(load->ResultAs<assets::TextAsset>(), nullptr) << c.address;
        EXPECT_EQ(load->ResultAs<assets::TextAsset>()->text(), c.text);
    }
    auto sprite = Addressables::LoadAssetAsync<ui::Sprite>("icons/coin");
    auto texture = Addressables::LoadAssetAsync<assets::Texture2D>("BigSprites/map");
    sprite->WaitForCompletion();
    texture->WaitForCompletion();
    ASSERT_NE(sprite->ResultAs<ui::Sprite>(), nullptr);
    EXPECT_EQ(sprite->ResultAs<ui::Sprite>()->rect().width, 64.0f);
    // The manifest gives the pivot as a fraction of the size, while the sprite holds it in the
    // units of its rect: 1 times the height of 32 is 32.
    EXPECT_EQ(sprite->ResultAs<ui::Sprite>()->pivot().y, 32.0f);
    ASSERT_NE(texture->ResultAs<assets::Texture2D>(), nullptr);
    EXPECT_EQ(texture->ResultAs<assets::Texture2D>()->height(), 256);

    auto atlas = Addressables::LoadAssetAsync<assets::SpriteAtlas>("atlases/shop");
    atlas->WaitForCompletion();
    ASSERT_NE(atlas->ResultAs<assets::SpriteAtlas>(), nullptr);
    EXPECT_EQ(atlas->ResultAs<assets::SpriteAtlas>()->spriteCount(), 2);
    ASSERT_NE(atlas->ResultAs<assets::SpriteAtlas>()->GetSprite("gem"), nullptr);
    EXPECT_EQ(atlas->ResultAs<assets::SpriteAtlas>()->GetSprite("gem")->rect().width, 16.0f);
    // A name the atlas does not hold gives null.
    EXPECT_EQ(atlas->ResultAs<assets::SpriteAtlas>()->GetSprite("ruby"), nullptr);
}

TEST_F(AddressablesTest, TheManifestNamesTheMixerAndTheSoundClips) {
    // Mixers and clips have no files of their own here, so these manifest entries are all the
    // loader has to make them from.
    WriteContent("sprites.json", R"({"audioMixers": {"AudioMixer": {"groups": ["SFX", "Music"], "exposed": ["sfxVolume"]}},
                                     "audioClips": {"audio/SFX/button": {"length": 0.5}}})");
    auto mixer = Addressables::LoadAssetAsync<engine::AudioMixer>("AudioMixer");
    auto clip = Addressables::LoadAssetAsync<engine::AudioClip>("audio/SFX/button");
    mixer->WaitForCompletion();
    clip->WaitForCompletion();
    ASSERT_NE(mixer->ResultAs<engine::AudioMixer>(), nullptr);
    EXPECT_EQ(mixer->ResultAs<engine::AudioMixer>()->FindMatchingGroups("SFX").size(), 1u);
    ASSERT_NE(clip->ResultAs<engine::AudioClip>(), nullptr);
    EXPECT_EQ(clip->ResultAs<engine::AudioClip>()->length(), 0.5f);
    // The clip takes the last part of its address as its name.
    EXPECT_EQ(clip->ResultAs<engine::AudioClip>()->name(), "button");
}

TEST_F(AddressablesTest, ABrokenManifestIsReportedAndTextsStillLoad) {
    WriteContent("sprites.json", "{ not json");
    // The note lies beside the broken manifest, so loading it shows that the scan went on after
    // the parse error.
    WriteContent("note.txt", "hello");
    auto load = Addressables::LoadAssetAsync<assets::TextAsset>("note");
    load->WaitForCompletion();
    ASSERT_NE(load->ResultAs<assets::TextAsset>(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "sprites.json"));
}

// A named pipe would hold the scan of the content for ever; it and a folder named like a text are left out.
TEST_F(AddressablesTest, SomethingOtherThanAFileAmongTheContentIsReportedAndSkipped) {
    WriteContent("note.txt", "hello");
    // Opening a pipe for reading blocks until a writer appears, so a loader that opened it would
    // hang this test, not fail it. The note has to be written first, because that creates the
    // content folder the pipe is placed in.
    ASSERT_EQ(::mkfifo((DataPath() / "content" / "pipe.txt").c_str(), 0644), 0);
    std::filesystem::create_directories(DataPath() / "content" / "folder.json" / "inside");
    // The manifest is found by name, apart from the texts, so a pipe in its place is checked as
    // well.
    ASSERT_EQ(::mkfifo((DataPath() / "content" / "sprites.json").c_str(), 0644), 0);
    auto load = Addressables::LoadAssetAsync<assets::TextAsset>("note");
    load->WaitForCompletion();
    ASSERT_NE(load->ResultAs<assets::TextAsset>(), nullptr);
    for (const char* name : {"pipe.txt", "folder.json", "sprites.json"}) {
        EXPECT_TRUE(Logged(LogType::Error, name)) << name;
    }
}

// Found by fuzzing: a size beyond int was converted to a texture's int size, which is undefined.
TEST_F(AddressablesTest, AManifestWithASizeOutOfRangeIsReportedAsUnreadable) {
    // The values break different limits: 1e300 fits neither int nor float, 2.5 is not a whole
    // number of pixels for a texture, 1e39 is above the largest float of about 3.4e38, and the
    // last one puts the pivot out of range while both sizes are fine.
    for (const char* manifest : {R"({"textures": {"map": {"width": 1e300, "height": 2}}})",
                                 R"({"textures": {"map": {"width": 2.5, "height": 2}}})",
                                 R"({"sprites": {"map": {"width": 1e39, "height": 2}}})",
                                 R"({"sprites": {"map": {"width": 2, "height": 2, "pivot": [0, -1e300]}}})"}) {
        // Each manifest gets a fresh launch, after which the content folder is set again. The logs
        // are cleared so that the error from the previous manifest cannot satisfy the check for
        // this one.
        Relaunch();
        ClearLogs();
        Addressables::SetContentFolder(DataPath() / "content");
        WriteContent("sprites.json", manifest);
        // The request is for engine::Object because some of the manifests describe a texture and
        // others a sprite.
        auto load = Addressables::LoadAssetAsync<engine::Object>("map");
        load->WaitForCompletion();
        EXPECT_EQ(load->Result(), nullptr) << manifest;
        EXPECT_TRUE(Logged(LogType::Error, "sprites.json")) << manifest;
    }
}

TEST_F(AddressablesTest, ScenesLoadInALaterFrameAndAppearOnlyWhenActivated) {
    engine::SceneManager::RegisterScene("Scenes/Shop", [](engine::Scene) { GameObject::Create("ShopRoot"); });
    // The last argument turns off activation on load. The operation then succeeds on its own, but
    // the scene stays absent however many frames pass until ActivateAsync() is called.
    auto load = Addressables::LoadSceneAsync("Scenes/Shop", engine::LoadSceneMode::Single, false);
    Frames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    Frames(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Shop").IsValid());
    auto activation = load->ActivateAsync();
    ASSERT_NE(activation, nullptr);
    // Asking again returns the activation already under way instead of starting a second one.
    EXPECT_EQ(load->ActivateAsync(), activation);
    Frames(2);
    EXPECT_TRUE(activation->isDone());
    EXPECT_EQ(load->Scene().name(), "Shop");
}

TEST_F(AddressablesTest, AnUnknownSceneFailsItsLoadAndCannotBeActivated) {
    // Activation on load is requested here, yet an unknown scene must still end as a failed load
    // that names the address and has nothing to activate.
    auto load = Addressables::LoadSceneAsync("Scenes/Nowhere", engine::LoadSceneMode::Single, true);
    Frames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(load->error().find("Scenes/Nowhere"), std::string::npos);
    EXPECT_EQ(load->ActivateAsync(), nullptr);
}

// Sets up two packs that share an address, with sizes that are easy to follow: at 1000 bytes a
// second, "levels" takes one second and "music" half a second. "levels/lake" is in both packs. Of
// the packed addresses only "levels/forest" has an asset registered, so it is the one the tests
// load.
class ContentPackTest : public AddressablesTest {
protected:
    ContentPackTest() {
        Addressables::SetDownloadSpeed(1000);
        Addressables::RegisterAsset("levels/forest", std::make_shared<assets::TextAsset>("forest", "{}"));
        Addressables::RegisterContentPack("levels", {"levels/forest", "levels/lake"}, 1000);
        Addressables::RegisterContentPack("music", {"audio/Music/theme", "levels/lake"}, 500);
    }
};

TEST_F(ContentPackTest, ADownloadMovesOnEveryFrameAtTheDownloadSpeed) {
    auto download = Addressables::DownloadDependenciesAsync("levels");
    EXPECT_EQ(download->TotalBytes(), 1000);
    EXPECT_FLOAT_EQ(download->PercentComplete(), 0.0f);
    int completions = 0;
    download->completed().Subscribe([&completions](engine::AsyncOperation&) { ++completions; });
    const float expectedProgress[] = {0.25f, 0.5f, 0.75f};
    // A step of 0.25 seconds at 1000 bytes a second brings in 250 of the 1000 bytes, so progress
    // rises by a quarter each time.
    for (float expected : expectedProgress) {
        Step(0.25f);
        EXPECT_FALSE(download->isDone());
        EXPECT_FLOAT_EQ(download->PercentComplete(), expected);
    }
    // The size reported is what remains to be fetched: 1000 less the 750 already in.
    EXPECT_EQ(Addressables::GetDownloadSize("levels"), 250);
    Step(0.25f);
    EXPECT_TRUE(download->isDone());
    EXPECT_EQ(download->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(download->DownloadedBytes(), 1000);
    EXPECT_EQ(Addressables::GetDownloadSize("levels"), 0);
    // Further frames would reveal a completion that is announced more than once.
    Frames(2);
    EXPECT_EQ(completions, 1);
}

struct SizeCase {
    const char* name;
    const char* key;
    std::int64_t bytes;
};

class DownloadSizes : public ContentPackTest, public ::testing::WithParamInterface<SizeCase> {};

// A key may be a pack's own name or the address of an asset in a pack, and the sizes of the
// matching packs are added up: "levels/lake" gives 1000 + 500 = 1500. With nothing to fetch, the
// download is done as soon as it is returned, before any frame.
TEST_P(DownloadSizes, CountEveryPackTheKeyNames) {
    EXPECT_EQ(Addressables::GetDownloadSize(GetParam().key), GetParam().bytes);
    auto download = Addressables::DownloadDependenciesAsync(GetParam().key);
    EXPECT_EQ(download->TotalBytes(), GetParam().bytes);
    EXPECT_EQ(download->isDone(), GetParam().bytes == 0);
}

// The last argument names each case in the test output. GoogleTest needs these names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Keys, DownloadSizes,
                         ::testing::Values(SizeCase{"PackKey", "music", 500},
                                           SizeCase{"AddressInOnePack", "levels/forest", 1000},
                                           SizeCase{"AddressInTwoPacks", "levels/lake", 1500},
                                           SizeCase{"AddressInNoPack", "prefabs/Panel", 0},
                                           SizeCase{"UnknownKey", "nowhere", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentPackTest, ALoadOfAPackedAssetStartsTheDownloadAndFinishesAfterIt) {
    // No download is requested here. The load starts one for the pack that holds the asset, as the
    // 500 bytes left after half a second show.
    auto load = Addressables::LoadAssetAsync<assets::TextAsset>("levels/forest");
    Step(0.5f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Addressables::GetDownloadSize("levels"), 500);
    Step(0.5f);
    // The step that brings in the last bytes also finishes the load, so no extra frame is needed
    // between the two.
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Addressables::GetDownloadSize("levels/forest"), 0);
}

TEST_F(ContentPackTest, WaitingForALoadOrADownloadFinishesItsPacksAtOnce) {
    auto download = Addressables::DownloadDependenciesAsync("levels/lake");
    Step(0.25f);
    auto load = Addressables::LoadAssetAsync<assets::TextAsset>("levels/forest");
    // Waiting finishes only what this asset needs, the "levels" pack, of which 250 bytes were in.
    // "music" is left as it was.
    load->WaitForCompletion();
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Addressables::GetDownloadSize("levels"), 0);
    // The download of both packs has the first pack in and the second still to come.
    EXPECT_FALSE(download->isDone());
    // All 1000 bytes belong to "levels". None of "music" has arrived, so the packs of one download
    // come in one after the other.
    EXPECT_EQ(download->DownloadedBytes(), 1000);
    // Brings in the remaining 500 bytes of "music".
    download->WaitForCompletion();
    EXPECT_TRUE(download->isDone());
    EXPECT_EQ(Addressables::GetDownloadSize("music"), 0);
}

}  // namespace

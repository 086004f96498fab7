/*
 * Resolves addresses to object templates, registered assets and files of the content folder, and
 * simulates the download of content packs. Asynchronous calls queue an operation in LoaderState;
 * FinishDueLoads, hooked to the frame, moves downloads on and then finishes the loads whose frame
 * and packs allow it. Waiting on an operation takes the shorter path through Complete or
 * FinishDownload, which fill the packs at once. Successful loads are counted per address until
 * Release, and template copies are tracked separately until ReleaseInstance.
 */
#include "Platform/Assets/Addressables.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Assets/DataAssets.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Sprite.h"

namespace assets {
namespace {

using AssetMap = std::map<std::string, std::shared_ptr<engine::Object>, std::less<>>;

// For "ui/icons/coin" this gives "coin". Without a slash, rfind returns npos, which plus one wraps
// to 0, so the whole address is kept.
std::string LastSegment(const std::string& address) { return address.substr(address.rfind('/') + 1); }

// Knows which addresses have a builder. Locating one builds nothing; the object is made later by
// LoadTemplate.
class TemplateLocator final : public ResourceLocator {
public:
    const std::string& Id() const override { return id_; }
    bool Locate(const std::string& address, const AssetType& type, std::vector<ResourceLocation>& out) override {
        if (!type.takesTemplate || !builders.contains(address)) {
            return false;
        }
        out.push_back({address, id_});
        return true;
    }

    std::map<std::string, Addressables::Builder, std::less<>> builders;

private:
    std::string id_ = "Templates";
};

// Finds data assets in a map; the content locator fills its map from the content folder on first use.
class AssetLocator : public ResourceLocator {
public:
    explicit AssetLocator(std::string id) : id_(std::move(id)) {}
    const std::string& Id() const override { return id_; }
    bool Locate(const std::string& address, const AssetType& type, std::vector<ResourceLocation>& out) override {
        // Find is virtual, so locating an address in the content locator also triggers its first
        // scan.
        engine::Object* asset = Find(address);
        if (asset == nullptr || !type.accepts(*asset)) {
            return false;
        }
        out.push_back({address, id_});
        return true;
    }
    virtual engine::Object* Find(const std::string& address) {
        auto found = assets.find(address);
        return found != assets.end() ? found->second.get() : nullptr;
    }

    AssetMap assets;

private:
    std::string id_;
};

// Reads the content folder lazily: text files become TextAssets, and the manifest describes the
// other assets by their sizes, names and lengths.
class ContentLocator final : public AssetLocator {
public:
    ContentLocator() : AssetLocator("Content") {}
    engine::Object* Find(const std::string& address) override {
        if (!scanned_) {
            Scan();
        }
        return AssetLocator::Find(address);
    }
    // Dropping the map ends its ownership of the old folder's assets, so pointers found earlier
    // must not be relied on afterwards. The new folder is read at the next Find.
    void SetFolder(std::filesystem::path folder) {
        folder_ = std::move(folder);
        scanned_ = false;
        assets.clear();
    }

private:
    void Scan() {
        // Set before any reading, so a missing folder is looked for once and not again at every
        // lookup; only SetFolder allows another scan.
        scanned_ = true;
        std::error_code error;
        if (!std::filesystem::is_directory(folder_, error)) {
            return;
        }
        // The error-code forms end the walk at a folder that cannot be listed instead of throwing;
        // the texts gathered so far stay.
        for (auto it = std::filesystem::recursive_directory_iterator(folder_, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            AddTextFile(it->path());
        }
        // Read after the texts, so a manifest entry replaces a text file that has the same
        // address.
        ReadManifest(folder_ / "sprites.json");
    }

    void AddTextFile(const std::filesystem::path& file) {
        const std::string extension = file.extension().string();
        // Only the manifest at the folder's root is kept out of the texts; a "sprites.json" in a
        // subfolder is an ordinary TextAsset.
        if ((extension != ".txt" && extension != ".json") || file == folder_ / "sprites.json") {
            return;
        }
        engine::FileAccess::Result text = engine::FileAccess::ReadRegularFile(file);
        if (!text.Read()) {
            ReportUnread(file, text);
            return;
        }
        // The address is the path below the content folder without its last extension:
        // "texts/intro.txt" becomes "texts/intro". Two files that differ only in extension share
        // one address, and the one visited later wins.
        std::string address = std::filesystem::relative(file, folder_).replace_extension().generic_string();
        assets[address] = std::make_shared<TextAsset>(LastSegment(address), std::move(text.bytes));
    }

    // Something other than a readable file among the assets (a folder named like a text, a named pipe) is
    // left out, with a report; nothing waits on it.
    static void ReportUnread(const std::filesystem::path& file, const engine::FileAccess::Result& result) {
        if (result.outcome != engine::FileAccess::Outcome::Missing) {
            engine::Debug::LogError("The asset " + file.string() + " cannot be read: " + result.problem);
        }
    }

    void ReadManifest(const std::filesystem::path& file) {
        const engine::FileAccess::Result text = engine::FileAccess::ReadRegularFile(file);
        if (!text.Read()) {
            ReportUnread(file, text);
            return;
        }
        // One try block covers all sections, which are read in order. An entry that throws ends
        // the reading: entries before it stay loaded, while those after it, audio included, are
        // skipped.
        try {
            const nlohmann::json manifest = nlohmann::json::parse(text.bytes);
            if (auto sprites = manifest.find("sprites"); sprites != manifest.end()) {
                for (auto it = sprites->begin(); it != sprites->end(); ++it) {
                    assets[it.key()] = MakeSprite(LastSegment(it.key()), it.value());
                }
            }
            if (auto atlases = manifest.find("atlases"); atlases != manifest.end()) {
                for (auto it = atlases->begin(); it != atlases->end(); ++it) {
                    AddAtlas(it.key(), it.value());
                }
            }
            if (auto fonts = manifest.find("fonts"); fonts != manifest.end()) {
                for (auto it = fonts->begin(); it != fonts->end(); ++it) {
                    assets[it.key()] = std::make_shared<Font>(it.value().at("face").get<std::string>());
                }
            }
            if (auto textures = manifest.find("textures"); textures != manifest.end()) {
                for (auto it = textures->begin(); it != textures->end(); ++it) {
                    assets[it.key()] = std::make_shared<Texture2D>(LastSegment(it.key()),
                                                                   ReadNumber<int>(it.value().at("width")),
                                                                   ReadNumber<int>(it.value().at("height")));
                }
            }
            ReadAudio(manifest);
        } catch (const std::exception& exception) {
            engine::Debug::LogError("The sprite manifest " + file.string() + " cannot be read: " + exception.what());
        }
    }

    // The sounds the manifest names: mixers by their groups and exposed parameters, clips by their length.
    void ReadAudio(const nlohmann::json& manifest) {
        if (auto mixers = manifest.find("audioMixers"); mixers != manifest.end()) {
            for (auto it = mixers->begin(); it != mixers->end(); ++it) {
                // A mixer may leave out its groups or exposed parameters and gets empty lists,
                // whereas a clip without a length throws into ReadManifest's handler.
                assets[it.key()] = std::make_shared<engine::AudioMixer>(
                    LastSegment(it.key()), it.value().value("groups", std::vector<std::string>{}),
                    it.value().value("exposed", std::vector<std::string>{}));
            }
        }
        if (auto clips = manifest.find("audioClips"); clips != manifest.end()) {
            for (auto it = clips->begin(); it != clips->end(); ++it) {
                assets[it.key()] = std::make_shared<engine::AudioClip>(LastSegment(it.key()),
                                                                      ReadNumber<float>(it.value().at("length")));
            }
        }
    }

    // A manifest number as T. Converting one beyond T's range (or, for an int, one with a fraction) is undefined:
    // such a number makes the manifest unreadable instead, as a value of another type does.
    template <class T>
    static T ReadNumber(const nlohmann::json& value) {
        const double number = value.get<double>();
        // For an int, 64.0 passes because truncation leaves it unchanged, while 64.5 truncates to
        // 64 and is refused. For a float, only the magnitude counts: 1e39 is beyond the largest
        // float and is refused.
        const bool fits = std::is_integral_v<T> ? number >= std::numeric_limits<T>::min() &&
                                                      number <= std::numeric_limits<T>::max() && number == std::trunc(number)
                                                : std::abs(number) <= std::numeric_limits<T>::max();
        if (!fits) {
            throw std::out_of_range(value.dump() + " is not a size");
        }
        return static_cast<T>(number);
    }

    static std::shared_ptr<ui::Sprite> MakeSprite(const std::string& name, const nlohmann::json& entry) {
        ui::Sprite::Settings settings;
        settings.rect =
            engine::Rect{0.0f, 0.0f, ReadNumber<float>(entry.at("width")), ReadNumber<float>(entry.at("height"))};
        // The pivot is optional and otherwise keeps the default of Settings; width and height are
        // required, as at() throws without them.
        if (entry.contains("pivot")) {
            settings.pivot =
                engine::Vector2{ReadNumber<float>(entry["pivot"].at(0)), ReadNumber<float>(entry["pivot"].at(1))};
        }
        return ui::Sprite::Create(name, settings);
    }

    void AddAtlas(const std::string& address, const nlohmann::json& entry) {
        auto atlas = std::make_shared<SpriteAtlas>(LastSegment(address));
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            atlas->Add(MakeSprite(it.key(), it.value()));
        }
        // Stored once every sprite has been made, so an atlas with a bad entry never enters the
        // map half filled. Its sprites get no address of their own here.
        assets[address] = std::move(atlas);
    }

    std::filesystem::path folder_ = Addressables::DefaultContentFolder();
    bool scanned_ = false;
};

struct HeldTemplate {
    std::string address;
    engine::Ref<engine::GameObject> object;
};

// A simulated download unit: only its byte counters change, and the assets behind its addresses
// are found by the locators as usual.
struct ContentPack {
    std::string key;
    std::vector<std::string> addresses;
    std::int64_t bytes = 0;
    std::int64_t downloaded = 0;

    bool Holds(const std::string& wanted) const {
        return wanted == key || std::find(addresses.begin(), addresses.end(), wanted) != addresses.end();
    }
    std::int64_t Left() const { return bytes - downloaded; }
};

// One asked-for download. Several may cover the same pack, because progress is kept in the pack
// and not here.
struct RunningDownload {
    std::shared_ptr<DownloadOperation> operation;
    // Indexes into LoaderState::packs. They stay valid because packs are only ever appended.
    std::vector<std::size_t> packs;
    // What of its packs was already in when it started.
    std::int64_t alreadyIn = 0;
    // AdvanceDownloads skips a download in the frame that asked for it, so its first bytes arrive
    // in a later frame.
    int startFrame = 0;
};

constexpr std::int64_t kDefaultDownloadSpeed = 4 * 1024 * 1024;

// All that the loader remembers between calls. The asset maps own their objects, while templates
// and instances are watched through Ref handles that turn empty once the object is destroyed.
struct LoaderState {
    TemplateLocator templates;
    AssetLocator registered{"Assets"};
    ContentLocator content;
    bool initialized = false;
    std::vector<std::shared_ptr<AssetOperation>> pendingAssets;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingScenes;
    // Successful loads not yet released, by address. An entry stays in the map at 0 after its last
    // Release.
    std::map<std::string, int, std::less<>> held;
    std::vector<HeldTemplate> loadedTemplates;
    std::vector<engine::Ref<engine::GameObject>> instances;
    engine::Ref<engine::GameObject> templateHolder;
    std::vector<ContentPack> packs;
    std::vector<RunningDownload> downloads;
    std::int64_t downloadSpeed = kDefaultDownloadSpeed;
};

LoaderState& State() {
    LoaderState& state = engine::StaticState::Fresh<LoaderState>();
    // The static initialiser runs once, so the frame hook is subscribed a single time however
    // often State() is called. Nothing is processed per frame until something first uses the
    // loader.
    static const bool hooked = [] {
        engine::FrameHooks::Of(engine::FramePhase::Routines).Subscribe([] { Addressables::FinishDueLoads(); });
        return true;
    }();
    (void)hooked;
    return state;
}

// Gives the parent of all loaded templates, making it on first use and again if it has been
// destroyed.
engine::GameObject* TemplateHolder() {
    LoaderState& state = State();
    if (!state.templateHolder) {
        engine::GameObject* holder = engine::GameObject::Create("Addressables");
        // The holder is inactive so that templates below it are not live in the scene, yet each
        // keeps its own active flag for Instantiate to copy.
        holder->SetActive(false);
        holder->SetHideFlags(engine::HideFlags::HideAndDontSave);
        engine::Object::DontDestroyOnLoad(holder);
        state.templateHolder = holder;
    }
    return state.templateHolder.Get();
}

// Builds a template's tree under `parent`; its scripts wake when the tree is complete.
engine::GameObject* Build(const std::string& address, const Addressables::Builder& builder, engine::Transform* parent,
                          bool worldPositionStays, std::string name) {
    // Lives until the function is left, so it spans the whole build; on failure the root is
    // destroyed before the batch ends.
    engine::AwakeBatch batch;
    engine::GameObject* root = engine::GameObject::Create(std::move(name));
    if (parent != nullptr) {
        root->transform()->SetParent(parent, worldPositionStays);
    }
    try {
        builder(*root);
    } catch (...) {
        engine::Object::DestroyImmediate(root);
        engine::Debug::LogError("The object template at '" + address + "' failed to build");
        throw;
    }
    return root;
}

// Returns the one shared object of an address, building it under the holder the first time. An
// exception from the builder passes through, and nothing is recorded then.
engine::GameObject* LoadTemplate(const std::string& address) {
    LoaderState& state = State();
    for (const HeldTemplate& held : state.loadedTemplates) {
        // The handle is tested too: a template destroyed elsewhere is built anew instead of being
        // returned as null.
        if (held.address == address && held.object) {
            return held.object.Get();
        }
    }
    engine::GameObject* built = Build(address, state.templates.builders.at(address), TemplateHolder()->transform(),
                                      false, LastSegment(address));
    built->SetHideFlags(engine::HideFlags::HideAndDontSave);
    state.loadedTemplates.push_back({address, built});
    return built;
}

// Searches templates first, then registered assets, then the content folder. An entry of the wrong
// type does not end the search, so a later locator can still serve the address. Finding a template
// may build it, which can throw; null means no locator had a match.
engine::Object* FindAsset(const std::string& address, const AssetType& type) {
    LoaderState& state = State();
    std::vector<ResourceLocation> ignored;
    if (state.templates.Locate(address, type, ignored)) {
        return LoadTemplate(address);
    }
    for (AssetLocator* locator : {static_cast<AssetLocator*>(&state.registered), static_cast<AssetLocator*>(&state.content)}) {
        if (locator->Locate(address, type, ignored)) {
            return locator->Find(address);
        }
    }
    return nullptr;
}

// The packs that hold a key and still have bytes to download.
std::vector<std::size_t> PacksLeft(const std::string& key) {
    std::vector<std::size_t> found;
    const std::vector<ContentPack>& packs = State().packs;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (packs[i].Holds(key) && packs[i].Left() > 0) {
            found.push_back(i);
        }
    }
    return found;
}

std::int64_t DownloadedOf(const RunningDownload& download) {
    std::int64_t in = 0;
    for (std::size_t pack : download.packs) {
        in += State().packs[pack].downloaded;
    }
    // Progress counts from this download's own start: with a pack of 100 bytes of which 40 were
    // in, the total is 60, and once the pack holds 70 this gives 30.
    return in - download.alreadyIn;
}

// The bandwidth of one frame goes to the packs in the order their downloads were asked for.
void AdvanceDownloads() {
    LoaderState& state = State();
    const int frame = engine::Time::frameCount();
    // At 4194304 bytes per second, a frame of 0.25 s has 1048576 bytes to give. The unscaled time
    // keeps downloads going when game time is slowed or paused.
    auto budget = static_cast<std::int64_t>(static_cast<double>(state.downloadSpeed) *
                                            static_cast<double>(engine::Time::unscaledDeltaTime()));
    for (const RunningDownload& download : state.downloads) {
        if (download.startFrame >= frame) {
            continue;
        }
        for (std::size_t pack : download.packs) {
            ContentPack& content = state.packs[pack];
            // With a budget of 100, a pack missing 30 takes 30 and the next one, missing 200,
            // takes the remaining 70. A pack shared by two downloads is paid for once, and both
            // see its progress.
            const std::int64_t step = std::min(budget, content.Left());
            content.downloaded += step;
            budget -= step;
        }
    }
}

// A synchronous wait takes every byte of the packs at once.
void FinishPacks(const std::vector<std::size_t>& packs) {
    for (std::size_t pack : packs) {
        State().packs[pack].downloaded = State().packs[pack].bytes;
    }
}

}  // namespace

// The frame step of the loader. Downloads move first, so an asset whose last pack arrives in this
// frame can also finish in it.
void Addressables::FinishDueLoads() {
    LoaderState& state = State();
    const int frame = engine::Time::frameCount();
    AdvanceDownloads();
    ReportDownloads();
    std::vector<std::shared_ptr<AssetOperation>> assetsDue;
    // Due operations move to a local list before any is finished, so a callback that asks for
    // another load may change pendingAssets without disturbing the loop below. A load asked for in
    // frame 10 is due in frame 11 at the earliest, and later while its packs have bytes left.
    std::erase_if(state.pendingAssets, [&](const auto& op) {
        return op->startFrame_ < frame && PacksLeft(op->address()).empty() && (assetsDue.push_back(op), true);
    });
    for (const auto& op : assetsDue) {
        try {
            op->WaitForCompletion();
        } catch (const std::exception& exception) {
            // The load has failed; the frame goes on.
            engine::Debug::LogException(exception);
        }
    }
    std::vector<std::shared_ptr<SceneLoadOperation>> scenesDue;
    // Scenes wait for a later frame but, unlike assets, not for content packs.
    std::erase_if(state.pendingScenes, [&](const auto& op) {
        return op->startFrame_ < frame && (scenesDue.push_back(op), true);
    });
    for (const auto& op : scenesDue) {
        // Whether the scene exists is checked only now, so an unknown address shows up as a failed
        // operation and not in LoadSceneAsync.
        op->Finish(engine::SceneManager::HasScene(op->address()));
    }
}

void Addressables::RegisterTemplate(const std::string& address, Builder builder) {
    State().templates.builders[address] = std::move(builder);
}

// Replaces an earlier asset at the address and gives up the map's share of it. Registered assets
// take precedence over content files with the same address and a fitting type.
void Addressables::RegisterAsset(const std::string& address, std::shared_ptr<engine::Object> asset) {
    State().registered.assets[address] = std::move(asset);
}

void Addressables::SetContentFolder(std::filesystem::path folder) { State().content.SetFolder(std::move(folder)); }

std::filesystem::path Addressables::DefaultContentFolder() {
    return std::filesystem::path(RINGWORD_CONTENT_DIR) / "Assets";
}

bool Addressables::Initialized() { return State().initialized; }

std::shared_ptr<engine::AsyncOperation> Addressables::InitializeAsync() {
    State().initialized = true;
    // The catalogue is local: initialisation is complete as soon as it is asked for.
    class Done final : public engine::AsyncOperation {
    public:
        Done() { Complete(); }
    };
    return std::make_shared<Done>();
}

// Lists the locators in the order in which FindAsset searches them. The pointers lead into the
// loader's state and do not pass ownership.
std::vector<ResourceLocator*> Addressables::ResourceLocators() {
    LoaderState& state = State();
    return {&state.templates, &state.registered, &state.content};
}

// Queues the load and returns at once; even an unknown address fails only when the operation is
// completed. Any load also marks the loader as initialised.
std::shared_ptr<AssetOperation> Addressables::LoadAssetAsync(const std::string& address, const AssetType& type) {
    LoaderState& state = State();
    state.initialized = true;
    auto operation = std::make_shared<AssetOperation>(address, type, engine::Time::frameCount());
    state.pendingAssets.push_back(operation);
    // The load waits for the packs themselves and not for this download, so bytes brought in by
    // any other download count as well.
    if (!PacksLeft(address).empty()) {
        DownloadDependenciesAsync(address);
    }
    return operation;
}

// Finishes one load now, whether the frame step or a waiting caller asks. A missing asset is
// logged and fails the operation without throwing; a failing template builder fails it and throws
// on to the caller.
void Addressables::Complete(AssetOperation& operation) {
    // Removed first, so the frame step cannot finish the same load again. This drops the queue's
    // share of the operation, so the caller must keep it alive.
    std::erase_if(State().pendingAssets, [&](const auto& pending) { return pending.get() == &operation; });
    // Waiting for an asset also waits for its packs.
    FinishPacks(PacksLeft(operation.address()));
    // Filling the packs may have completed running downloads, which are told so before the asset
    // is looked up.
    ReportDownloads();
    engine::Object* asset = nullptr;
    try {
        asset = FindAsset(operation.address(), operation.type_);
    } catch (const std::exception& exception) {
        operation.Fail(exception.what());
        throw;
    }
    if (asset == nullptr) {
        std::string error = "No asset of the asked type can be loaded from the address '" + operation.address() + "'";
        engine::Debug::LogError(error);
        operation.Fail(std::move(error));
        return;
    }
    // Only a load that found its asset counts, and each one needs its own Release: after two loads
    // of an address, the first Release leaves 1.
    ++State().held[operation.address()];
    operation.Succeed(asset);
}

// Makes a copy by running the template's builder again, not by cloning the object. Changes made to
// the loaded template are therefore not carried over, apart from its name and active flag. An
// object that is not a currently loaded template gives null.
engine::GameObject* Addressables::Instantiate(engine::GameObject* templateObject, engine::Transform* parent,
                                              bool worldPositionStays) {
    LoaderState& state = State();
    // The extra test of `templateObject` keeps a null argument from matching a handle whose object
    // is gone.
    auto held = std::find_if(state.loadedTemplates.begin(), state.loadedTemplates.end(),
                             [&](const HeldTemplate& t) { return t.object == templateObject && templateObject; });
    if (held == state.loadedTemplates.end()) {
        return nullptr;
    }
    // Copied because the builder may load further templates, which can move the entries of
    // loadedTemplates while Build still needs the address.
    const std::string address = held->address;
    engine::GameObject* instance = Build(address, state.templates.builders.at(address), parent, worldPositionStays,
                                         templateObject->name() + "(Clone)");
    instance->SetActive(templateObject->activeSelf());
    // A list makes and drops rows all game long: the handles of destroyed copies go before the list grows.
    if (state.instances.size() == state.instances.capacity()) {
        // The sweep runs only when the vector is full, the moment at which adding would otherwise
        // have to reallocate.
        std::erase_if(state.instances, [](const engine::Ref<engine::GameObject>& made) { return !made; });
    }
    state.instances.emplace_back(instance);
    return instance;
}

// Gives back one load of the asset. It returns false for null or for an asset with no load
// outstanding, so one call too many changes no count.
bool Addressables::Release(engine::Object* asset) {
    LoaderState& state = State();
    if (asset == nullptr) {
        return false;
    }
    for (auto& held : state.held) {
        // A bare pointer carries no address, so each held address is looked up again and compared.
        // If one asset is held under several addresses, the first in map order is counted down.
        if (held.second > 0 && FindAsset(held.first, AssetType::Of<engine::Object>()) == asset) {
            if (--held.second == 0) {
                // The last release destroys a template's object and drops its entry, so the next
                // load builds a new one. Copies made from it live on, and registered or content
                // assets stay in their maps.
                std::erase_if(state.loadedTemplates, [&](const HeldTemplate& t) {
                    return t.address == held.first && (engine::Object::Destroy(t.object.Get()), true);
                });
            }
            return true;
        }
    }
    return false;
}

// Destroys only copies that Instantiate made and that are still listed; null, other objects and a
// second release of the same copy return false.
bool Addressables::ReleaseInstance(engine::GameObject* instance) {
    LoaderState& state = State();
    auto found = std::find_if(state.instances.begin(), state.instances.end(),
                              [&](const auto& ref) { return instance != nullptr && ref == instance; });
    if (found == state.instances.end()) {
        return false;
    }
    state.instances.erase(found);
    engine::Object::Destroy(instance);
    return true;
}

int Addressables::HeldCount(const std::string& address) {
    auto found = State().held.find(address);
    return found != State().held.end() ? found->second : 0;
}

void Addressables::RegisterContentPack(const std::string& key, std::vector<std::string> addresses,
                                       std::int64_t bytes) {
    // A negative size becomes 0, which leaves nothing to download. Registering a key again adds
    // another pack beside the first, and both count for that key.
    State().packs.push_back({key, std::move(addresses), std::max<std::int64_t>(bytes, 0), 0});
}

void Addressables::SetDownloadSpeed(std::int64_t bytesPerSecond) {
    // At 0 no bytes arrive by themselves: downloads, and the loads that need them, stay pending
    // until the speed is raised or someone waits for them.
    State().downloadSpeed = std::max<std::int64_t>(bytesPerSecond, 0);
}

// Sums what is still missing: a pack of 100 with 40 in and an untouched one of 50 give 110. An
// unknown key gives 0.
std::int64_t Addressables::GetDownloadSize(const std::string& key) {
    std::int64_t left = 0;
    for (std::size_t pack : PacksLeft(key)) {
        left += State().packs[pack].Left();
    }
    return left;
}

std::shared_ptr<DownloadOperation> Addressables::DownloadDependenciesAsync(const std::string& key) {
    LoaderState& state = State();
    // The packs are chosen here once; a pack registered later under the same key does not join
    // this download.
    RunningDownload download{nullptr, PacksLeft(key), 0, engine::Time::frameCount()};
    std::int64_t total = 0;
    for (std::size_t pack : download.packs) {
        download.alreadyIn += state.packs[pack].downloaded;
        total += state.packs[pack].Left();
    }
    download.operation = std::make_shared<DownloadOperation>(key, total);
    // With nothing left to fetch, the operation gets its report at once and never enters the
    // running set.
    if (total == 0) {
        download.operation->Report(0);
        return download.operation;
    }
    state.downloads.push_back(download);
    return download.operation;
}

// Tells every running download how far it is; the finished ones leave the running set before they report,
// so that whoever they call back may start new downloads.
void Addressables::ReportDownloads() {
    LoaderState& state = State();
    // Holds a share of each operation, so one whose entry is erased below is still alive for its
    // last report.
    std::vector<std::pair<std::shared_ptr<DownloadOperation>, std::int64_t>> reports;
    for (const RunningDownload& download : state.downloads) {
        reports.emplace_back(download.operation, DownloadedOf(download));
    }
    std::erase_if(state.downloads, [](const RunningDownload& download) {
        return DownloadedOf(download) >= download.operation->TotalBytes();
    });
    for (const auto& [operation, downloaded] : reports) {
        operation->Report(downloaded);
    }
}

// Fills all packs of the operation's download at once. Other downloads that needed only those
// packs finish in the same report, and an operation no longer running has no packs filled.
void Addressables::FinishDownload(DownloadOperation& operation) {
    for (const RunningDownload& download : State().downloads) {
        if (download.operation.get() == &operation) {
            FinishPacks(download.packs);
        }
    }
    ReportDownloads();
}

// Only queues the scene: it starts no download, even if a pack lists the address, and the frame
// step settles the outcome later.
std::shared_ptr<SceneLoadOperation> Addressables::LoadSceneAsync(const std::string& address,
                                                                 engine::LoadSceneMode mode, bool activateOnLoad) {
    auto operation = std::make_shared<SceneLoadOperation>(address, mode, activateOnLoad, engine::Time::frameCount());
    State().pendingScenes.push_back(operation);
    return operation;
}

}  // namespace assets

/*
 * Runs the developer menu's panel and its list of cached files. Start writes the facts, gives the
 * buttons their actions and ends with one UpdateMenu. A press here changes a preference, a static
 * flag, a shader keyword or an engine setting, and leaves the switch's look alone; UpdateMenu
 * reads the same state back and lights the switches from it. The two switch tables serve both
 * binding and lighting, so a row added to one of them gets both. The file list stands apart:
 * CachedFiles walks the cache folder, InitializeFiles makes the buttons, and a press deletes a
 * file and builds the list again.
 */
#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

#include "Developer/HiddenMenu.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Journey/TaskData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Diagnostics.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "UI/ImageToggle.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Screens/ListRows.h"

namespace fs = std::filesystem;

namespace {

// The distance between file buttons: the first sits at y = 0, the third at y = -160.
constexpr float kFileStep = 80.0F;

// The shader keyword each graphics switch flips.
struct KeywordSwitch {
    // A pointer to member, so that one constant table can serve the menu's own buttons. The table
    // stands outside the class, which is why the buttons it names have to be public.
    engine::Ref<ui::Button> HiddenMenu::*button;
    std::string_view keyword;
};
constexpr std::array<KeywordSwitch, 5> kKeywordSwitches{{
    {&HiddenMenu::m_ToggleCC, "ALLOW_CC"},
    {&HiddenMenu::m_ToggleCC_Lite, "ALLOW_CC_LITE"},
    {&HiddenMenu::m_ToggleClouds, "ALLOW_CLOUDS"},
    {&HiddenMenu::m_ToggleWater_waves, "ALLOW_WATER_WAVES"},
    {&HiddenMenu::m_ToggleWind, "ALLOW_WIND"},
}};

// A tester's 0/1 device switch and what it reads as before it is stored.
struct PrefSwitch {
    engine::Ref<ui::Button> HiddenMenu::*button;
    std::string_view key;
};
constexpr std::array<PrefSwitch, 3> kPrefSwitches{{
    {&HiddenMenu::m_ToggleDirect, HiddenMenu::kDirectCallsKey},
    {&HiddenMenu::m_ToggleAppsflyerDebug, HiddenMenu::kAppsflyerDebugKey},
    {&HiddenMenu::m_ToggleTestAds, HiddenMenu::kAdsTestModeKey},
}};

// A key that was never stored reads as 0, so a switch starts off.
std::int32_t StoredSwitch(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0); }

void Store(std::string_view key, std::string value) {
    engine::PlayerPrefs::SetString(key, std::move(value));
    engine::PlayerPrefs::Save();
}

// Accepts null, because UpdateMenu passes on whatever it finds, including a choice child without a
// button. A button without an ImageToggle keeps its look.
void Light(ui::Button* button, bool on) {
    if (button == nullptr) {
        return;
    }
    if (auto* toggle = button->gameObject()->GetComponentInChildren<ImageToggle>(true)) {
        toggle->ConfigOnState(on);
    }
}

// For the environment and endpoint choices the label is also the value: a button that reads "QA"
// stores "QA". Changing such a label changes what gets stored.
std::string LabelOf(const ui::Button& button) {
    const auto* label = button.gameObject()->GetComponentInChildren<ui::Text>(true);
    return label != nullptr ? label->text() : std::string();
}

// Binds a button's press, skipping an absent one.
void OnPress(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (button) {
        button->onClick().AddListener(std::move(action));
    }
}

fs::path CacheFolder() { return GameVersionHandler::GetCachePathFor("LocalData"); }

// Appends the files of `folder`, then calls itself for each sub-folder. With b.json, a.json and
// sub/c.json on disk the result is "a.json", "b.json", "sub/c.json". The entries are gathered and
// sorted first because a directory iterator gives them in no particular order.
void AddFolder(const fs::path& root, const fs::path& folder, std::vector<std::string>& files) {
    std::vector<fs::path> names;
    std::vector<fs::path> folders;
    std::error_code error;
    // The error_code forms keep an unreadable folder from throwing: its loop ends and the walk
    // goes on with what was gathered.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // The status of the entry itself, not of a link's target. A link is then neither a regular
        // file nor a folder and drops out, which also keeps the recursion from circling through a
        // link to a parent folder.
        const fs::file_status status = entry->symlink_status(error);
        if (fs::is_regular_file(status)) {
            names.push_back(entry->path());
        } else if (fs::is_directory(status)) {
            folders.push_back(entry->path());
        }
    }
    std::sort(names.begin(), names.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : names) {
        // Relative to the root of the whole walk, not to the current folder, so the name can be
        // handed back to DeleteCachedFile unchanged.
        files.push_back(file.lexically_relative(root).generic_string());
    }
    for (const fs::path& sub : folders) {
        AddFolder(root, sub, files);
    }
}

// Every name from the cache folder down to the file is a real folder or the regular file itself: no link
// takes the path out of the folder.
bool LiesInside(const fs::path& root, const std::string& relative) {
    if (!GameVersionHandler::IsSafeRelativePath(relative)) {
        return false;
    }
    fs::path at = root;
    std::error_code error;
    // The root is tested by itself, since the loop below begins with the first name under it.
    if (!fs::is_directory(fs::symlink_status(at, error))) {
        return false;
    }
    const fs::path steps(relative);
    // For "sub/c.json", "sub" has to be a folder and "c.json", the last step, a regular file. A
    // missing name or a link at either step refuses the whole path.
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        at /= *step;
        const fs::file_status status = fs::symlink_status(at, error);
        const bool last = std::next(step) == steps.end();
        if (error || (last ? !fs::is_regular_file(status) : !fs::is_directory(status))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool HiddenMenu::CheatsAllowedIn(std::string_view environment) {
    return environment == "DEV" || environment == "DEV1" || environment == "QA";
}

std::vector<std::string> HiddenMenu::CachedFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // A folder that is missing, or is itself a link, gives an empty list.
    if (fs::is_directory(fs::symlink_status(folder, error))) {
        AddFolder(folder, folder, files);
    }
    return files;
}

void HiddenMenu::DeleteCachedFile(const std::string& relative) {
    // Tested at the press and not when the list was made, as the folder may have changed in
    // between. A path that fails is ignored without a message.
    if (LiesInside(CacheFolder(), relative)) {
        GameVersionHandler::ClearCachedLocalDataFile(relative);
    }
}

void HiddenMenu::Start() {
    if (m_FilesPanel) {
        m_FilesPanel->SetActive(false);
    }
    OnPress(m_CloseButton, [this] { CloseMenu(); });
    OnPress(m_CloseFilesButton, [this] { CloseFiles(); });
    // Has to come before UpdateMenu, which lights the environment button by the
    // m_ActiveEnvironment that is filled in here.
    ShowFacts();
    BindChoices(m_EnvParent.Get(), &HiddenMenu::ChooseEnvironment);
    BindChoices(m_EndPointAppendParent.Get(), &HiddenMenu::ChooseEndPoint);
    BindCommands();
    BindStoreAndAccount();
    UpdateMenu();
}

void HiddenMenu::ShowFacts() {
    if (m_LabelVersion) {
        // What the deep links told, while they told something, in the place of the version.
        ServicesHandler* hub = ServicesHandler::Instance();
        const std::string links = hub != nullptr ? hub->DeepLinks().Message() : std::string();
        m_LabelVersion->SetText(links.empty() ? "Version: " + engine::Application::version() : links);
    }
    PlayFabManager* manager = PlayFabManager::GetInstance();
    // Without a manager the account's labels keep their text and m_ActiveEnvironment is not filled
    // in.
    if (manager == nullptr) {
        return;
    }
    if (m_LabelPlayfab) {
        m_LabelPlayfab->SetText("PlayFabID: " + UserData::Instance().PlayFabId);
    }
    if (UIController::Instance() != nullptr) {
        ShowAccountFacts();
    }
    // Filled only while empty, so that a choice already made in the menu is not overwritten.
    if (m_ActiveEnvironment.empty()) {
        m_ActiveEnvironment = manager->GetActiveEnvironmentName();
    }
}

// Gives each child that has a button a press that calls `choose` with the button's label. The
// label is copied at binding, while UpdateMenu reads it afresh, so a later relabelling would
// change what is lit but not what is stored.
void HiddenMenu::BindChoices(ui::RectTransform* parent, void (HiddenMenu::*choose)(const std::string&)) {
    if (parent == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        auto* button = parent->GetChild(i)->gameObject()->GetComponent<ui::Button>();
        if (button != nullptr) {
            button->onClick().AddListener([this, choose, value = LabelOf(*button)] { (this->*choose)(value); });
        }
    }
}

void HiddenMenu::ChooseEnvironment(const std::string& environment) {
    Store(PlayFabManager::EnvironmentKey, environment);
    // Makes UpdateMenu show the kill-and-restart label. Nothing in this class sets it back, so the
    // label stays even when the first environment is chosen again.
    m_ChangedEnvironment = true;
    m_ActiveEnvironment = environment;
}

void HiddenMenu::ChooseEndPoint(const std::string& suffix) {
    // "none" is kept as the absence of the key. UpdateMenu reads an absent key back as "none", so
    // that button lights without the word ever being stored.
    if (suffix == kNoEndPoint) {
        engine::PlayerPrefs::DeleteKey(kEndPointAppendKey);
        engine::PlayerPrefs::Save();
    } else {
        Store(kEndPointAppendKey, suffix);
    }
}

void HiddenMenu::Cheat(const std::function<void()>& flip) const {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    // Asked at each press, and of the manager rather than of m_ActiveEnvironment, which a press on
    // an environment button changes at once. With no manager the flip does not run.
    if (manager != nullptr && CheatsAllowedIn(manager->GetActiveEnvironmentName())) {
        flip();
    }
}

void HiddenMenu::BindCommands() {
    OnPress(m_ButtonResetCalls, [] {
        // An absent key reads as 0, so the direct-calls switch shows off at the next UpdateMenu.
        engine::PlayerPrefs::DeleteKey(kDirectCallsKey);
        engine::PlayerPrefs::Save();
    });
    OnPress(m_ButtonRestartGame, [] { ResetManager::UI__RestartGame(); });
    OnPress(m_ButtonFiles, [this] { ShowFiles(); });
    OnPress(m_ButtonConsent, [] { SettingsController::CMPConsent(); });
    // The crash-report tests: the kill ends the process at once, the crash raises an exception that the press
    // logs and stops, so the game and what it saved go on as they were.
    OnPress(m_ButtonKillGame, [] { engine::Diagnostics::ForceCrash(engine::ForcedCrashCategory::Abort); });
    OnPress(m_ButtonCrashGame, [] { throw TestExceptionPleaseIgnore("Test Exception! Please ignore..."); });
    for (const PrefSwitch& entry : kPrefSwitches) {
        OnPress(this->*entry.button, [key = entry.key] {
            // Anything but 1 counts as off: 0 or a missing key becomes 1, and 1 becomes 0.
            engine::PlayerPrefs::SetInt(key, StoredSwitch(key) == 1 ? 0 : 1);
            engine::PlayerPrefs::Save();
        });
    }
    OnPress(m_ToggleAutoSolve, [this] { Cheat([] { UIController::SetAutoSolve(!UIController::AutoSolve()); }); });
    OnPress(m_ToggleInstantTask,
            [this] { Cheat([] { UIController::SetInstantlyCompleteTask(!UIController::InstantlyCompleteTask()); }); });
    OnPress(m_ToggleTaskTimerCheat, [this] { Cheat([] { TaskData::SetTimerCheatActive(!TaskData::TimerCheatActive()); }); });
    OnPress(m_ToggleFrameRate, [] {
        // Only 30 goes up to 60; any other rate goes to 30. After 45 was typed in the rate field,
        // the switch is lit and a press gives 30.
        engine::Application::SetTargetFrameRate(engine::Application::targetFrameRate() == 30 ? 60 : 30);
    });
    for (const KeywordSwitch& entry : kKeywordSwitches) {
        OnPress(this->*entry.button, [keyword = entry.keyword] { LVShaderControl::ToggleGlobalKeyword(keyword); });
    }
}

// Only reads state and sets looks, so it can be called as often as wanted. Switches that are
// absent are skipped by Light.
void HiddenMenu::UpdateMenu() {
    for (const PrefSwitch& entry : kPrefSwitches) {
        Light((this->*entry.button).Get(), StoredSwitch(entry.key) == 1);
    }
    Light(m_ToggleAutoSolve.Get(), UIController::AutoSolve());
    Light(m_ToggleInstantTask.Get(), UIController::InstantlyCompleteTask());
    Light(m_ToggleTaskTimerCheat.Get(), TaskData::TimerCheatActive());
    Light(m_ToggleFrameRate.Get(), engine::Application::targetFrameRate() != 30);
    for (const KeywordSwitch& entry : kKeywordSwitches) {
        Light((this->*entry.button).Get(), LVShaderControl::IsGlobalKeywordEnabled(entry.keyword));
    }
    if (m_LabelKillAndRestart) {
        m_LabelKillAndRestart->SetActive(m_ChangedEnvironment);
    }
    // Lights the child whose label equals `chosen` and darkens the other buttons; an absent parent
    // ends the loop before its first step.
    const auto lightChosen = [](ui::RectTransform* parent, const std::string& chosen) {
        for (std::size_t i = 0; parent != nullptr && i < parent->childCount(); ++i) {
            auto* button = parent->GetChild(i)->gameObject()->GetComponent<ui::Button>();
            Light(button, button != nullptr && LabelOf(*button) == chosen);
        }
    };
    lightChosen(m_EnvParent.Get(), m_ActiveEnvironment);
    lightChosen(m_EndPointAppendParent.Get(), engine::PlayerPrefs::GetString(kEndPointAppendKey, kNoEndPoint));
    UpdateToggles();
    ShowStatus();
    UpdateLanguages();
}

void HiddenMenu::CloseMenu() {
    // The action comes from whoever opened the menu; without one the press does nothing.
    if (m_CloseAction) {
        m_CloseAction();
    }
}

void HiddenMenu::ShowFiles() {
    // Built before the panel shows, so each opening lists the folder as it is then.
    InitializeFiles();
    if (m_FilesPanel) {
        m_FilesPanel->SetActive(true);
    }
}

void HiddenMenu::CloseFiles() {
    if (m_FilesPanel) {
        m_FilesPanel->SetActive(false);
    }
}

void HiddenMenu::InitializeFiles() {
    // The old buttons go first, even when the template or its parent is absent and no new ones can
    // be made.
    DestroyListButtons(m_FilesDummies);
    if (!m_ButtonDummyFiles || !m_FilesScrollViewParent) {
        return;
    }
    float y = 0.0F;
    for (const std::string& file : CachedFiles(CacheFolder())) {
        // `y` counts downwards as a positive number, hence the minus. It grows only after a button
        // was made, so a failed copy leaves no gap.
        ui::Button* button = AddListButton(m_ButtonDummyFiles, m_FilesScrollViewParent.Get(), file, 0.0F, -y, m_FilesDummies);
        // Each button deletes the file it shows, by its whole path: a namesake in another folder stays.
        if (button != nullptr) {
            button->onClick().AddListener([this, file] {
                DeleteCachedFile(file);
                InitializeFiles();
            });
            y += kFileStep;
        }
    }
}

ui::Button* HiddenMenu::AddListButton(const engine::Ref<ui::Button>& prefab, ui::RectTransform* parent,
                                      const std::string& words, float x, float y,
                                      std::vector<engine::Ref<ui::Button>>& made) {
    // `prefab` is dereferenced without a test: callers check the template before they call.
    engine::GameObject* row = CopyListRow(*prefab->gameObject(), parent);
    auto* button = row != nullptr ? row->GetComponent<ui::Button>() : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    if (auto* label = row->GetComponentInChildren<ui::Text>(true)) {
        label->SetText(words);
    }
    row->GetComponent<ui::RectTransform>()->SetAnchoredPosition({x, y});
    made.emplace_back(button);
    return button;
}

void HiddenMenu::DestroyListButtons(std::vector<engine::Ref<ui::Button>>& made) {
    for (const engine::Ref<ui::Button>& button : made) {
        // A button that is already gone is skipped; clearing the list afterwards keeps the next
        // build from meeting stale entries.
        if (button) {
            engine::Object::Destroy(button->gameObject());
        }
    }
    made.clear();
}

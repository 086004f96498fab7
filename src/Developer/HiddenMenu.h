#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace ui

// The testers' panel of a developer build ("prefabs/HiddenMenu", HiddenMenuNodes.h): the build's and the
// account's facts, the backend environment and the function endpoint's suffix for the next start, the
// testers' device switches, the gameplay cheats of a test environment, the graphics keywords, the language,
// the consent form, the crash-report tests, and the list of the cached configuration files, each deletable.
class HiddenMenu : public engine::Script {
public:
    // What the crash button raises, for the exception reports' test. Raised from a press, it is logged at
    // exception level and the game goes on.
    class TestExceptionPleaseIgnore : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The device preferences the menu writes; each write is saved at once.
    static constexpr std::string_view kEndPointAppendKey = "Lumvale/endPointAppend";
    static constexpr std::string_view kDirectCallsKey = "Lumvale/UseDirectAzureCalls";
    static constexpr std::string_view kAppsflyerDebugKey = "Lumvale/appsflyerDebug";
    static constexpr std::string_view kAdsTestModeKey = "Lumvale/adsTestMode";
    static constexpr std::string_view kForceDeviceIdKey = "Lumvale/forceDeviceIdValue";
    static constexpr std::string_view kNoEndPoint = "none";
    static constexpr std::string_view kFrustumKey = "Frustum";
    static constexpr std::string_view kLODSettingsKey = "LODSettings";
    // How long a failed restore says so on its button.
    static constexpr float kRestoreFailureSeconds = 5.0F;

    // The gameplay cheats act only on a test environment's backend: exactly "DEV", "DEV1" or "QA". Any other
    // name (the players' "PROD", its "PRODS" twin, an unknown or empty one) refuses them.
    static bool CheatsAllowedIn(std::string_view environment);
    // The cached configuration files under `folder`, as paths relative to it with "/" between names: depth
    // first, the files of a folder (by name) before its sub-folders. Only regular files of the folder itself:
    // links are neither listed nor followed.
    static std::vector<std::string> CachedFiles(const std::filesystem::path& folder);
    // Deletes the cached file at `relative` (as `CachedFiles` gives it): only a regular file that lies inside
    // the cache folder, never through a link, never another of the same name.
    static void DeleteCachedFile(const std::string& relative);

    bool m_ChangedEnvironment = false;
    std::vector<engine::Ref<ui::Button>> m_FilesDummies;
    std::function<void()> m_CloseAction;
    std::string m_ActiveEnvironment;
    std::string m_ReviewString, m_RestoreString;

    engine::Ref<engine::GameObject> m_MainPanel, m_FilesPanel;
    engine::Ref<ui::Text> m_LabelVersion, m_LabelPlayfab, m_LabelVariant, m_LabelExplore;
    engine::Ref<ui::Text> m_LabelCoinAmount, m_LabelDiamondAmount;
    engine::Ref<engine::GameObject> m_LabelKillAndRestart;
    engine::Ref<ui::Button> m_CloseButton, m_CloseFilesButton, m_ButtonResetCalls, m_ButtonRestartGame, m_ButtonFiles;
    engine::Ref<ui::Button> m_ToggleDirect, m_ToggleAppsflyerDebug, m_ToggleTestAds;
    engine::Ref<ui::Button> m_ToggleAutoSolve, m_ToggleInstantTask, m_ToggleTaskTimerCheat;
    engine::Ref<ui::Button> m_ToggleCC, m_ToggleCC_Lite, m_ToggleClouds, m_ToggleWater_waves, m_ToggleWind;
    engine::Ref<ui::Button> m_ToggleFrameRate;
    // The frame-time overlay (FPSDisplay) over the game's screens, on and off.
    engine::Ref<ui::Button> m_ToggleFrameTime;
    engine::Ref<ui::Button> m_ButtonRestore, m_ButtonRatingPrompt, m_ButtonAddTags;
    engine::Ref<ui::Button> m_ButtonConsent, m_ButtonKillGame, m_ButtonCrashGame, m_ButtonMediation;
    engine::Ref<ui::Button> m_ToggleFrustum1, m_ToggleFrustum2, m_ToggleFrustum3;
    engine::Ref<ui::Button> m_ToggleLODSettings1, m_ToggleLODSettings2, m_ToggleLODSettings3;
    engine::Ref<ui::InputField> m_ExtraPlayFabID, m_FrameRateText;
    engine::Ref<ui::Button> m_ExtraPlayFabIDSet, m_SetFrameRateSet;
    engine::Ref<ui::RectTransform> m_EnvParent, m_EndPointAppendParent;
    engine::Ref<ui::RectTransform> m_FilesScrollViewParent;
    engine::Ref<ui::Button> m_ButtonDummyFiles;
    // The language switch: one button an enabled language, labelled with its id, made from the template under
    // the parent again whenever the title data's enabled languages change.
    engine::Ref<ui::RectTransform> m_LanguageParent;
    engine::Ref<ui::Button> m_ButtonDummyLanguage;
    std::vector<engine::Ref<ui::Button>> m_LanguageButtons;

    void CloseMenu();
    void CloseFiles();
    // The file buttons made again from the cache folder as it is now.
    void InitializeFiles();
    // Every switch's look from what it reads, every frame the menu is open.
    void UpdateMenu();
    // The frustum and level-of-detail choices lit by what is stored (the graphics quality until then).
    void UpdateToggles();

protected:
    void Start() override;

private:
    void ShowFacts();
    void BindCommands();
    void BindChoices(ui::RectTransform* parent, void (HiddenMenu::*choose)(const std::string&));
    void ChooseEnvironment(const std::string& environment);
    void ChooseEndPoint(const std::string& suffix);
    // Runs the cheat's flip only on a test environment's backend.
    void Cheat(const std::function<void()>& flip) const;
    void ShowFiles();
    void BindStoreAndAccount();
    void Restore();
    void RequestReview();
    void AddTags();
    void ForceDeviceId();
    void SetFrameRate();
    void ShowStatus();
    static void ToggleFrameTime();
    void ShowAccountFacts();
    void UpdateLanguages();
    // A button of a list made at run time: a copy of `prefab` under `parent` at (x, y), its label `words`,
    // kept in `made`; nullptr when the copy has no button.
    static ui::Button* AddListButton(const engine::Ref<ui::Button>& prefab, ui::RectTransform* parent,
                                     const std::string& words, float x, float y,
                                     std::vector<engine::Ref<ui::Button>>& made);
    static void DestroyListButtons(std::vector<engine::Ref<ui::Button>>& made);

    // When a failed restore's word goes (realtime seconds); 0 while it stays.
    float m_RestoreStringUntil = 0.0F;
    // The enabled languages the language buttons were made for.
    std::vector<std::string> m_ShownLanguages;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Script.h"

class LevelManager;
class PlayerTask;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The screen between choosing a task and playing its level: a background over the main screen with one card
// (what is new in this level, or a numbered tip told by one of the game's characters), while the gameplay
// scene loads behind it and the level controller loads the level. The level then starts at once, or when the
// player presses Start while the setting "WaitForTips" is on, and hears which features the card introduced.
class LevelStartScreen : public engine::Script {
public:
    // From this tip on the tips repeat once every one has been shown.
    static constexpr int FIRST_REPEATED_TIP = 11;
    // How long the card stays before the level loads, at least.
    static constexpr float BackgroundWaitSeconds = 1.2F;
    static constexpr float StartButtonShownY = 200.0F;
    static constexpr float StartButtonHiddenY = -152.0F;
    static constexpr float FadeOutSeconds = 0.3F;

    // The whole screen: it fades out and lets taps through once the level starts.
    engine::Ref<ui::CanvasGroup> m_Group;
    engine::Ref<ui::Image> m_Background;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Header;
    engine::Ref<ui::Text> m_InfoType;
    engine::Ref<ui::Text> m_InfoHeader;
    engine::Ref<ui::Text> m_InfoDesc;
    engine::Ref<ui::Button> m_Button;

    // The tip shown to a player who has played `levelsPlayed` levels, of `tipCount` tips: the tips in order,
    // then round again from FIRST_REPEATED_TIP; with too few tips to have a repeated range, round all of them
    // again. 0 without any tip.
    static int TipNumber(int levelsPlayed, int tipCount);
    // How many tips the language has ("levelstart_bottom_info_tip_1", 2, ... while translated).
    static int TipCount();

    // Whether the task's level can take the feature's introduction: a hint that the level offers and whose
    // price the player can pay, or a feature that is no hint ("boosters_" never, the treasures only in their
    // own collection).
    static bool CheckIfLevelCanHandleFeature(PlayerTask& task, const std::string& feature);
    // The word-length milestone of a level of these letters ("milestones_5LetterWords"); empty without letters.
    static std::string MilestoneOf(const std::string& letterSet);

    void StartLevelStartScreenUI();
    bool IsShowing() const;
    void OnLevelQuit();
    void OnStartLevelClicked();
    void OnLetterUpgradeDoneClicked();

    // The feature ids the card of this opening introduced (an entry may be empty: a tip), handed to the level.
    const std::vector<std::string>& ShownFeatures() const { return m_ShownFeatures; }
    // The tip number or the feature key the card shows now; for the terminal and the tests.
    const std::string& CardKey() const { return m_CardKey; }
    // The level has loaded and waits for the start button.
    bool WaitsForStart() const { return m_WaitsForStart; }

protected:
    void Start() override;

private:
    std::optional<std::string> GetHighestRankedFeatureId(PlayerTask& task) const;
    void ShowNextFeature();
    void InitWithFeature(const std::string& feature, bool isFeatureItem);
    void InitWithTip();
    engine::Routine CoFillDictionary();
    engine::Routine CoWaitForBackground();
    engine::Routine CoLevelSceneLoaded();
    void LevelLoaded();
    void ShowStartButton(bool show);
    void StartGame();
    void Hide();

    std::vector<std::string> m_ShownFeatures;
    std::string m_CardKey;
    bool m_WaitsForStart = false;
};

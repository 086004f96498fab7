#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class FingerTrail;
class HintButton;
class Mission;
class PlayerTask;
class ProgressCacheTriggers;
class ScoreManager;
class WordFrame;
class WordManager;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// The word play of one level scene, built from the gameplay templates under the level's screen: the ring of
// letter orbs with its controller, the word frame, the finger trail, the score effects, the combo gauge and a
// hint button for each hint type the level offers. Each hint button is a control of the UI layer that a
// touch presses. Leaving, and whatever makes the level cache its progress (pause, focus loss, quit), hands the
// words made to the backend.
class WordPlayScene : public engine::Script {
public:
    WordPlayScene();
    ~WordPlayScene() override;

    // The hint buttons of a level, in their order on the screen.
    static const std::vector<std::string>& HintButtonTypes();

    // Builds the scene under `screen` and starts the mission's word play. nullptr without a mission.
    static WordPlayScene* Open(ui::RectTransform& screen, const std::shared_ptr<Mission>& mission,
                               const std::shared_ptr<PlayerTask>& task, bool storyFlow);

    WordManager* Words() const { return m_Words.Get(); }
    WordFrame* Frame() const { return m_Frame.Get(); }
    FingerTrail* Trail() const { return m_Trail.Get(); }
    ScoreManager* Score() const { return m_Score.Get(); }
    // The hint button of a type and its control; nullptr when the level does not offer it.
    HintButton* FindHintButton(const std::string& hintType) const;
    ui::Button* FindHintControl(const std::string& hintType) const;

    // The player leaves the level: the batch of words made goes to the backend.
    void Leave();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct HintControl {
        std::unique_ptr<HintButton> button;
        engine::Ref<ui::Button> control;
    };

    const HintControl* FindHint(const std::string& hintType) const;
    void Build(ui::RectTransform& screen);
    void AddHintButton(ui::RectTransform& screen, const std::string& hintType, float x);

    engine::Ref<WordManager> m_Words;
    engine::Ref<WordFrame> m_Frame;
    engine::Ref<FingerTrail> m_Trail;
    engine::Ref<ScoreManager> m_Score;
    std::vector<HintControl> m_HintControls;
    std::shared_ptr<PlayerTask> m_Task;
    std::unique_ptr<ProgressCacheTriggers> m_CacheTriggers;
};

/*
 * Assembles the word play of a level under its screen and ticks the hint buttons each frame. Open
 * builds the nodes and hands the controller its styler, frame and trail, and only then starts the
 * mission and the level on it. The hint buttons live in one list, which the lookups, the frame
 * update and the level's question about available hint types read. Teardown runs against that: the
 * cache triggers go first, then the click listeners, then the buttons they point at.
 */
#include "Gameplay/Words/WordPlayScene.h"

#include <algorithm>

#include "Data/Config/HintsConfig.h"
#include "Gameplay/Batch/ProgressCacheTriggers.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Effects/ScoreManagerNodes.h"
#include "Gameplay/Hints/HintButton.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/WordFrame/WordFrameNodes.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Data/Journey/PlayerTask.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/InputUtils.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

// Buttons 150 wide whose centres stand 180 apart leave a gap of 30 between neighbours.
constexpr float kHintButtonSize = 150;
constexpr float kHintButtonSpacing = 180;
constexpr float kHintButtonsY = -800;

}  // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. Its order is the order from left to right on the screen.
const std::vector<std::string>& WordPlayScene::HintButtonTypes() {
    static const std::vector<std::string> types{std::string(HintConfig::One), std::string(HintConfig::PinPoint),
                                                std::string(HintConfig::Multi), std::string(HintConfig::Word)};
    return types;
}

WordPlayScene* WordPlayScene::Open(ui::RectTransform& screen, const std::shared_ptr<Mission>& mission,
                                   const std::shared_ptr<PlayerTask>& task, bool storyFlow) {
    // Checked before the first node is made, so a refused call leaves nothing under the screen.
    if (mission == nullptr) {
        return nullptr;
    }
    auto* scene = GameObjects::NewChild<WordPlayScene>(*screen.transform(), "WordPlay");
    scene->Build(screen);
    WordManager& words = *scene->m_Words;
    words.OnLevelStart(mission);
    words.CreateLetterOrbs();
    // The task may be null: the level then starts with an empty task id.
    words.StartLevel(task != nullptr ? task->id : std::string(), task, storyFlow);
    scene->m_Task = task;
    // Created last, when the task that Leave sends is already stored. The callback holds a bare
    // scene pointer, which is why OnDestroy drops the triggers before anything else.
    scene->m_CacheTriggers = std::make_unique<ProgressCacheTriggers>([scene] { scene->Leave(); });
    return scene;
}

void WordPlayScene::Build(ui::RectTransform& screen) {
    m_Score = ScreenLoader::Make<ScoreManager>(kScoreManager, screen.transform());
    m_Frame = ScreenLoader::Make<WordFrame>(kWordFrame, screen.transform());
    m_Trail = ScreenLoader::Make<FingerTrail>(kFingerTrail, screen.transform());
    engine::GameObject* ring = GameObjects::NewChild(*screen.transform(), "Ring");
    GameObjects::EnsureComponent<ui::RectTransform>(ring);
    auto* styler = ring->AddComponent<LetterStyler>();

    WordManager* words = GameObjects::NewChild<WordManager>(*transform(), "WordManager");
    words->m_Canvas = &screen;
    words->m_LetterStyler = styler;
    words->m_WordFrame = m_Frame;
    words->SetFingerTrail(m_Trail.Get());
    // Must be set before the hint buttons are added, as AddHintButton dereferences it.
    m_Words = words;

    const std::vector<std::string>& types = HintButtonTypes();
    // Centres the row around x = 0. With four types the first button stands at -180 * 3 / 2 = -270
    // and the others at -90, 90 and 270. The places count every type, so one that is not shown
    // leaves its place empty.
    const float first = -kHintButtonSpacing * static_cast<float>(types.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < types.size(); ++i) {
        AddHintButton(screen, types[i], first + kHintButtonSpacing * static_cast<float>(i));
    }
    // Reads the list at the time of the question and names the buttons that were kept, not the
    // whole of HintButtonTypes.
    words->Seams.level.AvailableHintTypes = [this] {
        std::vector<std::string> shown;
        for (const HintControl& hint : m_HintControls) {
            shown.push_back(hint.button->m_HintType);
        }
        return shown;
    };
}

void WordPlayScene::AddHintButton(ui::RectTransform& screen, const std::string& hintType, float x) {
    WordManager& words = *m_Words;
    auto button = std::make_unique<HintButton>(hintType);
    button->Start(&words.Hints(), &words.Hints().Hints());
    // Start comes before this test. A button that is not shown is freed here without a node, so
    // the lookups answer nullptr for its type.
    if (!button->Shown) {
        return;
    }
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*screen.transform(), "HintButton " + hintType);
    rect->SetSizeDelta({kHintButtonSize, kHintButtonSize});
    rect->SetAnchoredPosition({x, kHintButtonsY});
    rect->gameObject()->AddComponent<ui::Image>();
    auto* control = rect->gameObject()->AddComponent<ui::Button>();
    rect->gameObject()->SetLayer(InputUtils::kUILayer);
    // Read after the anchored position is set, since the world position follows from it.
    const engine::Vector3 spawner = rect->position();
    button->m_HintSpawner = HintButton::Position{spawner.x, spawner.y};
    // The listener keeps a bare pointer to the button. Moving the unique_ptr into the list, or the
    // list growing, does not move the button itself.
    control->onClick().AddListener([hint = button.get()] { hint->UI__DoHint(); });
    m_HintControls.push_back({std::move(button), control});
}

// The result points into the list, so it must not be kept across a change of the list.
const WordPlayScene::HintControl* WordPlayScene::FindHint(const std::string& hintType) const {
    const auto found = std::find_if(m_HintControls.begin(), m_HintControls.end(),
                                    [&hintType](const HintControl& hint) { return hint.button->m_HintType == hintType; });
    return found != m_HintControls.end() ? &*found : nullptr;
}

HintButton* WordPlayScene::FindHintButton(const std::string& hintType) const {
    const HintControl* hint = FindHint(hintType);
    return hint != nullptr ? hint->button.get() : nullptr;
}

ui::Button* WordPlayScene::FindHintControl(const std::string& hintType) const {
    const HintControl* hint = FindHint(hintType);
    return hint != nullptr ? hint->control.Get() : nullptr;
}

// Also the callback of the cache triggers, so it can run more than once in a level and while play
// goes on.
void WordPlayScene::Leave() {
    if (WordManager* words = m_Words.Get()) {
        words->WordsMadeBatch().SendWordsMade(m_Task);
    }
}

void WordPlayScene::Update() {
    const float delta = engine::Time::deltaTime();
    for (HintControl& hint : m_HintControls) {
        hint.button->Update(delta);
    }
}

// Defined here because the header only declares HintButton and ProgressCacheTriggers, and
// destroying their unique_ptr members needs the full types.
WordPlayScene::WordPlayScene() = default;
WordPlayScene::~WordPlayScene() = default;

void WordPlayScene::OnDestroy() {
    // From here on no trigger can call Leave on a scene that is going away.
    m_CacheTriggers.reset();
    // The buttons' listeners point at the buttons: the controls go quiet before the buttons go.
    for (HintControl& hint : m_HintControls) {
        if (ui::Button* control = hint.control.Get()) {
            control->onClick().RemoveAllListeners();
        }
    }
    m_HintControls.clear();
}

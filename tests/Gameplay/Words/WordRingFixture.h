#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/LevelData.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/PiggyBankUpgrade.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"

// "cat" across and "top" down over the letters t c a o p. The dictionary knows both puzzle words and marks
// "top" offensive (a bad word that is a puzzle word); it also knows the bonus words "act", "pot" and "cap"
// and the offensive "tap".
inline const char* kCatTopLevel = R"({"id":"ring1","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})";
inline const char* kRingDictionary = R"({"words":[[{"w":"cat"},{"w":"top","b":1},{"w":"act"},{"w":"pot"},{"w":"tap","b":1},{"w":"cap"}],[],[],[],[]]})";

// The first orb of the ring that carries the letter; nullptr when none does.
inline LetterOrb* OrbWithLetter(const WordManager& words, char letter) {
    for (LetterOrb* orb : words.AllLetterOrbs) {
        if (orb->Letter == static_cast<char16_t>(letter)) {
            return orb;
        }
    }
    return nullptr;
}

// A level scene of word play on a 540 × 960 screen whose canvas is 1080 units wide (scale 0.5), so that the
// touch radius is checked in canvas units and not in pixels.
class WordRingTest : public BackendEconomyTest {
protected:
    WordManager* words_ = nullptr;
    LetterStyler* styler_ = nullptr;
    ui::Canvas* canvas_ = nullptr;
    std::unique_ptr<LevelData> level_;
    std::shared_ptr<Mission> mission_;
    std::shared_ptr<PlayerTask> task_;
    std::shared_ptr<ConfigValues> config_ = std::make_shared<ConfigValues>();
    WordFrame* frame_ = nullptr;
    FingerTrail* trail_ = nullptr;
    int missionDone_ = 0;

    void SetUp() override {
        EconomyTest::SetUp();
        // The combo meter counts and the undo hint is unlocked.
        Manager().TitleData().InitializeTitleData(
            nullptr, {{"hintsConfig", R"({"undoHint":{"featureId":"hints_hint5","prices":[{"CO":0}]}})"}}, nullptr);
        Manager().TitleData().SetConfigValues(config_);
        for (const char* feature : {ComboMeter::kFeatureId, "hints_hint5"}) {
            AddToCatalog(Item(feature, "Feature"));
            Give(feature);
        }
        User();
        assets::Resources::Register("Dictionary/en-US/dictionary",
                                    std::make_shared<assets::TextAsset>("dictionary", kRingDictionary));
        engine::Screen::SetResolution(540, 960);
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvas_ = canvasObject->AddComponent<ui::Canvas>();
        auto* scaler = canvasObject->AddComponent<ui::CanvasScaler>();
        scaler->SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        ui::Canvas::ForceUpdateCanvases();
        RegisterGameplayScreens();
        engine::GameObject* ring = GameObjects::NewChild(*canvasObject->transform(), "Ring");
        GameObjects::EnsureComponent<ui::RectTransform>(ring);
        styler_ = ring->AddComponent<LetterStyler>();
        NewWordManager();
        task_ = std::make_shared<PlayerTask>();
        task_->levelState = std::make_shared<LevelState>("ring1");
        LevelManager::SetCurrentTask(task_);
    }

    void TearDown() override { LevelManager::ClearCurrentTask(); }

    // The controller with the scene's word frame and finger trail, loaded from their templates, and the level
    // controller's answers.
    void NewWordManager() {
        words_ = GameObjects::New<WordManager>("WordManager");
        words_->m_Canvas = dynamic_cast<ui::RectTransform*>(canvas_->transform());
        words_->m_LetterStyler = styler_;
        frame_ = LVAddressables::InstantiateGameObject<WordFrame>("prefabs/WordFrame", canvas_->transform());
        trail_ = LVAddressables::InstantiateGameObject<FingerTrail>("prefabs/FingerTrail", canvas_->transform());
        words_->m_WordFrame = frame_;
        words_->SetFingerTrail(trail_);
        words_->Seams.level.MissionDone = [this](float) { ++missionDone_; };
    }

    // Loads the level's puzzle and builds the ring, as the level controller does for a new level.
    void StartLevel(const std::string& json = kCatTopLevel) {
        level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(json));
        mission_ = level_->Load();
        ASSERT_NE(mission_, nullptr);
        mission_->CreatePuzzle();
        words_->OnLevelStart(mission_);
        words_->CreateLetterOrbs();
        words_->StartLevel(level_->id, task_, false);
        host_.Frames(1);
    }

    // The level scene opened again: a new controller builds the same level's ring.
    void ReopenLevel(const std::string& json = kCatTopLevel) {
        words_->DestroyInstance();
        engine::Object::Destroy(frame_->gameObject());
        engine::Object::Destroy(trail_->gameObject());
        host_.Frames(1);
        NewWordManager();
        StartLevel(json);
    }

    // The ring's letters in slot order.
    std::string Ring() const {
        std::string letters;
        for (const LetterOrb* orb : words_->AllLetterOrbs) {
            letters.push_back(static_cast<char>(orb->Letter));
        }
        return letters;
    }

    // The ring as built, then after each of `presses` presses of the shuffle button.
    std::vector<std::string> Arrangements(int presses) {
        std::vector<std::string> seen{Ring()};
        for (int i = 0; i < presses; ++i) {
            words_->ShuffleLetters(true);
            seen.push_back(Ring());
        }
        return seen;
    }

    LevelState& State() { return *task_->levelState; }
    WordsToSend& Batch() const { return words_->WordsMadeBatch(); }
    int Streak() const { return Batch().ComboCountForScore(); }
    std::vector<std::string> BatchWords() const {
        std::vector<std::string> words;
        for (const auto& made : Batch().WordsMade()) {
            words.push_back(made->word);
        }
        return words;
    }

    LetterOrb* OrbOf(char letter) const { return OrbWithLetter(*words_, letter); }

    static engine::Vector2 ScreenPointOf(const LetterOrb& orb) { return engine::Vector2(orb.transform()->position()); }

    void Down(engine::Vector2 point) {
        engine::Input::SetMousePosition(point);
        engine::Input::PressMouseButton(0);
        host_.Frames(1);
    }
    void MoveTo(engine::Vector2 point) {
        engine::Input::SetMousePosition(point);
        host_.Frames(1);
    }
    // The finger lifts; the ring sees it in the next frame, which submits the word.
    void Up() {
        engine::Input::ReleaseMouseButton(0);
        host_.Frames(1);
    }
    void Press(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const engine::Vector2 point = ScreenPointOf(*OrbOf(letters[i]));
            if (i == 0) {
                Down(point);
            } else {
                MoveTo(point);
            }
        }
    }
    void Trace(const std::string& letters) {
        Press(letters);
        Up();
    }

    std::string Touched() const { return words_->CurrentWord(); }
};

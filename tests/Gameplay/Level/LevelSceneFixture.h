#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordRingFixture.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Interaction.h"
#include "PlayFab/BackendFixture.h"
#include "UI/OnboardingViewNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

// A signed-in device playing a level of its own (the cat-and-top crossword, or another one given) in the
// game's level scene, as the level-start request of another screen would have it played, on a 540 × 960
// screen: the scene's level controller loads and starts it, and the test plays it with pointer events only.
class LevelSceneTest : public BackendTest {
protected:
    // The hint types the crossword offers, and their prices.
    static constexpr const char* kCrosswordType = R"({"hints":["oneHint","pinPointHint"]})";
    static constexpr const char* kCoinHints =
        R"({"oneHint":{"featureId":"hints_hint1","prices":[{"CO":50}]},)"
        R"("pinPointHint":{"featureId":"hints_hint2","prices":[{"CO":80}]}})";

    void SetUp() override {
        BackendTest::SetUp();
        SignIn();
        Manager().TitleData().InitializeTitleData(
            nullptr,
            {{"hintsConfig", kCoinHints}, {"gameplayTypes", R"(["crossword","freewordamount"])"},
             {"crossword", kCrosswordType}, {"freewordamount", R"({"hints":[]})"}},
            nullptr);
        task_ = std::make_shared<PlayerTask>();
        task_->id = "lm1_1";
        auto region = std::make_shared<RegionPlayerData>();
        region->unlockedTasks.push_back(task_);
        User().Regions->regions.push_back(region);
        LevelManager::SetCurrentTask(task_);
        assets::Resources::Register("Dictionary/en-US/dictionary",
                                    std::make_shared<assets::TextAsset>("dictionary", kRingDictionary));
        RegisterGameplayScreens();
        // The level's tutorials open the hub's tutorial dialog.
        ScreenRegistry::Register(kOnboardingView);
        engine::Screen::SetResolution(540, 960);
        // Kept across the scene's load, as the app keeps its own.
        engine::GameObject* eventSystem = engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<ui::EventSystem>();
        engine::Object::DontDestroyOnLoad(eventSystem);
    }

    void TearDown() override {
        LevelToStartObject::Current() = nullptr;
        LevelManager::ClearCurrentTask();
        BackendTest::TearDown();
    }

    // The player owns the features (a catalogue item each) and holds the coins.
    void Unlock(std::initializer_list<const char*> features, int coins = 0) {
        for (const char* feature : features) {
            AddToCatalog(Item(feature, "Feature"));
            Give(feature);
        }
        if (coins > 0) {
            (*User().Currency)["CO"] += coins;
            Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, coins, "CO")});
        }
        Drain();
    }

    // Opens the level scene on the level and plays its start until the side buttons are in; `shownFeatures`
    // are those the level-start card introduced.
    void Play(const char* levelJson = kCatTopLevel, std::vector<std::string> shownFeatures = {}) {
        Open(levelJson);
        Start(std::move(shownFeatures));
    }
    // The scene opened and its first frame run: its parts are made and started, the level not yet.
    void Open(const char* levelJson = kCatTopLevel) {
        level_ = std::make_shared<LevelData>(serial::FromText<LevelData>(levelJson));
        auto request = std::make_shared<LevelToStartObject>();
        request->levelData = level_;
        LevelToStartObject::Current() = request;
        engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
        host_.Frames(1);
        controller_ = LevelManager::Instance();
    }
    void Start(std::vector<std::string> shownFeatures = {}) {
        ASSERT_NE(controller_, nullptr);
        controller_->StartGame(task_, false, std::move(shownFeatures));
        host_.Advance(3.0f);
        mission_ = controller_->CurrentMission();
        ASSERT_NE(mission_, nullptr);
    }

    WordManager& Words() const { return *WordManager::Instance(); }
    LetterOrb* OrbOf(char letter) const { return OrbWithLetter(Words(), letter); }

    void Touch(engine::Vector2 point, bool first) {
        engine::Input::SetMousePosition(point);
        if (first) {
            engine::Input::PressMouseButton(0);
        }
        host_.Frames(1);
    }
    void Lift() {
        engine::Input::ReleaseMouseButton(0);
        host_.Frames(1);
    }
    void Trace(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Touch(ui::ScreenCenterOf(*OrbOf(letters[i])->gameObject()), i == 0);
        }
        Lift();
    }
    // A tap on a control where it is drawn.
    void Tap(const engine::Component& control) {
        Touch(ui::ScreenCenterOf(*control.gameObject()), true);
        Lift();
    }
    // The hint slot's button of the type.
    ui::Button* HintButton(const std::string& hintType) const {
        for (const auto& slot : controller_->m_HintButtons) {
            if (slot && slot->m_HintType == hintType && slot->IsActive()) {
                return slot->m_Button.Get();
            }
        }
        return nullptr;
    }

    std::shared_ptr<LevelData> level_;
    std::shared_ptr<Mission> mission_;
    std::shared_ptr<PlayerTask> task_;
    LevelManager* controller_ = nullptr;
};

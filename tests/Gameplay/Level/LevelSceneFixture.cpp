/*
 * Prepares a signed-in player with one task, a small dictionary and fixed title data, then plays a
 * level given as JSON in the real gameplay scene. Open leaves the level as a global request, loads
 * the scene and picks up its controller; Start then runs the task on that controller and keeps the
 * mission. Input goes through the engine's mouse state at points worked out from the objects on
 * screen, with a frame after each change so that the scene sees it.
 */
#include "Gameplay/Level/LevelSceneFixture.h"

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
#include "UI/OnboardingViewNodes.h"
#include "Utilities/Screens/ScreenRegistry.h"

void LevelSceneTest::SetUp() {
    BackendTest::SetUp();
    SignIn();
    // Comes after the sign-in, so these values are laid over the title data of the signed-in
    // manager.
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
    // The same task object is in the player's region and current for the level, so a change made
    // through either is seen through both.
    LevelManager::SetCurrentTask(task_);
    assets::Resources::Register("Dictionary/en-US/dictionary",
                                std::make_shared<assets::TextAsset>("dictionary", kRingDictionary));
    RegisterGameplayScreens();
    // The level's tutorials open the hub's tutorial dialog.
    ScreenRegistry::Register(kOnboardingView);
    // A fixed portrait size keeps the layout, and with it the points the pointer is sent to, the
    // same from run to run.
    engine::Screen::SetResolution(540, 960);
    // Kept across the scene's load, as the app keeps its own.
    engine::GameObject* eventSystem = engine::GameObject::Create("EventSystem");
    eventSystem->AddComponent<ui::EventSystem>();
    engine::Object::DontDestroyOnLoad(eventSystem);
}

void LevelSceneTest::TearDown() {
    // The request and the current task are static and would otherwise carry over into the next
    // test.
    LevelToStartObject::Current() = nullptr;
    LevelManager::ClearCurrentTask();
    BackendTest::TearDown();
}

void LevelSceneTest::Unlock(std::initializer_list<const char*> features, int coins) {
    for (const char* feature : features) {
        // The item enters the catalog before the player is given it.
        AddToCatalog(Item(feature, "Feature"));
        Give(feature);
    }
    if (coins > 0) {
        (*User().Currency)["CO"] += coins;
        // Reports the same amount that was just added locally: with 50 coins, "CO" goes up by 50
        // and the call carries 50. With the amount at zero or below neither happens.
        Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Currency, coins, "CO")});
    }
    // Empties the request queue, so the level does not start with these calls still waiting.
    Drain();
}

// Tests that must change the scene before the level begins call Open and Start themselves.
void LevelSceneTest::Play(const char* levelJson, std::vector<std::string> shownFeatures) {
    Open(levelJson);
    Start(std::move(shownFeatures));
}

void LevelSceneTest::Open(const char* levelJson) {
    level_ = std::make_shared<LevelData>(serial::FromText<LevelData>(levelJson));
    auto request = std::make_shared<LevelToStartObject>();
    request->levelData = level_;
    // Has to be in place before the load, so that the scene finds the level when it comes up.
    LevelToStartObject::Current() = request;
    engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
    // The controller is fetched after the scene has had a frame to come up.
    host_.Frames(1);
    controller_ = LevelManager::Instance();
}

void LevelSceneTest::Start(std::vector<std::string> shownFeatures) {
    // A failure returns from Start alone; the calling test carries on unless it checks for it.
    ASSERT_NE(controller_, nullptr);
    controller_->StartGame(task_, false, std::move(shownFeatures));
    // Time for the start sequence to pass before the mission is read and the test touches the
    // ring.
    host_.Advance(3.0f);
    mission_ = controller_->CurrentMission();
    ASSERT_NE(mission_, nullptr);
}

WordManager& LevelSceneTest::Words() const { return *WordManager::Instance(); }

LetterOrb* LevelSceneTest::OrbOf(char letter) const { return OrbWithLetter(Words(), letter); }

void LevelSceneTest::Touch(engine::Vector2 point, bool first) {
    // The position is set before the press, so the press lands on the new point and not on the
    // previous one.
    engine::Input::SetMousePosition(point);
    if (first) {
        engine::Input::PressMouseButton(0);
    }
    host_.Frames(1);
}

void LevelSceneTest::Lift() {
    engine::Input::ReleaseMouseButton(0);
    host_.Frames(1);
}

void LevelSceneTest::Trace(const std::string& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Only the first letter presses; the later ones move the held pointer, which makes one
        // stroke of the word.
        Touch(ui::ScreenCenterOf(*OrbOf(letters[i])->gameObject()), i == 0);
    }
    Lift();
}

void LevelSceneTest::Tap(const engine::Component& control) {
    // Press and release happen at one point but in separate frames, so the scene sees the button
    // held before it is let go.
    Touch(ui::ScreenCenterOf(*control.gameObject()), true);
    Lift();
}

ui::Button* LevelSceneTest::HintButton(const std::string& hintType) const {
    for (const auto& slot : controller_->m_HintButtons) {
        // Empty slots and inactive buttons are passed over, so null also means that the hint
        // exists but is not on offer now.
        if (slot && slot->m_HintType == hintType && slot->IsActive()) {
            return slot->m_Button.Get();
        }
    }
    return nullptr;
}

#pragma once

// A level in play for the benchmarks of word play and of what stands over it: a signed-out device (calls wait in
// the queue) with a task of twelve words made, its level "bench5" over the letters "tcaop" and a dictionary of
// two words, and a canvas with an event system on a 1080 x 1920 screen; or the game's level scene opened on it.
#include <memory>
#include <string>

#include "Data/Config/LevelData.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"

namespace bench_level {

inline constexpr const char* kLevel = R"({"id":"bench5","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})";
inline constexpr const char* kDictionary = R"({"words":[[{"w":"cat"},{"w":"top"}],[],[],[],[]]})";

inline std::shared_ptr<WordMadeAt> Word(std::string text) {
    auto made = std::make_shared<WordMadeAt>();
    made->word = std::move(text);
    made->makingTimeMs = 41'250;
    made->orbs = {0, 3, 1};
    return made;
}

// A signed-out device (the call waits in the queue) playing a level of a task in the player's regions whose
// state holds twelve words made; `tasks` tasks of twelve words each in all.
struct LevelInPlay {
    engine::TestHost host;
    std::shared_ptr<PlayerTask> task = std::make_shared<PlayerTask>();
    std::shared_ptr<LevelData> level;
    // A bare canvas for word play set up by hand; the level scene's load takes it away.
    ui::RectTransform* canvas = nullptr;
    LevelManager* controller = nullptr;

    explicit LevelInPlay(int tasks = 1) {
        PlayFabManager::CreateInstance().SetServerTimeAtLogin(1'709'622'000'000);
        assets::Resources::Register("Dictionary/en-US/dictionary",
                                    std::make_shared<assets::TextAsset>("dictionary", kDictionary));
        RegisterGameplayScreens();
        engine::Screen::SetResolution(1080, 1920);
        canvas = dynamic_cast<ui::RectTransform*>(engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>()->transform());
        engine::GameObject* eventSystem = engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<ui::EventSystem>();
        engine::Object::DontDestroyOnLoad(eventSystem);
        task->id = "lm1_1";
        task->levelState = std::make_shared<LevelState>("bench5");
        for (int word = 0; word < 12; ++word) {
            task->levelState->wordsMade.push_back(Word("word" + std::to_string(word)));
        }
        auto region = std::make_shared<RegionPlayerData>();
        region->unlockedTasks.push_back(task);
        for (int other = 1; other < tasks; ++other) {
            region->unlockedTasks.push_back(TaskWithTwelveWords("lm1_" + std::to_string(other + 1)));
        }
        UserData::Instance().Regions->regions.push_back(region);
        LevelManager::SetCurrentTask(task);
        level = std::make_shared<LevelData>(serial::FromText<LevelData>(kLevel));
    }

    static std::shared_ptr<PlayerTask> TaskWithTwelveWords(std::string id) {
        auto other = std::make_shared<PlayerTask>();
        other->id = std::move(id);
        other->levelState = std::make_shared<LevelState>("bench5");
        for (int word = 0; word < 12; ++word) {
            other->levelState->wordsMade.push_back(Word("word" + std::to_string(word)));
        }
        return other;
    }

    std::shared_ptr<Mission> FreshMission() const {
        std::shared_ptr<Mission> mission = level->Load();
        mission->CreatePuzzle();
        return mission;
    }

    // The game's level scene opened on the level, as another screen's start request has it played, its start
    // over; whether the level then plays.
    bool Open() {
        auto request = std::make_shared<LevelToStartObject>();
        request->levelData = level;
        LevelToStartObject::Current() = request;
        engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
        canvas = nullptr;
        host.Frames(1);
        controller = LevelManager::Instance();
        if (controller == nullptr) {
            return false;
        }
        controller->StartGame(task, false, {});
        host.Advance(3.0f);
        return controller->IsLevelPlaying();
    }

    // The level state and the queue as they were, so that every word does the same work.
    void Forget() {
        task->levelState->wordsMade.resize(12);
        PlayFabRequestQueue::Instance().ClearQueue();
    }
};

}  // namespace bench_level

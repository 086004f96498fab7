// A traced word on the letter ring: the pointer's seven positions of a 7-letter word through the ring's hit
// tests (the UI-layer raycast at the pointer, then the orbs' touch radii, selecting each orb as the finger
// reaches it), in us per word, beside the bare UI raycasts at the same seven points in the same run; and the
// time and heap allocations of an idle frame with word play running, beside the same frame without it. The
// screen carries a level's controls on the UI layer (top bar, hint and side buttons) around the ring.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/LevelData.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/InputUtils.h"
#include "Utilities/GameObjects.h"
#include "main/UiElement.h"

namespace {

constexpr const char* kLevel = R"({"id":"bench7","t":"Crossword","letterSet":"stapler","missionData":{"n":7,"W":"stapler"}})";
constexpr int kControls = 40;

struct RingScene {
    engine::TestHost host;
    std::unique_ptr<LevelData> level;
    std::shared_ptr<Mission> mission;
    WordManager* words = nullptr;
    std::vector<engine::Vector2> path;

    RingScene() {
        assets::Resources::Register("Dictionary/en-US/dictionary",
                                    std::make_shared<assets::TextAsset>("dictionary", R"({"words":[[],[],[],[],[{"w":"stapler"}]]})"));
        engine::Screen::SetResolution(1080, 1920);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        for (int i = 0; i < kControls; ++i) {
            const engine::Vector2 center{-500.0f + 25.0f * static_cast<float>(i), i % 2 == 0 ? 880.0f : -880.0f};
            ui::RectTransform* control = bench::Element("control", canvas->transform(), center, {24, 80});
            control->gameObject()->AddComponent<ui::Image>();
            control->gameObject()->AddComponent<ui::Button>();
            control->gameObject()->SetLayer(InputUtils::kUILayer);
        }
        engine::GameObject* ring = GameObjects::NewChild(*canvas->transform(), "Ring");
        GameObjects::EnsureComponent<ui::RectTransform>(ring);
        auto* styler = ring->AddComponent<LetterStyler>();
        words = GameObjects::New<WordManager>("WordManager");
        words->m_Canvas = dynamic_cast<ui::RectTransform*>(canvas->transform());
        words->m_LetterStyler = styler;
        level = std::make_unique<LevelData>(serial::FromText<LevelData>(kLevel));
        mission = level->Load();
        mission->CreatePuzzle();
        words->OnLevelStart(mission);
        words->CreateLetterOrbs();
        host.Frames(2);
        for (const char letter : std::string("stapler")) {
            for (const LetterOrb* orb : words->AllLetterOrbs) {
                if (orb->Letter == static_cast<char16_t>(letter)) {
                    path.emplace_back(orb->transform()->position());
                    break;
                }
            }
        }
    }
};

// Tweens of the selections are stepped away between words, outside the timing, as frames would.
void SettleEvery(benchmark::State& state, RingScene& scene, int& words) {
    if (++words % 64 == 0) {
        state.PauseTiming();
        scene.host.Frames(1);
        state.ResumeTiming();
    }
}

void BM_TracedSevenLetterWordThroughTheRing(benchmark::State& state) {
    RingScene scene;
    for (const engine::Vector2& point : scene.path) {
        engine::Input::SetMousePosition(point);
        scene.words->CheckMousePointOverLetters();
    }
    if (scene.words->CurrentWord() != "stapler") {
        state.SkipWithError("the path does not trace the word");
        return;
    }
    scene.words->ResetWordLettersUI();
    int words = 0;
    for (auto _ : state) {
        for (const engine::Vector2& point : scene.path) {
            engine::Input::SetMousePosition(point);
            scene.words->CheckMousePointOverLetters();
        }
        benchmark::DoNotOptimize(scene.words->TouchedLetters().size());
        scene.words->ResetWordLettersUI();
        SettleEvery(state, scene, words);
    }
}
BENCHMARK(BM_TracedSevenLetterWordThroughTheRing)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: only the UI-layer raycasts at the word's seven points.
void BM_BareRaycastsAtTheSevenPoints(benchmark::State& state) {
    RingScene scene;
    for (auto _ : state) {
        int over = 0;
        for (const engine::Vector2& point : scene.path) {
            engine::Input::SetMousePosition(point);
            over += InputUtils::IsPointerOverUIElement() ? 1 : 0;
        }
        benchmark::DoNotOptimize(over);
    }
}
BENCHMARK(BM_BareRaycastsAtTheSevenPoints)->Unit(benchmark::kMicrosecond);

// An idle frame of the level in play (no finger on the screen): its time and heap allocations, with word
// play running and, as the baseline of the same run, with the controller switched off.
void IdleFrames(benchmark::State& state, bool wordPlay) {
    RingScene scene;
    scene.words->SetEnabled(wordPlay);
    scene.host.Frames(2);
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        scene.host.Frames(1);
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(engine::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_IdleFrameWithWordPlay(benchmark::State& state) { IdleFrames(state, true); }
BENCHMARK(BM_IdleFrameWithWordPlay)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithoutWordPlay(benchmark::State& state) { IdleFrames(state, false); }
BENCHMARK(BM_IdleFrameWithoutWordPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

// Drawing a screen of 300 UI elements offscreen (the window's and the screenshot's picture): the whole frame,
// reading the tree and drawing it, beside clearing the picture alone. Then the screen of the sample journey's
// first level after a real boot, drawn the same way (target under 4 ms a frame), and the heap allocations of
// an idle frame of that level (the board's and the buttons' views take over their state every frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Boot.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Screens.h"
#include "main/UiElement.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Render/SurfaceRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"

namespace {

constexpr int kPanels = 30;
constexpr int kPerPanel = 9;  // with the panels: 300 elements

using bench::Element;

// A 5 × 6 grid of masked panels over a 1080 × 1920 screen, every other one translucent; in each, sprites,
// plain images and labels of the sizes a level screen uses.
struct Screen300 {
    engine::TestHost host;
    std::shared_ptr<ui::Sprite> sprite = ui::Sprite::Create("orb", 64, 64);
    std::unique_ptr<render::SurfaceRenderer> renderer;

    Screen300() {
        engine::Screen::SetResolution(1080, 1920);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        for (int p = 0; p < kPanels; ++p) {
            const engine::Vector2 center{-432.0f + 216.0f * static_cast<float>(p % 5),
                                         -800.0f + 320.0f * static_cast<float>(p / 5)};
            ui::RectTransform* panel = Element("panel", canvas->transform(), center, {200, 300});
            panel->gameObject()->AddComponent<ui::Image>()->SetColor({0.2f, 0.3f, 0.5f, 1});
            panel->gameObject()->AddComponent<ui::RectMask2D>();
            if (p % 2 == 1) {
                panel->gameObject()->AddComponent<ui::CanvasGroup>()->SetAlpha(0.8f);
            }
            for (int i = 0; i < kPerPanel; ++i) {
                ui::RectTransform* item =
                    Element("item", panel, {0.0f, -120.0f + 30.0f * static_cast<float>(i)}, {180, 28});
                if (i % 3 == 2) {
                    auto* text = item->gameObject()->AddComponent<ui::Text>();
                    text->SetText("Label " + std::to_string(p * kPerPanel + i));
                    text->SetFontSize(24);
                } else {
                    auto* image = item->gameObject()->AddComponent<ui::Image>();
                    image->SetColor({0.9f, 0.6f, 0.2f, 1});
                    if (i % 3 == 0) {
                        image->SetSprite(sprite.get());
                    }
                }
            }
        }
        renderer = std::make_unique<render::SurfaceRenderer>();
        renderer->DrawFrame();
    }
};

void BM_ClearThePicture(benchmark::State& state) {
    Screen300 screen;
    for (auto _ : state) {
        screen.renderer->Clear();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearThePicture)->Unit(benchmark::kMillisecond);

void BM_DrawAFrameOf300Elements(benchmark::State& state) {
    Screen300 screen;
    for (auto _ : state) {
        screen.renderer->DrawFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAFrameOf300Elements)->Unit(benchmark::kMillisecond);

// A new player booted over the embedded backend, the first level playing with its start sequence over.
struct FirstLevel {
    engine::TestHost host;
    std::unique_ptr<render::SurfaceRenderer> renderer;
    bool playing = false;

    FirstLevel() {
        engine::Screen::SetResolution(1080, 1920);
        RegisterScreens();
        engine::SceneManager::LoadScene(Boot::kSceneName);
        for (int frame = 0; frame < 3600 && !playing; ++frame) {
            host.Frames(1);
            const LevelManager* level = LevelManager::Instance();
            playing = level != nullptr && level->IsLevelPlaying();
        }
        // The start sequence and the first hints' blinks are over, every list at its working size.
        host.Advance(30.0f);
        renderer = std::make_unique<render::SurfaceRenderer>();
        renderer->DrawFrame();
    }
};

void BM_DrawTheFirstLevelsScreen(benchmark::State& state) {
    FirstLevel level;
    if (!level.playing) {
        state.SkipWithError("no level came to play");
        return;
    }
    for (auto _ : state) {
        level.renderer->DrawFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTheFirstLevelsScreen)->Unit(benchmark::kMillisecond);

void BM_IdleFrameOfTheFirstLevel(benchmark::State& state) {
    FirstLevel level;
    if (!level.playing) {
        state.SkipWithError("no level came to play");
        return;
    }
    long allocations = 0;
    for (auto _ : state) {
        const long before = engine::AllocationCount();
        level.host.Frames(1);
        allocations += engine::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) {
        state.SkipWithError("an idle frame of the level allocated");
    }
}
BENCHMARK(BM_IdleFrameOfTheFirstLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

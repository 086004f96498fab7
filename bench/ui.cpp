// A screen of 2,000 UI elements: the cost of a raycast over it (beside the same hit test asked of each
// graphic alone), of a full layout pass, and the heap allocations of an idle frame with the event system
// running.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/GameObject.h"
#include "main/UiElement.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

constexpr int kPanels = 100;
constexpr int kPerPanel = 19;  // with the panels: 2,000 elements

using bench::Element;

// A 10 × 10 grid of panels over a 1080 × 1920 screen; in each panel, images, labels and buttons.
struct Screen2000 {
    engine::TestHost host;
    ui::Canvas* canvas = nullptr;
    ui::EventSystem* system = nullptr;

    Screen2000() {
        engine::Screen::SetResolution(1080, 1920);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        system = engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        for (int p = 0; p < kPanels; ++p) {
            const engine::Vector2 center{-486.0f + 108.0f * static_cast<float>(p % 10),
                                         -864.0f + 192.0f * static_cast<float>(p / 10)};
            ui::RectTransform* panel = Element("panel", canvas->transform(), center, {100, 180});
            panel->gameObject()->AddComponent<ui::Image>();
            for (int i = 0; i < kPerPanel; ++i) {
                ui::RectTransform* item = Element("item", panel, {0.0f, -80.0f + 9.0f * static_cast<float>(i)}, {90, 8});
                switch (i % 3) {
                    case 0:
                        item->gameObject()->AddComponent<ui::Image>();
                        break;
                    case 1:
                        item->gameObject()->AddComponent<ui::Text>()->SetText("label " + std::to_string(i));
                        break;
                    default:
                        item->gameObject()->AddComponent<ui::Image>();
                        item->gameObject()->AddComponent<ui::Button>();
                        break;
                }
            }
        }
        host.Frames(2);
    }
};

void BM_RaycastOver2000Elements(benchmark::State& state) {
    Screen2000 screen;
    std::size_t hits = 0;
    for (auto _ : state) {
        hits += screen.system->RaycastAll({545, 965}).size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastOver2000Elements)->Unit(benchmark::kMicrosecond);

// The baseline for the raycast above, in the same run: the same hit test asked of every graphic on its own
// (each one walks its transforms and rectangles up to the canvas), without the canvas's list of targets.
void BM_EachGraphicHitTestedAlone(benchmark::State& state) {
    Screen2000 screen;
    const std::vector<ui::Graphic*> graphics = screen.canvas->GetComponentsInChildren<ui::Graphic>();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const ui::Graphic* graphic : graphics) {
            hits += graphic->raycastTarget() && graphic->Raycast({545, 965}) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_EachGraphicHitTestedAlone)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassOf2000Elements(benchmark::State& state) {
    Screen2000 screen;
    auto* root = dynamic_cast<ui::RectTransform*>(screen.canvas->transform());
    for (auto _ : state) {
        ui::Canvas::ForceUpdateCanvases();
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    }
}
BENCHMARK(BM_LayoutPassOf2000Elements)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWith2000Elements(benchmark::State& state) {
    Screen2000 screen;
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        engine::Runtime::Step(engine::TestHost::kFrameStep);
    }
    const double perFrame =
        static_cast<double>(engine::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = benchmark::Counter(perFrame);
    if (perFrame != 0.0) {
        state.SkipWithError("an idle frame allocated");
    }
}
BENCHMARK(BM_IdleFrameWith2000Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

// The tutorial's darkening cover cut around four holes: one layout of the cover (the targets measured, the area
// cut into blockers, the blocker images moved), the cut alone, and as the baseline in the same run the placing of
// as many plain images at rectangles known beforehand, which is all a cover would cost without measuring and
// cutting.
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/HolePunch.h"
#include "main/UiElement.h"

namespace {

using bench::Element;

constexpr int kHoles = 4;

// Four buttons across a 1080 × 1920 screen, each with a hole of its own in a full-screen cover.
struct CoveredScreen {
    engine::TestHost host;
    ui::Canvas* canvas = nullptr;
    HolePunch* cover = nullptr;
    std::vector<ui::RectTransform*> targets;

    CoveredScreen() {
        engine::Screen::SetResolution(1080, 1920);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        for (int i = 0; i < kHoles; ++i) {
            const float offset = static_cast<float>(i) - 1.5f;
            targets.push_back(Element("target", canvas->transform(), {offset * 240, offset * 400}, {160, 120}));
        }
        ui::RectTransform* rect = Element("cover", canvas->transform(), {0, 0}, {0, 0});
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        cover = rect->gameObject()->AddComponent<HolePunch>();
        cover->SetVisible(false);
        for (ui::RectTransform* target : targets) {
            HolePunch::Hole& hole = cover->AddHole();
            hole.SetViewTarget(target);
            hole.ViewPadding.SetAll(20);
        }
        cover->UpdateLayouts(true);
    }
};

void BM_CoverLaidOutAround4Holes(benchmark::State& state) {
    CoveredScreen screen;
    float nudge = 0;
    for (auto _ : state) {
        // A target that moves keeps the cut from being the same each time.
        nudge = nudge > 10 ? 0 : nudge + 1;
        screen.targets.front()->SetAnchoredPosition({-360 + nudge, -600});
        screen.cover->UpdateLayouts(true);
    }
    state.counters["blockers"] = static_cast<double>(screen.cover->ViewBlockers().size());
}
BENCHMARK(BM_CoverLaidOutAround4Holes)->Unit(benchmark::kMicrosecond);

void BM_AreaCutAround4Holes(benchmark::State& state) {
    CoveredScreen screen;
    std::vector<engine::Rect> holes;
    for (int i = 0; i < kHoles; ++i) {
        holes.push_back(screen.cover->HoleAt(static_cast<std::size_t>(i)).GeneratedViewRect);
    }
    const engine::Rect area{-640, -1060, 1280, 2120};
    std::size_t pieces = 0;
    for (auto _ : state) {
        pieces += HolePunch::CutRectanglesFromRect(holes, area).size();
    }
    benchmark::DoNotOptimize(pieces);
}
BENCHMARK(BM_AreaCutAround4Holes)->Unit(benchmark::kMicrosecond);

// The baseline: as many images as the cover's two sides have blockers, put at rectangles known beforehand.
void BM_BaselineImagesPlacedAtKnownRectangles(benchmark::State& state) {
    CoveredScreen screen;
    std::vector<engine::Rect> rects;
    std::vector<ui::RectTransform*> images;
    for (const auto* blockers : {&screen.cover->ViewBlockers(), &screen.cover->InputBlockers()}) {
        for (const engine::Ref<ui::Image>& image : *blockers) {
            const ui::RectTransform& rect = *image->rectTransform();
            rects.push_back({rect.anchoredPosition().x, rect.anchoredPosition().y, rect.sizeDelta().x,
                             rect.sizeDelta().y});
            ui::RectTransform* copy = Element("image", screen.canvas->transform(), {0, 0}, {0, 0});
            copy->gameObject()->AddComponent<ui::Image>();
            images.push_back(copy);
        }
    }
    float nudge = 0;
    for (auto _ : state) {
        nudge = nudge > 10 ? 0 : nudge + 1;
        for (std::size_t i = 0; i < images.size(); ++i) {
            images[i]->SetAnchoredPosition({rects[i].x + nudge, rects[i].y});
            images[i]->SetSizeDelta({rects[i].width, rects[i].height});
        }
    }
    state.counters["images"] = static_cast<double>(images.size());
}
BENCHMARK(BM_BaselineImagesPlacedAtKnownRectangles)->Unit(benchmark::kMicrosecond);

}  // namespace

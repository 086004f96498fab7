// Opening a screen from its descriptor: the extra-distance offer's panel (18 rows, in the hub's safe area
// behind the top bar) made by the hub's first open, and opened again once kept, beside the same table built
// bare on a new object in the same run; and a list of 40 board cells made as copies of their bound template,
// beside the same 40 built bare.
#include <benchmark/benchmark.h>

#include <vector>

#include "GameSetup/ServiceScreens.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/Missions/BoardCellNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Services/Ads/DistanceAdNodes.h"
#include "Services/Ads/DistanceAdPanel.h"
#include "UI/TopBar.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Screens/ListRows.h"

namespace {

constexpr int kCells = 40;

// The hub with a top bar in its safe area, the screens registered.
struct Hub {
    engine::TestHost host;
    UIController* hub = nullptr;

    Hub() {
        RegisterServiceScreens();
        RegisterGameplayScreens();
        hub = UIController::CreateInstance();
        hub->TopBar = GameObjects::NewChild<TopBar>(*hub->SafeArea()->transform(), "TopBar");
    }
};

void BM_FirstOpenOfAScreenFromItsDescriptor(benchmark::State& state) {
    Hub world;
    for (auto _ : state) {
        DistanceAdPanel* panel = world.hub->Open<DistanceAdPanel>(kDistanceAd);
        benchmark::DoNotOptimize(panel);
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}
BENCHMARK(BM_FirstOpenOfAScreenFromItsDescriptor)->Unit(benchmark::kMicrosecond);

// The baseline of the first open, in the same run: the same rows built on a new object under the safe area.
void BM_TheSameTableBuiltBare(benchmark::State& state) {
    Hub world;
    engine::Transform* safeArea = world.hub->SafeArea()->transform();
    for (auto _ : state) {
        engine::GameObject* root = engine::GameObject::Create("DistanceAd");
        root->transform()->SetParent(safeArea, false);
        benchmark::DoNotOptimize(assets::TemplateBuilder::Build(kDistanceAd.table(), *root));
        engine::Object::DestroyImmediate(root);
    }
}
BENCHMARK(BM_TheSameTableBuiltBare)->Unit(benchmark::kMicrosecond);

void BM_OpenOfAKeptScreen(benchmark::State& state) {
    Hub world;
    world.hub->Open<DistanceAdPanel>(kDistanceAd);
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.hub->Open<DistanceAdPanel>(kDistanceAd));
    }
}
BENCHMARK(BM_OpenOfAKeptScreen)->Unit(benchmark::kMicrosecond);

void BM_ListOf40RowsCopiedFromTheirBoundTemplate(benchmark::State& state) {
    Hub world;
    auto* prefab = LVAddressables::LoadAssetGameObject<ui::Image>(std::string(kBoardCell.address));
    engine::GameObject* area = engine::GameObject::Create("PuzzleArea");
    for (auto _ : state) {
        ListRows<ui::Image> cells;
        cells.Use(prefab, area->transform());
        cells.Show(kCells);
        benchmark::DoNotOptimize(cells[kCells - 1]);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            engine::Object::DestroyImmediate(cells[i]->gameObject());
        }
    }
}
BENCHMARK(BM_ListOf40RowsCopiedFromTheirBoundTemplate)->Unit(benchmark::kMicrosecond);

// The baseline of the list, in the same run: the same 40 rows built bare.
void BM_The40RowsBuiltBare(benchmark::State& state) {
    Hub world;
    engine::GameObject* area = engine::GameObject::Create("PuzzleArea");
    std::vector<engine::GameObject*> cells(kCells);
    for (auto _ : state) {
        for (engine::GameObject*& cell : cells) {
            cell = engine::GameObject::Create("BoardCell");
            cell->transform()->SetParent(area->transform(), false);
            assets::TemplateBuilder::Build(kBoardCell.table(), *cell);
        }
        benchmark::DoNotOptimize(cells.back());
        for (engine::GameObject* cell : cells) {
            engine::Object::DestroyImmediate(cell);
        }
    }
}
BENCHMARK(BM_The40RowsBuiltBare)->Unit(benchmark::kMicrosecond);

}  // namespace

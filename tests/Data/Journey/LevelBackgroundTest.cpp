/*
 * Checks which background animation the level scene gets for the active task of a region. Active
 * and Travelling place a task in the progress, GetLevelBackgroundAnimationReference chooses a
 * reference, and Describe turns it into "tile/animation" text for comparison. References of the
 * task or of the travelled connection come first; after them a task falls back to its landmark,
 * and a travel to the region's default and then to the train's landmark. Random choice draws on
 * the global engine::Random, so the test for it seeds that before each series.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Platform/Engine/Random.h"

using namespace journey_test;

namespace {

// The level scene's background for the region's active task; the train stands at lm1.
class LevelBackgroundTest : public RegionTest {
public:
    static std::shared_ptr<TaskAnimationReference> Ref(const std::string& tile, const std::string& animation) {
        auto reference = std::make_shared<TaskAnimationReference>();
        reference->tileId = tile;
        reference->backgroundAnimation = animation;
        return reference;
    }

    // A null reference becomes "none", so a missing background fails as a readable mismatch
    // instead of a crash.
    static std::string Describe(const std::shared_ptr<TaskAnimationReference>& reference) {
        return reference != nullptr ? reference->tileId + "/" + reference->backgroundAnimation : "none";
    }

    // A task at lm3 with four gems to collect and the given background references.
    std::shared_ptr<PlayerTask> Active(RegionPlayerData& progress, const std::string& type,
                                       TaskAnimationReferences references, int32_t covered = 0) {
        auto definition = Def("t", type, {"lm3"});
        // Together with covered this sets the progress: covered 4 makes the task finished, and 2
        // puts it halfway.
        definition->goal = std::make_shared<TaskCurrentAmountCondition>(4);
        definition->EditRare().backgroundAnimationReference = std::move(references);
        // The definition joins the region's tasks before it is unlocked, so the progress and the
        // region know the same object.
        region_->tasks.push_back(definition);
        auto task = Unlocked(progress, definition);
        task->status.currentAmount = covered;
        progress.ActiveTask = task;
        return task;
    }

    // A travel lm1 to lm2 whose ends the map has placed, the train at its start.
    static std::shared_ptr<TravelPlayerTask> Travelling(RegionPlayerData& progress, bool placed = true) {
        auto travel = Travel("lm1", "lm2");
        // The travel needs its task data and its connections in place before the progress can ask
        // which connection lies under the train.
        travel->LinkTaskData(travel->task, false);
        travel->LoadConnections();
        // Left unplaced, the travel has no map positions from which to tell the connection under
        // the train.
        if (placed) {
            travel->StartMapPosition = 60.0f;
            travel->EndMapPosition = 300.0f;
        }
        // A travel is held twice, as the travel task and as the active task, and the two must be
        // the same object.
        progress.travelTask = travel;
        progress.ActiveTask = travel;
        return travel;
    }
};

TEST_F(LevelBackgroundTest, TheBackgroundFollowsTheActiveTask) {
    using References = std::vector<std::shared_ptr<TaskAnimationReference>>;
    struct Case {
        const char* name;
        std::function<void(LevelBackgroundTest&, RegionPlayerData&)> arrange;
        const char* background;
    };
    // The train stands at lm1 and the task at lm3, so "tile_lm1/default" and "tile_lm3/default"
    // tell the two landmark fallbacks apart. A reference without a tile counts as no reference,
    // both on a task and on a connection.
    const Case cases[] = {
        {"no active task", [](auto&, auto&) {}, "tile_lm1/default"},
        {"a finished task: the train's landmark",
         [](auto& t, auto& p) { t.Active(p, "pickup", References{Ref("mill", "work")}, 4); }, "tile_lm1/default"},
        {"a chest: the train's landmark",
         [](auto& t, auto& p) {
             // Active has already made the plain task active; the chest reuses its definition and
             // then takes its place. The "mill/work" reference is therefore present but ignored.
             auto chest = std::make_shared<TreasurePlayerTask>();
             chest->LinkTaskData(t.Active(p, "treasure", References{Ref("mill", "work")})->Task, false);
             p.ActiveTask = chest;
         },
         "tile_lm1/default"},
        {"sequential references in step with the progress",
         [](auto& t, auto& p) {
             // Two of four gems are covered and there are four references, so the third one,
             // "c/3", is due. The flag can be set after the task became active because the
             // reference is chosen only when asked for.
             t.Active(p, "pickup", References{Ref("a", "1"), Ref("b", "2"), Ref("c", "3"), Ref("d", "4")}, 2)
                 ->Task->EditRare().sequentialBackground = true;
         },
         "c/3"},
        {"no references: the task's landmark",
         [](auto& t, auto& p) { t.Active(p, "pickup", std::nullopt); }, "tile_lm3/default"},
        {"a reference without tile: the task's landmark",
         [](auto& t, auto& p) { t.Active(p, "pickup", References{Ref("", "work")}); }, "tile_lm3/default"},
        {"a travel: the connection under the train",
         [](auto&, auto& p) {
             p.Region->connections[0]->backgroundAnimationReference = References{Ref("forest", "birds")};
             // The region has a default as well, so the result shows that the connection's own
             // reference wins over it.
             p.Region->defaultBackgroundAnimationReference = References{Ref("plain", "wind")};
             Travelling(p);
         },
         "forest/birds"},
        {"a travel over a connection without references: the region's",
         [](auto&, auto& p) {
             p.Region->defaultBackgroundAnimationReference = References{Ref("plain", "wind")};
             Travelling(p);
         },
         "plain/wind"},
        {"a travel over a connection whose reference has no tile: the region's",
         [](auto&, auto& p) {
             // The connection has a reference, but without a tile it cannot be shown, so the
             // region's default is used and not the animation "birds" on some other tile.
             p.Region->connections[0]->backgroundAnimationReference = References{Ref("", "birds")};
             p.Region->defaultBackgroundAnimationReference = References{Ref("plain", "wind")};
             Travelling(p);
         },
         "plain/wind"},
        {"a travel the map has not placed: the region's",
         [](auto&, auto& p) {
             // The connection's reference would win if the travel were placed, so "plain/wind" can
             // only come from the missing positions.
             p.Region->connections[0]->backgroundAnimationReference = References{Ref("forest", "birds")};
             p.Region->defaultBackgroundAnimationReference = References{Ref("plain", "wind")};
             Travelling(p, false);
         },
         "plain/wind"},
        {"a travel in a region without default: the train's landmark", [](auto&, auto& p) { Travelling(p); },
         "tile_lm1/default"},
    };
    for (const Case& c : cases) {
        // The cases write into the region, and the last one expects no default although earlier
        // ones set it, so every case needs a fresh setup. The train is placed before arrange runs,
        // so that a case may build on it.
        auto progress = Progress({});
        progress->SetCurrentLandmark("lm1");
        c.arrange(*this, *progress);
        EXPECT_EQ(Describe(progress->GetLevelBackgroundAnimationReference()), c.background) << c.name;
    }
}

TEST_F(LevelBackgroundTest, RandomChoicesRepeatForTheSameSeed) {
    using References = std::vector<std::shared_ptr<TaskAnimationReference>>;
    auto progress = Progress({});
    progress->SetCurrentLandmark("lm1");
    // Three references without the sequential flag, so each call draws one at random.
    Active(*progress, "pickup", References{Ref("a", "1"), Ref("b", "2"), Ref("c", "3")});
    std::vector<std::string> first;
    std::vector<std::string> second;
    engine::Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        first.push_back(Describe(progress->GetLevelBackgroundAnimationReference()));
    }
    // Going back to the same seed restarts the generator, so the second series must match the
    // first draw by draw.
    engine::Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        second.push_back(Describe(progress->GetLevelBackgroundAnimationReference()));
    }
    EXPECT_EQ(first, second);
    // Equal series alone would also come from a choice that always gives "a/1", so at least one of
    // the 20 draws has to differ from the first.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 20) << "every draw the same reference";
}

TEST_F(LevelBackgroundTest, WithoutLandmarksThereIsNoBackground) {
    auto progress = Progress({}, 0);
    // With no active task the train's landmark would be the fallback; without landmarks the result
    // is null, which callers have to expect.
    EXPECT_EQ(progress->GetLevelBackgroundAnimationReference(), nullptr);
}

}  // namespace

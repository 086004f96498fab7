/*
 * Checks a region's configuration: the shortest route between landmarks, lookups by id, the walk
 * over a task's ancestors, and the problems Link reports. A search returns the connections it uses
 * and writes the length to its last argument, so most route tests check both. The fixture's region
 * is made anew by SetUp for each test, and the tables of named cases run in loops that print the
 * name on failure. After a change to the connections Link is called before the next search,
 * whereas task lookups follow the task list without it.
 */
#include "Data/Journey/RegionConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Data/Journey/JourneyBuilders.h"

using namespace journey_test;

namespace {

// lm1 - lm2 - lm3 - lm4 with a parallel pair of tracks between lm1 and lm3, an island (lm5) and a track
// that leads off to a landmark the region does not list (lm9).
class RouteTest : public ::testing::Test {
protected:
    // The order of the connections is part of the tests: cases name them by index, so 0 is
    // lm1-lm2, 3 is lm3-lm1 with length 8 and 4 is lm3-lm4.
    void SetUp() override {
        region = Region("r1", {Landmark("lm1"), Landmark("lm2"), Landmark("lm3"), Landmark("lm4"), Landmark("lm5")},
                        {Connection("lm1", "lm2", 5), Connection("lm2", "lm3", 5), Connection("lm1", "lm3", 20),
                         Connection("lm3", "lm1", 8), Connection("lm3", "lm4", 1), Connection("lm4", "lm9", 1)});
    }

    // Finds each connection of the route by pointer, so a copy with the same values would not be
    // found. The indices keep the order of the route.
    std::vector<int> RouteIndices(const RegionConfig::Route& route) const {
        std::vector<int> indices;
        for (const auto& connection : route) {
            for (std::size_t i = 0; i < region->connections.size(); ++i) {
                if (region->connections[i] == connection) {
                    indices.push_back(static_cast<int>(i));
                }
            }
        }
        return indices;
    }

    std::shared_ptr<RegionConfig> region;
};

// landmarks lists the ids the search may pass through, and route the expected connections as
// indices.
struct RouteCase {
    const char* name;
    std::vector<std::string> landmarks;
    std::string start;
    std::string end;
    int32_t distance;
    std::vector<int> route;
};

// lm5 is listed although no track reaches it; lm9 is left out although one does.
const std::vector<std::string> kAll = {"lm1", "lm2", "lm3", "lm4", "lm5"};

// From lm1 to lm3 there are 5 + 5 over lm2, 20 on one direct track and 8 on the other, which is
// listed as lm3-lm1: tracks work both ways, so 8 wins. From lm4 to lm2 both tracks are taken
// backwards, 1 + 5 = 6. A start missing from the list is added, but a missing end is not, which is
// why lm9 is unreachable despite its track.
TEST_F(RouteTest, FindsTheShortestRouteOverTheGivenLandmarks) {
    const std::vector<RouteCase> cases = {
        {"shorter of two parallel tracks", kAll, "lm1", "lm3", 8, {3}},
        {"parallel track then onwards", kAll, "lm1", "lm4", 9, {3, 4}},
        {"against the direction of the tracks", kAll, "lm4", "lm2", 6, {4, 1}},
        {"start equals end", kAll, "lm2", "lm2", 0, {}},
        {"island is unreachable", kAll, "lm1", "lm5", RegionConfig::Unreachable, {}},
        {"end outside the list", kAll, "lm1", "lm9", RegionConfig::Unreachable, {}},
        {"excluded landmark blocks the way", {"lm1", "lm2", "lm4"}, "lm1", "lm4", RegionConfig::Unreachable, {}},
        {"start missing from the list is added", {"lm2", "lm3"}, "lm1", "lm3", 8, {3}},
        {"duplicates and empty ids", {"lm1", "", "lm1", "lm2", "lm3", "lm2"}, "lm2", "lm1", 5, {0}},
        {"unknown start", kAll, "lm7", "lm1", RegionConfig::Unreachable, {}},
        {"empty list", {}, "lm1", "lm2", RegionConfig::Unreachable, {}},
    };
    for (const auto& c : cases) {
        int32_t distance = -1;
        const auto route = region->Dijkstra(c.landmarks, c.start, c.end, distance);
        EXPECT_EQ(distance, c.distance) << c.name;
        EXPECT_EQ(RouteIndices(route), c.route) << c.name;
    }
}

TEST_F(RouteTest, EmptyStartOrEndGivesNoRouteAndNoDistance) {
    for (const auto& [start, end] : std::vector<std::pair<std::string, std::string>>{{"", "lm2"}, {"lm1", ""}}) {
        // An empty id sets the distance to 0 and not to Unreachable; starting from -1 proves it is
        // written.
        int32_t distance = -1;
        EXPECT_TRUE(region->Dijkstra(kAll, start, end, distance).empty());
        EXPECT_EQ(distance, 0);
    }
}

TEST_F(RouteTest, RouteRunsFromStartToEnd) {
    int32_t distance = 0;
    const auto route = region->Dijkstra(kAll, "lm2", "lm4", distance);
    // lm2-lm3-lm4 is 5 + 1 = 6. Both tracks are listed in the direction of travel; one taken
    // backwards would have its start and end the other way round.
    ASSERT_EQ(route.size(), 2U);
    EXPECT_EQ(route.front()->start, "lm2");
    EXPECT_EQ(route.back()->end, "lm4");
    EXPECT_EQ(distance, 6);
}

// Both tracks are 4 long and join the same pair, so the order in the list decides; an equal
// distance must not replace one already found.
TEST(RouteSearch, EqualDistancesKeepTheFirstConnection) {
    auto region = Region("r", {Landmark("a"), Landmark("b")}, {Connection("a", "b", 4), Connection("b", "a", 4)});
    int32_t distance = 0;
    const auto route = region->Dijkstra({"a", "b"}, "a", "b", distance);
    ASSERT_EQ(route.size(), 1U);
    EXPECT_EQ(route[0], region->connections[0]);
}

// Tracks work both ways, so going back and forth on the one of -7 could lower the sum for ever;
// the answer stays at -7, the direct track. The way over b costs -3 + 2147483647 = 2147483644 and
// loses.
TEST(RouteSearch, NegativeAndHugeDistancesStayBounded) {
    auto region = Region("r", {Landmark("a"), Landmark("b"), Landmark("c")},
                         {Connection("a", "b", -3), Connection("b", "c", 2147483647), Connection("c", "a", -7)});
    int32_t distance = 0;
    const auto route = region->Dijkstra({"a", "b", "c"}, "a", "c", distance);
    EXPECT_EQ(distance, -7);
    ASSERT_EQ(route.size(), 1U);
    EXPECT_EQ(route[0], region->connections[2]);
}

TEST(RouteSearch, LinkingAgainPicksUpChangedTrack) {
    auto region = Region("r", {Landmark("a"), Landmark("b")});
    int32_t distance = 0;
    EXPECT_TRUE(region->Dijkstra({"a", "b"}, "a", "b", distance).empty());
    region->connections.push_back(Connection("a", "b", 3));
    region->Link();
    EXPECT_EQ(region->Dijkstra({"a", "b"}, "a", "b", distance).size(), 1U);
    EXPECT_EQ(distance, 3);
}

// Null entries are passed over in both lists, and of two tasks with one id the first wins, which
// only comparing the pointers can show.
TEST(RegionLookups, FirstMatchInListOrder) {
    auto first = Task("t1");
    auto second = Task("t1");
    auto region = Region("r", {Landmark("lm1"), nullptr}, {}, {nullptr, first, second});
    EXPECT_EQ(region->GetTask("t1"), first);
    EXPECT_EQ(region->GetTask("t2"), nullptr);
    EXPECT_EQ(region->GetLandmark("lm1"), region->landmarks[0]);
    EXPECT_EQ(region->GetLandmark("missing"), nullptr);
}

// Task lookups are indexed; whatever happens to the list after a lookup, the next one answers from the
// list as it is now.
TEST(RegionLookups, TaskLookupsFollowTheListAfterItChanges) {
    // found must be answered after the change; gone must no longer be, and is null where no id
    // disappears. change is a plain function pointer, so its lambdas cannot capture.
    struct Case {
        const char* name;
        void (*change)(RegionConfig&);
        const char* found;
        const char* gone;
    };
    const Case cases[] = {
        {"appended", [](RegionConfig& r) { r.tasks.push_back(Task("t4")); }, "t4", nullptr},
        {"removed", [](RegionConfig& r) { r.tasks.erase(r.tasks.begin()); }, "t2", "t1"},
        {"replaced in place", [](RegionConfig& r) { r.tasks[1] = Task("t9"); }, "t9", "t2"},
        {"renamed in place", [](RegionConfig& r) { r.tasks[2]->id = "t7"; }, "t7", "t3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto region = Region("r", {Landmark("lm1")}, {}, {Task("t1"), Task("t2"), Task("t3")});
        // With room for 8, a fourth task changes the size but not the address of the storage;
        // replacing or renaming a task changes neither.
        region->tasks.reserve(8);  // an append keeps the storage where it is
        // Asking for each id first gives the index a chance to exist before the list changes;
        // otherwise it might be built from the changed list.
        for (const char* id : {"t1", "t2", "t3"}) {
            ASSERT_NE(region->GetTask(id), nullptr);
        }
        c.change(*region);
        const auto found = region->GetTask(c.found);
        ASSERT_NE(found, nullptr);
        const auto first = std::find_if(region->tasks.begin(), region->tasks.end(),
                                        [&c](const auto& task) { return task->id == c.found; });
        EXPECT_EQ(found, *first);
        if (c.gone != nullptr) {
            EXPECT_EQ(region->GetTask(c.gone), nullptr);
        }
    }
}

TEST(RegionTaskParents, FollowsUnlockConditionsWithinTheRegion) {
    auto a = Task("a");
    auto b = Task("b");
    // elsewhere is no task of this region and gives no parent; a is named by two conditions but
    // comes out once.
    auto c = Task("c", {Finished("b"), Finished("elsewhere"), NotFinished("a")}, {Finished("a")});
    auto region = Region("r", {}, {}, {a, b, c});
    EXPECT_EQ(CollectIds(region->TaskParents(c)), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(CollectIds(region->TaskParents(nullptr)).empty());
}

// The walk goes depth first, a parent before its own ancestors, and does not remember other paths:
// left, root, then right and root again. A caller that needs each task once has to drop the
// repeats.
TEST(RegionAllTaskParents, YieldsASharedAncestorOncePerPath) {
    auto root = Task("root");
    auto left = Task("left", {Finished("root")});
    auto right = Task("right", {Finished("root")});
    auto leaf = Task("leaf", {Finished("left"), Finished("right")});
    auto region = Region("r", {}, {}, {root, left, right, leaf});
    EXPECT_EQ(CollectIds(region->AllTaskParents(leaf)), (std::vector<std::string>{"left", "root", "right", "root"}));
}

// root would pass the filter but is reached only through left, so it is skipped too.
TEST(RegionAllTaskParents, FilterSkipsATaskWithItsAncestors) {
    auto root = Task("root");
    auto left = Task("left", {Finished("root")});
    auto right = Task("right");
    auto leaf = Task("leaf", {Finished("left"), Finished("right")});
    auto region = Region("r", {}, {}, {root, left, right, leaf});
    auto notLeft = [](const RegionConfig::TaskPtr& task) { return task->id != "left"; };
    EXPECT_EQ(CollectIds(region->AllTaskParents(leaf, notLeft)), (std::vector<std::string>{"right"}));
}

// The start itself is yielded once when the cycle closes, and the walk ends there: b, then a.
TEST(RegionAllTaskParents, DependencyCycleEnds) {
    auto a = Task("a", {Finished("b")});
    auto b = Task("b", {Finished("a")});
    auto self = Task("self", {Finished("self")});
    auto region = Region("r", {}, {}, {a, b, self});
    EXPECT_EQ(CollectIds(region->AllTaskParents(a)), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(CollectIds(region->AllTaskParents(self)), (std::vector<std::string>{"self"}));
}

struct BrokenRegionCase {
    const char* name;
    std::shared_ptr<RegionConfig> region;
    std::size_t problems;
};

// Each broken region has one kind of problem and so one report; the last one holds three null
// entries, which still count as a single problem.
TEST(RegionLink, ReportsBrokenConfiguration) {
    const std::vector<BrokenRegionCase> cases = {
        {"sound region", Region("r", {Landmark("a"), Landmark("b")}, {Connection("a", "b", 2)}, {Task("t")}), 0},
        {"no landmarks", Region("r"), 1},
        {"unknown landmark in a connection", Region("r", {Landmark("a")}, {Connection("a", "zz", 2)}), 1},
        {"negative distance", Region("r", {Landmark("a"), Landmark("b")}, {Connection("a", "b", -1)}), 1},
        {"duplicate landmark", Region("r", {Landmark("a"), Landmark("a")}), 1},
        {"duplicate task", Region("r", {Landmark("a")}, {}, {Task("t"), Task("t")}), 1},
        {"empty entries", Region("r", {Landmark("a"), nullptr}, {nullptr}, {nullptr}), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.region->Link().size(), c.problems) << c.name;
        int32_t distance = 0;
        // The result is not checked: a region with problems must still get through a search, even
        // for ids it lacks.
        c.region->Dijkstra({"a", "b"}, "a", "b", distance);
        // Once linked, the list holds no null landmark, even where one was given.
        for (const auto& landmark : c.region->landmarks) {
            EXPECT_NE(landmark, nullptr) << c.name;
        }
    }
}

}  // namespace

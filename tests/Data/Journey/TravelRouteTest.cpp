/*
 * Checks a travel's route through a small region: which landmarks it joins, how long it is, which
 * map tiles it is drawn with, and which connection the train is on. The fixture makes its own
 * region the player's current one, with the train at lm1, since travels look up the start and the
 * connections there. Some tests build a new travel from a destination, others fill in a default
 * one as a saved travel would be. Tile indices link the two halves: a map position becomes an
 * index, which is then placed among the route's tiles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/DuplicateChildren.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Journey/TravelPlayerTask.h"

using namespace journey_test;

namespace {

// The expected values fit (position + 10) / 120 cut toward zero. 109.9 gives 119.9 / 120, so 0,
// and 110 gives 1; on the negative side -129 gives -119 / 120, so still 0, and -130 gives -1.
// Positions too large for the index end at the integer limits and a NaN gives 0, because
// converting such floats directly is undefined in C++.
TEST(TrackTileIndex, ChangesTenUnitsBeforeEachTileBorderAndRoundsTowardZero) {
    struct Case {
        float position;
        int32_t index;
    };
    const Case cases[] = {
        {-10.0f, 0},  {109.9f, 0}, {110.0f, 1}, {-130.0f, -1}, {-129.0f, 0},
        {1e30f, std::numeric_limits<int32_t>::max()}, {std::numeric_limits<float>::lowest(), std::numeric_limits<int32_t>::min()},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DuplicateChildren::GetTileIndexFromPostion(c.position), c.index) << c.position;
    }
}

// Three landmarks lm1 - lm2 - lm3, 10 apart, each connection with tiles in both directions; lm2 has a tile of
// its own for trains passing through, lm1 and lm3 extra tiles beyond them.
class TravelRouteTest : public RegionTest {
protected:
    std::shared_ptr<RegionPlayerData> progress_;

    void SetUp() override {
        // The base set-up runs first; the user whose regions are replaced below comes from that
        // fixture.
        RegionTest::SetUp();
        auto lm1 = Landmark("lm1");
        lm1->bottomConnectionTiles = std::vector<std::string>{"b1a", "b1b"};
        lm1->topConnectionTiles = std::vector<std::string>{"t1"};
        auto lm2 = Landmark("lm2");
        lm2->travelingTile = "pass2";
        auto lm3 = Landmark("lm3");
        lm3->bottomConnectionTiles = std::vector<std::string>{"b3"};
        lm3->topConnectionTiles = std::vector<std::string>{"t3"};
        auto c12 = Connection("lm1", "lm2", 10);
        c12->tilesUp = std::vector<std::string>{"u12a", "u12b"};
        c12->tilesDown = std::vector<std::string>{"d12"};
        auto c23 = Connection("lm2", "lm3", 10);
        c23->tilesUp = std::vector<std::string>{"u23"};
        c23->tilesDown = std::vector<std::string>{"d23a", "d23b"};
        // lm4 belongs to the region but has no connection, so it serves as the destination that
        // exists and cannot be reached.
        region_ = Region("r1", {lm1, lm2, lm3, Landmark("lm4")}, {c12, c23});
        region_->Link();
        progress_ = std::make_shared<RegionPlayerData>("r1");
        progress_->Region = region_;
        progress_->SetCurrentLandmark("lm1");
        // The progress is entered in the list, named as the active region and set as the current
        // one, so that these three views of the player agree.
        User().Regions->regions = {progress_};
        User().Regions->activeRegion = "r1";
        User().CurrentRegion = progress_;
    }

    // Matches the stored direction only. Both connections run upward, so asking for lm2 to lm1
    // gives null.
    std::shared_ptr<ConnectionConfig> Joining(const std::string& start, const std::string& end) const {
        for (const auto& connection : region_->connections) {
            if (connection->start == start && connection->end == end) {
                return connection;
            }
        }
        return nullptr;
    }

    // Writes the tiles as one line: a landmark's own tile has the landmark's id in front, and a
    // rotated tile ends in "^". The tile of a landmark passed through has no id in front.
    static std::string Describe(const std::vector<MapTilePlacement>& tiles) {
        std::string text;
        for (const auto& placement : tiles) {
            text += (text.empty() ? "" : " ") + (placement.landmark.empty() ? "" : placement.landmark + ":") +
                    placement.tile + (placement.rotate ? "^" : "");
        }
        return text;
    }
};

TEST_F(TravelRouteTest, ANewTravelGoesFromTheTrainToItsDestinationWithTheDistanceAsGoal) {
    TravelPlayerTask travel("lm3", false);
    EXPECT_EQ(travel.startLandmark, "lm1");
    EXPECT_EQ(travel.endLandmark, "lm3");
    EXPECT_EQ(travel.id, "travel_lm3");
    ASSERT_NE(travel.Task, nullptr);
    // The travel makes its own definition, and both members must refer to that same object.
    EXPECT_EQ(travel.Task, travel.task);
    EXPECT_EQ(travel.Task->type, "travel");
    EXPECT_EQ(travel.Task->missionType, "crossword");
    ASSERT_TRUE(travel.Task->Rare().backgroundAnimationReference.has_value());
    EXPECT_EQ(travel.Task->Rare().backgroundAnimationReference->size(), 1U);
    // The goal is the route's length, 10 + 10.
    EXPECT_EQ(travel.AmountGoal(), 20);
    EXPECT_EQ(travel.Connections(), (RegionConfig::Route{Joining("lm1", "lm2"), Joining("lm2", "lm3")}));
}

TEST_F(TravelRouteTest, ADestinationOutOfReachOrWhereTheTrainStandsLeavesTheTravelWithoutOne) {
    struct Case {
        const char* end;
        bool ignore0;
        const char* kept;
    };
    // lm1 is where the train stands, lm4 has no connection and lm9 does not exist. The second
    // constructor argument keeps such a destination, and a definition is then made for it as well.
    const Case cases[] = {
        {"lm1", false, ""}, {"lm4", false, ""}, {"lm9", false, ""}, {"lm1", true, "lm1"}, {"lm4", true, "lm4"},
    };
    for (const Case& c : cases) {
        TravelPlayerTask travel(c.end, c.ignore0);
        EXPECT_EQ(travel.endLandmark, c.kept) << c.end << (c.ignore0 ? " kept" : "");
        EXPECT_EQ(travel.Task != nullptr, c.ignore0) << c.end;
    }
}

TEST_F(TravelRouteTest, ASavedTravelWithoutStartSetsOffFromTheFirstLandmarks) {
    struct Case {
        const char* end;
        const char* start;
        int32_t distance;
    };
    // The start is the region's first landmark that is not the destination: lm1 as a rule, lm2
    // when lm1 is the destination. An unreachable destination still gets a start, and its goal
    // becomes RegionConfig::Unreachable.
    const Case cases[] = {{"lm3", "lm1", 20}, {"lm1", "lm2", 10}, {"lm4", "lm1", RegionConfig::Unreachable}};
    for (const Case& c : cases) {
        TravelPlayerTask travel;
        travel.endLandmark = c.end;
        EXPECT_EQ(travel.LoadConnections(), c.distance) << c.end;
        EXPECT_EQ(travel.startLandmark, c.start) << c.end;
        EXPECT_EQ(travel.AmountGoal(), c.distance) << c.end;
    }
}

TEST_F(TravelRouteTest, TheBlockingLandmarkIsTheFirstBrokenOneOnTheWayFromTheStart) {
    struct Case {
        std::vector<std::string> broken;
        const char* blocking;
    };
    // The order along the route decides, not the order in which landmarks break: with lm3 and lm2
    // broken, lm2 blocks. The start and the destination count too, while lm4 lies off the route.
    const std::vector<Case> cases = {
        {{}, ""}, {{"lm4"}, ""}, {{"lm2"}, "lm2"}, {{"lm3", "lm2"}, "lm2"}, {{"lm3"}, "lm3"}, {{"lm1", "lm2"}, "lm1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocking);
        // The cases share one region, so the damage of the previous case is cleared first.
        for (const auto& landmark : region_->landmarks) {
            landmark->brokenCounter = 0;
        }
        for (const auto& landmark : c.broken) {
            region_->GetLandmark(landmark)->brokenCounter = 1;
        }
        // A saved travel, whose route is looked up on the way.
        TravelPlayerTask travel;
        travel.startLandmark = "lm1";
        travel.endLandmark = "lm3";
        const auto blocking = travel.GetBlockingLandmark();
        EXPECT_EQ(blocking != nullptr ? blocking->id : "", c.blocking);
    }
}

TEST_F(TravelRouteTest, TheTilesRunFromTheLeadInOverEveryConnectionToTheLeadOut) {
    struct Case {
        const char* start;
        const char* end;
        const char* tiles;
        int32_t startIdx;
        int32_t endIdx;
    };
    // In the first row lm1's bottom tiles lead in, in reverse so that b1a touches the landmark.
    // They take indices 0 and 1, which puts lm1 at 2. The passed landmark lm2 shows its travelling
    // tile, and lm3 follows at 7 before its top tile leads out. The way back uses the tilesDown
    // lists. lm2 has no bottom tiles, so a route starting there begins at index 0.
    const Case cases[] = {
        {"lm1", "lm3", "b1b b1a lm1:tile_lm1 u12a u12b pass2 u23 lm3:tile_lm3 t3", 2, 7},
        {"lm3", "lm1", "b3 lm3:tile_lm3 d23a d23b pass2 d12 lm1:tile_lm1 t1", 1, 6},
        {"lm2", "lm3", "lm2:tile_lm2 u23 lm3:tile_lm3 t3", 0, 2},
    };
    for (const Case& c : cases) {
        auto travel = Travel(c.start, c.end);
        EXPECT_EQ(Describe(travel->Tiles()), c.tiles) << c.start << " to " << c.end;
        EXPECT_EQ(travel->StartTileIdx(), c.startIdx) << c.start << " to " << c.end;
        EXPECT_EQ(travel->EndTileIdx(), c.endIdx) << c.start << " to " << c.end;
        EXPECT_FALSE(travel->IsRotated());
    }
}

TEST_F(TravelRouteTest, ARouteAgainstTheOnlyAuthoredDirectionIsLaidRotated) {
    // Without upward tiles the route has to use the downward ones, turned round. The lead-in then
    // comes from lm1's top tile instead of its bottom ones, and lm2 has nothing to lead out with,
    // so its own tile is the last.
    Joining("lm1", "lm2")->tilesUp.reset();
    auto travel = Travel("lm1", "lm2");
    EXPECT_EQ(Describe(travel->Tiles()), "t1^ lm1:tile_lm1^ d12^ lm2:tile_lm2^");
    EXPECT_TRUE(travel->IsRotated());
    EXPECT_EQ(travel->StartTileIdx(), 1);
    EXPECT_EQ(travel->EndTileIdx(), 3);
}

TEST_F(TravelRouteTest, ATravelWithoutRouteHasNoTiles) {
    auto travel = Travel("lm1", "lm4");
    EXPECT_TRUE(travel->Tiles().empty());
    EXPECT_FALSE(travel->IsRotated());
    EXPECT_EQ(travel->GetCurrentConnection(), nullptr);
}

// lm1 to lm3: lm1's tile is tile 2, lm3's tile 7; the first connection's stretch runs up to lm2's tile 5.
TEST_F(TravelRouteTest, TheCurrentConnectionIsTheOneUnderTheTrain) {
    struct Case {
        int32_t covered;  // of 20
        const char* connection;
    };
    // The route spans 300 to 900 on the map, so each unit covered is 30. At 8 the train is at 540,
    // tile 4, before lm2's tile 5. At 10 it is at 600, tile 5, which already belongs to the second
    // connection. At 19 it is at 870, tile 7, the destination's own tile.
    const Case cases[] = {
        {0, "lm1-lm2"}, {5, "lm1-lm2"}, {8, "lm1-lm2"}, {10, "lm2-lm3"}, {17, "lm2-lm3"},
        {19, ""},  // already over the destination's tile
        {20, ""},
    };
    for (const Case& c : cases) {
        auto travel = Travel("lm1", "lm3");
        // Loading the route sets the goal of 20 that the covered amounts are measured against.
        travel->LoadConnections();
        // Tiles are 120 long, so adding 60 puts the position in the middle of the tile.
        travel->StartMapPosition = 120.0f * 2 + 60;
        travel->EndMapPosition = 120.0f * 7 + 60;
        travel->status.currentAmount = c.covered;
        const auto connection = travel->GetCurrentConnection();
        EXPECT_EQ(connection != nullptr ? connection->start + "-" + connection->end : "", c.connection) << c.covered;
    }
}

TEST_F(TravelRouteTest, NoConnectionIsUnderTheTrainBeforeTheMapPlacesTheRoute) {
    auto travel = Travel("lm1", "lm3");
    EXPECT_EQ(travel->GetCurrentConnection(), nullptr);
    // One placed end is not enough; the connection is found only when both are known. 300 and 900
    // are the middles of tiles 2 and 7, and with nothing covered the train is on the first
    // connection.
    travel->StartMapPosition = 300.0f;
    EXPECT_EQ(travel->GetCurrentConnection(), nullptr) << "the end is not placed";
    travel->EndMapPosition = 900.0f;
    EXPECT_EQ(travel->GetCurrentConnection(), Joining("lm1", "lm2"));
}

}  // namespace

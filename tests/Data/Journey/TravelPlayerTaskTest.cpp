/*
 * Checks where a travel task puts the train on the map and what it costs to arrive at once. The
 * position is the share of the distance goal covered so far, laid between the start and end map
 * positions. The cost combines a start price and a price per 1000 units of distance left, both
 * read from the ConfigValues installed in the model world.
 */
#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/TravelPlayerTask.h"

#include <gtest/gtest.h>

#include "Data/ModelWorld.h"
#include "Platform/Engine/TestHost.h"

namespace {

class TravelPlayerTaskTest : public ::testing::Test {
protected:
    // Members are constructed in this order and destroyed in reverse, so the host and the world
    // exist before the travel and outlast it.
    engine::TestHost host_;
    ModelWorld world_;
    TravelPlayerTask travel_;

    void SetUp() override {
        // The two positions are 200 apart, so with a goal of 200 one unit covered moves the train
        // one unit.
        travel_.StartMapPosition = 100;
        travel_.EndMapPosition = 300;
    }

    // Installs a whole new ConfigValues, so values other than these two prices return to their
    // defaults.
    void SetPrice(int32_t start, int32_t per1000) {
        auto values = std::make_shared<ConfigValues>();
        values->startTravelPriceAmount = start;
        values->travelPricePer1000Distance = Resource::Make(ResType::Currency, per1000, "DI");
        world_.TitleData().SetConfigValues(values);
    }
};

TEST_F(TravelPlayerTaskTest, TheTrainStandsAtTheShareOfTheDistanceCovered) {
    struct Case {
        int32_t goal;
        int32_t covered;
        float position;
    };
    // 50 of 200 is a quarter of the way: 100 + 0.25 * 200 = 150. Amounts beyond the goal or below
    // zero stay at the ends, and a goal of 0 counts as arrived instead of dividing by zero.
    const std::vector<Case> cases = {
        {200, 50, 150}, {200, 0, 100}, {200, 200, 300}, {200, 450, 300}, {200, -30, 100}, {0, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal << " " << c.covered);
        travel_.SetAmountGoal(c.goal);
        travel_.status.currentAmount = c.covered;
        EXPECT_FLOAT_EQ(travel_.CalcCurrentMapPositionFromTask(), c.position);
    }
}

TEST_F(TravelPlayerTaskTest, ThePreviousPositionComesFromTheStatusKeptBeforeTheLevel) {
    travel_.SetAmountGoal(200);
    travel_.status.currentAmount = 150;
    // No earlier status has been kept yet, so the previous position equals the current one: 100 +
    // 150 / 200 * 200 = 250.
    EXPECT_FLOAT_EQ(travel_.CalcPreviousMapPositionFromTask(), 250);
    travel_.PreviousStatus = RequirementStatus{50, 0};
    EXPECT_FLOAT_EQ(travel_.CalcPreviousMapPositionFromTask(), 150);
    EXPECT_FLOAT_EQ(travel_.CalcCurrentMapPositionFromTask(), 250);
}

TEST_F(TravelPlayerTaskTest, ArrivingAtOnceCostsTheStartPriceAndTheDistanceLeft) {
    struct Case {
        int32_t per1000;
        int32_t left;
        int32_t amount;
    };
    // Half prices round to the even neighbour.
    const std::vector<Case> cases = {{40, 2500, 110}, {40, 0, 10}, {3, 500, 12}, {3, 2500, 18}, {3, 1500, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.per1000 << " " << c.left);
        SetPrice(10, c.per1000);
        travel_.SetAmountGoal(3000);
        travel_.status.currentAmount = 3000 - c.left;
        const ResourcePtr cost = travel_.GetSkipTravelCost();
        EXPECT_EQ(cost->Amount, c.amount);
        EXPECT_EQ(cost->ID(), "DI");
    }
}

}  // namespace

namespace {

TEST_F(TravelPlayerTaskTest, ConfigurationWithoutADistancePriceLeavesNoSkipCost) {
    auto values = std::make_shared<ConfigValues>();
    // Without this price there is no cost at all, rather than one made of the start price alone.
    // The 2000 units left show that the null does not come from having arrived.
    values->travelPricePer1000Distance = nullptr;
    world_.TitleData().SetConfigValues(values);
    travel_.SetAmountGoal(3000);
    travel_.status.currentAmount = 1000;
    EXPECT_EQ(travel_.GetSkipTravelCost(), nullptr);
}

}  // namespace

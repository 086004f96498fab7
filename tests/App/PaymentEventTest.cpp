// What a payment tells the analytics, when a player buys a hint in a level of the booted game.
#include <gtest/gtest.h>

#include <string>

#include "BootedGameFixture.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Player/UserData.h"
#include "Data/Economy/Resource.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"

namespace {

using PaymentEventTest = apptest::BootedGameTest;

const sdk::analytics::LoggedEvent* LastEvent(const std::string& name) {
    const auto& events = sdk::analytics::LoggedEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name && it->service == sdk::analytics::Service::Attribution) {
            return &*it;
        }
    }
    return nullptr;
}

// The event carries the player's progress and balances (its content 25), not the level it was paid in.
TEST_F(PaymentEventTest, APaymentInALevelReportsTheBalancesButNotTheLevel) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    (*UserData::Instance().Currency)["CO"] += 500;
    bool paidOff = false;
    Resource::Make(ResType::Currency, 5, "CO")->Pay("hint_button", "hints", "oneHint", [&](bool paid) { paidOff = paid; });
    ServicesHandler::SendAppsFlyerEvent("level_checked", AppsFlyerContent::All, AFData{});
    Advance(1.0f);
    ASSERT_TRUE(paidOff);
    const sdk::analytics::LoggedEvent* paid = LastEvent("spent_currency");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->parameters.count("from_location"), 1u);
    EXPECT_EQ(paid->parameters.count("coin_balance"), 1u) << "soft balance";
    EXPECT_EQ(paid->parameters.count("hint1_balance"), 1u) << "hint balance";
    EXPECT_EQ(paid->parameters.count("task_number"), 1u) << "basic progress";
    EXPECT_EQ(paid->parameters.count("level_hash"), 0u) << "no level fields";
    EXPECT_EQ(paid->parameters.count("flow_type"), 0u);
    // It waits its turn behind the events the level's start queued.
    const sdk::analytics::LoggedEvent* everything = nullptr;
    for (int second = 0; second < 30 && everything == nullptr; ++second) {
        Advance(1.0f);
        everything = LastEvent("level_checked");
    }
    ASSERT_NE(everything, nullptr);
    EXPECT_EQ(everything->parameters.count("flow_type"), 1u) << "an event of all contexts has them here";
}

}  // namespace

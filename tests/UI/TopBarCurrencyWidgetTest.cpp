/*
 * Checks the currency counter in the hub's top bar: how a reward is split into flying icons, and
 * how the shown number follows landings, prices, reservations and the balance. The shown number is
 * kept apart from the real balance: it grows as icons land and goes back to the balance only when
 * it is updated with nothing in flight. Some tests call the widget directly, others go through the
 * hub, which finds the widget by its resource id.
 */
#include "UI/TopBarCurrencyWidget.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/HubFixture.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/TopBar.h"
#include "Utilities/Strings.h"

namespace {

class TopBarCurrencyWidgetTest : public uitest::HubTest {
protected:
    TopBarCurrencyWidget& Coins() const { return *hub_->TopBar->CurrencyWidget("CO"); }

    std::size_t IconsFlying() const {
        std::size_t icons = 0;
        for (std::size_t i = 0; i < hub_->CoinsParent->childCount(); ++i) {
            // Icons are told from other children of the parent by their object name, and only
            // direct children are counted.
            icons += hub_->CoinsParent->GetChild(i)->gameObject()->name() == "FlyingIcon" ? 1 : 0;
        }
        return icons;
    }

    // Flies the reward to the coin counter; what each icon carried, least first (the icons' flight times differ,
    // so they land in any order).
    std::vector<float> Fly(int reward) {
        TopBarCurrencyWidget& coins = Coins();
        std::vector<float> before;
        auto* example = coins.m_Icon->gameObject()->GetComponent<ui::RectTransform>();
        const float time = TopBarCurrencyWidget::FlyRewardToWidget(
            0.1F, coins.GetCurrencyTarget(), hub_->CoinsParent.Get(), &coins, reward, example, {500, 500}, {0, 100},
            50, 0.7F, [&before, &coins](bool) { before.push_back(coins.CurrentVisualValue()); });
        flyTime_ = time;
        Advance(time + 1.0F);
        std::vector<float> carried;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // An icon's share is the difference to the next entry; the last one has no next entry
            // and is measured against the final number. Working with differences lets Fly be
            // called again while the counter is not at 0.
            const float after = i + 1 < before.size() ? before[i + 1] : coins.CurrentVisualValue();
            carried.push_back(after - before[i]);
        }
        std::sort(carried.begin(), carried.end());
        return carried;
    }

    // What the last Fly got back as the flight's duration; 0 when nothing flew.
    float flyTime_ = 0;
};

TEST_F(TopBarCurrencyWidgetTest, ARewardFliesAsTwentyIconsAtMostTheLastCarryingTheRest) {
    // 45 over 20 icons is 2 each in whole numbers: 19 carry 38 and the last one the remaining 7.
    const std::vector<float> carried = Fly(45);
    std::vector<float> expected(19, 2.0F);
    expected.push_back(7.0F);
    EXPECT_EQ(carried, expected);
    EXPECT_EQ(Coins().CurrentVisualValue(), 45.0F);
    EXPECT_EQ(Coins().NumFlyingThings(), 0);
    EXPECT_EQ(IconsFlying(), 0u) << "each icon goes as it lands";
    EXPECT_EQ(Fly(5), std::vector<float>(5, 1.0F));
    // 39 / 20 is 1, so 19 icons carry 19 and the last one 20. The list is sorted, so back() is the
    // largest share.
    EXPECT_EQ(Fly(39).back(), 20.0F) << "19 icons of 1, the last 20";
}

TEST_F(TopBarCurrencyWidgetTest, NothingFliesForNothing) {
    EXPECT_TRUE(Fly(0).empty());
    EXPECT_EQ(flyTime_, 0.0F);
    EXPECT_TRUE(Fly(-3).empty());
    EXPECT_EQ(Coins().NumFlyingThings(), 0);
}

TEST_F(TopBarCurrencyWidgetTest, TheNumberHoldsWhileIconsFlyAndCatchesUpAfter) {
    TopBarCurrencyWidget& coins = Coins();
    TopBarCurrencyWidget::FlyRewardToWidget(0.0F, coins.GetCurrencyTarget(), hub_->CoinsParent.Get(), &coins, 3,
                                            nullptr, {0, 0}, {0, 0}, 0, 0.7F, {});
    // All three icons count as flying from the call on, before any time has passed.
    EXPECT_EQ(coins.NumFlyingThings(), 3);
    // Would set the number to the balance, but must leave it alone while icons are in flight.
    coins.UpdateCurrency();
    EXPECT_EQ(coins.CurrentVisualValue(), 0.0F);
    coins.OnCurrencyFly(2);
    EXPECT_EQ(coins.m_Value->text(), "-2") << "a price leaves at once";
    Advance(2.0F);
    // The price took the number from 0 to -2, and the three landings of 1 each bring it up to 1.
    EXPECT_EQ(coins.CurrentVisualValue(), 1.0F);
    coins.UpdateCurrency();
    EXPECT_EQ(coins.CurrentVisualValue(), 0.0F) << "no flight: the balance (none here)";
}

TEST_F(TopBarCurrencyWidgetTest, TheNumberIsWholeAndGroupedByHairSpaces) {
    TopBarCurrencyWidget& coins = Coins();
    const std::string hair = "\u200A";
    struct Case {
        float shown;
        std::string text;
    };
    // Fractions are cut off, not rounded, so 12.9 reads 12. A float holds 1234567 exactly, so its
    // digits can be compared as text.
    for (const Case& c : {Case{1234567.0F, "1" + hair + "234" + hair + "567"}, Case{999.0F, "999"}, Case{12.9F, "12"},
                          Case{0.0F, "0"}}) {
        coins.UpdateVisualCurrencyValue(c.shown);
        EXPECT_EQ(coins.m_Value->text(), c.text) << c.shown;
    }
}

TEST_F(TopBarCurrencyWidgetTest, AReservationTakesOnlyLessThanIsShownAndComesBackWhenCancelled) {
    TopBarCurrencyWidget& coins = Coins();
    coins.UpdateVisualCurrencyValue(10.0F);
    // Only an amount strictly below the shown number is taken: 10 of 10 changes nothing, while 4
    // of 10 leaves 6 on show.
    coins.ReserveCurrencies(10);
    EXPECT_EQ(coins.CurrentVisualValue(), 10.0F) << "as much as is shown reserves nothing";
    coins.ReserveCurrencies(4);
    EXPECT_EQ(coins.CurrentVisualValue(), 6.0F);
    hub_->CancelCurrenciesReservation();
    EXPECT_EQ(coins.CurrentVisualValue(), 10.0F);
    EXPECT_EQ(coins.CurrentVisualReserve(), 0.0F);
}

TEST_F(TopBarCurrencyWidgetTest, AnArrivalWithoutAFlightStillCountsAndTheCountStaysAtZero) {
    TopBarCurrencyWidget& coins = Coins();
    // No flight was started, so the count would drop to -1 if it were not held at 0; the 3 is
    // added all the same.
    coins.EndFlyCurrencyTowards(3);
    EXPECT_EQ(coins.NumFlyingThings(), 0);
    EXPECT_EQ(coins.CurrentVisualValue(), 3.0F);
    hub_->StartCurrencyFly("CO");
    // Ends the flight begun on the line above and adds a fraction: 3 + 0.5 = 3.5, kept unrounded
    // in the value.
    hub_->EndCurrencyFly("CO", 0.5F);
    EXPECT_EQ(coins.CurrentVisualValue(), 3.5F);
    EXPECT_EQ(hub_->GetCurrencyTarget("CO"), coins.m_Value->transform());
}

// The hub forwards by exact resource id; an id without a widget does nothing.
TEST_F(TopBarCurrencyWidgetTest, CurrencyCallsForAnIdWithoutAWidgetDoNothing) {
    // The lookup minds upper and lower case: "CO" has a widget, "co" has none.
    EXPECT_EQ(hub_->TopBar->CurrencyWidget("co"), nullptr);
    EXPECT_EQ(hub_->GetCurrencyTarget("gems"), nullptr);
    hub_->StartCurrencyFly("gems");
    hub_->EndCurrencyFly("gems", 3);
    hub_->BlinkCurrencyWidget("gems");
    EXPECT_EQ(Coins().CurrentVisualValue(), 0.0F);
    // The XP widget is also found through the currency lookup; the cast brings both pointers to
    // the same base type for the comparison.
    EXPECT_EQ(hub_->TopBar->CurrencyWidget("xp"), static_cast<TopBarCurrencyWidget*>(hub_->TopBar->VizurXPWidget()));
    EXPECT_EQ(hub_->TopBar->CurrencyWidget("xp")->m_ResourceType, ResType::Soft) << "a known soft currency";
    EXPECT_EQ(Coins().m_ResourceType, ResType::Currency);
}

}  // namespace

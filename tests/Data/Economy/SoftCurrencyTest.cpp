/*
 * Drives a soft currency through its whole life: modifier definitions in the title data become
 * modifiers on a player's currency, and reading, adding to or subtracting from the balance first
 * pays the refills that are due. Time comes from the fixture's clock, so a test sets Evaluated,
 * moves the clock with AdvanceMinutes and then reads. The manager's dirty flag is the shared state
 * that says a change still has to be saved, and GetJson(true) clears it. Later tests cover
 * defaults, inventory items, the saved JSON form and the split of "xp" grants at the top of the XP
 * road.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrency.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/SoftCurrencyModifier.h"
#include "Data/ServerClock.h"
#include "Platform/Json/Serial.h"

namespace {

// Clock times, Evaluated and Expires are in milliseconds, while a replenisher's Interval is in
// seconds: an Interval of 600 equals 10 * kMinute.
constexpr std::int64_t kMinute = 60'000;

// Its helpers work in two steps. Replenisher and Modifier only register a definition in the title
// data; the player's currency is untouched until Attach or an inventory refresh puts a modifier on
// it.
class SoftCurrencyTest : public EconomyTest {
protected:
    std::shared_ptr<SCReplenisherConfig> Replenisher(const std::string& id, std::int32_t interval, std::int32_t amount,
                                                     bool anchor = false) {
        auto config = std::make_shared<SCReplenisherConfig>();
        config->Id = id;
        config->Target = "xp_ration";
        config->Interval = interval;
        config->Amount = amount;
        config->Anchor = anchor;
        // Saved modifiers and held items are matched to their definitions by Id, so the definition
        // must be in this list before either is read.
        Manager().TitleData().SoftCurrency()->Modifiers.push_back(config);
        return config;
    }

    // Serves the definitions that need no more than Id, Target and Amount. Amount means what the
    // class makes of it: a limit for a cap, a factor for a booster.
    template <class Config>
    std::shared_ptr<Config> Modifier(const std::string& id, std::int32_t amount) {
        auto config = std::make_shared<Config>();
        config->Id = id;
        config->Target = "xp_ration";
        config->Amount = amount;
        Manager().TitleData().SoftCurrency()->Modifiers.push_back(config);
        return config;
    }

    // Attaches a definition to the ration directly, as the login refresh would from a held item.
    std::shared_ptr<SoftCurrencyModifier> Attach(const std::shared_ptr<SCModifierConfig>& config,
                                                 std::int64_t expires = 0) {
        // CreateData picks the modifier's class. A replenisher definition yields a
        // SoftCurrencyReplenisher, which is what makes the static_pointer_cast in the tests valid.
        auto modifier = config->CreateData();
        // Zero stands for no expiry: the caps and replenishers attached with the default stay in
        // force however far the clock moves.
        modifier->Expires = expires;
        Ration().Mods.push_back(modifier);
        // Forgets the last update, so the next read takes the new modifier into account. A test
        // that needs a particular previous update time must set it after its last Attach, or it is
        // lost here.
        Ration().PreviousUpdateTime = -1;
        return modifier;
    }

    // Get creates the currency when the player lacks it, so the first call also serves as setup.
    // GetAmount and DoesCurrencyExist create nothing.
    SoftCurrency& Ration() { return *User().SoftCurrency->Get("xp_ration"); }
    std::int32_t RationAmount() { return User().SoftCurrency->GetAmount("xp_ration"); }
};

// With 10-minute intervals, 25 minutes pay two refills, 2 + 2 = 4, and Evaluated moves 20 minutes,
// keeping the 5 left over. At minute 40 two more are due but only one fits under the cap of 5.
// Evaluated still moves to minute 40, so the refill that found no room is not owed later.
TEST_F(SoftCurrencyTest, ReplenisherUnderACapRefillsByWholeIntervalsAndResetsWhenFull) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    Attach(Modifier<SCCapConfig>("cap", 5));
    replenisher->Evaluated = kStart;
    Ration().Balance = 2;
    AdvanceMinutes(25);
    EXPECT_EQ(RationAmount(), 4);
    EXPECT_EQ(replenisher->Evaluated, kStart + 20 * kMinute);
    AdvanceMinutes(15);
    EXPECT_EQ(RationAmount(), 5);
    EXPECT_EQ(replenisher->Evaluated, kStart + 40 * kMinute);
    EXPECT_EQ(User().SoftCurrency->GetCap("xp_ration"), 5);
}

// One interval has passed, so the balance goes 2, 3 after the refill, 7 after the add and 0 after
// the last subtraction. The same now is passed each time, so no further refill can slip in between
// the steps. Subtracting 8 from 7 is refused as a whole rather than taking what is there.
TEST_F(SoftCurrencyTest, GetAddAndSubtractRefillFirst) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    replenisher->Evaluated = kStart;
    Ration().Balance = 2;
    AdvanceMinutes(10);
    const std::int64_t now = ServerClock::Now();
    EXPECT_EQ(Ration().Get(now), 3) << "the interval that passed is paid first";
    EXPECT_EQ(Ration().Add(4, now), 7);
    EXPECT_FALSE(Ration().Subtract(8, now));
    EXPECT_EQ(Ration().Balance, 7) << "nothing taken";
    EXPECT_TRUE(Ration().Subtract(7, now));
    EXPECT_EQ(Ration().Get(now), 0);
}

// A player who looks at the balance often still gets every refill: the part of an interval that has
// passed is kept from one read to the next.
TEST_F(SoftCurrencyTest, UncappedReplenisherKeepsThePartialInterval) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    replenisher->Evaluated = kStart;
    // Each step of 3 minutes is shorter than the 10-minute interval. The refills are paid by the
    // reads at minutes 12, 21 and 30, with Evaluated moving to 10, 20 and 30. Setting Evaluated to
    // the time of the read instead would never let an interval complete.
    for (int read = 0; read < 10; ++read) {
        AdvanceMinutes(3);
        RationAmount();
    }
    EXPECT_EQ(RationAmount(), 3);
    EXPECT_EQ(replenisher->Evaluated, kStart + 30 * kMinute);
}

// A replenisher that was never evaluated has no start to count from. The first read pays nothing
// and sets Evaluated to now; counting from zero would pay for all the time since the epoch.
TEST_F(SoftCurrencyTest, ReplenisherWithoutEvaluationStartsCountingNow) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    EXPECT_EQ(RationAmount(), 0);
    EXPECT_EQ(replenisher->Evaluated, kStart);
}

// An anchored replenisher pays at whole intervals after the install date, here every 60 minutes.
// Evaluated at minute 90 is rounded down to minute 60, so the next refill falls at minute 120,
// which is kStart plus 30 minutes. That is why 29 minutes pay nothing and one more pays 1.
TEST_F(SoftCurrencyTest, AnchoredReplenisherCountsFromTheInstallDate) {
    const std::int64_t install = kStart - 90 * kMinute;
    Manager().SetInstallDate(install);
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 3600, 1, true)));
    replenisher->Evaluated = install + 90 * kMinute;
    EXPECT_EQ(replenisher->CalcEvaluationTimeStamp(), install + 60 * kMinute);
    EXPECT_EQ(replenisher->TimeUntilNextReplenish(kStart), 30 * kMinute);
    AdvanceMinutes(29);
    EXPECT_EQ(RationAmount(), 0);
    AdvanceMinutes(1);
    EXPECT_EQ(RationAmount(), 1);
}

// Three intervals of 10 minutes are owed, and the booster ended as the last of them began. All
// three are still doubled, 3 * 1 * 2 = 6, because the booster was in force during the time since
// the previous update.
TEST_F(SoftCurrencyTest, BoosterThatExpiredSinceTheLastUpdateStillAppliesToTheBacklog) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    replenisher->Evaluated = kStart - 30 * kMinute;
    Attach(Modifier<SCBoosterConfig>("boost", 2), kStart - 10 * kMinute);
    // Opens the 30-minute window in which the booster was still running. It has to follow the
    // Attach calls, which reset this field to -1.
    Ration().PreviousUpdateTime = kStart - 30 * kMinute;
    EXPECT_EQ(RationAmount(), 6);
    EXPECT_EQ(Ration().Booster, 1);  // the last probe, now, no longer sees the booster
}

// The limit is 5 * 3 = 15. An hour at 10 a minute would pay 600, so the balance shows that refills
// stop at the boosted cap and not at the plain one.
TEST_F(SoftCurrencyTest, CapBoosterMultipliesTheCap) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 60, 10)));
    replenisher->Evaluated = kStart;
    Attach(Modifier<SCCapConfig>("cap", 5));
    Attach(Modifier<SCCapBoosterConfig>("capBoost", 3));
    AdvanceMinutes(60);
    EXPECT_EQ(RationAmount(), 15);
    EXPECT_EQ(User().SoftCurrency->GetCap("xp_ration"), 15);
}

// Three units are missing at one per 600 seconds, hence 1800. The answer is in seconds, unlike the
// milliseconds of TimeUntilNextReplenish. A balance above its cap, 12 of 10, gives 0 and not a
// negative time.
TEST_F(SoftCurrencyTest, SecondsUntilFull) {
    Attach(Replenisher("repl", 600, 1));
    Attach(Modifier<SCCapConfig>("cap", 10));
    Ration().Balance = 7;
    EXPECT_EQ(User().SoftCurrency->SecondsUntilFull("xp_ration"), 1800);
    Ration().Balance = 12;
    Ration().PreviousUpdateTime = -1;
    EXPECT_EQ(User().SoftCurrency->SecondsUntilFull("xp_ration"), 0);
    EXPECT_EQ(User().SoftCurrency->SecondsUntilFull("unknown"), 0);
}

TEST_F(SoftCurrencyTest, GetCapAndNewCapPreviewsACapItem) {
    Attach(Modifier<SCCapConfig>("cap", 10));
    Ration().Balance = 4;
    // This cap is neither registered nor attached; the preview works from the definition alone.
    SCCapConfig extra;
    extra.Amount = 5;
    using Preview = SoftCurrencyManager::CapPreview;
    // The values are the cap and balance now, then both with the extra item: the cap grows to 10 +
    // 5 = 15 and the balance is shown filled up to it. With no item the second pair repeats the
    // first, and an unknown currency gives an empty preview.
    EXPECT_EQ(User().SoftCurrency->GetCapAndNewCap("xp_ration", &extra), (Preview{10, 4, 15, 15}));
    EXPECT_EQ(User().SoftCurrency->GetCapAndNewCap("xp_ration", nullptr), (Preview{10, 4, 10, 4}));
    EXPECT_EQ(User().SoftCurrency->GetCapAndNewCap("unknown", &extra), Preview{});
}

// The two levels answer differently when there is nothing to wait for: a currency without a
// replenisher returns the smallest 32-bit value, while the manager returns 0 for a currency the
// player lacks. Otherwise the result is what remains of the interval, 10 - 4 = 6 minutes.
TEST_F(SoftCurrencyTest, TimeUntilNextReplenish) {
    EXPECT_EQ(Ration().TimeUntilNextReplenish(kStart), std::numeric_limits<std::int32_t>::min());
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    replenisher->Evaluated = kStart - 4 * kMinute;
    EXPECT_EQ(User().SoftCurrency->TimeUntilSoftCurrencyReplenish("xp_ration", kStart), 6 * kMinute);
    EXPECT_EQ(User().SoftCurrency->TimeUntilSoftCurrencyReplenish("unknown", kStart), 0);
}

// Amount times booster is already about 4.6e18, so three intervals overflow 64 bits, and far more
// than three are due since Evaluated is 1. The sum must be clamped along the way, not just when it
// is stored as a 32-bit balance.
TEST_F(SoftCurrencyTest, HostileTimesAndAmountsSaturate) {
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(
        Attach(Replenisher("repl", 1, std::numeric_limits<std::int32_t>::max())));
    replenisher->Evaluated = 1;
    Attach(Modifier<SCBoosterConfig>("boost", std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(RationAmount(), std::numeric_limits<std::int32_t>::max());
    // An interval of 0 must not be divided by, and a modifier without a definition must be passed
    // over. Both sit beside working modifiers, so the update has to get past them and keep the
    // balance at its limit.
    Attach(Replenisher("zero", 0, 5));
    Attach(std::make_shared<SCModifierConfig>())->Mod = nullptr;
    AdvanceMinutes(1);
    EXPECT_EQ(RationAmount(), std::numeric_limits<std::int32_t>::max());
}

// Follows the dirty flag through a currency's life. A grant sets it, GetJson(true) clears it, and
// a payment that fails leaves it clear.
TEST_F(SoftCurrencyTest, GrantPayGetDeleteAndDirtyFlag) {
    SoftCurrencyManager& soft = *User().SoftCurrency;
    EXPECT_EQ(soft.GetAmount("friend_xp"), 0);
    EXPECT_FALSE(soft.DoesCurrencyExist("friend_xp"));
    EXPECT_FALSE(soft.m_IsUserDataDirty.IsSet());
    soft.GrantCurrency(Resource(ResType::Soft, 5, "friend_xp"));
    EXPECT_TRUE(soft.m_IsUserDataDirty.IsSet());
    // TitleDataFlag is static and turns the player's dirty flag into this section's bit, or 0 when
    // nothing waits to be saved.
    EXPECT_EQ(SoftCurrencyManager::TitleDataFlag(), 16384);
    soft.GetJson(true);
    EXPECT_EQ(SoftCurrencyManager::TitleDataFlag(), 0);
    EXPECT_FALSE(soft.PayCurrency(Resource(ResType::Soft, 6, "friend_xp")));
    EXPECT_FALSE(soft.m_IsUserDataDirty.IsSet());
    // A negative price is refused, since subtracting -1 would hand the player a unit.
    EXPECT_FALSE(soft.PayCurrency(Resource(ResType::Soft, -1, "friend_xp")));
    EXPECT_TRUE(soft.PayCurrency(Resource(ResType::Soft, 5, "friend_xp")));
    EXPECT_EQ(soft.GetAmount("friend_xp"), 0);
    // A balance of 0 does not remove the currency; only DeleteCurrency does. Its result tells
    // whether there was something to delete, so the second call is false.
    EXPECT_TRUE(soft.DeleteCurrency("friend_xp"));
    EXPECT_FALSE(soft.DeleteCurrency("friend_xp"));
    EXPECT_FALSE(soft.DoesCurrencyExist("friend_xp"));
}

// A refill must reach the backend with the next call: the modifier that paid it may not survive until a
// later sign-in could recompute it.
TEST_F(SoftCurrencyTest, OnlyAReadThatRefillsMarksTheSection) {
    SoftCurrencyManager& soft = *User().SoftCurrency;
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(Attach(Replenisher("repl", 600, 1)));
    replenisher->Evaluated = kStart;
    // Clears the flag, so that what is seen below comes from the reads alone.
    soft.GetJson(true);
    AdvanceMinutes(5);
    EXPECT_EQ(RationAmount(), 0);
    EXPECT_FALSE(soft.m_IsUserDataDirty.IsSet()) << "nothing was due";
    AdvanceMinutes(10);
    EXPECT_EQ(RationAmount(), 1);
    EXPECT_TRUE(soft.m_IsUserDataDirty.IsSet());
    // Checks the saved balance and clears the flag again for the capped part of the test.
    EXPECT_NE(soft.GetJson(true).find(R"("Balance":1)"), std::string::npos);
    Attach(Modifier<SCCapConfig>("cap", 1));
    AdvanceMinutes(20);
    EXPECT_EQ(RationAmount(), 1);
    EXPECT_FALSE(soft.m_IsUserDataDirty.IsSet()) << "a full currency gained nothing";
    // Asking for the time left answers one whole interval of 10 minutes here, and must not mark
    // the section although the time asked about is later than the clock.
    EXPECT_EQ(soft.TimeUntilSoftCurrencyReplenish("xp_ration", kStart + 60 * kMinute), 600'000);
    EXPECT_FALSE(soft.m_IsUserDataDirty.IsSet());
}

// Rewards are configured once and granted many times, so the grant answers with a resource of its
// own. Writing the received amount into the given one would change the next grant of the same
// reward.
TEST_F(SoftCurrencyTest, GrantNeverChangesTheGivenResource) {
    const auto configured = Resource::Make(ResType::Soft, 50, "xp");
    const ResourcePtr granted = User().SoftCurrency->GrantCurrency(*configured);
    EXPECT_NE(granted, configured);
    EXPECT_EQ(configured->Amount, 50);
    EXPECT_EQ(granted->Amount, 50);
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp"), 50);
}

// The player already holds "xp" with 9, so its default is skipped and the balance survives.
// "xp_ration" is missing and is added as a copy with its balance but without its modifiers.
TEST_F(SoftCurrencyTest, DefaultsAreAddedOnceWithEmptyModifiers) {
    auto ration = std::make_shared<SoftCurrency>();
    ration->ID = "xp_ration";
    ration->Balance = 100;
    ration->Mods.push_back(std::make_shared<SoftCurrencyModifier>());
    auto xp = std::make_shared<SoftCurrency>();
    xp->ID = "xp";
    User().SoftCurrency->Get("xp")->Balance = 9;
    User().SoftCurrency->m_IsUserDataDirty.Clear();
    User().SoftCurrency->AddDefaultSoftCurrencies({ration, xp}, kStart);
    ASSERT_EQ(User().SoftCurrency->currencies.size(), 2u);
    const auto& added = User().SoftCurrency->currencies[1];
    EXPECT_NE(added, ration) << "the player holds a copy, never the title data's record";
    EXPECT_EQ(added->ID, "xp_ration");
    EXPECT_EQ(added->Balance, 100);
    EXPECT_TRUE(added->Mods.empty());
    EXPECT_EQ(ration->Mods.size(), 1u) << "the default record is left as configured";
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp"), 9);
    EXPECT_TRUE(User().SoftCurrency->m_IsUserDataDirty.IsSet());
}

// The defaults are configuration shared by every sign-in of the run: what one player does with a starting
// balance must not become the next new player's start.
TEST_F(SoftCurrencyTest, EachNewPlayerStartsFromTheConfiguredDefault) {
    auto ration = std::make_shared<SoftCurrency>();
    ration->ID = "xp_ration";
    ration->Balance = 100;
    const std::vector<std::shared_ptr<SoftCurrency>> defaults{ration};
    // Both managers are given the same default records. The first ends at 100 + 40 - 130 = 10; had
    // it kept the record itself, the second would start from 10 instead of 100.
    SoftCurrencyManager first;
    first.AddDefaultSoftCurrencies(defaults, kStart);
    first.GrantCurrency(Resource(ResType::Soft, 40, "xp_ration"));
    ASSERT_TRUE(first.PayCurrency(Resource(ResType::Soft, 130, "xp_ration")));
    EXPECT_EQ(first.GetAmount("xp_ration"), 10);
    SoftCurrencyManager second;
    second.AddDefaultSoftCurrencies(defaults, kStart);
    EXPECT_EQ(second.GetAmount("xp_ration"), 100);
    EXPECT_EQ(ration->Balance, 100);
}

TEST_F(SoftCurrencyTest, InventoryItemsAttachModifiersAndRefreshDropsLostOnes) {
    Replenisher("repl", 600, 1);
    Modifier<SCBoosterConfig>("boost", 2);
    // Creates the currency, because an item attaches nothing to a currency the player lacks. The
    // flag is cleared next, so that the later check sees the effect of the added item.
    Ration();
    User().SoftCurrency->m_IsUserDataDirty.Clear();
    auto replItem = Give("repl", std::nullopt, "SoftCurrencyReplenisher");
    // The purchase date becomes the replenisher's Evaluated, so refills count from the purchase
    // and not from the sign-in. The item's expiration becomes Expires in the same way.
    replItem->PurchaseDate = sdk::playfab::DateTime(std::chrono::milliseconds(kStart - 5 * kMinute));
    auto boostItem = Give("boost", std::nullopt, "SoftCurrencyBooster");
    boostItem->Expiration = sdk::playfab::DateTime(std::chrono::milliseconds(kStart + 60 * kMinute));
    Give("unrelated", std::nullopt, "Avatar");
    User().SoftCurrency->OnInventoryItemAdded(replItem, kStart, true);
    EXPECT_TRUE(User().SoftCurrency->m_IsUserDataDirty.IsSet());
    // The replenisher is already attached by OnInventoryItemAdded. The refresh must recognise it
    // and add only the booster, which gives two modifiers and not three.
    User().SoftCurrency->RefreshCurrencyModifiers(*User().Inventory, kStart);
    ASSERT_EQ(Ration().Mods.size(), 2u);
    const auto replenisher = std::dynamic_pointer_cast<SoftCurrencyReplenisher>(Ration().Mods[0]);
    ASSERT_NE(replenisher, nullptr);
    EXPECT_EQ(replenisher->Evaluated, kStart - 5 * kMinute);
    EXPECT_EQ(Ration().Mods[1]->Expires, kStart + 60 * kMinute);
    User().Inventory->RemoveItem(boostItem);
    User().SoftCurrency->RefreshCurrencyModifiers(*User().Inventory, kStart);
    ASSERT_EQ(Ration().Mods.size(), 1u);
    // The surviving modifier has to be the same object. A newly made one would start from the
    // purchase date again and pay the same intervals twice.
    EXPECT_EQ(Ration().Mods[0], replenisher);
}

// The definition exists and the item is held, but Ration() is never called here. Adding the item
// must not create the currency as a side effect.
TEST_F(SoftCurrencyTest, ItemForACurrencyThePlayerLacksAttachesNothing) {
    Replenisher("repl", 600, 1);
    auto item = Give("repl", std::nullopt, "SoftCurrencyReplenisher");
    User().SoftCurrency->OnInventoryItemAdded(item, kStart, true);
    EXPECT_FALSE(User().SoftCurrency->DoesCurrencyExist("xp_ration"));
    EXPECT_FALSE(User().SoftCurrency->m_IsUserDataDirty.IsSet());
}

TEST_F(SoftCurrencyTest, SavedFormRoundTripsWithTheReplenisherClass) {
    Replenisher("repl", 600, 1);
    Modifier<SCBoosterConfig>("boost", 2);
    // The text is compared with the output character by character, so it shows the saved form:
    // keys in alphabetical order and default values left out. Class appears for the replenisher
    // only; a booster's modifier is a plain SoftCurrencyModifier.
    const std::string saved =
        R"([{"Balance":3,"ID":"xp_ration","Mods":[{"Class":"SoftCurrencyReplenisher","Evaluated":1709622000000,"Id":"repl"},{"Id":"boost"}]},{"ID":"xp"}])";
    User().SoftCurrency->FromJson(saved);
    ASSERT_EQ(User().SoftCurrency->currencies.size(), 2u);
    const auto& mods = User().SoftCurrency->currencies[0]->Mods;
    ASSERT_EQ(mods.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<SoftCurrencyReplenisher>(mods[0]), nullptr);
    // The saved modifier holds only an Id. Reading links Mod to the very definition in the title
    // data, not to a copy.
    EXPECT_EQ(mods[0]->Mod, Manager().TitleData().SoftCurrency()->Modifiers[0]);
    EXPECT_EQ(mods[1]->Mod, Manager().TitleData().SoftCurrency()->Modifiers[1]);
    EXPECT_EQ(User().SoftCurrency->GetJson(false), saved);
}

TEST_F(SoftCurrencyTest, UnreadableSectionKeepsTheCurrentState) {
    User().SoftCurrency->Get("xp")->Balance = 5;
    // In order: text for a number, an unknown class, a number beyond 32 bits, a cut-off text and
    // an object in place of the list. Each must throw before the current list is touched.
    const char* bad[] = {
        R"([{"Balance":"x","ID":"xp"}])",
        R"([{"ID":"xp","Mods":[{"Class":"Mystery","Id":"a"}]}])",
        R"([{"ID":"xp","Balance":99999999999}])",
        R"([{"ID":"xp")",
        R"({"ID":"xp"})",
    };
    for (const char* text : bad) {
        EXPECT_THROW(User().SoftCurrency->FromJson(text), serial::Error) << text;
        ASSERT_EQ(User().SoftCurrency->currencies.size(), 1u);
        EXPECT_EQ(User().SoftCurrency->GetAmount("xp"), 5);
    }
    // A literal null is no error: it is accepted and changes nothing.
    User().SoftCurrency->FromJson("null");
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp"), 5);
}

TEST_F(SoftCurrencyTest, UnknownClassFailsWithTheReadersText) {
    // The exception is caught by hand because its text matters here: it names the field and the
    // class. FAIL() covers the case where nothing is thrown, and only the start of the text is
    // compared.
    try {
        User().SoftCurrency->FromJson(R"([{"ID":"xp","Mods":[{"Class":"Mystery","Id":"a"}]}])");
        FAIL();
    } catch (const serial::Error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Field: Mods => No type found called Mystery!"))
            << error.what();
    }
}

TEST_F(SoftCurrencyTest, ModifierDefinitionsReadByClass) {
    // Class selects the definition's type, and an entry without it becomes the base class. The
    // base ignores its Amount of 9 and answers with values that change nothing: factor 1 for both
    // boosters and 0 for the cap.
    const auto config = serial::FromText<TitleDataManager::SoftCurrencyConfig>(
        R"({"Modifiers":[{"Class":"SCReplenisherConfig","Id":"r","Target":"xp_ration","Amount":2,"Interval":600,"Anchor":true},
                         {"Class":"SCCapConfig","Id":"c","Amount":5},{"Class":"SCBoosterConfig","Amount":3},
                         {"Class":"SCCapBoosterConfig","Amount":4},{"Id":"plain","Amount":9}]})");
    ASSERT_EQ(config.Modifiers.size(), 5u);
    const auto replenisher = std::dynamic_pointer_cast<SCReplenisherConfig>(config.Modifiers[0]);
    ASSERT_NE(replenisher, nullptr);
    EXPECT_EQ(replenisher->Interval, 600);
    EXPECT_TRUE(replenisher->Anchor);
    EXPECT_NE(std::dynamic_pointer_cast<SoftCurrencyReplenisher>(replenisher->CreateData()), nullptr);
    EXPECT_EQ(replenisher->CreateData()->Mod, replenisher);
    EXPECT_EQ(config.Modifiers[1]->GetCap(), 5);
    EXPECT_EQ(config.Modifiers[2]->GetBooster(), 3);
    EXPECT_EQ(config.Modifiers[3]->GetCapBoost(), 4);
    const auto& plain = *config.Modifiers[4];
    // Compares the exact type, since a dynamic cast to the base would succeed for each of the
    // derived definitions too.
    EXPECT_EQ(typeid(plain), typeid(SCModifierConfig));
    EXPECT_EQ(plain.GetBooster(), 1);
    EXPECT_EQ(plain.GetCap(), 0);
    EXPECT_EQ(plain.GetCapBoost(), 1);
}

}  // namespace

// XP beyond the top of the XP road (1000 here) goes to "vip_xp".
class XPOverflowTest : public SoftCurrencyTest {
protected:
    // The top is the highest "xp" among the levels, 1000 here. The assertion guards the numbers in
    // the tests below, but a failure leaves only this helper, not the test that called it.
    void LoadRoad() {
        TitleDataManager::TitleDataMap data = {
            {"vizurXP", R"({"levels": [{"xp": 400, "rewards": [{"CO": 1}]}, {"xp": 1000, "rewards": [{"CO": 2}]}]})"}};
        Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
        ASSERT_EQ(Manager().TitleData().TopVizurXP(), 1000);
    }
    SoftCurrencyManager& Soft() { return *User().SoftCurrency; }
};

TEST_F(XPOverflowTest, TheGrantIsSplitAtTheTopOfTheRoad) {
    LoadRoad();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The fields xp and vip are the balances after the grant, and granted is the amount of the
    // returned resource. That is the XP part when the grant is split, as with 980 + 50, where 20
    // fit and 30 go over, and the whole amount otherwise.
    struct Case {
        std::int32_t balance, amount;
        std::int32_t xp, vip, granted;
        bool vipExists;
    };
    const Case cases[] = {
        {980, 50, 1000, 30, 20, true},          // part fits, the rest is VIP XP
        {1000, 50, 1000, 50, 50, true},         // at the top: all VIP XP, the grant keeps its amount
        {1200, 50, 1200, 50, 50, true},         // beyond the top (an older, longer road)
        {900, 50, 950, 0, 50, false},           // all fits: no VIP XP made
        {950, 50, 1000, 0, 50, false},          // exactly to the top
        {0, kMax, 1000, kMax - 1000, 1000, true},
        {1200, -10, 1190, 0, -10, false},       // a take-back is XP's own, never VIP XP's
    };
    for (const auto& c : cases) {
        // Starting without currencies lets vipExists show whether this very grant created
        // "vip_xp". The flag is cleared after the balance is set up, so it too reflects the grant
        // alone.
        Soft().currencies.clear();
        Soft().Get("xp")->Balance = c.balance;
        Soft().m_IsUserDataDirty.Clear();
        const ResourcePtr granted = Soft().GrantCurrency(Resource(ResType::Soft, c.amount, "xp"));
        const std::string name = std::to_string(c.balance) + " + " + std::to_string(c.amount);
        EXPECT_EQ(Soft().GetAmount("xp"), c.xp) << name;
        EXPECT_EQ(Soft().GetAmount("vip_xp"), c.vip) << name;
        EXPECT_EQ(Soft().DoesCurrencyExist("vip_xp"), c.vipExists) << name;
        EXPECT_EQ(granted->Amount, c.granted) << name;
        EXPECT_TRUE(Soft().m_IsUserDataDirty.IsSet()) << name;
    }
}

// At the top each grant goes to "vip_xp" whole: 7 + 5 = 12. Adding the largest 32-bit value to 12
// then stops at that value instead of wrapping to a negative balance.
TEST_F(XPOverflowTest, VIPXPAddsUpAndSaturates) {
    LoadRoad();
    Soft().Get("xp")->Balance = 1000;
    Soft().Get("vip_xp")->Balance = 7;
    Soft().GrantCurrency(Resource(ResType::Soft, 5, "xp"));
    EXPECT_EQ(Soft().GetAmount("vip_xp"), 12);
    Soft().GrantCurrency(Resource(ResType::Soft, std::numeric_limits<std::int32_t>::max(), "xp"));
    EXPECT_EQ(Soft().GetAmount("vip_xp"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Soft().GetAmount("xp"), 1000);
}

// LoadRoad is left out on purpose. With no road there is no top to split at, so 980 + 50 stays
// together as 1030.
TEST_F(XPOverflowTest, WithoutAnXPRoadAllOfItIsXP) {
    Soft().Get("xp")->Balance = 980;
    Soft().GrantCurrency(Resource(ResType::Soft, 50, "xp"));
    EXPECT_EQ(Soft().GetAmount("xp"), 1030);
    EXPECT_FALSE(Soft().DoesCurrencyExist("vip_xp"));
}

TEST_F(XPOverflowTest, OtherCurrenciesAreNeverSplit) {
    LoadRoad();
    Soft().Get("xp_ration")->Balance = 990;
    Soft().GrantCurrency(Resource(ResType::Soft, 50, "xp_ration"));
    EXPECT_EQ(Soft().GetAmount("xp_ration"), 1040);
    EXPECT_FALSE(Soft().DoesCurrencyExist("vip_xp"));
}

// The room below the top is measured on the balance as it stands now, refills due included: otherwise
// a refill paid during the grant would carry "xp" past the top.
TEST_F(XPOverflowTest, RefillsDueBeforeTheGrantCountAgainstTheRoom) {
    LoadRoad();
    // Built by hand because the Replenisher helper always targets "xp_ration". The modifier gets
    // its definition straight from CreateData, so it need not be registered in the title data.
    auto config = std::make_shared<SCReplenisherConfig>();
    config->Id = "xp_drip";
    config->Target = "xp";
    config->Interval = 60;
    config->Amount = 10;
    auto replenisher = std::static_pointer_cast<SoftCurrencyReplenisher>(config->CreateData());
    replenisher->Evaluated = kStart;
    SoftCurrency& xp = *Soft().Get("xp");
    xp.Mods.push_back(replenisher);
    xp.Balance = 960;
    xp.PreviousUpdateTime = -1;
    AdvanceMinutes(3);  // 30 XP due
    // The refill comes first, 960 + 30 = 990, which leaves room for 10 of the 20. Measured on the
    // old 960, all 20 would seem to fit and the refill would then lift "xp" to 1010.
    const ResourcePtr granted = Soft().GrantCurrency(Resource(ResType::Soft, 20, "xp"));
    EXPECT_EQ(granted->Amount, 10);
    EXPECT_EQ(Soft().GetAmount("xp"), 1000);
    EXPECT_EQ(Soft().GetAmount("vip_xp"), 10);
}

// Through Resource::Grant: the event reports what "xp" received, and the configured reward stays whole.
TEST_F(XPOverflowTest, GrantReportsTheXPPartAndKeepsTheConfiguredReward) {
    LoadRoad();
    Soft().Get("xp")->Balance = 980;
    const auto reward = Resource::Make(ResType::Soft, 50, "xp");
    // From 980 only 20 fit below the top. The returned resource and the event both carry that 20,
    // while the reward object still says 50.
    const ResourcePtr granted = reward->Grant("level_won", "won", false);
    ASSERT_NE(granted, nullptr);
    EXPECT_EQ(granted->Amount, 20);
    EXPECT_EQ(reward->Amount, 50);
    ASSERT_FALSE(EventNames().empty());
    EXPECT_EQ(EventNames().back(), "item_granted");
    const AFData& event = Announced().LastEventData();
    EXPECT_EQ(Text(event, "amount"), "20");
    EXPECT_EQ(Text(event, "item"), "xp");
}

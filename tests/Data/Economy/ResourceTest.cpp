/*
 * Checks how a resource behaves once it is in memory. The first tests need no player: they cover
 * id rules, texts, list merging and the Windows conversion. Those built on ResourceEconomyTest
 * first fill a catalogue, balances or an inventory, then ask a resource to unbundle, test
 * affordability, pay, grant or name itself. Results are read from return values, callbacks, the
 * player's holdings and the recorded events. Order matters in many of them, because a payment
 * changes what the next one can spend and some answers are cached inside the resource object.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/RewardedAdPayment.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/HookCleared.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Store/StoreTesting.h"
#include "Shop/NewShopData.h"

namespace {

// These rules look at the id text alone. A letter id has exactly one character before _xp, so e_xp
// passes while ee_xp and _xp fail; letter_upgrade_a likewise allows a single final letter. The
// groups overlap: xp is both a soft and a top bar currency, and coin_ad is both a soft and an ad
// id.
TEST(ResourceIdRulesTest, StaticIdTests) {
    struct Case {
        const char* id;
        bool letterXP, softId, topBar, adId;
    };
    const Case cases[] = {
        {"CO", false, false, true, false},          {"DI", false, false, true, false},
        {"xp", false, true, true, false},           {"vip_xp", false, false, false, false},
        {"xp_ration", false, true, false, false},   {"friend_xp", false, true, false, false},
        {"e_xp", true, true, false, false},         {"ee_xp", false, false, false, false},
        {"_xp", false, false, false, false},        {"coin_ad", false, true, false, true},
        {"xp_ration_ad", false, true, false, true}, {"letter_upgrade_a", false, true, false, false},
        {"letter_upgrade_ab", false, false, false, false}, {"H1", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resource::IsLetterXP(c.id), c.letterXP) << c.id;
        EXPECT_EQ(Resource::IsSoftCurrencyId(c.id), c.softId) << c.id;
        EXPECT_EQ(Resource::IsTopBarCurrency(c.id), c.topBar) << c.id;
        EXPECT_EQ(Resource::IsAdId(c.id), c.adId) << c.id;
    }
    for (const char* hint : {"H1", "H2", "H3", "H4", "H5"}) {
        EXPECT_TRUE(Resource::IsHint(hint));
    }
    EXPECT_FALSE(Resource::IsHint("H6"));
}

// Either the kind or the id is enough to make a resource real money or an ad: Currency with the id
// RM counts, and so does Ad with an arbitrary id.
TEST(ResourceIdRulesTest, InstanceTests) {
    EXPECT_TRUE(Resource(ResType::Currency, 1, "RM").IsRealMoney());
    EXPECT_TRUE(Resource(ResType::RealMoney, 1, "lt.x").IsRealMoney());
    EXPECT_TRUE(Resource(ResType::Currency, 1, "coin_ad").IsAd());
    EXPECT_TRUE(Resource(ResType::Ad, 1, "anything").IsAd());
    EXPECT_TRUE(Resource(ResType::Currency, 0, "CO").IsFree());
    // A negative amount counts as free, not just zero.
    EXPECT_TRUE(Resource(ResType::Currency, -3, "CO").IsFree());
    // Real money is not free even at amount 0, since its price comes from the store and not from
    // Amount.
    EXPECT_FALSE(Resource(ResType::RealMoney, 0, "lt.x").IsFree());
    EXPECT_TRUE(Resource(ResType::CatalogItem, 1, "avatar_a").IsAvatar());
    // Windows support is decided by id: hints_hint6 is unsupported, while hints_hint5 below is
    // fine.
    for (const char* id : {"default_vault", "default_trackDoubler", "hints_hint6"}) {
        EXPECT_TRUE(Resource(ResType::CatalogItem, 1, id).IsUnsupportedWindowsFeature()) << id;
    }
    EXPECT_FALSE(Resource(ResType::CatalogItem, 1, "hints_hint5").IsUnsupportedWindowsFeature());
}

TEST(ResourceTextTest, ToStringByKind) {
    struct Case {
        Resource resource;
        const char* text;
    };
    // An amount of 1 is left out, but 0 is shown. Chest and StickerAward print the kind in place
    // of the id. Soft coin_ad 4 prints in the ad form, without its count, because the ad id takes
    // precedence over the kind.
    const Case cases[] = {
        {Resource(ResType::Currency, 1, "CO"), "CO"},
        {Resource(ResType::Currency, 25, "CO"), "CO x25"},
        {Resource(ResType::Soft, 0, "xp"), "xp x0"},
        {Resource(ResType::Chest, 1, "chest_a"), "Chest"},
        {Resource(ResType::Chest, 3, "chest_a"), "Chest 3"},
        {Resource(ResType::StickerAward, 2, "c+0+1"), "StickerAward 2"},
        {Resource(ResType::RealMoney, 1, "lt.deals.noads"), "RM lt.deals.noads"},
        {Resource(ResType::Soft, 4, "coin_ad"), "AD coin_ad"},
        {Resource(ResType::CatalogItem, 2, "avatar_a"), "avatar_a x2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.resource.ToString(), c.text);
    }
}

TEST(ResourceTextTest, FontIconAndLetter) {
    // Currency and Soft use their id as the icon, while an ad maps to the shared AD icon whatever
    // its id.
    EXPECT_EQ(Resource(ResType::Currency, 1, "DI").GetFontIconID(), "DI");
    EXPECT_EQ(Resource(ResType::Soft, 1, "xp").GetFontIconID(), "xp");
    EXPECT_EQ(Resource(ResType::Ad, 1, "coin_ad").GetFontIconID(), "AD");
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "avatar_a").GetFontIconID(), "");
    EXPECT_EQ(Resource(ResType::Soft, 1, "q_xp").GetLetter(), 'q');
    EXPECT_EQ(Resource(ResType::Soft, 1, "").GetLetter(), '\0');
}

// Entries merge when both kind and id match. The two Currency CO entries add up to 10 + 5 = 15,
// while Soft CO stays separate. The result keeps the order in which each pair first appeared.
TEST(ResourceListTest, MergeAddsIntoNewObjectsAndLeavesTheItemsAlone) {
    const ResourceList items = {Resource::Make(ResType::Currency, 10, "CO"), Resource::Make(ResType::Currency, 1, "DI"),
                                Resource::Make(ResType::Currency, 5, "CO"), Resource::Make(ResType::Soft, 2, "CO")};
    ResourceList target;
    Resource::MergeResourceLists(target, items);
    EXPECT_EQ(Describe(target), "Currency CO 15, Currency DI 1, Soft CO 2");
    for (const auto& merged : target) {
        for (const auto& item : items) {
            // This compares pointers, not values. If the target shared an object with the items,
            // adding the second CO would also raise the amount inside the source list.
            EXPECT_NE(merged, item);
        }
    }
    EXPECT_EQ(items[0]->Amount, 10);
    // CompoundResourceList must match a merge into an empty target.
    EXPECT_EQ(Describe(Resource::CompoundResourceList(items)), Describe(target));
    EXPECT_TRUE(Resource::CompoundResourceList({}).empty());
}

TEST(ResourceListTest, AddToListGrowsTheExistingEntryInPlace) {
    ResourceList list = {Resource::Make(ResType::Currency, 10, "CO")};
    // A second pointer to the listed object. Seeing the new amount through it proves that the
    // entry was changed and not replaced.
    const ResourcePtr entry = list.front();
    Resource::AddResourceToList(list, Resource(ResType::Currency, 7, "CO"));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(entry->Amount, 17);
    // 17 + 2147483647 does not fit in 32 bits, so the sum must stop at the maximum instead of
    // overflowing.
    Resource::AddResourceToList(list, Resource(ResType::Currency, 2147483647, "CO"));
    EXPECT_EQ(entry->Amount, 2147483647);
}

// DI converts at 100 CO each, so 3 becomes 300. Unsupported catalogue items turn into 200 CO. Soft
// DI is untouched because the kind must be Currency. 30000000 DI would be 3000000000 CO, which is
// clamped to 2147483647.
TEST(ResourceWindowsTest, ToWindowsRewritesInPlace) {
    struct Case {
        Resource resource;
        const char* after;
    };
    const Case cases[] = {
        {Resource(ResType::Currency, 3, "DI"), "Currency CO 300"},
        {Resource(ResType::CatalogItem, 1, "default_vault"), "Currency CO 200"},
        {Resource(ResType::CatalogItem, 1, "hints_hint6"), "Currency CO 200"},
        {Resource(ResType::Soft, 3, "DI"), "Soft DI 3"},
        {Resource(ResType::Currency, 30000000, "DI"), "Currency CO 2147483647"},
        {Resource(ResType::Currency, 5, "CO"), "Currency CO 5"},
    };
    // Each case is taken by value because ToWindows changes the object it is called on and the
    // table is const.
    for (auto c : cases) {
        c.resource.ToWindows();
        EXPECT_EQ(Describe({c.resource.Copy()}), c.after);
    }
}

// Adds a ready-made bundle to the economy fixture. GoogleTest builds a new fixture object for each
// test, so a test that needs the bundle has to call AddBundle itself.
class ResourceEconomyTest : public EconomyTest {
protected:
    void AddBundle() {
        auto bundle = Item("bundle_a", "Bundle");
        // The avatar is listed twice, which lets the tests see that duplicates come out as
        // separate entries and are not merged into one of amount 2.
        bundle.Bundle = sdk::playfab::CatalogItemBundleInfo{{"avatar_zavuz", "avatar_zavuz"}, {}, {{"CO", 100}}};
        // The soft contents travel as JSON inside the custom data and show up as SoftCurrencyItems
        // on the catalogue item.
        bundle.CustomData = R"({"SoftCurrencyItems": [{"xp": 5}]})";
        AddToCatalog(bundle);
        AddToCatalog(Item("avatar_zavuz", "Avatar"));
    }
};

// The order is the bundle itself, currencies, items, then soft contents. Only the currency is
// scaled by the bundle's amount: 2 bundles of 100 CO give 200, while the avatars stay at 1 each
// and the xp at 5.
TEST_F(ResourceEconomyTest, UnbundleYieldsSelfMultipliedCurrenciesItemsAndSoftContents) {
    AddBundle();
    const auto bundle = Resource::Make(ResType::CatalogItem, 2, "bundle_a");
    const ResourceList parts = ToList(bundle->Unbundle(true));
    EXPECT_EQ(Describe(parts), "CatalogItem bundle_a 2, Currency CO 200, CatalogItem avatar_zavuz 1, "
                               "CatalogItem avatar_zavuz 1, Soft xp 5");
    EXPECT_EQ(parts.front(), bundle);
    // The soft entry is the catalogue's own object and not a copy, so a change made to it would
    // show in the catalogue as well.
    EXPECT_EQ(parts.back(), Manager().CatalogItems().GetCatalogItem("bundle_a")->SoftCurrencyItems.front());
    EXPECT_EQ(Describe(ToList(bundle->Unbundle(false))), "Currency CO 200, CatalogItem avatar_zavuz 1, "
                                                 "CatalogItem avatar_zavuz 1, Soft xp 5");
}

// A resource with no contents yields itself even when includeSelf is false, so expanding a mixed
// list does not lose its plain entries.
TEST_F(ResourceEconomyTest, UnbundleOfAPlainValueYieldsItOnceWhateverIncludeSelfSays) {
    const auto coins = Resource::Make(ResType::Currency, 5, "CO");
    for (bool includeSelf : {true, false}) {
        const ResourceList parts = ToList(coins->Unbundle(includeSelf));
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts.front(), coins);
    }
}

// Outer contains inner, and inner contains outer again. The inner bundle is replaced by its
// contents, but the second outer is yielded as a plain item, which ends the recursion. The DI stay
// at 2 and not 6, because inner has amount 1 and the 3 of the starting bundle is not passed down.
TEST_F(ResourceEconomyTest, UnbundleExpandsNestedBundlesAndStopsAtACycle) {
    auto outer = Item("outer", "Bundle");
    outer.Bundle = sdk::playfab::CatalogItemBundleInfo{{"inner"}, {}, {}};
    auto inner = Item("inner", "Bundle");
    inner.Bundle = sdk::playfab::CatalogItemBundleInfo{{"outer", "avatar_b"}, {}, {{"DI", 2}}};
    AddToCatalog(outer);
    AddToCatalog(inner);
    EXPECT_EQ(Describe(ToList(Resource::Make(ResType::CatalogItem, 3, "outer")->Unbundle(false))),
              "Currency DI 2, CatalogItem outer 1, CatalogItem avatar_b 1");
}

// Unbundling has to come first so that contents can be converted too. The bundle fills positions 0
// to 3, the vault becomes 200 CO at position 4, and 2 DI become 200 CO at position 5. Equal
// currencies are not merged.
TEST_F(ResourceEconomyTest, ReplaceForWindowsUnbundlesThenConverts) {
    AddBundle();
    auto vault = Resource::Make(ResType::CatalogItem, 1, "default_vault");
    const ResourceList replaced = Resource::ReplaceForWindows(
        {Resource::Make(ResType::CatalogItem, 1, "bundle_a"), vault, Resource::Make(ResType::Currency, 2, "DI")});
    EXPECT_EQ(Describe(replaced), "Currency CO 100, CatalogItem avatar_zavuz 1, CatalogItem avatar_zavuz 1, "
                                  "Soft xp 5, Currency CO 200, Currency CO 200");
    // The vault passed in is the object returned, so the caller's own resource has been rewritten.
    EXPECT_EQ(replaced[4], vault);
}

TEST_F(ResourceEconomyTest, CatalogueClassTestsCacheTheItem) {
    // Both items share one class, so the id decides between them: an outfit is not reported as a
    // train part.
    AddToCatalog(Item("loco_part_outfit1", "TrainUnitPart"));
    AddToCatalog(Item("loco_part_roof", "TrainUnitPart"));
    const Resource outfit(ResType::CatalogItem, 1, "loco_part_outfit1");
    const Resource part(ResType::CatalogItem, 1, "loco_part_roof");
    EXPECT_TRUE(outfit.IsOutfit());
    EXPECT_FALSE(outfit.IsTrainPart());
    EXPECT_TRUE(part.IsTrainPart());
    EXPECT_TRUE(part.IsCustomizationItem());
    // The kind must be CatalogItem; an id that matches the catalogue is not enough.
    EXPECT_FALSE(Resource(ResType::Currency, 1, "loco_part_roof").IsTrainPart());
    const Resource later(ResType::CatalogItem, 1, "default_combos");
    EXPECT_FALSE(later.IsFeature());
    AddToCatalog(Item("default_combos", "Feature"));
    EXPECT_TRUE(later.IsFeature());  // a miss is looked up again
}

TEST_F(ResourceEconomyTest, AmountsAndExistenceByKind) {
    const std::map<std::string, std::int32_t> balances{{"CO", 40}};
    // Only currencies named in this map exist afterwards, which is why DI is reported as missing
    // below even though its id is valid.
    User().Currency->InitializeCurrencies(&balances);
    Give("avatar_a", 3);
    // Get adds the soft currency when the player has none by that id, so asking for xp here is
    // what makes it exist. Nothing asks for friend_xp, so that one stays missing.
    User().SoftCurrency->Get("xp")->Balance = 12;
    EXPECT_EQ(Resource(ResType::Currency, 1, "CO").GetAmountOfKind(), 40);
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "avatar_a").GetAmountOfKind(), 3);
    EXPECT_EQ(Resource(ResType::Soft, 1, "xp").GetAmountOfKind(), 12);
    // The kind picks the holding that is looked up, so a Chest with the id CO does not see the 40
    // CO.
    EXPECT_EQ(Resource(ResType::Chest, 1, "CO").GetAmountOfKind(), 0);
    EXPECT_TRUE(Resource(ResType::Currency, 1, "CO").DoesCurrencyExist());
    EXPECT_FALSE(Resource(ResType::Currency, 1, "DI").DoesCurrencyExist());
    EXPECT_FALSE(Resource(ResType::Soft, 1, "friend_xp").DoesCurrencyExist());
    // Existence is a question for Currency and Soft; a Chest answers true without any lookup by
    // id.
    EXPECT_TRUE(Resource(ResType::Chest, 1, "x").DoesCurrencyExist());
}

// Holding exactly the price is enough: 10 CO can be paid from 10, but 11 cannot. Real money is
// payable without any holding, while Chest and None are not payable at all. The ad price fails
// here because no ad source is set.
TEST_F(ResourceEconomyTest, CanPayByKind) {
    std::map<std::string, std::int32_t> balances{{"CO", 10}};
    User().Currency->InitializeCurrencies(&balances);
    Give("avatar_a", 2);
    // The subscription is put in the catalogue but not given to the player, so being listed does
    // not make it payable.
    AddToCatalog(Item("lt.subscription.goldenticket", "Subscription"));
    User().SoftCurrency->Get("xp")->Balance = 5;
    struct Case {
        Resource price;
        bool canPay;
    };
    const Case cases[] = {
        {Resource(ResType::Currency, 10, "CO"), true},  {Resource(ResType::Currency, 11, "CO"), false},
        {Resource(ResType::Currency, 1, "DI"), false},  {Resource(ResType::CatalogItem, 2, "avatar_a"), true},
        {Resource(ResType::CatalogItem, 3, "avatar_a"), false},
        {Resource(ResType::CatalogItem, 1, "lt.subscription.goldenticket"), false},
        {Resource(ResType::Soft, 5, "xp"), true},       {Resource(ResType::Soft, 6, "xp"), false},
        {Resource(ResType::RealMoney, 1, "lt.x"), true}, {Resource(ResType::Chest, 1, "c"), false},
        {Resource(ResType::None, 0, "n"), false},       {Resource(ResType::Ad, 1, "coin_ad"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.price.CanPay(), c.canPay) << c.price.ToString();
    }
}

TEST_F(ResourceEconomyTest, CanPayAStickerOnlyWhenItIsEarnedInAStartedCollection) {
    // The returned pointer refers to the player's live collection, so the two assignments below
    // set the progress that CanPay reads.
    const auto album = User().Collections->ActivateCollection("album");
    album->activePageIdx = 1;
    album->activeStickerIdx = 2;
    struct Case {
        const char* id;
        bool canPay;
    };
    // The id reads as collection, page and sticker. With page 1 and sticker 2 active, all of page
    // 0 is earned, and on page 1 just stickers 0 and 1; the active sticker itself is not earned
    // yet. A collection that was not started fails, as do ids with a missing, extra, negative or
    // non-numeric part.
    const Case cases[] = {
        {"album+0+9", true},    {"album+1+0", true},     {"album+1+1", true},   {"album+1+2", false},
        {"album+2+0", false},   {"garden+0+0", false},   {"album+1", false},    {"album+x+0", false},
        {"album+0+0+0", false}, {"album+-1+0", false},   {"album+0+", false},   {"+0+0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resource(ResType::StickerAward, 1, c.id).CanPay(), c.canPay) << c.id;
    }
}

// The ads service answers whether an ad is ready (tests/GameSetup/ServiceConnectionsTest.cpp).
TEST_F(ResourceEconomyTest, CanPayAnAdPriceNeedsAReadyAd) {
    // The kind is Soft, but the ad id lets an ad pay for it, as long as the player has no soft
    // currency by that name.
    const Resource adCredit(ResType::Soft, 1, "coin_ad");
    EXPECT_FALSE(adCredit.CanPay());  // no ads service
    bool ready = false;
    HookCleared readyHook(RewardedAdPayment::ReadySource());
    // The source refers to the local flag, so flipping ready changes the answer without installing
    // a new source. It must not be called once this test has returned.
    RewardedAdPayment::ReadySource() = [&ready] { return ready; };
    EXPECT_FALSE(adCredit.CanPay());  // nothing loaded
    ready = true;
    EXPECT_TRUE(adCredit.CanPay());   // no such soft currency: the ad pays
    EXPECT_TRUE(Resource(ResType::Ad, 2, "coin_ad").CanPay());
    // Called for its side effect of creating the currency. From then on the balance decides, and a
    // ready ad no longer helps.
    User().SoftCurrency->Get("coin_ad");
    EXPECT_FALSE(adCredit.CanPay());  // the currency exists with balance 0
}
TEST_F(ResourceEconomyTest, PayReportsTheSubPaymentsOwnResult) {
    std::map<std::string, std::int32_t> balances{{"CO", 5}};
    User().Currency->InitializeCurrencies(&balances);
    Give("avatar_a", 1);
    struct Case {
        Resource price;
        bool paid;
    };
    // The rows share one player and must run in this order. The first spends all 5 CO, so the
    // second fails even for 1, and the avatar can be spent just once.
    const Case cases[] = {
        {Resource(ResType::Currency, 5, "CO"), true},   {Resource(ResType::Currency, 1, "CO"), false},
        {Resource(ResType::CatalogItem, 1, "avatar_a"), true}, {Resource(ResType::CatalogItem, 1, "avatar_a"), false},
        {Resource(ResType::Soft, 1, "xp"), false},
    };
    for (const auto& c : cases) {
        // Starts without a value, so a callback that never ran differs from one that reported
        // false. Checking it right after Pay also requires these payments to call back before
        // returning.
        std::optional<bool> reported;
        c.price.Pay("shop", "category", "item", [&reported](bool paid) { reported = paid; });
        EXPECT_EQ(reported, c.paid) << c.price.ToString();
    }
    EXPECT_EQ(User().Currency->GetAmount("CO"), 0);
}

// Pay does not check CanPay first: a price above the holding must cost nothing.
TEST_F(ResourceEconomyTest, PayOfMoreItemsThanHeldTakesNothing) {
    // Two separate gives make two inventory entries, of 1 and 3, holding 4 in total against a
    // price of 5.
    Give("key_a");
    Give("key_a", 3);
    std::optional<bool> reported;
    Resource(ResType::CatalogItem, 5, "key_a").Pay("shop", "category", "item", [&reported](bool paid) { reported = paid; });
    EXPECT_EQ(reported, false);
    EXPECT_EQ(User().Inventory->GetAmount("key_a"), 4);
    // Both entries must survive. Using up the single key before noticing the shortfall would leave
    // one entry behind.
    EXPECT_EQ(User().Inventory->Items.at("key_a").size(), 2u);
}

// An amount of zero or less is refused before any money moves. Without that, subtracting -5 from
// the balance would add 5 CO.
TEST_F(ResourceEconomyTest, PayOfNothingCallsBackFalseAndSendsNoEvent) {
    for (const std::int32_t amount : {0, -5}) {
        std::optional<bool> reported;
        Resource(ResType::Currency, amount, "CO").Pay("shop", "c", "i", [&reported](bool paid) { reported = paid; });
        EXPECT_EQ(reported, false);
    }
    EXPECT_EQ(User().Currency->GetAmount("CO"), 0);
    EXPECT_TRUE(EventNames().empty());
}

// For these kinds Pay returns without ever using the callback, so a caller must not wait for it to
// continue.
TEST_F(ResourceEconomyTest, PayOfRealMoneyOrAChestNeverCallsBack) {
    bool called = false;
    Resource(ResType::RealMoney, 1, "lt.x").Pay("shop", "c", "i", [&called](bool) { called = true; });
    Resource(ResType::Chest, 1, "chest").Pay("shop", "c", "i", [&called](bool) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(ResourceEconomyTest, PaySendsSpentCurrencyForCurrenciesAndItems) {
    std::map<std::string, std::int32_t> balances{{"DI", 9}};
    User().Currency->InitializeCurrencies(&balances);
    // The callback may be null; the payment still goes through and sends its event.
    Resource(ResType::Currency, 4, "DI").Pay("piggy", "piggy_bank", "collect_piggy_bank", nullptr);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"spent_currency"}));
    const auto& p = Announced().EventData(0);
    EXPECT_EQ(std::get<std::string>(p.at("currency")), "DI");
    // The event stores the amount as a 64-bit integer although the resource holds 32 bits.
    // std::get throws if asked for a type other than the stored one, so the width matters here.
    EXPECT_EQ(std::get<std::int64_t>(p.at("amount")), 4);
    EXPECT_EQ(std::get<std::string>(p.at("from_location")), "piggy");
    EXPECT_EQ(std::get<std::string>(p.at("category")), "piggy_bank");
    EXPECT_EQ(std::get<std::string>(p.at("item")), "collect_piggy_bank");
    User().SoftCurrency->Get("xp")->Balance = 3;
    Resource(ResType::Soft, 3, "xp").Pay("l", "c", "i", nullptr);
    EXPECT_EQ(EventNames().size(), 1u);  // soft payments report nothing
}

// The ads service shows them and tells the outcome (tests/GameSetup/ServiceConnectionsTest.cpp).
TEST_F(ResourceEconomyTest, PayWithAdsAsksForThatManyAndReportsTheOutcome) {
    std::optional<bool> reported;
    const auto record = [&reported](bool paid) { reported = paid; };
    // With no show source installed, the payment fails at once through the callback instead of
    // staying silent.
    Resource(ResType::Ad, 2, "coin_ad").Pay("spot", "c", "i", record);
    EXPECT_EQ(reported, false) << "no ads service";
    std::vector<std::string> asked;
    RewardedAdPayment::Done pending;
    HookCleared showHook(RewardedAdPayment::ShowSource());
    // Stands in for the ads: it notes the request and keeps the completion callback, so the test
    // decides when the ads finish and how.
    RewardedAdPayment::ShowSource() = [&](std::int32_t count, const std::string& placement,
                                          const RewardedAdPayment::Done& done) {
        asked.push_back(std::to_string(count) + " at " + placement);
        pending = done;
    };
    // Clears the false left by the first attempt; otherwise the check that nothing has been
    // reported yet could not pass.
    reported.reset();
    Resource(ResType::Ad, 2, "coin_ad").Pay("spot", "c", "i", record);
    EXPECT_EQ(reported, std::nullopt) << "the ads report back later";
    // Stops the test before an unset callback is invoked.
    ASSERT_TRUE(pending);
    pending(true);
    EXPECT_EQ(reported, true);
    Resource(ResType::Ad, 3, "coin_ad").Pay("spot", "c", "i", record);
    // The value is still true from the previous payment, so reading false afterwards proves that
    // this outcome came through.
    pending(false);
    EXPECT_EQ(reported, false);
    // The whole count goes out in one request, so 2 ads are one entry and not two. The attempt
    // made before the source was installed left no entry.
    EXPECT_EQ(asked, (std::vector<std::string>{"2 at spot", "3 at spot"}));
}
TEST_F(ResourceEconomyTest, GrantOfCurrencyAndSoftReturnsWhatWasGrantedAndReports) {
    const auto reward = Resource::Make(ResType::Currency, 25, "CO");
    const ResourcePtr granted = reward->Grant("level", "won", false);
    ASSERT_NE(granted, nullptr);
    // The caller gets a separate object describing what was granted and may keep it without
    // holding on to the reward.
    EXPECT_NE(granted, reward);
    EXPECT_EQ(granted->Amount, 25);
    EXPECT_EQ(User().Currency->GetAmount("CO"), 25);
    ASSERT_NE(Resource(ResType::Soft, 4, "friend_xp").Grant("level", "won", false), nullptr);
    EXPECT_EQ(User().SoftCurrency->GetAmount("friend_xp"), 4);
    // Soft grants are reported just like currency grants, unlike soft payments, which send no
    // event.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"item_granted", "item_granted"}));
    const auto& p = Announced().EventData(0);
    EXPECT_EQ(std::get<std::string>(p.at("category")), "currency");
    EXPECT_EQ(std::get<std::string>(p.at("location")), "level");
    EXPECT_EQ(std::get<std::string>(p.at("source")), "won");
}

// Failure shows as a null result, and no item_granted event may be sent for something the player
// did not receive.
TEST_F(ResourceEconomyTest, GrantOfKindsThatCannotBeGrantedFails) {
    for (const ResType type : {ResType::RealMoney, ResType::Chest, ResType::StickerAward, ResType::Ad, ResType::None}) {
        EXPECT_EQ(Resource(type, 1, "x").Grant("l", "s", false), nullptr);
    }
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ResourceEconomyTest, GrantOfAnUnknownItemFailsAndLeavesABreadcrumb) {
    EXPECT_EQ(Resource(ResType::CatalogItem, 1, "missing_item").Grant("claim", "task", true), nullptr);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"breadcrumb"}));
    // The breadcrumb carries the missing id followed by the location and source passed to Grant,
    // which tells where the unknown item was asked for.
    EXPECT_EQ(Announced().BreadCrumbs(), (std::vector<std::string>{"no_cat_item:missing_item:claim:task:init"}));
}

TEST_F(ResourceEconomyTest, USDCentReadsTheShopsStoreRecord) {
    auto shop = std::make_shared<NewShopData>();
    shop->iap.push_back(std::make_shared<NewShopIAPData>(NewShopIAPData{"lt.deals.noads", 499}));
    const Resource product(ResType::RealMoney, 1, "lt.deals.noads");
    // Asked before the shop is set, the price is absent, not zero. The same object finds it below,
    // so this miss is not remembered.
    EXPECT_EQ(product.USDCent(), std::nullopt);  // no shop configuration
    Manager().TitleData().SetShop(shop);
    EXPECT_EQ(product.USDCent(), 499u);
    EXPECT_EQ(Resource(ResType::RealMoney, 1, "lt.other").USDCent(), std::nullopt);
    // A matching id is not enough; the resource must be of the RealMoney kind to have a price in
    // cents.
    EXPECT_EQ(Resource(ResType::Currency, 1, "lt.deals.noads").USDCent(), std::nullopt);
}

TEST_F(ResourceEconomyTest, RealMoneyPriceTextComesFromTheStoresProduct) {
    const Resource product(ResType::RealMoney, 1, "lt.deals.noads");
    sdk::store::StoreTesting::AddProduct({.id = "lt.deals.noads", .isoCurrencyCode = "EUR", .localizedPrice = 4.99});
    // A product that has been added stays invisible until the store reports itself initialized.
    EXPECT_FALSE(product.GetSystemProduct()) << "the store has not started";
    EXPECT_EQ(product.GetRealMoneyPriceText(), std::nullopt);
    sdk::store::StoreTesting::SetInitialized(true);
    ASSERT_TRUE(product.GetSystemProduct());
    EXPECT_EQ(product.GetSystemProduct()->isoCurrencyCode, "EUR");
    EXPECT_EQ(Resource(ResType::RealMoney, 1, "lt.unsold").GetRealMoneyPriceText(), std::nullopt);
    struct Case {
        const char* iso;
        double price;
        std::optional<std::string> text;
    };
    // Amounts get two decimals, so 10 becomes 10.00, but JPY has no minor unit and prints whole.
    // 0.995 gives 0.99 and not 1.00, because the nearest double lies slightly below 0.995.
    // Negative, NaN and infinite prices give no text at all.
    const Case cases[] = {
        {"EUR", 4.99, "4.99 EUR"},
        {"USD", 10, "10.00 USD"},
        {"JPY", 610, "610 JPY"},
        {"GBP", 0.995, "0.99 GBP"},
        {"", 1.5, "1.50"},
        {"USD", -1, std::nullopt},
        {"USD", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {"USD", std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& c : cases) {
        // Adding a product under an id already in use replaces the earlier one, and the same
        // resource picks up the new price on its next call.
        sdk::store::StoreTesting::AddProduct({.id = "lt.deals.noads", .isoCurrencyCode = c.iso, .localizedPrice = c.price});
        EXPECT_EQ(product.GetRealMoneyPriceText(), c.text) << c.iso << " " << c.price;
    }
}

TEST_F(ResourceEconomyTest, StartupTypeIsCachedAtFirstUse) {
    AddToCatalog(Item("landmark_a", "Landmark"));
    auto stackable = Item("stack", "Key");
    stackable.IsStackable = true;
    AddToCatalog(stackable);
    const Resource landmark(ResType::CatalogItem, 1, "landmark_a");
    EXPECT_TRUE(landmark.ShouldBeAddedOnStartup());
    EXPECT_FALSE(landmark.AlreadyHas());
    Give("landmark_a");
    // The cached part is the item's type, not whether the player has it, so giving the landmark
    // changes the answer for the same object.
    EXPECT_FALSE(landmark.ShouldBeAddedOnStartup());
    EXPECT_TRUE(landmark.AlreadyHas());
    EXPECT_FALSE(Resource(ResType::CatalogItem, 1, "stack").IsOfTypeToAddOnStartup());
    const Resource unknown(ResType::CatalogItem, 1, "later");
    // Asking before the item is in the catalogue fixes the answer as false for the lifetime of
    // this object, unlike the class tests, which look a miss up again. Load the catalogue before
    // the first call.
    EXPECT_FALSE(unknown.IsOfTypeToAddOnStartup());
    AddToCatalog(Item("later", "Landmark"));
    EXPECT_FALSE(unknown.IsOfTypeToAddOnStartup());  // the first answer stays
}

TEST_F(ResourceEconomyTest, NameTerms) {
    // The id and the class differ on purpose of the lookup: the term for this consumable is built
    // from its class xp, not from coin_pack.
    auto consumable = Item("coin_pack", "xp");
    consumable.Consumable = sdk::playfab::CatalogItemConsumableInfo{1u, std::nullopt, ""};
    AddToCatalog(consumable);
    AddToCatalog(Item("avatar_a", "Avatar"));
    struct Case {
        Resource resource;
        const char* term;
    };
    // An amount of 1 picks the singular currency term and other amounts the plural: coin_pack
    // gives currency_xp for 1 and currencies_xp for 5. Letter currencies share one term, so k_xp
    // does not need its own. Other catalogue items are named by their id.
    const Case cases[] = {
        {Resource(ResType::Soft, 1, "k_xp"), "Items/letter_xp"},
        {Resource(ResType::CatalogItem, 1, "coin_pack"), "Items/currency_xp"},
        {Resource(ResType::CatalogItem, 5, "coin_pack"), "Items/currencies_xp"},
        {Resource(ResType::Currency, 1, "CO"), "Items/currency_CO"},
        {Resource(ResType::Soft, 3, "xp"), "Items/currencies_xp"},
        {Resource(ResType::CatalogItem, 1, "avatar_a"), "Items/avatar_a"},
        {Resource(ResType::CatalogItem, 1, "unknown"), ""},
        {Resource(ResType::Chest, 1, "chest"), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.resource.GetNameTerm(), c.term) << c.resource.ToString();
    }
}

}  // namespace

namespace {

// Unbundle returns a lazy sequence. It is created here before the catalogue knows the bundle, yet
// yields all 4 parts, because the lookup waits until the first element is requested.
TEST_F(ResourceEconomyTest, UnbundleLooksTheCatalogueUpOnlyWhenEnumeratedAndAfreshEachTime) {
    const auto bundle = Resource::Make(ResType::CatalogItem, 1, "bundle_a");
    auto sequence = bundle->Unbundle(false);
    AddBundle();
    // The sequence is moved in because enumerating consumes it; a second pass needs a new call to
    // Unbundle, as the next check does.
    EXPECT_EQ(ToList(std::move(sequence)).size(), 4u);
    EXPECT_EQ(Describe(ToList(bundle->Unbundle(false))), Describe(ToList(bundle->Unbundle(false))));
}

TEST_F(ResourceEconomyTest, UnbundleCanStopEarly) {
    AddBundle();
    const auto bundle = Resource::Make(ResType::CatalogItem, 5, "bundle_a");
    std::vector<ResourcePtr> firstTwo;
    // The loop keeps the returned sequence alive until it ends, and leaving early destroys it with
    // the remaining parts never produced.
    for (const ResourcePtr& part : bundle->Unbundle(true)) {
        firstTwo.push_back(part);
        if (firstTwo.size() == 2) {
            break;
        }
    }
    // The two parts taken are the bundle itself and its currency, 5 x 100 = 500 CO.
    EXPECT_EQ(Describe(firstTwo), "CatalogItem bundle_a 5, Currency CO 500");
}

TEST_F(ResourceEconomyTest, UITextGroupsDigitsAndNamesTheAdButton) {
    loc::Localization::AddTerms("en-US", {{"coinad_button", "Watch"}, {"Items/currencies_CO", "Coins"}});
    // Digits are grouped in threes with a hair space, U+200A. The escape takes exactly four hex
    // digits, so the 234 after it is ordinary text.
    EXPECT_EQ(Resource(ResType::Currency, 1234567, "CO").GetUIText(), "1\u200A234\u200A567");
    EXPECT_EQ(Resource(ResType::Ad, 1, "coin_ad").GetUIText(), "Watch");
    // The ad id alone selects the button text; the kind here is Soft, and the count of 2 is not
    // shown.
    EXPECT_EQ(Resource(ResType::Soft, 2, "xp_ration_ad").GetUIText(), "Watch");
    // An amount of 5 leads to the plural term registered above.
    EXPECT_EQ(Resource(ResType::Currency, 5, "CO").GetNameText(false), "Coins");
}

// The flag marks the name as optional. Both calls return the same text, but just the second sends
// an assert event, whose message gives kind, id and amount so that the missing catalogue entry can
// be found.
TEST_F(ResourceEconomyTest, MissingNameIsReportedUnlessOptional) {
    EXPECT_EQ(Resource(ResType::CatalogItem, 3, "lost_item").GetNameText(true), "");
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(Resource(ResType::CatalogItem, 3, "lost_item").GetNameText(false), "");
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"assert"}));
    EXPECT_EQ(std::get<std::string>(Announced().EventData(0).at("message")),
              "Resource display name could not be discerned: CatalogItem \"lost_item\" x3 (missing catalog item?)");
}

}  // namespace

/*
 * Checks how catalog items are read and how they enter and leave a user's inventory. The
 * LTCatalogItem tests build items straight from backend structs or literals, while the later
 * groups run on EconomyTest, whose helpers fill the catalog and hand out held instances. Grants go
 * through GrantItem on the catalog manager and exchanges through ConsumeItems on the inventory.
 * Their effects are then read back from the User() balances, the inventory lists and the recorded
 * announcements. Those are shared within a test, so the order of steps inside a test matters, and
 * an item has to be in the catalog before it can be granted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/SCModifierConfig.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UserInventory.h"

namespace {

TEST(LTCatalogItemTest, CopiesTheBackendItemAndReadsSoftContentsFromCustomData) {
    sdk::playfab::CatalogItem backend;
    backend.ItemId = "lt.subscription.goldenticket.monthly";
    backend.ItemClass = "Subscription";
    backend.IsStackable = true;
    backend.VirtualCurrencyPrices = {{"DI", 30}};
    backend.Consumable = sdk::playfab::CatalogItemConsumableInfo{1u, 3600u, "g"};
    // Each array element is an object with one pair, code to amount, and the parsed list keeps the
    // array's order. The unrelated key "other" must not disturb the reading.
    backend.CustomData = R"({"SoftCurrencyItems": [{"xp_ration": 50}, {"e_xp": 2}], "other": 1})";
    const LTCatalogItem item(backend);
    EXPECT_TRUE(item.IsSubscription);
    EXPECT_TRUE(item.IsStackable);
    EXPECT_TRUE(item.IsConsumable());
    EXPECT_EQ(item.VirtualCurrencyPrices.at("DI"), 30u);
    EXPECT_EQ(Describe(item.SoftCurrencyItems), "Soft xp_ration 50, Soft e_xp 2");
}

TEST(LTCatalogItemTest, UnreadableCustomDataMeansNoSoftContents) {
    // The texts fail at different depths: no JSON at all, JSON of the wrong shape, and an amount
    // that is a string. The last one is cut off after a good entry, and even that entry must not
    // survive. None of them may make the constructor throw, because one bad item would then stop
    // the reading of its neighbours.
    for (const char* custom : {"", "not json", R"({"SoftCurrencyItems": 5})", R"({"SoftCurrencyItems": null})",
                               R"({"SoftCurrencyItems": [{"CO": "x"}]})", R"({"other": []})", "[1]",
                               R"({"SoftCurrencyItems": [{"CO": 1})"}) {
        sdk::playfab::CatalogItem backend;
        backend.ItemId = "x";
        backend.CustomData = custom;
        EXPECT_TRUE(LTCatalogItem(backend).SoftCurrencyItems.empty()) << custom;
    }
}

TEST(LTCatalogItemTest, ConsumableForSoftCurrencyNeedsASoftClassAndOneUse) {
    struct Case {
        const char* itemClass;
        std::optional<std::uint32_t> usageCount;
        bool expected;
    };
    // Both conditions have to hold. A use count of 2 fails even for a soft class, a missing count
    // is not taken as one, and a single use does not help a class such as "Avatar" or an empty
    // one.
    const Case cases[] = {{"xp_ration", 1u, true}, {"xp_ration", 2u, false}, {"xp_ration", std::nullopt, false},
                          {"Avatar", 1u, false},   {"", 1u, false},          {"e_xp", 1u, true}};
    for (const auto& c : cases) {
        LTCatalogItem item;
        item.ItemClass = c.itemClass;
        item.Consumable = sdk::playfab::CatalogItemConsumableInfo{c.usageCount, std::nullopt, ""};
        EXPECT_EQ(item.IsConsumableForSoftCurrency(), c.expected) << c.itemClass;
    }
    EXPECT_FALSE(LTCatalogItem().IsConsumableForSoftCurrency());
}

TEST(LTCatalogItemTest, LocallyMadeBundleFillsContentsAndPrice) {
    // Each kind of resource goes to its own place: currencies to BundledVirtualCurrencies, soft
    // resources to SoftCurrencyItems, and catalog items to BundledItems, which has no amounts and
    // so repeats the id. Amount 3 lists avatar_a three times, while amount 0 still lists key_b
    // once. The chest appears neither among the items nor among the soft contents.
    const ResourceList contents = {Resource::Make(ResType::Currency, 100, "CO"), Resource::Make(ResType::Soft, 5, "xp"),
                                   Resource::Make(ResType::CatalogItem, 3, "avatar_a"),
                                   Resource::Make(ResType::CatalogItem, 0, "key_b"), Resource::Make(ResType::Chest, 1, "c")};
    const LTCatalogItem bundle("Bundle", "local_bundle", &contents, Resource::Make(ResType::Currency, 20, "DI"), false);
    ASSERT_TRUE(bundle.Bundle.has_value());
    EXPECT_EQ(bundle.Bundle->BundledVirtualCurrencies.at("CO"), 100u);
    EXPECT_EQ(bundle.Bundle->BundledItems, (std::vector<std::string>{"avatar_a", "avatar_a", "avatar_a", "key_b"}));
    EXPECT_EQ(bundle.SoftCurrencyItems, (ResourceList{contents[1]}));
    EXPECT_EQ(bundle.VirtualCurrencyPrices.at("DI"), 20u);
    EXPECT_TRUE(bundle.IsConsumable());
    // Null contents and a null price are both accepted. Bundle is still filled in, only with empty
    // lists, so it can be dereferenced without a check.
    const LTCatalogItem empty("Bundle", "empty", nullptr, nullptr, true);
    EXPECT_TRUE(empty.Bundle->BundledItems.empty());
    EXPECT_TRUE(empty.VirtualCurrencyPrices.empty());
}

TEST(LTCatalogItemTest, NameTermsByClass) {
    // The item id is the literal "id", so a term that ends in it is built from the item itself.
    // For parts, units, landmarks and features the id does not appear in the term. Classes without
    // a rule, such as "Story", and the empty class give an empty term.
    const std::pair<const char*, const char*> cases[] = {
        {"IAP", "Items/id"},      {"SoftCurrencyCap", "Items/id"}, {"SoftCurrencyCapBooster", "Items/id"},
        {"Avatar", "Items/id"},   {"Bundle", "Items/id"},          {"TrainUnitPart", "Items/part"},
        {"TrainUnit", "Items/unit"}, {"Landmark", "Items/landmark"}, {"Feature", "Items/feature"},
        {"Story", ""},            {"", ""}};
    for (const auto& [itemClass, term] : cases) {
        LTCatalogItem item;
        item.ItemId = "id";
        item.ItemClass = itemClass;
        EXPECT_EQ(item.GetNameTerm(), term) << itemClass;
    }
}

TEST(LTCatalogItemTest, FixLegacyPartName) {
    // The pairs show several separate rewrites. A bare colour on a roof gains a style before it
    // (red becomes mapleton_red), and a colour written before its style is swapped (red_gothica
    // becomes gothica_red). Retired decorations such as flowers turn into default, and in the
    // balcony1 name the parts after the replaced one are kept. Names that fit no rule, including
    // one without underscores and the empty string, come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"locomotive_side_flowers", "locomotive_side_default"},
        {"locomotive_a_roof_red", "locomotive_a_roof_mapleton_red"},
        {"wagon1_side_flowers_blue", "wagon1_side_default_default_blue"},
        {"wagon1_a_roof_radar", "wagon1_a_roof_radar_default"},
        {"wagon1_a_roof_red_gothica", "wagon1_a_roof_gothica_red"},
        {"wagon1_a_roof_red_blue", "wagon1_a_roof_red_blue"},
        {"wagon1_dome_dome", "wagon1_dome_default"},
        {"x_balcony1_lanterns_y_z_w", "x_balcony1_default_y_z_w"},
        {"x_balcony2_science-station", "x_balcony2_default"},
        {"single", "single"},
        {"", ""},
    };
    for (const auto& [legacy, current] : cases) {
        EXPECT_EQ(LTCatalogItem::FixLegacyPartName(legacy), current) << legacy;
    }
}

class InventoryTest : public EconomyTest {};

TEST_F(InventoryTest, AmountSumsUsesAndCountsInstancesWithoutUsesAsOne) {
    UserInventory inventory;
    for (const auto uses : {std::optional<std::int32_t>{}, std::optional<std::int32_t>{}, std::optional<std::int32_t>{5}}) {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = "key";
        instance->RemainingUses = uses;
        inventory.AddItem(instance);
    }
    // The two instances without a use count stand for one each and the third adds its five: 1 + 1
    // + 5 = 7.
    EXPECT_EQ(inventory.GetAmount("key"), 7);
    EXPECT_EQ(inventory.GetAmount("other"), 0);
    EXPECT_TRUE(inventory.IsItemGranted("key"));
    EXPECT_FALSE(inventory.IsItemGranted("other"));
}

TEST_F(InventoryTest, PayAmountTakesUsesThenWholeInstancesAndRefusesMoreThanHeld) {
    struct Case {
        std::vector<std::optional<std::int32_t>> held;
        std::int32_t pay;
        bool paidInFull;
        std::int32_t left;
        std::size_t instancesLeft;
    };
    // Payment is all or nothing: {3, 4} cannot cover 8, so both instances stay and the amount is
    // still 7. Paying 5 from {3, 4} uses up one instance, which is dropped, and leaves 2 on the
    // other. An instance with zero uses adds nothing to GetAmount but counts as one when paying,
    // so {1, 0} covers a price of 2, while {0} alone does not. A price of zero succeeds and
    // changes nothing.
    const Case cases[] = {
        {{5}, 3, true, 2, 1},
        {{std::nullopt, std::nullopt}, 3, false, 2, 2},
        {{std::nullopt, std::nullopt, std::nullopt}, 2, true, 1, 1},
        {{3, 4}, 5, true, 2, 1},
        {{3, 4}, 7, true, 0, 0},
        {{3, 4}, 8, false, 7, 2},
        {{1, 0}, 2, true, 0, 0},
        {{0}, 2, false, 0, 1},
        {{}, 1, false, 0, 0},
        {{5}, 0, true, 5, 1},
    };
    for (const auto& c : cases) {
        UserInventory inventory;
        for (const auto& uses : c.held) {
            auto instance = std::make_shared<sdk::playfab::ItemInstance>();
            instance->ItemId = "key";
            instance->RemainingUses = uses;
            inventory.AddItem(instance);
        }
        EXPECT_EQ(inventory.PayAmount("key", c.pay), c.paidInFull) << c.pay;
        EXPECT_EQ(inventory.GetAmount("key"), c.left) << c.pay;
        const auto found = inventory.Items.find("key");
        // A missing list and an empty one both mean that no instance is left, so the check accepts
        // either state.
        EXPECT_EQ(found == inventory.Items.end() ? 0u : found->second.size(), c.instancesLeft) << c.pay;
    }
}

TEST_F(InventoryTest, RemoveAndRenameKeepTheListsAsDescribed) {
    UserInventory inventory;
    auto first = std::make_shared<sdk::playfab::ItemInstance>();
    first->ItemId = "old_id";
    inventory.AddItem(first);
    inventory.RenameItem(first, "new_id");
    EXPECT_EQ(first->ItemId, "new_id");
    EXPECT_EQ(inventory.GetItem("old_id"), first);  // still filed under the old id
    inventory.RemoveItem(first);                    // looks under the instance's current id
    EXPECT_EQ(inventory.GetItem("old_id"), first);
    // With the old id put back, the instance's id matches the list it is filed under again, so
    // this time the removal finds it.
    first->ItemId = "old_id";
    inventory.RemoveItem(first);
    EXPECT_EQ(inventory.GetItem("old_id"), nullptr);
    EXPECT_TRUE(inventory.Items.contains("old_id"));  // the list stays, empty
}

class GrantItemTest : public EconomyTest {
protected:
    // The fixed labels "claim" and "task" are passed with each grant and come back in the
    // breadcrumb of a failed one, so changing them here breaks the check on that text.
    bool Grant(const std::string& id, std::int32_t amount, bool forInitialization = false) {
        return Manager().CatalogItems().GrantItem(id, amount, "claim", "task", forInitialization);
    }
};

TEST_F(GrantItemTest, NewItemIsStoredWithItsClassAndUses) {
    auto bundle = Item("bundle_a", "Bundle");
    bundle.Bundle = sdk::playfab::CatalogItemBundleInfo{{"avatar_a"}, {}, {}};
    AddToCatalog(bundle);
    AddToCatalog(Item("avatar_a", "Avatar"));
    EXPECT_TRUE(Grant("bundle_a", 2));
    const auto instance = User().Inventory->GetItem("bundle_a");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->ItemClass, "Bundle");
    EXPECT_EQ(instance->RemainingUses, 2);
    EXPECT_EQ(instance->BundleContents, (std::vector<std::string>{"avatar_a"}));
    // The amount carries over to the contents: two bundles that hold one avatar_a each give an
    // amount of two.
    EXPECT_EQ(User().Inventory->GetAmount("avatar_a"), 2);
}

TEST_F(GrantItemTest, NonStackableItemAlreadyHeld) {
    AddToCatalog(Item("landmark_a", "Landmark"));
    const auto held = Give("landmark_a");
    EXPECT_FALSE(Grant("landmark_a", 1));
    EXPECT_EQ(held->RemainingUses, std::nullopt);
    EXPECT_EQ(User().Inventory->Items.at("landmark_a").size(), 1u);
    // While the held instance has no use count, it counts as owned and the grant is refused. At
    // zero uses it counts as used up, so the grant succeeds and refills the same instance instead
    // of adding a second one.
    held->RemainingUses = 0;
    EXPECT_TRUE(Grant("landmark_a", 3));
    EXPECT_EQ(held->RemainingUses, 3);
}

TEST_F(GrantItemTest, StackableItemAddsUsesToTheFirstInstance) {
    auto stackable = Item("key_a", "Key");
    stackable.IsStackable = true;
    AddToCatalog(stackable);
    const auto held = Give("key_a", 4);
    EXPECT_TRUE(Grant("key_a", 3));
    EXPECT_EQ(held->RemainingUses, 7);
    // A missing use count stays missing. The grant still reports success, but it neither starts a
    // count at 3 nor files another instance beside the held one.
    held->RemainingUses.reset();
    EXPECT_TRUE(Grant("key_a", 3));
    EXPECT_EQ(held->RemainingUses, std::nullopt);
    EXPECT_EQ(User().Inventory->Items.at("key_a").size(), 1u);
}

TEST_F(GrantItemTest, AmountZeroStoresNothingButGrantsContentsAndReports) {
    auto bundle = Item("bundle_c", "Bundle");
    bundle.Bundle = sdk::playfab::CatalogItemBundleInfo{{}, {}, {{"CO", 10}}};
    AddToCatalog(bundle);
    // The result says whether the item itself was stored, so it is false here although the grant
    // ran and was reported.
    EXPECT_FALSE(Grant("bundle_c", 0));
    EXPECT_EQ(User().Inventory->GetItem("bundle_c"), nullptr);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"item_granted", "item_granted"}));
    // The bundle's own event comes first and that of its contents second. The category is the item
    // class in lower case.
    const auto& first = Announced().EventData(0);
    EXPECT_EQ(std::get<std::string>(first.at("item")), "bundle_c");
    EXPECT_EQ(std::get<std::string>(first.at("category")), "bundle");
}

TEST_F(GrantItemTest, BundleContentsAreMultipliedByTheAmount) {
    auto bundle = Item("bundle_b", "Bundle");
    bundle.Bundle = sdk::playfab::CatalogItemBundleInfo{{}, {}, {{"CO", 100}, {"DI", 2}}};
    bundle.CustomData = R"({"SoftCurrencyItems": [{"friend_xp": 7}]})";
    AddToCatalog(bundle);
    // Every entry of the contents is multiplied by the amount, whether it comes from the bundle
    // info or from the custom data: 100 × 3 = 300 CO, 2 × 3 = 6 DI and 7 × 3 = 21 friend_xp.
    EXPECT_TRUE(Grant("bundle_b", 3));
    EXPECT_EQ(User().Currency->GetAmount("CO"), 300);
    EXPECT_EQ(User().Currency->GetAmount("DI"), 6);
    EXPECT_EQ(User().SoftCurrency->GetAmount("friend_xp"), 21);
}

TEST_F(GrantItemTest, ShortConsumableDeliversOnlyItsContents) {
    // The limit is inclusive: a usage period of 60 is still short and leaves nothing in the
    // inventory, while 61 is stored. The grant returns true in all three cases, and each pack
    // delivers its 5 CO, which makes the 15 checked after the loop.
    for (const auto& [period, stored] : {std::pair{30u, false}, std::pair{60u, false}, std::pair{61u, true}}) {
        const std::string id = "pack_" + std::to_string(period);
        auto pack = Item(id, "IAP");
        pack.Consumable = sdk::playfab::CatalogItemConsumableInfo{std::nullopt, period, ""};
        pack.Bundle = sdk::playfab::CatalogItemBundleInfo{{}, {}, {{"CO", 5}}};
        AddToCatalog(pack);
        EXPECT_TRUE(Grant(id, 1)) << period;
        EXPECT_EQ(User().Inventory->IsItemGranted(id), stored) << period;
    }
    EXPECT_EQ(User().Currency->GetAmount("CO"), 15);
}

TEST_F(GrantItemTest, ShortConsumableReportsWhetherItsContentsWereGranted) {
    auto pack = Item("pack_bad", "IAP");
    pack.Consumable = sdk::playfab::CatalogItemConsumableInfo{std::nullopt, 30u, ""};
    // The id missing_item is not in the catalog, so these contents cannot be granted. The short
    // period keeps the pack itself out of the inventory, which leaves the contents alone to decide
    // the result.
    pack.CustomData = R"({"SoftCurrencyItems": [{"ID": "missing_item"}]})";
    AddToCatalog(pack);
    EXPECT_FALSE(Grant("pack_bad", 1));
}

TEST_F(GrantItemTest, CategoryOfTheGrantEvent) {
    AddToCatalog(Item("plain", ""));
    AddToCatalog(Item("letter_upgrade_Key", "Key"));
    AddToCatalog(Item("unit_a", "TrainUnit"));
    for (const auto& id : {"plain", "letter_upgrade_Key", "unit_a"}) {
        Grant(id, 1);
    }
    std::vector<std::string> categories;
    for (const auto& event : Announced().Analytics("item_granted")) {
        categories.push_back(std::get<std::string>(event.at("category")));
    }
    // An empty class is reported as "default" and TrainUnit is simply put in lower case. The item
    // letter_upgrade_Key has the class Key but must not be reported as "key".
    EXPECT_EQ(categories, (std::vector<std::string>{"default", "letterupgrade", "trainunit"}));
}

TEST_F(GrantItemTest, UnknownIdFailsWithABreadcrumb) {
    EXPECT_FALSE(Grant("nope", 1));
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"breadcrumb"}));
    // The breadcrumb joins the id and both labels with colons, so a failed grant can be traced to
    // the place that asked for it. No item_granted event may go with it.
    EXPECT_EQ(Announced().BreadCrumbs(), (std::vector<std::string>{"no_cat_item:nope:claim:task"}));
}

TEST_F(GrantItemTest, ABundleThatContainsItselfIsGrantedOnce) {
    auto loop = Item("loop", "Bundle");
    // The bundle lists its own id, so granting its contents leads back to itself. The inner grant
    // has to stop there, or the recursion would not end and CO would rise above 1.
    loop.Bundle = sdk::playfab::CatalogItemBundleInfo{{"loop"}, {}, {{"CO", 1}}};
    AddToCatalog(loop);
    EXPECT_TRUE(Grant("loop", 1));
    EXPECT_EQ(User().Currency->GetAmount("CO"), 1);
}

TEST_F(GrantItemTest, CapItemFillsItsTargetWhenNotForInitialization) {
    auto cap = std::make_shared<SCCapConfig>();
    // The config has the same id as the catalog item added below. That id ties the granted item to
    // the Target whose balance is to be filled.
    cap->Id = "cap_xp_ration";
    cap->Target = "xp_ration";
    cap->Amount = 50;
    Manager().TitleData().SoftCurrency()->Modifiers.push_back(cap);
    AddToCatalog(Item("cap_xp_ration", "SoftCurrencyCap"));
    User().SoftCurrency->Get("xp_ration")->Balance = 10;
    EXPECT_TRUE(Grant("cap_xp_ration", 1, true));
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 10);
    // The first grant left the cap item in the inventory. Clearing it lets the second grant start
    // from the same state, so the flag is the only relevant difference: with it the balance stays
    // at 10, without it the balance rises to the cap's 50.
    User().Inventory->Items.clear();
    EXPECT_TRUE(Grant("cap_xp_ration", 1, false));
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 50);
}

// The backend settles an exchange when it hears of it (tests/GameSetup/ServiceConnectionsTest.cpp).
class ConsumeItemsTest : public EconomyTest {
protected:
    std::vector<Announcement> Exchanges() { return Announced().Of("ItemsConsumed"); }

    // Puts an item of a soft currency class in the catalog. The contents are passed as raw custom
    // data, so a test can also supply contents that cannot be granted.
    void AddExchangeItem(const std::string& id, const std::string& contents) {
        auto item = Item(id, "xp_ration");
        item.CustomData = contents;
        AddToCatalog(item);
    }
};

TEST_F(ConsumeItemsTest, ExchangesItemsForTheirContentsAndAnnouncesItOnce) {
    AddExchangeItem("ration_pack", R"({"SoftCurrencyItems": [{"xp_ration": 10}]})");
    AddToCatalog(Item("avatar_a", "Avatar"));
    Give("ration_pack", 3);
    Give("avatar_a");
    // Three uses of a pack worth 10 give 30 in a single exchange, not three exchanges of 10. The
    // avatar has no part in it and stays.
    const ResourceList granted = User().Inventory->ConsumeItems(true, "login", "fix");
    EXPECT_EQ(Describe(granted), "Soft xp_ration 30");
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 30);
    EXPECT_FALSE(User().Inventory->IsItemGranted("ration_pack"));
    EXPECT_TRUE(User().Inventory->IsItemGranted("avatar_a"));
    ASSERT_EQ(Exchanges().size(), 1u);
    EXPECT_EQ(Describe(Exchanges()[0].granted), "Soft xp_ration 30");
    EXPECT_EQ(Describe(Exchanges()[0].paid), "CatalogItem ration_pack 3");
    EXPECT_NE(ModelWorld::DirtySections() & static_cast<int>(TitleData::SoftCurrency), 0)
        << "the soft currencies go with the exchange's call";
    // The grant is reported before the payment. Contents that cannot be granted must leave the
    // items unpaid, as the broken_pack test below shows.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"item_granted", "spent_currency"}));
}

TEST_F(ConsumeItemsTest, WithoutRewardTheItemsArePaidAwayAndNothingIsGranted) {
    AddExchangeItem("ration_pack", R"({"SoftCurrencyItems": [{"xp_ration": 10}]})");
    Give("ration_pack");
    // The returned list holds only what was granted, so it is empty here although the item was
    // taken. A caller cannot tell from it whether an exchange took place.
    EXPECT_TRUE(User().Inventory->ConsumeItems(false, "shop", "buy").empty());
    EXPECT_FALSE(User().Inventory->IsItemGranted("ration_pack"));
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 0);
    ASSERT_EQ(Exchanges().size(), 1u);
    EXPECT_EQ(Describe(Exchanges()[0].paid), "CatalogItem ration_pack 1");
}

// An instance of no uses left is exchanged as one use; its payment must take it, or every sign-in would
// exchange it again.
TEST_F(ConsumeItemsTest, AnInstanceWithoutUsesLeftIsExchangedOnceAndGoes) {
    AddExchangeItem("ration_pack", R"({"SoftCurrencyItems": [{"xp_ration": 10}]})");
    Give("ration_pack", 0);
    User().Inventory->ConsumeItems(true, "login", "fix");
    User().Inventory->ConsumeItems(true, "login", "fix");
    EXPECT_EQ(User().SoftCurrency->GetAmount("xp_ration"), 10);
    EXPECT_FALSE(User().Inventory->IsItemGranted("ration_pack"));
}

TEST_F(ConsumeItemsTest, AnItemWhoseContentsCannotBeGrantedIsKept) {
    AddExchangeItem("broken_pack", R"({"SoftCurrencyItems": [{"ID": "missing_item"}]})");
    Give("broken_pack");
    // A failed grant must not cost the user the item: it is neither taken nor announced, so a
    // later call can try again.
    EXPECT_TRUE(User().Inventory->ConsumeItems(true, "login", "fix").empty());
    EXPECT_TRUE(User().Inventory->IsItemGranted("broken_pack"));
    EXPECT_TRUE(Exchanges().empty());
}

TEST_F(ConsumeItemsTest, NothingToExchangeSendsNothing) {
    AddToCatalog(Item("avatar_a", "Avatar"));
    Give("avatar_a");
    // This id is held but was not added to the catalog. The exchange has to pass over such an item
    // without failing.
    Give("unknown_item");
    EXPECT_TRUE(User().Inventory->ConsumeItems(true, "login", "fix").empty());
    EXPECT_TRUE(Exchanges().empty());
}

}  // namespace

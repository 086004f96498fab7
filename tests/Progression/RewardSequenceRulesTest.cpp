/*
 * Checks the rules that turn a reward list into pages, a sort order, card positions, chests and
 * flight targets, as plain function calls with no screen made. The fixture fills the catalogue
 * with the items that the cases own, and small builders make reward lists of a wanted size and
 * kind. Several tests run a table of cases through one rule and print the case's name or id on
 * failure, so a new case is usually one more row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Progression/RewardSequenceRules.h"

namespace {

using rewardscreen::Rewards;

class RewardSequenceRulesTest : public EconomyTest {
protected:
    // Each id that the tests pass to Owned has its entry here, with its class as the second
    // argument. A case with a new owned id needs an entry too.
    void SetUp() override {
        EconomyTest::SetUp();
        AddToCatalog(Item("wagon_blue", "TrainUnit"));
        AddToCatalog(Item("wagon_blue_roof_a", "TrainUnitPart"));
        AddToCatalog(Item("wagon_blue_roof_b", "TrainUnitPart"));
        AddToCatalog(Item("wagon_blue_outfit_a", "TrainUnitPart"));
        AddToCatalog(Item("wagon_blue_chimney_a", "TrainUnitPart"));
        AddToCatalog(Item("default_customization", "Feature"));
        AddToCatalog(Item("speed_boost", "Feature"));
        AddToCatalog(Item("lm_bridge", "Landmark"));
    }
};

// Puts the id before the amount, the reverse of Make, so that the common amount of 1 can be left
// out.
std::shared_ptr<Resource> R(ResType type, const std::string& id, int amount = 1) {
    return Resource::Make(type, amount, id);
}
std::shared_ptr<Resource> Coins(int amount = 10) { return R(ResType::Currency, "CO", amount); }
std::shared_ptr<Resource> Owned(const std::string& id) { return R(ResType::CatalogItem, id); }

// n distinct currencies, so that nothing merges by id.
Rewards Currencies(int n) {
    Rewards list;
    for (int i = 0; i < n; ++i) {
        list.push_back(R(ResType::Currency, "C" + std::to_string(i)));
    }
    return list;
}
// Ids run a_xp, b_xp and so on. They are counted up from the character a, so n has to stay at 26
// or less for them to be letters.
Rewards LetterXP(int n) {
    Rewards list;
    for (int i = 0; i < n; ++i) {
        list.push_back(R(ResType::Soft, std::string(1, static_cast<char>('a' + i)) + "_xp"));
    }
    return list;
}
// The first list is taken by value: it grows here while the caller's own list stays as it was.
Rewards Joined(Rewards a, const Rewards& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Reduces the pages to their card counts, so one comparison checks both the number of pages and
// their order.
std::vector<std::size_t> Sizes(const rewardscreen::Pages& pages) {
    std::vector<std::size_t> sizes;
    for (const Rewards& page : pages.screens) {
        sizes.push_back(page.size());
    }
    return sizes;
}

// The fewest pages that hold nine or fewer are used, and the cards are spread evenly with any
// larger page last. 19 needs three pages; 19 / 3 is 6 with 1 over, which gives 6, 6, 7.
TEST_F(RewardSequenceRulesTest, RewardsFallIntoEvenPagesOfAtMostNine) {
    struct Case {
        const char* name;
        Rewards rewards;
        std::vector<std::size_t> pages;
    };
    // A single letter XP joins the currencies, so 9 + 1 is split like 10 into 5 and 5, while two
    // letter XP keep their own page beside the 8. An empty list gives no pages at all, not one
    // empty page.
    const std::vector<Case> cases = {
        {"10 currencies", Currencies(10), {5, 5}},
        {"19 currencies", Currencies(19), {6, 6, 7}},
        {"9 currencies and 1 letter XP merge", Joined(Currencies(9), LetterXP(1)), {5, 5}},
        {"8 currencies and 2 letter XP stay apart", Joined(Currencies(8), LetterXP(2)), {8, 2}},
        {"a sticker has a page of its own", {Coins(), R(ResType::StickerAward, "st_1")}, {1, 1}},
        {"a wagon has a page of its own", {Coins(), Owned("wagon_blue")}, {1, 1}},
        {"two parts for one slot stay a choice", {Coins(), Owned("wagon_blue_roof_a"), Owned("wagon_blue_roof_b")},
         {1, 2}},
        {"parts for two slots of one unit join the coins", {Coins(), Owned("wagon_blue_roof_a"), Owned("wagon_blue_chimney_a")},
         {3}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sizes(rewardscreen::BuildPages(c.rewards)), c.pages) << c.name;
    }
}

TEST_F(RewardSequenceRulesTest, PartsForOneSlotAreAChoiceOnTheirOwnPage) {
    const auto pages = rewardscreen::BuildPages({Coins(), Owned("wagon_blue_roof_a"), Owned("wagon_blue_roof_b")});
    EXPECT_TRUE(pages.hasPartSelection);
    // Has to stop the test on failure, because screens[1] is read next.
    ASSERT_EQ(pages.screens.size(), 2u);
    EXPECT_EQ(rewardscreen::KindOf(pages.screens[1], true), rewardscreen::PageKind::PartChoice);
    EXPECT_EQ(rewardscreen::ContainerFor(pages.screens[1]), RewardContainerType::TrainPartBox);
    // Roof and outfit are different slots of one unit, so two parts alone do not make a choice.
    EXPECT_FALSE(rewardscreen::BuildPages({Owned("wagon_blue_roof_a"), Owned("wagon_blue_outfit_a")}).hasPartSelection);
}

// The input has zz before bb and the outfit before the roof. Both pairs come out the other way
// round, so the result comes from the rules and not from a stable sort that left ties as given.
TEST_F(RewardSequenceRulesTest, TheOrderPutsTheTrainFirstThenHintsGemsCoinsLetterXPAndCustomisationLast) {
    const Rewards shuffled = {Owned("wagon_blue_outfit_a"), Owned("speed_boost"), R(ResType::Currency, "zz"),
                              R(ResType::Soft, "a_xp"), Coins(), R(ResType::Currency, "DI"),
                              R(ResType::Currency, "H5"), Owned("wagon_blue_roof_a"), R(ResType::Currency, "H3"),
                              R(ResType::Currency, "H1"), R(ResType::Currency, "bb"), Owned("wagon_blue"),
                              R(ResType::Currency, "H4"), R(ResType::Currency, "H2")};
    std::vector<std::string> ids;
    for (const auto& reward : rewardscreen::Sorted(shuffled)) {
        ids.push_back(reward->ID());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"wagon_blue", "H1", "H2", "H3", "H4", "H5", "DI", "CO", "a_xp", "bb",
                                             "zz", "speed_boost", "wagon_blue_roof_a", "wagon_blue_outfit_a"}));
    // The amount plays no part in the order: 1 coin and 2 coins tie.
    EXPECT_EQ(rewardscreen::CompareRewards(*Coins(1), *Coins(2)), 0);
}

TEST_F(RewardSequenceRulesTest, EachRewardFliesToItsOwnPlace) {
    struct Case {
        std::shared_ptr<Resource> reward;
        MainMenuButtonID tab;
    };
    // Both default_customization and speed_boost are of class Feature, yet only the first has a
    // tab, so the class alone does not settle the target. None means that the reward flies to no
    // bottom tab.
    const std::vector<Case> cases = {
        {R(ResType::StickerAward, "st_1"), MainMenuButtonID::Journals},
        {R(ResType::Soft, "a_xp"), MainMenuButtonID::LetterPowers},
        {Owned("default_customization"), MainMenuButtonID::Customization},
        {Owned("speed_boost"), MainMenuButtonID::None},
        {Owned("lm_bridge"), MainMenuButtonID::Explore},
        {Owned("wagon_blue_roof_a"), MainMenuButtonID::Customization},
        {Coins(), MainMenuButtonID::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewardscreen::GetBottomButtonIDFor(*c.reward), c.tab) << c.reward->ID();
    }
    // The sign gives the side: 200 starts a hint's button to the right of its place, -200 to the
    // left.
    for (const char* right : {"H1", "H2", "H5"}) {
        EXPECT_EQ(rewardscreen::HintSlideFrom(right), 200.0F) << right;
    }
    for (const char* left : {"H3", "H4"}) {
        EXPECT_EQ(rewardscreen::HintSlideFrom(left), -200.0F) << left;
    }
    // An id that is no hint gives an empty optional, which differs from a slide of 0.
    EXPECT_EQ(rewardscreen::HintSlideFrom("CO"), std::nullopt);
}

// Cards in a row stand 360 apart and are centred on 0, so card i of n sits at (i - (n - 1) / 2) *
// 360. The full row of three gives -360, 0 and 360; the remaining two give -180 and 180. The two
// rows are 400 apart, at 200 and -200.
TEST_F(RewardSequenceRulesTest, CardsSitOnAGridCentredRowByRow) {
    const auto five = rewardscreen::LayoutCards(5, false);
    EXPECT_EQ(five.columns, 3);
    EXPECT_EQ(five.rows, 2);
    EXPECT_FLOAT_EQ(five.scale, 1.75F);
    const std::vector<engine::Vector2> expected = {{-360, 200}, {0, 200}, {360, 200}, {-180, -200}, {180, -200}};
    // The loop indexes cells by the expected count, so a shorter result has to end the test here.
    ASSERT_EQ(five.cells.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(five.cells[i].position.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(five.cells[i].position.y, expected[i].y) << i;
    }
    const auto one = rewardscreen::LayoutCards(1, false);
    EXPECT_EQ(one.columns, 1);
    EXPECT_FLOAT_EQ(one.scale, 3.5F);
    EXPECT_FLOAT_EQ(one.cells[0].position.x, 0);
    // Even the first card waits a little: pi / 20 is about 0.157.
    EXPECT_FLOAT_EQ(one.cells[0].delay, std::numbers::pi_v<float> / 20);
    // Cards shrink as their number grows: 3.5 for one, 2.5 for three, 1.75 for five.
    EXPECT_FLOAT_EQ(rewardscreen::LayoutCards(3, false).scale, 2.5F);
    EXPECT_FLOAT_EQ(rewardscreen::LayoutCards(1, true).scale, 1.0F) << "a boxed card keeps its size";
}

// The full list may hold a chest reward, while the shown list holds only what becomes cards. Being
// bought beats the count: four rewards alone give the big chest, but none when bought. A chest
// named None beats it too, although four rewards are shown. Small_Chest matches despite its
// underscore, and an unknown name such as golden falls back to the purple chest.
TEST_F(RewardSequenceRulesTest, TheChestFollowsWhatCameAndABoughtRewardOpensNone) {
    const Rewards coins = {Coins()};
    const Rewards many = Currencies(4);
    struct Case {
        const char* name;
        Rewards all;
        Rewards shown;
        bool bought;
        RewardContainerType chest;
    };
    const std::vector<Case> cases = {
        {"one coin reward", coins, coins, false, RewardContainerType::None},
        {"more than three", many, many, false, RewardContainerType::BigChest},
        {"bought", many, many, true, RewardContainerType::None},
        {"a named chest", {R(ResType::Chest, "Small_Chest"), Coins()}, coins, false, RewardContainerType::SmallChest},
        {"a chest of no known kind", {R(ResType::Chest, "golden"), Coins()}, coins, false,
         RewardContainerType::PurpleChest},
        {"the none chest", {R(ResType::Chest, "None"), Coins()}, many, false, RewardContainerType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewardscreen::OpeningChest(c.all, c.shown, c.bought), c.chest) << c.name;
    }
    const Rewards sticker = {R(ResType::StickerAward, "st_1")};
    EXPECT_EQ(rewardscreen::KindOf(sticker, false), rewardscreen::PageKind::Boxed);
    EXPECT_EQ(rewardscreen::ContainerFor(sticker), RewardContainerType::SouvenirChest);
    EXPECT_EQ(rewardscreen::CardTemplateFor(*sticker[0], true), "RewardSequenceItem_feature");
    // A feature on its own gets no chest, unlike the sticker above.
    EXPECT_EQ(rewardscreen::ContainerFor({Owned("speed_boost")}), RewardContainerType::None);
}

}  // namespace

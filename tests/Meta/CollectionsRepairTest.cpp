/*
 * Checks two repairs of a player's sticker collections: finding one-time items that placed
 * stickers should have paid, and removing flags of stickers that were not earned. Both compare a
 * record's active position with the configured pages. A CompletedSticker flag, named by
 * collection, page and sticker, marks a sticker as earned but not yet placed, so it holds back the
 * reward in the first repair and is itself checked in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"

namespace {

// "birds": page 0 of three stickers pays a hat (and coins) at the first placed sticker and a nest at the
// third; page 1 of two stickers pays an egg at the second. "owls" is configured, "fish" is not.
class CollectionsRepairTest : public EconomyTest {
protected:
    // Overriding SetUp replaces the one of the base class, so that one has to be called here
    // explicitly. The three items are put in the catalog before the album that names them is read.
    void SetUp() override {
        EconomyTest::SetUp();
        for (const char* id : {"feature_bird_hat", "feature_bird_nest", "feature_bird_egg"}) {
            AddToCatalog(Item(id, "Feature"));
        }
        Manager().TitleData().InitializeTitleData(
            nullptr,
            {{"collectionsConfig", R"([
                {"id": "birds", "pages": [
                    {"stickers": [{}, {}, {}], "rewardsRoad": [
                        {"stickerCount": 1, "rewards": [{"ResourceType": "CatalogItem", "ID": "feature_bird_hat", "Amount": 1}, {"CO": 10}]},
                        {"stickerCount": 3, "rewards": [{"ResourceType": "CatalogItem", "ID": "feature_bird_nest", "Amount": 1}]}]},
                    {"stickers": [{}, {}], "rewardsRoad": [
                        {"stickerCount": 2, "rewards": [{"ResourceType": "CatalogItem", "ID": "feature_bird_egg", "Amount": 1}]}]}]},
                {"id": "owls", "pages": [{"stickers": [{}]}]}])"}},
            nullptr);
    }
    // Activating again returns the existing record, so repeated calls move one and the same
    // record, held in the player's own section where CheckWeirdFlags finds it.
    std::shared_ptr<CollectionPlayerData> Birds(std::int32_t page, std::int32_t sticker) {
        auto birds = User().Collections->ActivateCollection("birds");
        birds->activePageIdx = page;
        birds->activeStickerIdx = sticker;
        return birds;
    }
    StateFlagManager& Flags() { return *User().StateFlags; }
    // Keeps the order of the list, so comparing the result also checks the order in which rewards
    // are owed.
    static std::vector<std::string> Ids(const ResourceList& list) {
        std::vector<std::string> ids;
        for (const auto& resource : list) {
            ids.push_back(resource->ID());
        }
        return ids;
    }
};

TEST_F(CollectionsRepairTest, TheRoadPaysThePositionThatTheStickerReaches) {
    const auto page = Manager().TitleData().CollectionsConfig()->Item("birds")->Find(0);
    ASSERT_NE(page, nullptr);
    // The argument counts from 0 and the road counts placed stickers, so index 2 is the third
    // sticker and matches stickerCount 3.
    ASSERT_NE(page->GetRewardsForStickerIdx(2), nullptr);
    EXPECT_EQ(Ids(*page->GetRewardsForStickerIdx(2)), (std::vector<std::string>{"feature_bird_nest"}));
    EXPECT_EQ(page->GetRewardsForStickerIdx(1), nullptr) << "two placed stickers reach no position";
    EXPECT_EQ(page->GetRewardsForStickerIdx(-1), nullptr);
}

// One row sets up a position, flags and inventory, and lists the items owed in album order. The
// coins paid beside the hat do not appear in any row: they cannot be checked against the
// inventory, so they are not owed again.
struct MissingRewardsCase {
    const char* name;
    std::int32_t page;
    std::int32_t sticker;
    std::vector<std::string> flagged;  // earned stickers not placed yet
    std::vector<std::string> held;
    std::vector<std::string> owed;
};

TEST_F(CollectionsRepairTest, ThePlacedStickersOneTimeItemsThatWentMissingAreOwed) {
    // In the first row all three stickers of page 0 are placed, which owes hat and nest. Page 1
    // has one placed sticker, short of the two needed for the egg. Flagging birds+0+2 leaves two
    // placed on page 0, so the nest is no longer owed.
    const std::vector<MissingRewardsCase> cases = {
        {"first page placed, second begun", 1, 1, {}, {}, {"feature_bird_hat", "feature_bird_nest"}},
        {"an unplaced sticker owes nothing", 1, 1, {"birds+0+2"}, {}, {"feature_bird_hat"}},
        {"an item still held is not owed", 1, 1, {}, {"feature_bird_hat"}, {"feature_bird_nest"}},
        {"the active page up to its earned stickers", 0, 2, {}, {}, {"feature_bird_hat"}},
        {"a completed album", 2, 0, {}, {}, {"feature_bird_hat", "feature_bird_nest", "feature_bird_egg"}},
        {"saved indices far beyond the album", 2'147'483'647, 2'147'483'647, {}, {},
         {"feature_bird_hat", "feature_bird_nest", "feature_bird_egg"}},
        {"a sticker index beyond its page", 1, 2'147'483'647, {}, {},
         {"feature_bird_hat", "feature_bird_nest", "feature_bird_egg"}},
        {"a flag differing in case counts as placed", 0, 1, {"Birds+0+0"}, {}, {"feature_bird_hat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one player, so flags and inventory are emptied each time. Otherwise an
        // item given in one row would hide a missing one in the next.
        Flags().m_StateFlags.clear();
        User().Inventory = std::make_shared<UserInventory>(std::vector<ItemInstancePtr>{});
        for (const auto& sticker : c.flagged) {
            Flags().AddFlag(StateFlagManager::CompletedSticker, sticker);
        }
        for (const auto& item : c.held) {
            Give(item);
        }
        ResourceList owed;
        // The missing rewards are added to the list passed in, so each row starts with an empty
        // one.
        Birds(c.page, c.sticker)->GrantMissingRewardsOnStartup(owed);
        EXPECT_EQ(Ids(owed), c.owed);
    }
}

TEST_F(CollectionsRepairTest, ARecordOfACollectionNoLongerConfiguredOwesNothing) {
    auto fish = User().Collections->ActivateCollection("fish");
    // The position claims three finished pages, but without a configuration there is no road to
    // read rewards from.
    fish->activePageIdx = 3;
    ResourceList owed;
    fish->GrantMissingRewardsOnStartup(owed);
    EXPECT_TRUE(owed.empty());
}

TEST_F(CollectionsRepairTest, FlagsOfStickersNotEarnedAreRemovedTheRestStay) {
    // The record must exist before the check. Position 1/1 means page 0 and sticker 0 of page 1
    // are earned.
    Birds(1, 1);
    const std::vector<std::pair<std::string, bool>> flags = {
        {"birds+2+0", false},    // a page ahead
        {"birds+1+1", false},    // the sticker being earned
        {"birds+1+0", true},     // earned on the active page
        {"birds+0+5", true},     // an earlier page
        {"birds+one+0", true},   // an unreadable page counts as 0
        {"fish+9+9", true},      // not configured
        {"birds+3", true},       // too few parts
        {"owls+0+0", true},      // no record: the first sticker counts as earned
        {"owls+0+1", false},
    };
    for (const auto& [sticker, stays] : flags) {
        Flags().AddFlag(StateFlagManager::CompletedSticker, sticker);
    }
    // Adding the flags may have set the mark, so it is cleared here and a set mark afterwards
    // comes from the removal. The mark is static, not tied to one Flags() object.
    StateFlagManager::SetDirty(false);
    EXPECT_TRUE(User().Collections->CheckWeirdFlags(Flags()));
    EXPECT_TRUE(StateFlagManager::IsDirty());
    for (const auto& [sticker, stays] : flags) {
        EXPECT_EQ(Flags().HasFlag(StateFlagManager::CompletedSticker, sticker, false), stays) << sticker;
    }
    StateFlagManager::SetDirty(false);
    // The result tells whether a flag was removed. A second run over the remaining flags changes
    // nothing and leaves the mark clear, so repeating the repair causes no further save.
    EXPECT_FALSE(User().Collections->CheckWeirdFlags(Flags())) << "nothing left to remove";
    EXPECT_FALSE(StateFlagManager::IsDirty());
}

}  // namespace

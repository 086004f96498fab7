/*
 * Checks how a player's progress through sticker collections is kept, saved and moved on. A record
 * holds the active page and sticker, and the configuration from the title data turns that position
 * into a sticker or, past the end, into completion. Activation or loading links the two, so the
 * title data has to be read first for a record to know its stickers. The last tests use the
 * player's own section and watch for the event that ends the collections.
 */
#include <gtest/gtest.h>

#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Data/Journey/Conditions.h"
#include "Data/ModelWorld.h"
#include "Data/Player/UserData.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class CollectionsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the host exists for the
    // manager's whole lifetime.
    engine::TestHost host_;
    ModelWorld manager_;

    // Two pages of two and one stickers.
    void LoadAlbum() {
        // The goal amounts 3 and 9 identify the first sticker of each page. The empty sticker
        // between them has no goal at all.
        manager_.TitleData().InitializeTitleData(
            nullptr,
            {{"collectionsConfig", R"([{"id": "birds", "preferredWordSizes": [4, 5], "pages": [
                  {"stickers": [{"goal": {"Class": "TaskCurrentAmountCondition", "amount": 3}}, {}]},
                  {"stickers": [{"goal": {"Class": "TaskCurrentAmountCondition", "amount": 9}}]}]}])"}},
            nullptr);
    }
};

TEST_F(CollectionsTest, TheAlbumIsReadFromTheArrayOfCollections) {
    LoadAlbum();
    const auto birds = manager_.TitleData().CollectionsConfig()->Item("birds");
    ASSERT_TRUE(birds);
    EXPECT_EQ(birds->preferredWordSizes, (std::vector<std::int32_t>{4, 5}));
    ASSERT_TRUE(birds->Find(1));
    // Pages and stickers are counted from 0, and a position outside the list gives null instead of
    // failing: page 2 of two, page -1, sticker 2 of two.
    EXPECT_EQ(birds->Find(2), nullptr);
    EXPECT_EQ(birds->Find(-1), nullptr);
    EXPECT_EQ(birds->Find(0)->Sticker(2), nullptr);
    EXPECT_EQ(manager_.TitleData().CollectionsConfig()->Item("fish"), nullptr);
}

TEST_F(CollectionsTest, ActivatingACollectionBindsItsConfigurationOnce) {
    LoadAlbum();
    CollectionsPlayerData data;
    EXPECT_EQ(data.GetActiveCollection("birds"), nullptr);
    const auto birds = data.ActivateCollection("birds");
    ASSERT_TRUE(birds->CollectionConfig);
    EXPECT_EQ(data.ActivateCollection("birds"), birds);
    EXPECT_EQ(data.GetActiveCollection("Birds"), nullptr) << "ids compare exactly";
    // An id that is not configured still gets a record, just without a configuration.
    const auto unknown = data.ActivateCollection("fish");
    EXPECT_EQ(unknown->CollectionConfig, nullptr);
    EXPECT_TRUE(unknown->IsCompleted()) << "no configuration, no sticker to earn";
    // "birds" was activated twice but is held once, next to "fish". The failed lookups added
    // nothing.
    EXPECT_EQ(data.activeCollections.size(), 2u);
}

TEST_F(CollectionsTest, TheActiveStickerWalksThePages) {
    LoadAlbum();
    CollectionsPlayerData data;
    const auto birds = data.ActivateCollection("birds");
    struct Case {
        std::int32_t page;
        std::int32_t sticker;
        std::int32_t goal;  // 0: no active sticker
    };
    // 1/1 lies past the single sticker of the last page and 2/0 past the last page, so both mean
    // completed. Position 0/1 does not fit this table: its sticker has no goal and would read as 0
    // without the collection being finished.
    const Case cases[] = {{0, 0, 3}, {1, 0, 9}, {1, 1, 0}, {2, 0, 0}};
    for (const Case& c : cases) {
        birds->activePageIdx = c.page;
        birds->activeStickerIdx = c.sticker;
        const auto sticker = birds->ActiveSticker();
        const auto goal = sticker ? std::dynamic_pointer_cast<TaskCurrentAmountCondition>(sticker->goal) : nullptr;
        EXPECT_EQ(goal ? goal->amount : 0, c.goal) << c.page << "/" << c.sticker;
        EXPECT_EQ(birds->IsCompleted(), c.goal == 0) << c.page << "/" << c.sticker;
    }
}

TEST_F(CollectionsTest, StickersBehindTheActivePositionAreEarned) {
    // This record has no configuration: HasSticker compares positions only. That is why sticker 5
    // of page 0 counts as earned although no page size is known.
    CollectionPlayerData record;
    record.id = "birds";
    record.activePageIdx = 1;
    record.activeStickerIdx = 2;
    EXPECT_TRUE(record.HasSticker(0, 5));
    EXPECT_TRUE(record.HasSticker(1, 1));
    // The active sticker itself is still being earned, so the comparison on the active page is
    // strict.
    EXPECT_FALSE(record.HasSticker(1, 2));
    EXPECT_FALSE(record.HasSticker(2, 0));
    EXPECT_EQ(record.PageID(1), "birds+1");
    EXPECT_EQ(record.StickerID(1, 2), "birds+1+2");
}

TEST_F(CollectionsTest, TheSectionWritesShortKeysSparselyAndReadsTheOlderOnes) {
    // Record "a" uses the short keys and "b" the long ones. Both load alike, and writing them back
    // below turns the long keys into short ones.
    const auto data = serial::FromText<CollectionsPlayerData>(
        R"({"activeCollections": [{"id": "a", "p": 1, "s": 2}, {"id": "b", "activePageIdx": 3, "activeStickerIdx": 4}]})");
    ASSERT_EQ(data.activeCollections.size(), 2u);
    EXPECT_EQ(data.activeCollections[1]->activePageIdx, 3);
    EXPECT_EQ(data.activeCollections[1]->activeStickerIdx, 4);
    CollectionsPlayerData fresh;
    fresh.ActivateCollection("c");
    // A new record stands at 0/0, and sparse writing leaves out zeros, so only the id remains.
    EXPECT_EQ(serial::ToText(fresh, serial::Mode::Sparse), R"({"activeCollections":[{"id":"c"}]})");
    EXPECT_EQ(serial::ToText(data, serial::Mode::Sparse),
              R"({"activeCollections":[{"id":"a","p":1,"s":2},{"id":"b","p":3,"s":4}]})");
}

TEST_F(CollectionsTest, LoadingLinksEveryRecordToItsConfiguration) {
    LoadAlbum();
    auto data = serial::FromText<CollectionsPlayerData>(R"({"activeCollections": [{"id": "birds"}, {"id": "fish"}]})");
    // Load looks each id up in the current title data. The link is not part of the saved text, as
    // the JSON below shows, so it has to be made again after reading.
    data.Load();
    EXPECT_EQ(data.activeCollections[0]->CollectionConfig, manager_.TitleData().CollectionsConfig()->Item("birds"));
    EXPECT_EQ(data.activeCollections[1]->CollectionConfig, nullptr);
    EXPECT_EQ(data.GetJson(), R"({"activeCollections":[{"id":"birds"},{"id":"fish"}]})");
}

TEST_F(CollectionsTest, AFinishedStickerMovesOnAcrossPagesAndTheLastEndsTheCollections) {
    LoadAlbum();
    const auto birds = UserData::Instance().Collections->ActivateCollection("birds");
    // The positions after each call from 0/0: the second sticker of page 0, then page 1, whose
    // only sticker leads to 2/0, past the end.
    const auto steps = std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}, {1, 0}, {2, 0}};
    for (const auto& [page, sticker] : steps) {
        // Checked before each step, so an event sent by the first or second sticker would fail
        // here, and only the third may announce the end.
        EXPECT_TRUE(manager_.Announced().EventNames().empty());
        birds->StickerFinished();
        EXPECT_EQ(birds->activePageIdx, page);
        EXPECT_EQ(birds->activeStickerIdx, sticker);
    }
    EXPECT_TRUE(birds->IsCompleted());
    EXPECT_EQ(manager_.Announced().EventNames(), std::vector<std::string>{"eoc_collections"});
}

TEST_F(CollectionsTest, TheCollectionsEndOnlyWhenEveryConfiguredOneIsComplete) {
    manager_.TitleData().InitializeTitleData(
        nullptr, {{"collectionsConfig", R"([{"id": "birds", "pages": [{"stickers": [{}]}]}, {"id": "fish", "pages": [{"stickers": [{}]}]}])"}},
        nullptr);
    // "fish" is configured but has no record. That counts as incomplete, so finishing "birds"
    // announces nothing.
    const auto birds = UserData::Instance().Collections->ActivateCollection("birds");
    birds->StickerFinished();
    EXPECT_TRUE(birds->IsCompleted());
    EXPECT_TRUE(manager_.Announced().EventNames().empty());
}

}  // namespace

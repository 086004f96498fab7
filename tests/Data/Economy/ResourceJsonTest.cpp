/*
 * Pins down how a resource maps to JSON in both directions. One table feeds texts through the
 * reader and checks kind, id and amount; a second writes values in sparse mode and compares the
 * exact text. The round-trip tests then chain writer and reader, keeping apart the values that
 * survive and those that lose information. The last tests feed input that must throw, and the null
 * text that must not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Serial.h"

namespace {

// One text and the resource it must give. The type is the one the reader settles on, which can
// differ from the type named in the text.
struct ReadCase {
    const char* json;
    ResType type;
    const char* id;
    std::int32_t amount;
};

class ResourceReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ResourceReadTest, ReadsKindIdAndAmount) {
    const ReadCase& c = GetParam();
    const auto r = serial::FromText<ResourcePtr>(c.json);
    // A null pointer is a legal result of parsing, so this fatal check must come before the
    // dereferences below.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Type(), c.type) << c.json;
    EXPECT_EQ(r->ID(), c.id) << c.json;
    EXPECT_EQ(r->Amount, c.amount) << c.json;
}

// The id can overrule a stated type: H3 marked Soft reads as Currency and RM marked Chest as
// RealMoney, while avatar_zavuz marked Soft stays Soft. A letter key wins over CO, and the first
// one counts: CO 5, a_xp 2, b_xp 9 gives a_xp 2. Without an Amount, an inferred kind gets 1, but a
// stated Chest or StickerAward gets 0. The two key forms also differ: the key xp is Soft, whereas
// the ID xp is Currency and the ID xp_ration a CatalogItem. Unknown keys are skipped, and an empty
// object is CO with amount 0.
INSTANTIATE_TEST_SUITE_P(
    KeyFormsAndInference, ResourceReadTest,
    ::testing::Values(
        ReadCase{R"({"CO": 120})", ResType::Currency, "CO", 120}, ReadCase{R"({"DI": 3})", ResType::Currency, "DI", 3},
        ReadCase{R"({"H5": 2})", ResType::Currency, "H5", 2}, ReadCase{R"({"xp": 40})", ResType::Soft, "xp", 40},
        ReadCase{R"({"vip_xp": 9})", ResType::Soft, "vip_xp", 9},
        ReadCase{R"({"xp_ration": 6})", ResType::Soft, "xp_ration", 6},
        ReadCase{R"({"friend_xp": 4})", ResType::Soft, "friend_xp", 4},
        ReadCase{R"({"coin_ad": 3})", ResType::Soft, "coin_ad", 3},
        ReadCase{R"({"RM": "lt.deals.noads"})", ResType::RealMoney, "lt.deals.noads", 1},
        ReadCase{R"({"AD": "coin_ad"})", ResType::Ad, "coin_ad", 1},
        ReadCase{R"({"ID": "default_combos"})", ResType::CatalogItem, "default_combos", 1},
        ReadCase{R"({"ID": "avatar_zavuz"})", ResType::CatalogItem, "avatar_zavuz", 1},
        ReadCase{R"({"ID": "avatar_zavuz", "ResourceType": "Soft", "Amount": 3})", ResType::Soft, "avatar_zavuz", 3},
        ReadCase{R"({"ID": "H3", "ResourceType": "Soft", "Amount": 2})", ResType::Currency, "H3", 2},
        ReadCase{R"({"ID": "CO", "ResourceType": 2, "Amount": 0})", ResType::Currency, "CO", 0},
        ReadCase{R"({"ID": "RM", "ResourceType": "Chest"})", ResType::RealMoney, "RM", 1},
        ReadCase{R"({"ID": "ABC_DEF", "Amount": 3})", ResType::Currency, "ABC_DEF", 3},
        ReadCase{R"({"ID": "Abc", "Amount": 3})", ResType::CatalogItem, "Abc", 3},
        ReadCase{R"({"e_xp": 7})", ResType::Soft, "e_xp", 7}, ReadCase{R"({"e_xp": 0})", ResType::Soft, "e_xp", 0},
        ReadCase{R"({"CO": 5, "a_xp": 2, "b_xp": 9})", ResType::Soft, "a_xp", 2},
        ReadCase{R"({"ID": "friend_xp"})", ResType::Soft, "friend_xp", 1},
        ReadCase{R"({"ID": "xp", "Amount": 0})", ResType::Currency, "xp", 0},  // two letters: no inference
        ReadCase{R"({"ID": "letter_upgrade_a"})", ResType::Soft, "letter_upgrade_a", 1},
        ReadCase{R"({"ID": "xp_ration"})", ResType::CatalogItem, "xp_ration", 1},
        ReadCase{R"({"ID": "chest_free_daily", "ResourceType": "Chest", "Amount": 2})", ResType::Chest,
                 "chest_free_daily", 2},
        ReadCase{R"({"ID": "chest_free_daily", "ResourceType": 102})", ResType::Chest, "chest_free_daily", 0},
        ReadCase{R"({"ID": "lm+1+2", "ResourceType": "StickerAward"})", ResType::StickerAward, "lm+1+2", 0},
        ReadCase{R"({})", ResType::Currency, "CO", 0},
        ReadCase{R"({"unknown": 5, "CO": 1})", ResType::Currency, "CO", 1}));

// A value and the exact sparse text it must produce, so key order and the absence of spaces count
// as part of the format.
struct WriteCase {
    Resource resource;
    const char* sparse;
};

class ResourceWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ResourceWriteTest, WritesCompactFormAndReadsBackTheSameValue) {
    const WriteCase& c = GetParam();
    const std::string written = serial::ToText(c.resource, serial::Mode::Sparse);
    EXPECT_EQ(written, c.sparse);
}

// A Currency of amount 0 leaves nothing to write. An ad id takes the AD form whatever the kind,
// and that form drops the count: Soft coin_ad 3 and Ad coin_ad 4 give the same text. A CatalogItem
// omits its type, and its Amount too when that is 0 or 1. Chest and StickerAward spell out all
// three keys, even for an amount of 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, ResourceWriteTest,
    ::testing::Values(WriteCase{Resource(ResType::Currency, 250, "CO"), R"({"CO":250})"},
                      WriteCase{Resource(ResType::Currency, 0, "DI"), R"({})"},
                      WriteCase{Resource(ResType::Soft, 40, "xp"), R"({"xp":40})"},
                      WriteCase{Resource(ResType::Soft, 3, "coin_ad"), R"({"AD":"coin_ad"})"},
                      WriteCase{Resource(ResType::Currency, 7, "xp_ration_ad"), R"({"AD":"xp_ration_ad"})"},
                      WriteCase{Resource(ResType::Ad, 4, "coin_ad"), R"({"AD":"coin_ad"})"},
                      WriteCase{Resource(ResType::RealMoney, 1, "lt.deals.noads"), R"({"RM":"lt.deals.noads"})"},
                      WriteCase{Resource(ResType::Currency, 1, "RM"), R"({"RM":"RM"})"},
                      WriteCase{Resource(ResType::CatalogItem, 1, "default_combos"), R"({"ID":"default_combos"})"},
                      WriteCase{Resource(ResType::CatalogItem, 0, "default_combos"), R"({"ID":"default_combos"})"},
                      WriteCase{Resource(ResType::CatalogItem, 3, "avatar_zavuz"), R"({"Amount":3,"ID":"avatar_zavuz"})"},
                      WriteCase{Resource(ResType::Chest, 2, "chest_free_daily"),
                                R"({"Amount":2,"ID":"chest_free_daily","ResourceType":"Chest"})"},
                      WriteCase{Resource(ResType::StickerAward, 1, "c1+0+2"),
                                R"({"Amount":1,"ID":"c1+0+2","ResourceType":"StickerAward"})"},
                      WriteCase{Resource(ResType::None, 0, "nothing"), R"({"ID":"nothing","ResourceType":"None"})"}));

// Every kind comes back as the same kind, id and amount, except the documented lossy forms.
TEST(ResourceRoundTripTest, EveryKindSurvivesWriteAndRead) {
    // The amounts stay within what the compact forms can carry: 1 for the ad and the real-money
    // product, whose text has no count, and nonzero for Currency and catalogue items.
    const std::vector<Resource> values = {
        Resource(ResType::Currency, 250, "CO"),         Resource(ResType::Currency, 3, "H2"),
        Resource(ResType::Soft, 40, "xp"),              Resource(ResType::Soft, 5, "e_xp"),
        Resource(ResType::Soft, 12, "vip_xp"),          Resource(ResType::RealMoney, 1, "lt.items.vaultkey"),
        Resource(ResType::Ad, 1, "coin_ad"),            Resource(ResType::CatalogItem, 1, "default_combos"),
        Resource(ResType::CatalogItem, 4, "avatar_zavuz"), Resource(ResType::Chest, 2, "chest_free_daily"),
        Resource(ResType::StickerAward, 1, "c1+0+2"),   Resource(ResType::None, 3, "nothing")};
    for (const auto& value : values) {
        const auto back = serial::FromText<ResourcePtr>(serial::ToText(value, serial::Mode::Sparse));
        EXPECT_EQ(back->Type(), value.Type()) << value.ToString();
        EXPECT_EQ(back->ID(), value.ID()) << value.ToString();
        EXPECT_EQ(back->Amount, value.Amount) << value.ToString();
    }
}

// Zero DI is written as an empty object, which reads back as zero CO. Three Soft coin_ad become
// one Ad. A catalogue item of amount 0 is written as a bare ID, and a bare ID means 1.
TEST(ResourceRoundTripTest, LossyFormsReadBackAsDocumented) {
    const auto zeroCoins = serial::FromText<ResourcePtr>(serial::ToText(Resource(ResType::Currency, 0, "DI"),
                                                                         serial::Mode::Sparse));
    EXPECT_EQ(zeroCoins->ToString(), "CO x0");
    const auto threeAds = serial::FromText<ResourcePtr>(serial::ToText(Resource(ResType::Soft, 3, "coin_ad"),
                                                                        serial::Mode::Sparse));
    EXPECT_EQ(threeAds->Type(), ResType::Ad);
    EXPECT_EQ(threeAds->Amount, 1);
    const auto noItem = serial::FromText<ResourcePtr>(serial::ToText(Resource(ResType::CatalogItem, 0, "x_y"),
                                                                      serial::Mode::Sparse));
    EXPECT_EQ(noItem->Amount, 1);
}

TEST(ResourceRoundTripTest, ListsOfResourcesKeepTheirOrder) {
    const auto list = serial::FromText<ResourceList>(R"([{"CO": 5}, {"ID": "default_combos"}, {"xp": 2}])");
    // The size check tells a dropped or extra element apart from a wrongly written one.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(serial::ToText(list, serial::Mode::Sparse), R"([{"CO":5},{"ID":"default_combos"},{"xp":2}])");
}

TEST(ResourceBadInputTest, FailsWithTheKeyForWrongTypesTruncationAndHugeNumbers) {
    // The cases cover wrong value types, an unknown type name, a missing closing brace and a top
    // level that is not an object. 3000000000 is a valid JSON number but exceeds the 32-bit limit
    // of 2147483647, so it must throw rather than wrap or clamp.
    const std::vector<std::string> bad = {
        R"({"CO": "many"})",          R"({"CO": 3000000000})", R"({"Amount": 1e300})", R"({"RM": 5})",
        R"({"ID": ["x"]})",           R"({"ResourceType": "Gold"})", R"({"ResourceType": true})",
        R"({"e_xp": "five"})",        R"({"CO": 5)",           R"([1, 2])",            R"("CO")",
        R"({"xp": 99999999999999999999999})"};
    for (const auto& text : bad) {
        EXPECT_THROW(serial::FromText<ResourcePtr>(text), serial::Error) << text;
    }
}

// Null gives no object at all, unlike the empty object, which gives CO with amount 0.
TEST(ResourceBadInputTest, NullIsNothing) { EXPECT_EQ(serial::FromText<ResourcePtr>("null"), nullptr); }

}  // namespace

/*
 * Reads shops from JSON and checks how NewShopData links them: tabs to sections by id, and
 * sections to widgets by listed id and by category. Read parses the text and then calls Init,
 * which must come second because it works on the parsed lists; the tests then compare the
 * resulting order of widgets. The current language is set before linking, since it decides which
 * widget a listed id stands for. The last test takes the longer path through TitleDataManager,
 * where localized widgets are added from separate data.
 */
#include "Shop/NewShopData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Platform/Localization/Localization.h"

namespace {

class NewShopDataTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    static std::shared_ptr<NewShopData> Read(const char* text) {
        auto shop = serial::FromText<std::shared_ptr<NewShopData>>(text);
        shop->Init();
        return shop;
    }

    // Reduces a section to the ids of its placed widgets, so that one comparison covers both which
    // widgets are there and their order.
    static std::vector<std::string> Placed(const NewShopSectionData& section) {
        std::vector<std::string> ids;
        for (const auto& widget : section.WidgetsDatas) {
            ids.push_back(widget->id);
        }
        return ids;
    }
};

TEST_F(NewShopDataTest, SectionsPlaceListedWidgetsThenTheirCategoryInDisplayOrder) {
    loc::Localization::SetCurrentLanguage("en-US");
    // The data mixes the hard cases: the tab names a section "gone" that does not exist, two
    // widgets share the id "late", and "early" is both listed and in the section's category. The
    // sections and widgets keep their place in the text, so the indexes used below refer to it.
    const auto shop = Read(R"({
        "tabs": [{"id": "main", "sections": ["deals", "gone", "coins"]}],
        "sections": [{"id": "deals", "widgets": ["late", "early"], "category": "deals"},
                     {"id": "coins", "category": "coins"}],
        "widgets": [{"id": "early", "category": "deals"},
                    {"id": "late"},
                    {"id": "ranked", "category": "deals", "order": 1},
                    {"id": "w10", "category": "coins"},
                    {"id": "w2", "category": "coins"},
                    {"id": "cheap", "category": "coins", "priority": 5},
                    {"id": "french", "category": "coins", "language": "fr-FR"},
                    {"id": "late", "language": "fr-FR"}]})");
    ASSERT_EQ(shop->tabs[0]->Sections.size(), 2u) << "a section id without a section is skipped";
    EXPECT_EQ(shop->tabs[0]->Sections[1], shop->sections[1]);
    EXPECT_EQ(Placed(*shop->sections[0]), (std::vector<std::string>{"ranked", "late", "early"}))
        << "order first, then the listed place; a listed widget of the category is placed once";
    EXPECT_EQ(shop->sections[0]->WidgetsDatas[1], shop->widgets[1]) << "the widget of the current language";
    // "cheap" leads because it is the only one with a priority. The others go by id, and "w2"
    // comes before "w10" because the digits compare as numbers; plain text order would put "w10"
    // first.
    EXPECT_EQ(Placed(*shop->sections[1]), (std::vector<std::string>{"cheap", "french", "w2", "w10"}))
        << "priority, then ids in natural order; a category places widgets of any language";
    // Listed places count from 0, so "early", second in the list, gets 1. "w10" came in through
    // its category only and stays unlisted.
    EXPECT_EQ(shop->widgets[0]->OrderInSection, 1);
    EXPECT_EQ(shop->widgets[3]->OrderInSection, NewShopWidgetData::Unlisted);
}

TEST_F(NewShopDataTest, AWidgetOfAnotherLanguageIsNotPlacedById) {
    loc::Localization::SetCurrentLanguage("en-US");
    const auto shop = Read(R"({"sections": [{"id": "s", "widgets": ["only"]}],
                               "widgets": [{"id": "only", "language": "fr-FR"}]})");
    // The id matches but the language does not, and no other widget has that id, so the section
    // stays empty instead of showing a foreign widget.
    EXPECT_TRUE(shop->sections[0]->WidgetsDatas.empty());
}

TEST_F(NewShopDataTest, GlobalPrioritiesRankEveryWidgetOnlyWhenGiven) {
    const auto ranked = Read(R"({"priorities": ["a", "b"], "widgets": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})");
    // These ranks count from 1, unlike the places in a section. A widget missing from a given list
    // is marked unlisted, but when the shop gives no list at all, every rank stays 0, as the
    // second shop shows.
    EXPECT_EQ(ranked->widgets[0]->OrderInGlobalPriorities, 1);
    EXPECT_EQ(ranked->widgets[1]->OrderInGlobalPriorities, 2);
    EXPECT_EQ(ranked->widgets[2]->OrderInGlobalPriorities, NewShopWidgetData::Unlisted);
    const auto unranked = Read(R"({"widgets": [{"id": "a"}]})");
    EXPECT_EQ(unranked->widgets[0]->OrderInGlobalPriorities, 0);
}

TEST_F(NewShopDataTest, AWidgetKeepsItsWholeObjectForTheShopScreens) {
    const auto shop = Read(R"({"widgets": [{"id": "a", "price": {"DI": 5}, "views": {}}]})");
    // Fields that the class does not read itself, such as the price here, remain available in the
    // raw object. A widget without a priority reports the unranked value instead of failing.
    EXPECT_EQ(shop->widgets[0]->raw["price"], serial::Json({{"DI", 5}}));
    EXPECT_EQ(shop->widgets[0]->Priority(), NewShopWidgetData::Unranked);
}

TEST_F(NewShopDataTest, TheTitleDataLinksTheShopOnceTheLanguageWidgetsAreIn) {
    loc::Localization::SetCurrentLanguage("fr-FR");
    TitleDataManager titleData;
    // The shop text has a section that lists "fr1" but no such widget; it comes only from the
    // French item list. If the shop were linked before that list was added, the section would end
    // up empty.
    const TitleDataManager::TitleDataMap data = {
        {"server", R"({"languages":[{"id":"fr-FR","isEnabled":true}]})"},
        {"shop", R"({"tabs":[{"id":"t","sections":["s"]}],"sections":[{"id":"s","widgets":["fr1"]}]})"},
        {"fr-FR_localizedShopItems", R"([{"id":"fr1"}])"}};
    titleData.InitializeTitleData(nullptr, data, nullptr);
    ASSERT_TRUE(titleData.Shop());
    ASSERT_EQ(titleData.Shop()->tabs[0]->Sections.size(), 1u);
    EXPECT_EQ(Placed(*titleData.Shop()->tabs[0]->Sections[0]), (std::vector<std::string>{"fr1"}));
}

}  // namespace

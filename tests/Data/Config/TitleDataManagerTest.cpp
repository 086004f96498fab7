/*
 * Checks how the title-data manager turns a map of JSON texts into typed configuration, and what
 * it keeps when a key is absent or unreadable. Most tests put texts into the fixture's map, call
 * Load, change the map and load again on the same manager, since the rules concern what survives a
 * second load. Pointer comparisons tell a kept record from one read anew. Loading also reaches
 * global state, namely the segment lists and the translations, so those are checked as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/LTNewsItem.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/TitleDataManagerFixture.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Data/Journey/RegionsConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/Localize.h"
#include "Platform/UI/Text.h"
#include "Shop/NewShopData.h"
#include "Story/TrainUnitConfigs.h"

namespace {

struct KeyCase {
    const char* name;
    // An empty optional stands for a null map pointer, which differs from an empty map: with no
    // key map a key stands for itself, with an empty one it is missing.
    std::optional<TDM::TestKeyMap> test;
    std::optional<TDM::KeyMap> keys;
    std::optional<std::string> expected;
};

TEST(TitleDataKeysTest, BackendKeyOfAConfigurationKey) {
    const TDM::KeyMap keys = {{"shop", {"shop_v7", "t1"}}, {"shop_b", {"shop_b_v2", "t2"}}};
    // A key passes through the test map first and the key map second: shop becomes shop_b and then
    // shop_b_v2. When the test target shop_c has no entry in the key map, the lookup starts again
    // from shop and gives shop_v7, so a test whose data is absent falls back to the normal
    // configuration.
    const std::vector<KeyCase> cases = {
        {"no maps: the key itself", std::nullopt, std::nullopt, "shop"},
        {"key map gives the backend key", std::nullopt, keys, "shop_v7"},
        {"unmapped key counts as missing", std::nullopt, TDM::KeyMap{}, std::nullopt},
        {"test map without key map", TDM::TestKeyMap{{"shop", "shop_b"}}, std::nullopt, "shop_b"},
        {"test map through the key map", TDM::TestKeyMap{{"shop", "shop_b"}}, keys, "shop_b_v2"},
        {"test target missing: the key's own", TDM::TestKeyMap{{"shop", "shop_c"}}, keys, "shop_v7"},
        {"test map lacks the key", TDM::TestKeyMap{{"other", "x"}}, keys, "shop_v7"},
    };
    for (const auto& c : cases) {
        // The pointers refer into the case itself, which outlives the call.
        EXPECT_EQ(TDM::GetKeyFromMap("shop", c.test ? &*c.test : nullptr, c.keys ? &*c.keys : nullptr), c.expected)
            << c.name;
    }
}

TEST(TitleDataKeysTest, AnUnmappedKeyIsMissingEvenWhenTheTextHoldsItsName) {
    const TDM::TitleDataMap data = {{"regionsConfig", "{}"}, {"empty", ""}};
    const TDM::KeyMap keys;
    // The given key map is empty but not null, so the name is not looked up in the data although
    // it is there. With a null map the same key is found. A key with an empty text counts as
    // missing, so no reader is handed an empty document.
    EXPECT_EQ(TDM::GetJson("regionsConfig", nullptr, data, &keys), std::nullopt);
    EXPECT_EQ(TDM::GetJson("regionsConfig", nullptr, data, nullptr), "{}");
    EXPECT_EQ(TDM::GetJson("empty", nullptr, data, nullptr), std::nullopt);
}

TEST_F(TitleDataManagerTest, AMissingConfigurationKeepsTheDefaultsAndServerIsRemovedWhenAbsent) {
    data["configValues"] = R"({"maxCallsInQueue": 12})";
    data["server"] = R"({"languages":[{"id":"en-US","isEnabled":true}]})";
    Load();
    ASSERT_TRUE(titleData.ConfigValues());
    EXPECT_EQ(titleData.ConfigValues()->maxCallsInQueue, 12);
    // This field is not in the text, so it keeps the default of the type.
    EXPECT_FLOAT_EQ(titleData.ConfigValues()->minDurationBetweenCalls, 1.7f);
    EXPECT_EQ(titleData.EnabledLanguages(), (std::vector<std::string>{"en-US"}));
    const auto values = titleData.ConfigValues();
    data.clear();
    Load();
    EXPECT_EQ(titleData.ConfigValues(), values) << "a key that disappeared keeps its last value";
    // The server record is the exception to keeping old values: without its key it is reset to
    // null, and the enabled languages, which come from it, go with it.
    EXPECT_EQ(titleData.ServerTitleData, nullptr);
    EXPECT_TRUE(titleData.EnabledLanguages().empty());
}

TEST_F(TitleDataManagerTest, SegmentsAreSortedAfterEveryLoad) {
    PlayFabSegments::UserSegments() = {"b", "whale", "a"};
    PlayFabSegments::UserExperiments() = {"exp2", "exp1"};
    data["configValues"] = R"({"segmentOrder": ["whale"]})";
    Load();
    // The order comes from the configuration read in the same load, so sorting has to follow that
    // read. Whale is listed and leads; a and b follow in natural order.
    EXPECT_EQ(PlayFabSegments::UserSegments(), (std::vector<std::string>{"whale", "a", "b"}));
    // The experiments hold no name from segmentOrder and simply come out in natural order.
    EXPECT_EQ(PlayFabSegments::UserExperiments(), (std::vector<std::string>{"exp1", "exp2"}));
}

struct BadKeyCase {
    const char* key;
    const char* text;
};

// Every key given text the reader refuses: that key keeps its value, the rest still loads.
TEST_F(TitleDataManagerTest, AnUnreadableKeyIsReportedAndTheRestStillLoads) {
    // The faults are of several kinds: broken JSON, a wrong type at the top or deep inside, a
    // negative price, and an unknown class name. The crossword text is read just because
    // gameplayTypes names it.
    const std::vector<BadKeyCase> cases = {
        {"server", R"({"languages": 3})"},
        {"configValues", R"({"maxCallsInQueue": "many"})"},
        {"configValues", "{broken"},
        {"text", R"({"UI/ok": "not a list"})"},
        {"eventCampainTriggersConfig", R"({"eventId": 1})"},
        {"gemOvershootConfig", R"([1, 2])"},
        {"hintsConfig", R"({"oneHint": {"prices": 5}})"},
        {"softCurrency", R"({"Modifiers": 5})"},
        {"defaultPlayer", R"({"features": "all"})"},
        {"shop", R"({"iap": [{"usd_cent": -5}]})"},
        {"trainUnits", R"({"not": "a list"})"},
        {"newsConfig", R"({"news": 1, )"},
        {"regionsConfig", "[[["},
        {"regionsConfig", R"({"regions": [{"id": "r2", "landmarks": 4}]})"},
        {"vizurXP", R"({"levels": [{"xp": [1]}]})"},
        {"treasures", R"({"treasures": [{"id": "default", "contents": {"Class": "NoSuchDrop"}}]})"},
        {"crossword", R"({"levelsByWordSize": 3})"},
    };
    for (const auto& c : cases) {
        // A new manager per case, so that a value kept after one fault cannot hide the effect of
        // the next.
        TitleDataManager fresh;
        TDM::TitleDataMap good = {{"configValues", R"({"maxCallsInQueue": 9})"},
                                  {"gameplayTypes", R"(["crossword"])"},
                                  {"server", R"({"languages":[{"id":"fr-FR","isEnabled":true}]})"},
                                  {"regionsConfig", R"({"regions": []})"},
                                  {"shop", R"({"iap": [{"id": "gems", "usd_cent": 99}]})"}};
        fresh.InitializeTitleData(nullptr, good, nullptr);
        const auto configBefore = fresh.ConfigValues();
        // Drops what the first load logged, so that an error found below must come from the second
        // load.
        ClearLogs();
        good[c.key] = c.text;
        // This key is added for the second load, so finding its unit proves that reading went on
        // after the fault. When trainUnits is itself the faulty key, its bad text has to be put
        // back here, or this assignment would overwrite it.
        good["trainUnits"] = c.key == std::string("trainUnits")
                                 ? c.text
                                 : R"([{"defaultTrainItem": {"name": "vizur", "type": "locomotive"}}])";
        EXPECT_NO_THROW(fresh.InitializeTitleData(nullptr, good, nullptr)) << c.key << " " << c.text;
        EXPECT_TRUE(Logged(engine::LogType::Error, c.key)) << c.key << " " << c.text;
        ASSERT_TRUE(fresh.ConfigValues()) << c.key;
        // The value 9 holds in two ways: it is read again when another key is at fault, and kept
        // from the first load when configValues is.
        EXPECT_EQ(fresh.ConfigValues()->maxCallsInQueue, 9) << c.key;
        ASSERT_TRUE(fresh.ServerTitleData) << c.key;
        EXPECT_EQ(fresh.EnabledLanguages(), (std::vector<std::string>{"fr-FR"})) << c.key;
        ASSERT_TRUE(fresh.RegionsConfig()) << c.key;
        EXPECT_TRUE(fresh.RegionsConfig()->regions.empty()) << c.key;
        ASSERT_TRUE(fresh.Shop()) << c.key;
        EXPECT_EQ(fresh.Shop()->iap.size(), 1u) << c.key;
        if (c.key != std::string("trainUnits")) {
            EXPECT_EQ(fresh.TrainUnits().TrainUnits.size(), 1u) << c.key << ": a later key still loads";
        }
    }
}

TEST_F(TitleDataManagerTest, ANullDefaultPlayerIsReportedAndKeepsTheOneReadBefore) {
    data["defaultPlayer"] = R"({"features": []})";
    Load();
    const auto before = titleData.DefaultPlayer();
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(Logged(engine::LogType::Error, "defaultPlayer"));
    // The text null is valid JSON and parses without error, so it needs a check of its own;
    // otherwise it would replace the player with nothing.
    data["defaultPlayer"] = "null";
    Load();
    EXPECT_EQ(titleData.DefaultPlayer(), before);
    EXPECT_TRUE(Logged(engine::LogType::Error, "\"defaultPlayer\" could not be read and keeps its previous value: it is null"));
}

TEST_F(TitleDataManagerTest, LanguageShopItemsAreAddedOncePerShopRecord) {
    // German lacks isEnabled and so counts as disabled. Its shop items are present in the data but
    // must not appear.
    data["server"] = R"({"languages":[{"id":"en-US","isEnabled":true},{"id":"de-DE"},{"id":"fr-FR","isEnabled":true}]})";
    data["shop"] = R"({"widgets":[{"id":"main"}]})";
    data["en-US_localizedShopItems"] = R"([{"id":"en1"}])";
    data["de-DE_localizedShopItems"] = R"([{"id":"de1"}])";
    data["fr-FR_localizedShopItems"] = R"([{"id":"fr1"},{"id":"fr2"}])";
    Load();
    const auto widgetIds = [&] {
        std::vector<std::string> ids;
        for (const auto& widget : titleData.Shop()->widgets) {
            // Joins id and language so that one comparison covers both. Added items carry the
            // language they came from, while "main" from the shop text has none and shows as
            // "main/".
            ids.push_back(widget->id + "/" + widget->language);
        }
        return ids;
    };
    EXPECT_EQ(widgetIds(), (std::vector<std::string>{"main/", "en1/en-US", "fr1/fr-FR", "fr2/fr-FR"}));
    data.erase("shop");
    Load();
    // The kept shop already contains the three added items, and adding them again would give
    // seven.
    EXPECT_EQ(widgetIds().size(), 4u) << "a shop kept from the last load is not extended again";
    data["shop"] = R"({"widgets":[{"id":"main"}]})";
    Load();
    // A new shop text makes a new record holding "main" alone, so the items are added once more:
    // one plus three.
    EXPECT_EQ(widgetIds().size(), 4u);
}

// A news item without per-language bodies carries its English body at its top level.
TEST_F(TitleDataManagerTest, NewsItemsAreTypedAndFileTheirBodyUnderEnglish) {
    data["newsConfig"] = R"({"news":[
        {"id":"plain","title":"Hello","timestamp":"2024-03-05 07:00:00","rewards":[{"CO":50}],"every_days":7},
        {"id":"translated","en-US":{"title":"Hi"},"fr-FR":{"title":"Salut"},"timestamps":["2024-03-05T07:00:00Z",""]}]})";
    Load();
    const auto& news = titleData.TitleNewsItems();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0]->id, "plain");
    // Milliseconds since 1970 for 07:00 UTC on that day. The form with a space and no zone is read
    // as UTC, equal to the form with T and Z further down.
    EXPECT_EQ(news[0]->timestamp, 1'709'622'000'000);
    ASSERT_EQ(news[0]->rewards.size(), 1u);
    EXPECT_EQ(news[0]->rewards[0]->Amount, 50);
    EXPECT_TRUE(news[0]->Repeats());
    EXPECT_EQ(news[0]->prefab, "default");
    // The body is copied under en-US and also stays at the top level, so readers of either place
    // find it.
    EXPECT_EQ(news[0]->json["en-US"]["title"], "Hello");
    EXPECT_EQ(news[0]->json["title"], "Hello");
    // An item that brings its own English body keeps it unchanged.
    EXPECT_EQ(news[1]->json["en-US"], serial::Json({{"title", "Hi"}}));
    // An empty timestamp becomes 0 and keeps its position, so the list stays as long as in the
    // text.
    EXPECT_EQ(news[1]->timestamps, (std::vector<std::int64_t>{1'709'622'000'000, 0}));
    EXPECT_FALSE(news[1]->Repeats());

    // Holding a shared pointer keeps the item alive across the next load, so the comparison below
    // cannot match a new item at a reused address.
    const std::shared_ptr<LTNewsItem> first = news[0];
    data["newsConfig"] = R"({"news":[{"id":"late","timestamp":"soon"}]})";
    Load();
    ASSERT_EQ(titleData.TitleNewsItems().size(), 2u) << "an unreadable list keeps the last one";
    EXPECT_EQ(titleData.TitleNewsItems()[0], first);
}

TEST_F(TitleDataManagerTest, NewsAreReadFromTheirMemberAndTrainUnitsKeepTheFirst) {
    data["newsConfig"] = R"({"news":[{"id":"n1"}],"other":1})";
    data["deepLinkConfig"] = R"({"notNews":[]})";
    data["trainUnits"] = R"([{"defaultTrainItem":{"name":"vizur","type":"locomotive"},"characterHeight":2},
                             {"defaultTrainItem":{"name":"zizi","type":"wagon"}},
                             {"defaultTrainItem":{"name":"vizur","type":"locomotive"},"characterHeight":3}])";
    Load();
    // Loading the same data twice must not add to the lists: there is still one news item and
    // there are still two train units.
    Load();
    EXPECT_EQ(titleData.TitleNewsItems().size(), 1u);
    EXPECT_TRUE(titleData.DeepLinkNewsItems().empty());
    const auto& units = titleData.TrainUnits().TrainUnits;
    ASSERT_EQ(units.size(), 2u);
    // The id joins type and name. Both vizur entries give locomotive_vizur, and the first wins, so
    // the height is 2 and not 3.
    EXPECT_EQ(units[0]->Id(), "locomotive_vizur");
    EXPECT_FLOAT_EQ(units[0]->characterHeight, 2.0F);
    EXPECT_EQ(units[1]->Id(), "wagon_zizi");
}

TEST_F(TitleDataManagerTest, TextOverridesReplaceNonEmptyPositionsOnly) {
    loc::Localization::AddTerms("de-DE", {{"UI/ok", "OK-de"}});
    loc::Localization::AddTerms("en-US", {{"UI/ok", "OK"}});
    loc::Localization::AddTerms("fr-FR", {{"UI/ok", "OK-fr"}});
    // Positions in a text list follow this order of languages, so the test builds its list from it
    // instead of assuming one.
    const auto languages = loc::Localization::GetAllLanguagesCode();
    ASSERT_GE(languages.size(), 3u);
    loc::Localization::SetCurrentLanguage(languages[1]);
    const auto secondBefore = loc::Localization::GetTranslation("UI/ok");
    // One text per language, empty apart from positions 0 and 2, so position 1 checks that an
    // empty text changes nothing.
    std::vector<std::string> texts(languages.size());
    texts[0] = "first";
    texts[2] = "third";
    std::string json = R"({"UI/ok":[)";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        json += (i ? "," : "") + std::string("\"") + texts[i] + "\"";
    }
    // This list is shorter than the number of languages; the first language gets the text, and the
    // term is created by the override itself.
    json += R"(],"UI/new_term":["brand new"]})";
    data["text"] = json;
    Load();
    loc::Localization::SetCurrentLanguage(languages[0]);
    EXPECT_EQ(loc::Localization::GetTranslation("UI/ok"), "first");
    EXPECT_EQ(loc::Localization::GetTranslation("UI/new_term"), "brand new");
    loc::Localization::SetCurrentLanguage(languages[1]);
    EXPECT_EQ(loc::Localization::GetTranslation("UI/ok"), secondBefore) << "an empty text keeps the old translation";
    loc::Localization::SetCurrentLanguage(languages[2]);
    EXPECT_EQ(loc::Localization::GetTranslation("UI/ok"), "third");
}

// Labels that show the term's translation follow the new text at once, hidden ones too; a label that shows
// a text of its own keeps it. A new term exists in every language afterwards.
TEST_F(TitleDataManagerTest, TextOverridesRelocaliseTheLabelsShowingTheTerm) {
    loc::Localization::AddTerms("de-DE", {{"UI/ok", "OK-de"}});
    loc::Localization::AddTerms("en-US", {{"UI/ok", "OK"}});
    loc::Localization::SetCurrentLanguage("en-US");
    const auto languages = loc::Localization::GetAllLanguagesCode();
    // The term is set while the object is still active, and it is hidden afterwards, so the hidden
    // label already shows "OK" before the override arrives.
    const auto label = [](bool active) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->AddComponent<ui::Text>();
        object->AddComponent<loc::Localize>()->SetTerm("UI/ok");
        object->SetActive(active);
        return object->GetComponent<ui::Text>();
    };
    ui::Text* shown = label(true);
    ui::Text* hidden = label(false);
    ui::Text* custom = label(true);
    // From here on the label's text differs from the term's translation, which marks it as the
    // label's own and protects it from the refresh.
    custom->SetText("Custom");
    std::string texts;
    for (const std::string& language : languages) {
        // Just the current language gets a new text; the empty ones leave de-DE at "OK-de", as
        // checked at the end.
        texts += std::string(texts.empty() ? "" : ",") + "\"" + (language == "en-US" ? "Okay" : "") + "\"";
    }
    // An empty list still creates its term, with an empty translation in each language.
    data["text"] = R"({"UI/ok":[)" + texts + R"(],"UI/brand_new":[]})";
    Load();
    EXPECT_EQ(shown->text(), "Okay");
    EXPECT_EQ(hidden->text(), "Okay");
    EXPECT_EQ(custom->text(), "Custom");
    for (const std::string& language : languages) {
        EXPECT_EQ(loc::Localization::GetTranslationIn(language, "UI/brand_new"), "") << language;
    }
    EXPECT_EQ(loc::Localization::GetTranslationIn("de-DE", "UI/ok"), "OK-de");
}

}  // namespace

// The title data's mission types by language, and the journey's regions, journals and treasures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/LocalizedValue.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManagerFixture.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/TreasuresConfig.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Meta/JournalsConfig.h"

namespace {

// Supplies three mission types and two enabled languages. The unprefixed keys form the default
// list, and keys such as "en-US_crossword" form the list of that language. Gaps are left on
// purpose: English has no lingo, and German has no keys of its own.
class MissionTypesTest : public TitleDataManagerTest {
protected:
    void SetUp() override {
        data["server"] = R"({"languages":[{"id":"en-US","isEnabled":true},{"id":"de-DE","isEnabled":true}]})";
        data["gameplayTypes"] = R"(["crossword", "lingo", "stitch"])";
        // The id in the record is overridden by the name from gameplayTypes, so the tests find
        // "crossword" and not "ignored".
        data["crossword"] = R"({"id": "ignored", "levelsByWordSize": [[{"id": "a"}, {"id": "b"}], [{"id": "c"}]]})";
        // Lingo is a type name that contradicts its record, while stitch is no type name at all;
        // together they show when the record's own type counts.
        data["lingo"] = R"({"type": "Doveva"})";
        data["stitch"] = R"({"type": "Treasure"})";
        data["en-US_crossword"] = R"({"hints": ["H1"]})";
        data["en-US_stitch"] = R"({})";
    }

    static std::vector<std::string> Ids(const TDM::MissionTypeList& list) {
        std::vector<std::string> ids;
        for (const auto& config : list) {
            ids.push_back(config->id);
        }
        return ids;
    }

    // Changes the shared user data, not the manager. The manager picks its list during Load or
    // CacheForCurrentLanguage, so one of these has to run afterwards for the change to show.
    void PlayIn(const std::string& language) { UserData::Instance().Progress->language = language; }
};

TEST_F(MissionTypesTest, EachLanguageStopsAtItsFirstMissingKey) {
    Load();
    const auto& byLanguage = titleData.LocalizedMissionTypes().Data;
    EXPECT_EQ(Ids(byLanguage.at("default")), (std::vector<std::string>{"crossword", "lingo", "stitch"}));
    EXPECT_EQ(Ids(byLanguage.at("en-US")), (std::vector<std::string>{"crossword"}))
        << "English lingo is missing, so English stitch is never read";
    // German fails at its first name, so it gets no entry rather than an empty list; the lookup by
    // player language depends on that difference.
    EXPECT_FALSE(byLanguage.contains("de-DE"));
}

TEST_F(MissionTypesTest, TypesComeFromTheNamesAndLevelsAreNamedByPlace) {
    Load();
    const auto& defaults = titleData.LocalizedMissionTypes().Data.at("default");
    EXPECT_EQ(defaults[0]->type, MissionType::Crossword);
    EXPECT_EQ(defaults[1]->type, MissionType::Lingo) << "the name wins over the record's own type";
    EXPECT_EQ(defaults[2]->type, MissionType::Treasure) << "a name that is no type keeps the record's";
    const auto& sizes = defaults[0]->levelsByWordSize;
    // A level is named from its type, word size and place counted from one. The outer index 0
    // means size 3, so the level at [1][0] becomes crossword_4_1.
    EXPECT_EQ(sizes[0][0]->name, "crossword_3_1");
    EXPECT_EQ(sizes[0][1]->name, "crossword_3_2");
    EXPECT_EQ(sizes[1][0]->name, "crossword_4_1");
    EXPECT_EQ(sizes[1][0]->MissionType, MissionType::Crossword);
}

TEST_F(MissionTypesTest, ThePlayersLanguagePicksItsListElseTheDefaultOne) {
    PlayIn("en-US");
    Load();
    EXPECT_EQ(Ids(titleData.MissionTypes()), (std::vector<std::string>{"crossword"}));
    ASSERT_TRUE(titleData.GetMissionType(MissionType::Crossword));
    EXPECT_EQ(titleData.GetMissionType(MissionType::Crossword)->hints, (std::vector<std::string>{"H1"}));
    // Once a language has a list, that list is used alone. Lingo exists in the default list, yet
    // it is not borrowed for English.
    EXPECT_EQ(titleData.GetMissionType(MissionType::Lingo), nullptr);
    PlayIn("de-DE");
    // No new Load is needed: the lists for the languages are already held, and this call picks
    // again for German, which ends up with the default one.
    titleData.CacheForCurrentLanguage();
    EXPECT_EQ(Ids(titleData.MissionTypes()), (std::vector<std::string>{"crossword", "lingo", "stitch"}));
    EXPECT_NE(titleData.GetMissionType(MissionType::Lingo), nullptr);
}

TEST_F(MissionTypesTest, WithoutAListOfNamesTheMissionTypesStay) {
    Load();
    data.erase("gameplayTypes");
    // The crossword text goes too, so rebuilding from the remaining data would lose records; three
    // entries prove that the old list was left alone.
    data.erase("crossword");
    Load();
    EXPECT_EQ(titleData.LocalizedMissionTypes().Data.at("default").size(), 3u);
    // An empty list of names is treated like a missing one and does not wipe the mission types.
    data["gameplayTypes"] = "[]";
    Load();
    EXPECT_EQ(titleData.LocalizedMissionTypes().Data.at("default").size(), 3u);
    data["gameplayTypes"] = R"(["lingo"])";
    Load();
    EXPECT_EQ(Ids(titleData.LocalizedMissionTypes().Data.at("default")), (std::vector<std::string>{"lingo"}))
        << "a new list replaces the old records";
}

TEST_F(TitleDataManagerTest, RegionsAreReadLinkedAndKeepTheirLastGoodValue) {
    // The condition class of t2 does not exist. The fault is confined to that task, whereas the
    // later text, where regions is a number, is refused as a whole.
    data["regionsConfig"] = R"({"regions": [{"id": "r1",
        "landmarks": [{"id": "a", "tileId": "ta"}, {"id": "b", "tileId": "tb"}],
        "connections": [{"start": "a", "end": "b", "distance": 5}],
        "tasks": [{"id": "t1", "type": "story", "landmark": "a"},
                  {"id": "t2", "type": "story", "landmark": "b",
                   "unlockConditions": [{"Class": "NoSuchCondition"}]}]}]})";
    Load();
    const auto regions = titleData.RegionsConfig();
    ASSERT_TRUE(regions);
    EXPECT_NE(regions->GetTask("t1"), nullptr);
    EXPECT_EQ(regions->GetTask("t2"), nullptr) << "the unreadable task is left out, the rest loads";
    std::int32_t distance = 0;
    // The path search needs connections tied to their landmarks, so a distance of 5 shows that
    // linking happened during the load. The result comes back through the last argument.
    regions->regions[0]->Dijkstra({"a", "b"}, "a", "b", distance);
    EXPECT_EQ(distance, 5) << "linked as it is read";
    data["regionsConfig"] = R"({"regions": 7})";
    Load();
    // Compares pointers: the refused text leaves the very same record in place.
    EXPECT_EQ(titleData.RegionsConfig(), regions);
}

TEST_F(TitleDataManagerTest, EveryReadPutsAllTasksOfAllRegionsInDependencyOrder) {
    // The chain crosses regions: c in r1 waits for b in r2, which waits for a in r1. Both unlock
    // and activate conditions count as dependencies, and so does a TaskNotFinishedCondition,
    // giving a 0, b 1 and c 2.
    data["regionsConfig"] = R"({"regions": [
        {"id": "r1", "landmarks": [{"id": "a"}], "tasks": [
            {"id": "c", "landmark": "a", "unlockConditions": [{"Class": "TaskFinishedCondition", "taskId": "b"}]},
            {"id": "a", "landmark": "a"}]},
        {"id": "r2", "landmarks": [{"id": "b"}], "tasks": [
            {"id": "b", "landmark": "b", "activateConditions": [{"Class": "TaskNotFinishedCondition", "taskId": "a"}]}]}]})";
    // Fetches the configuration anew on each call, so after a second Load it reads the new record
    // and not one kept from before.
    const auto orderOf = [this](const char* id) { return titleData.RegionsConfig()->GetTask(id)->OrderingIndex; };
    Load();
    EXPECT_EQ(orderOf("a"), 0);
    EXPECT_EQ(orderOf("b"), 1) << "a task waits for one of another region";
    EXPECT_EQ(orderOf("c"), 2);
    // Ordering is stored in OrderingIndex and leaves the task vectors as they were read, so code
    // walking the vectors must not expect dependency order.
    EXPECT_EQ(titleData.RegionsConfig()->regions[0]->tasks[0]->id, "c") << "the regions keep their own order";
    data["journals"] = R"({"firstJournal": "j1", "journals": [{"id": "j1", "intro": true, "quests": ["q1"]}]})";
    Load();
    EXPECT_EQ(orderOf("c"), 2) << "a fresh read is ordered again, whatever the journals say";
    ASSERT_EQ(titleData.JournalsConfig()->journals.size(), 1u);
    EXPECT_EQ(titleData.JournalsConfig()->firstJournal, "j1");
    EXPECT_EQ(titleData.JournalsConfig()->journals[0]->quests, std::vector<std::string>{"q1"});
}

TEST_F(TitleDataManagerTest, WithoutRegionsTheJournalsLinkNothing) {
    data["journals"] = R"({"journals": [{"id": "j1"}]})";
    Load();
    EXPECT_EQ(titleData.RegionsConfig(), nullptr);
    EXPECT_EQ(titleData.JournalsConfig()->journals.size(), 1u);
    // Journals without regions are a permitted state: the journals load and no error is logged.
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(TitleDataManagerTest, TreasuresAreReadWithTheirDropTables) {
    data["treasures"] = R"({"treasures": [{"id": "default",
        "contents": {"Class": "SingleResourceDrop", "picks": 2, "resource": {"CO": 5}}}]})";
    Load();
    ASSERT_TRUE(titleData.Treasures());
    // A fixed seed keeps the draw repeatable. The count tested comes from picks, which is 2, and
    // not from the amount 5.
    engine::SeededRandom rng(7);
    EXPECT_EQ(titleData.Treasures()->GetContents(TreasuresConfig::Default, rng).size(), 2u);
}

}  // namespace

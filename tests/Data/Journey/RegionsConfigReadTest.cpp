/*
 * Reads region configurations from JSON text, checks what is kept, dropped, defaulted or refused,
 * and writes them back. RegionsConfig::FromText has two ways of meeting bad input: an unreadable
 * task, a null entry or a repeated task is left out and the rest loads, while damage to the
 * surrounding structure throws serial::Error. Reports of dropped entries are checked through
 * analytics events and the host's log. The writing tests start from a configuration that was read,
 * so they depend on the reading rules as well.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <utility>
#include <string_view>
#include <variant>
#include <vector>

#include "Data/Journey/Conditions.h"
#include "Data/Journey/RegionsConfig.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"
#include "Utilities/AnalyticsEvents.h"

namespace {

// Shared by the full reading test and the round trip. It mixes spellings on purpose for the
// reader: a single "landmark" beside a "landmarks" list, a variation by name and by number, and
// condition kinds under "Class" or "type". Values left out, such as the preset of lm1, are checked
// as defaults.
constexpr const char* kJourney = R"({
  "regions": [{
    "id": "r1",
    "landmarks": [
      {"id": "lm1", "tileId": "t1", "brokenCount": 2, "junction": ""},
      {"id": "lm2", "tileId": "t2", "lightingPreset": "night", "onlyStory": true, "topConnectionTiles": ["a", "b"]}
    ],
    "connections": [{"start": "lm1", "end": "lm2", "distance": 7, "tilesUp": ["x", "y"]}],
    "tasks": [
      {"id": "t1", "type": "story", "landmark": "lm1", "levelAmount": 3, "variation": "CoinHop",
       "refreshDuration": {"durationInMinutes": 90},
       "goal": {"Class": "TaskCurrentAmountCondition", "amount": 40},
       "unlockConditions": [{"Class": "VizurLevelCondition", "level": 4}]},
      {"id": "t2", "type": "instant", "landmarks": ["lm2", "lm1"], "variation": 5,
       "backgroundAnimationReference": [{"tileId": "t2", "backgroundAnimation": "loop"}],
       "unlockConditions": [{"Class": "TaskFinishedCondition", "taskId": "t1"}],
       "activateConditions": [{"type": "TaskNotFinishedCondition", "taskId": "t3"},
                              {"Class": "DateRangesCondition", "dates": [{"start": 100, "end": 200}]}]}
    ]
  }]
})";

TEST(RegionsConfigRead, ReadsTheWholeTree) {
    const auto config = RegionsConfig::FromText(kJourney);
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->regions.size(), 1U);
    const auto& region = *config->regions[0];
    ASSERT_EQ(region.landmarks.size(), 2U);
    EXPECT_EQ(region.landmarks[0]->brokenCount, 2);
    // lm1 names no preset and gets "day".
    EXPECT_EQ(region.landmarks[0]->LightingPreset(), "day");
    EXPECT_EQ(region.landmarks[1]->LightingPreset(), "night");
    EXPECT_FALSE(region.landmarks[1]->IsNormal());
    EXPECT_EQ(region.connections[0]->distance, 7);
    // A list that is absent in the text stays an empty optional, which differs from an empty list.
    EXPECT_FALSE(region.connections[0]->tilesDown.has_value());

    const auto t1 = config->GetTask("t1");
    ASSERT_NE(t1, nullptr);
    // The single "landmark" entry becomes a list of one, so later code deals with the list form
    // alone.
    EXPECT_EQ(t1->landmarks, std::vector<std::string>{"lm1"});
    EXPECT_EQ(t1->levelAmount, 3);
    // -1 is the default when the text gives no maximum.
    EXPECT_EQ(t1->maxLevelAmount, -1);
    EXPECT_EQ(t1->variation, VariationType::CoinHop);
    ASSERT_NE(t1->Rare().refreshDuration, nullptr);
    EXPECT_EQ(t1->Rare().refreshDuration->durationInMinutes, 90);
    // Conditions are held through a base pointer. The cast proves that the class name in the text
    // picked the matching type, and gives access to its own fields.
    const auto goal = std::dynamic_pointer_cast<TaskCurrentAmountCondition>(t1->goal);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->amount, 40);
    ASSERT_EQ(t1->unlockConditions.size(), 1U);
    EXPECT_NE(std::dynamic_pointer_cast<VizurLevelCondition>(t1->unlockConditions[0]), nullptr);

    const auto t2 = config->GetTask("t2");
    // The text has the number 5 here and the name "CoinHop" in t1; both forms lead to an enum
    // value.
    EXPECT_EQ(t2->variation, VariationType::SmokyLevel);
    EXPECT_FALSE(t2->Rare().backgroundAnimationReference.has_value()) << "instant tasks drop their background";
    ASSERT_EQ(t2->activateConditions.size(), 2U);
    // This condition gives its kind under "type" instead of "Class" and still has to become a
    // TaskNotFinishedCondition.
    EXPECT_EQ(t2->activateConditions[0]->TaskID(), "t3");
    EXPECT_NE(std::dynamic_pointer_cast<TaskNotFinishedCondition>(t2->activateConditions[0]), nullptr);
    const auto ranges = std::dynamic_pointer_cast<DateRangesCondition>(t2->activateConditions[1]);
    ASSERT_NE(ranges, nullptr);
    ASSERT_EQ(ranges->dates.size(), 1U);
    EXPECT_EQ(ranges->dates[0].end, 200);

    int32_t distance = 0;
    // The first argument lists the landmarks the search may use. One connection joins lm1 and lm2,
    // so the route has one entry and the distance is its 7.
    EXPECT_EQ(region.Dijkstra({"lm1", "lm2"}, "lm1", "lm2", distance).size(), 1U);
    EXPECT_EQ(distance, 7);
}

// A date condition without dates gets one range from 0 to 0, not an empty list, so code may look
// at the first range. A missing task id becomes an empty string.
TEST(RegionsConfigRead, ConditionDefaults) {
    const auto config = RegionsConfig::FromText(R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}],
        "tasks": [{"id": "t", "unlockConditions": [{"Class": "DateRangesCondition"},
                                                    {"Class": "TaskFinishedCondition"}]}]}]})");
    const auto task = config->GetTask("t");
    const auto ranges = std::dynamic_pointer_cast<DateRangesCondition>(task->unlockConditions[0]);
    ASSERT_EQ(ranges->dates.size(), 1U);
    EXPECT_EQ(ranges->dates[0].start, 0);
    EXPECT_EQ(ranges->dates[0].end, 0);
    const auto finished = std::dynamic_pointer_cast<TaskFinishedCondition>(task->unlockConditions[1]);
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->TaskID(), "");
}

TEST(RegionsConfigRead, AnUnreadableTaskIsLeftOutAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* badTask;
    };
    // Each entry fails at a different depth: in a nested condition, in a list of conditions, in a
    // plain field, or by not being an object at all. 99999999999 is a valid JSON number but
    // exceeds 2147483647, the largest 32-bit integer.
    const std::vector<Case> cases = {
        {"unknown condition class", R"({"id": "bad", "goal": {"Class": "NoSuchCondition"}})"},
        {"unknown class in a list", R"({"id": "bad", "unlockConditions": [{"Class": "Nope", "level": 2}]})"},
        {"wrong type", R"({"id": "bad", "levelAmount": "many"})"},
        {"out of range", R"({"id": "bad", "levelAmount": 99999999999})"},
        {"not an object", R"("bad")"},
    };
    for (const auto& c : cases) {
        // The bad task sits between two good ones, so the test shows both that earlier tasks
        // survive and that reading resumes at the right place behind it.
        const std::string text = std::string(R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}], "tasks": [)") +
                                 R"({"id": "before"}, )" + c.badTask + R"(, {"id": "after"}]}]})";
        const auto config = RegionsConfig::FromText(text);
        ASSERT_NE(config, nullptr) << c.name;
        std::vector<std::string> ids;
        for (const auto& task : config->regions[0]->tasks) {
            ids.push_back(task->id);
        }
        EXPECT_EQ(ids, (std::vector<std::string>{"before", "after"})) << c.name;
    }
}

// The null region disappears, so four entries give three regions. r2 keeps an empty task list, and
// r3 loses b but keeps c; a dropped task must not shift tasks into a neighbouring region.
TEST(RegionsConfigRead, EachRegionKeepsItsOwnTasks) {
    const auto config = RegionsConfig::FromText(R"({"regions": [null, {"id": "r1", "tasks": [{"id": "a"}]},
        {"id": "r2"}, {"id": "r3", "tasks": [{"id": "b", "levelAmount": "x"}, {"id": "c"}]}]})");
    ASSERT_NE(config, nullptr);
    std::vector<std::vector<std::string>> ids;
    for (const auto& region : config->regions) {
        ids.emplace_back();
        for (const auto& task : region->tasks) {
            ids.back().push_back(task->id);
        }
    }
    EXPECT_EQ(ids, (std::vector<std::vector<std::string>>{{"a"}, {}, {"c"}}));
}

// The same mistake copied over thousands of entries, read at every start: one report per cause.
TEST(RegionsConfigRead, AMistakeRepeatedOverEveryEntryIsReportedOnce) {
    engine::TestHost host;
    std::vector<std::string> reports;
    // The listener writes to the local reports through a reference, so it has to be removed before
    // this test returns.
    const auto listening = AnalyticsEvents::Send().Subscribe([&reports](std::string_view name, AppsFlyerContent, const AFData& data) {
        if (name == "assert") {
            reports.push_back(std::get<std::string>(data.at("message")));
        }
    });
    std::string tasks;
    std::string connections;
    // Builds 2000 tasks whose goal is a number instead of an object, and 2000 connections to
    // landmarks that do not exist. Doubled braces print as single ones, and the separator is left
    // out for n = 0, so the second task reads: , {"id": "t1", "goal": 5}.
    for (int n = 0; n < 2000; ++n) {
        tasks += fmt::format(R"({}{{"id": "t{}", "goal": 5}})", n == 0 ? "" : ", ", n);
        connections += fmt::format(R"({}{{"start": "a", "end": "ghost{}"}})", n == 0 ? "" : ", ", n);
    }
    const auto config = RegionsConfig::FromText(R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}], "tasks": [)" +
                                                tasks + R"(], "connections": [)" + connections + "]}]}");
    AnalyticsEvents::Send().Unsubscribe(listening);
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->regions[0]->tasks.empty());
    // 4000 faulty entries shrink to 2 reports, one per cause, tasks before connections. Each names
    // the first entry it met, index 0 and ghost0. The distinct ids must not make the causes look
    // distinct.
    ASSERT_EQ(reports.size(), 2U) << (reports.empty() ? "" : reports.back());
    EXPECT_NE(reports[0].find("regions[0].tasks[0] is left out"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("\"a\" - \"ghost0\" names an unknown landmark"), std::string::npos) << reports[1];
}

TEST(RegionsConfigRead, BrokenRegionsAreReportedNeverACrash) {
    // Null entries, repeated ids, a negative distance, an unknown landmark and a missing region
    // list. These are faults of content, so each text still has to give a configuration.
    const std::vector<const char*> texts = {
        R"({"regions": []})",
        R"({"regions": [null, {"id": "r"}]})",
        R"({"regions": [{"id": "r", "landmarks": [null], "connections": [null], "tasks": [null]}]})",
        R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}, {"id": "a"}],
            "connections": [{"start": "a", "end": "ghost", "distance": -4}, {"start": "", "end": ""}]}]})",
        R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}]}, {"id": "r", "tasks": [{"id": "x"}, {"id": "x"}]}]})",
        R"({})",
    };
    for (const char* text : texts) {
        const auto config = RegionsConfig::FromText(text);
        ASSERT_NE(config, nullptr) << text;
        // Regions and landmarks are used here without null checks, so this loop also requires that
        // null entries were dropped while reading. Texts without regions pass through it
        // untouched.
        for (const auto& region : config->regions) {
            std::vector<std::string> landmarkIds;
            for (const auto& landmark : region->landmarks) {
                landmarkIds.push_back(landmark->id);
            }
            // Starts at 0 so that Unreachable has to come from the search itself. One text
            // connects a to ghost, but ghost is not a landmark, so it must stay out of reach there
            // too.
            int32_t distance = 0;
            region->Dijkstra(landmarkIds, "a", "ghost", distance);
            EXPECT_EQ(distance, RegionConfig::Unreachable) << text;
        }
    }
}

// A wrong type outside a single task, such as a numeric landmark id, a fractional distance or a
// string for the task list, ends the whole read, as does text that breaks off. Compare the tests
// above, where one bad task is dropped.
TEST(RegionsConfigRead, UnreadableStructureFailsWithItsPath) {
    const std::vector<const char*> texts = {
        R"({"regions": [{"id": "r", "landmarks": [{"id": 5}]}]})",
        R"({"regions": {"id": "r"}})",
        R"({"regions": [{"id": "r", "connections": [{"distance": 1.5}]}]})",
        R"({"regions": [)",
        R"({"regions": [{"id": "r", "tasks": "none"}]})",
    };
    for (const char* text : texts) {
        EXPECT_THROW(RegionsConfig::FromText(text), serial::Error) << text;
    }
    // The JSON value null is readable and means no configuration, so the result is a null pointer
    // and not an error. Callers need to handle both.
    EXPECT_EQ(RegionsConfig::FromText("null"), nullptr);
}

TEST(RegionsConfigRead, EqualRewardsOfManyTasksStayTheirOwnAmountsThroughTheDesktopForm) {
    const auto config = RegionsConfig::FromText(R"({"regions": [
        {"id": "r1", "tasks": [{"id": "a", "rewards": [{"DI": 5}, {"CO": 25}]}, {"id": "b", "rewards": [{"DI": 5}]}]},
        {"id": "r2", "tasks": [{"id": "c", "rewards": [{"DI": 5}, {"CO": 30}, {"xp": 25}]}]}]})");
    ASSERT_NE(config, nullptr);
    // Turns DI into CO at 100 for 1, so 5 becomes 500; CO and xp amounts stay as they are. The
    // change is made in place and covers every region.
    config->UpdateForWindows();
    // Flattens the rewards to pairs of id and amount, in list order, so they can be compared by
    // value.
    const auto rewardsOf = [&](std::string_view taskId) {
        std::vector<std::pair<std::string, std::int32_t>> rewards;
        for (const auto& reward : config->GetTask(taskId)->rewards) {
            rewards.emplace_back(reward->ID(), reward->Amount);
        }
        return rewards;
    };
    using Rewards = std::vector<std::pair<std::string, std::int32_t>>;
    // The converted 500 is not merged with the 25 that was CO from the start: two entries stay
    // two. All three tasks began with an equal DI reward, and each must show it converted exactly
    // once.
    EXPECT_EQ(rewardsOf("a"), (Rewards{{"CO", 500}, {"CO", 25}}));
    EXPECT_EQ(rewardsOf("b"), (Rewards{{"CO", 500}}));
    EXPECT_EQ(rewardsOf("c"), (Rewards{{"CO", 500}, {"CO", 30}, {"xp", 25}}));
}

TEST(RegionsConfigWrite, EmptyTileListsAreLeftOut) {
    const auto config = RegionsConfig::FromText(R"({"regions": [{"id": "r",
        "landmarks": [{"id": "a", "topConnectionTiles": [], "bottomConnectionTiles": ["b1"]}],
        "connections": [{"start": "a", "end": "b", "tilesUp": [], "tilesDown": ["d"], "backgroundAnimationReference": []}]}]})");
    const serial::Json written = serial::ToJson(config, serial::Mode::All);
    // Written in full, an absent list shows as null where the empty list would have been [].
    const auto& landmark = written["regions"][0]["landmarks"][0];
    // The key has to be present with a null value; leaving it out altogether would not do in this
    // mode.
    EXPECT_TRUE(landmark.at("topConnectionTiles").is_null());
    EXPECT_EQ(landmark["bottomConnectionTiles"], serial::Json::array({"b1"}));
    // The connection leads to b, which is not among the landmarks, and is still kept and written.
    const auto& connection = written["regions"][0]["connections"][0];
    EXPECT_TRUE(connection.at("tilesUp").is_null());
    EXPECT_TRUE(connection.at("backgroundAnimationReference").is_null());
    EXPECT_EQ(connection["tilesDown"], serial::Json::array({"d"}));
    // The empty list is already gone in the object that was read, so the null is not just a matter
    // of writing.
    EXPECT_FALSE(config->regions[0]->connections[0]->tilesUp.has_value());
}

TEST(RegionsConfigWrite, RoundTripKeepsConditionKinds) {
    const auto config = RegionsConfig::FromText(kJourney);
    const std::string written = serial::ToText(config, serial::Mode::Sparse);
    const auto again = RegionsConfig::FromText(written);
    // The two written texts are compared with each other and not with kJourney, because reading
    // changes the form: the single landmark of t1 becomes a list and the instant task t2 loses its
    // background.
    EXPECT_EQ(serial::ToText(again, serial::Mode::Sparse), written);
    // In the source text this kind stood under "type". It is written under "Class", so the output
    // uses one spelling whichever one was read.
    EXPECT_NE(written.find(R"("Class":"TaskNotFinishedCondition")"), std::string::npos);
}

}  // namespace

namespace {

// Two definitions of one task would both show and play, while the player's data can record only one.
TEST(RegionsConfigRead, ATaskListedTwiceKeepsItsFirstDefinitionAndTheLogSaysSo) {
    // The host has to exist before the read, since it collects the log lines that are searched at
    // the end.
    engine::TestHost host;
    const auto config = RegionsConfig::FromText(
        R"({"regions": [{"id": "r", "landmarks": [{"id": "a"}],
                         "tasks": [{"id": "t1", "type": "first"}, {"id": "t2"}, {"id": "t1", "type": "second"},
                                   {"id": "t2"}]}]})");
    ASSERT_NE(config, nullptr);
    const auto& tasks = config->regions[0]->tasks;
    // Four entries leave two tasks, in the order of their first appearance. The types "first" and
    // "second" tell which definition of t1 survived.
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->id, "t1");
    EXPECT_EQ(tasks[0]->type, "first");
    EXPECT_EQ(tasks[1]->id, "t2");
    // The lookup by id must agree with the list; finding the second definition here would show one
    // task and play another.
    EXPECT_EQ(config->regions[0]->GetTask("t1")->type, "first");
    // The number in the message counts the surplus entries: one more t1 and one more t2 make 2.
    EXPECT_TRUE(host.Logged(engine::LogType::Error, "lists 2 task(s) again; only the first of each is kept"));
}

}  // namespace

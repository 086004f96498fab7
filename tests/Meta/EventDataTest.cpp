/*
 * Checks that an event entry's token count is read leniently from its saved JSON, and that a
 * changed count is written back by the section that owns the entry.
 */
#include "Meta/EventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/ModelWorld.h"
#include "Meta/EventsData.h"
#include "Platform/Engine/TestHost.h"

namespace {

TEST(EventDataTest, ATokenCountThatIsNoWholeCountReadsAsNone) {
    // The count is an int, so 99999999999, which does not fit in 32 bits, reads as 0 just like a
    // text, a negative number, a fraction, a null or an absent key. None of them throws.
    const std::vector<std::pair<const char*, int>> table = {
        {R"({"tk":9})", 9}, {R"({})", 0},         {R"({"tk":"9"})", 0},         {R"({"tk":-2})", 0},
        {R"({"tk":2.5})", 0}, {R"({"tk":null})", 0}, {R"({"tk":99999999999})", 0},
    };
    for (const auto& [saved, count] : table) {
        EventData data;
        data.Saved = serial::Json::parse(saved);
        EXPECT_EQ(data.TokenCount(), count) << saved;
    }
}

TEST(EventDataTest, TokensGainedInALevelAreWrittenBackWithTheRestOfTheEntry) {
    engine::TestHost host;
    ModelWorld world;
    world.TitleData().InitializeTitleData(
        nullptr, {{"events", R"({"events": [{"id": "spring", "tokens": "rainbow", "duration": 7,
                                             "startDate": "2024-03-01T00:00:00Z"}]})"}},
        nullptr);
    EventsData events;
    events.FromJson(R"([{"id":"spring","t":[{"r":[]}],"tk":4}])");
    ASSERT_EQ(events.runningEvents.size(), 1u);
    EXPECT_EQ(events.runningEvents[0]->Event->tokens, "rainbow");
    // The count goes from 4 to 5 through the entry, and comparing the whole text shows that the id
    // and the empty run list survive the change.
    events.runningEvents[0]->SetTokenCount(events.runningEvents[0]->TokenCount() + 1);
    EXPECT_EQ(events.GetJson(false), R"([{"id":"spring","t":[{"r":[]}],"tk":5}])");
}

}  // namespace

/*
 * Checks how the player's saved events are loaded, linked to the configuration and written out
 * again. The fixture configures two events, each test feeds saved JSON to FromJson, and the
 * entries that remain are compared by id and as the text from GetJson. The configuration has to be
 * there before loading, because an entry whose event is not configured is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Config/TitleDataVersionMap.h"
#include "Data/ModelWorld.h"
#include "Meta/EventsData.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class EventsDataTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    ModelWorld manager_;
    EventsData events_;

    void SetUp() override {
        manager_.TitleData().InitializeTitleData(nullptr, {{"events", R"({"events": [
            {"id": "spring", "duration": 7, "startDate": "2024-03-01T00:00:00Z"},
            {"id": "summer", "duration": 7, "startDate": "2024-06-01T00:00:00Z"}]})"}},
                                                 nullptr);
    }

    // Lists the ids in the order the section holds them, so a comparison checks both which entries
    // remain and their order.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& entry : events_.runningEvents) {
            ids.push_back(entry->id);
        }
        return ids;
    }
};

// The save names summer first although the configuration has spring first, so the saved order is
// the one that counts.
TEST_F(EventsDataTest, SavedEventsAreLinkedInOrderAndWrittenBackWhole) {
    const std::string saved =
        R"([{"id":"summer","t":[{"r":[{"c":[{},{"f":true,"p":5}],"run":2,"si":1}]}],"tk":9},{"id":"spring"}])";
    events_.FromJson(saved);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"summer", "spring"}));
    EXPECT_EQ(events_.runningEvents[0]->Event->id, "summer");
    EXPECT_FALSE(events_.IsUserDataDirty()) << "loading never marks the section dirty";
    EXPECT_EQ(events_.GetJson(false), saved) << "tracks, runs and empty challenges keep their places";
}

TEST_F(EventsDataTest, EventsNoLongerConfiguredAreDroppedAndNotWrittenBack) {
    // Five entries go in and one stays: "winter" is not configured, 7 is no object, one object has
    // no id and the last has a number as its id. A bad entry does not stop the good ones from
    // loading.
    events_.FromJson(R"([{"id":"winter","tk":3},{"id":"spring","tk":1},7,{"tk":2},{"id":5}])");
    EXPECT_EQ(Ids(), std::vector<std::string>{"spring"});
    EXPECT_EQ(events_.GetJson(false), R"([{"id":"spring","tk":1}])");
    EXPECT_TRUE(host_.Logged(engine::LogType::Warning, "names no event")) << "an entry without an id is reported";
}

TEST_F(EventsDataTest, ATextThatIsNoListIsRefusedAndNullKeepsTheList) {
    events_.FromJson(R"([{"id":"spring"}])");
    // The first text is broken JSON and the others are valid JSON of the wrong kind. Each must
    // throw before the list is touched, so "spring" is still there after every attempt.
    for (const char* text : {"{oops", R"({"id":"summer"})", "12", "\"spring\""}) {
        EXPECT_THROW(events_.FromJson(text), serial::Error) << text;
        EXPECT_EQ(Ids(), std::vector<std::string>{"spring"}) << text;
    }
    events_.FromJson("null");
    EXPECT_EQ(Ids(), std::vector<std::string>{"spring"});
}

TEST_F(EventsDataTest, GatheringClearsTheDirtyFlagAndANewPlayerWritesAnEmptyList) {
    // The argument of GetJson decides whether writing also clears the flag: false just reads the
    // text, true counts as gathering it for saving.
    events_.SetUserDataDirty();
    EXPECT_EQ(events_.GetJson(false), "[]");
    EXPECT_TRUE(events_.IsUserDataDirty());
    events_.GetJson(true);
    EXPECT_FALSE(events_.IsUserDataDirty());
}

}  // namespace

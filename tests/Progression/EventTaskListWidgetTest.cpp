/*
 * Opens the task list over events given as JSON and checks the entries the list makes for them:
 * picture, countdown, coming-soon mark and button. Each test loads its events first and opens the
 * list afterwards, then reaches the entries through the events section. Two clocks matter: now_
 * stands in for the server's time and decides what the countdown says, while host_.Advance moves
 * game time and decides when the label is written again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/ServerClock.h"
#include "Meta/EventsConfig.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Progression/EventTaskListWidget.h"
#include "TaskListFixture.h"
#include "UI/SpriteProviderNodes.h"
#include "UI/UnbuiltScreens.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Timing.h"

namespace {

constexpr std::int64_t kMarch5At7 = 1'709'622'000'000;  // 2024-03-05 07:00 UTC

// The sample's look of a spring event (its pictures in the "events" atlas), the clock held where a test puts it.
class EventTaskListWidgetTest : public TaskListManagerTest {
protected:
    // One day after the events in kFairAndBare start, so a run of three days has two days left.
    std::int64_t now_ = kMarch5At7 + Timing::DAY;
    std::function<std::int64_t()> worldClock_;

    void SetUp() override {
        TaskListManagerTest::SetUp();
        // A provider that already exists is kept; one is made only when there is none.
        if (SpriteProvider::Instance() == nullptr) {
            ScreenLoader::Make(kSpriteProvider, nullptr);
        }
        worldClock_ = ServerClock::Source();
        // The lambda reads now_ at each call, so a test moves the server's time just by changing
        // the field. It captures this fixture, which is why TearDown must put the saved source
        // back before the fixture is gone.
        ServerClock::Source() = [this] { return now_; };
        Give("default_seasonEvents");
    }
    void TearDown() override {
        ServerClock::Source() = worldClock_;
        TaskListManagerTest::TearDown();
    }

    void LoadEvents(const std::string& events) {
        Manager().TitleData().InitializeTitleData(nullptr, {{"events", events}}, nullptr);
    }

    // Finds the section by its type, not by its place in the list, and gives null when the list
    // has none.
    static EventTaskListSection* EventsSection(const TaskListManager& list) {
        for (const auto& section : list.Sections()) {
            if (auto* events = dynamic_cast<EventTaskListSection*>(section.Get())) {
                return events;
            }
        }
        return nullptr;
    }

    // An image without a sprite gives an empty name, so a missing picture fails the comparison
    // instead of dereferencing null.
    static std::string SpriteName(const ui::Image& image) { return image.sprite() ? image.sprite()->name() : ""; }
};

// Both events start at the same moment and last ten days, so both are running at now_. Only "fair"
// names a theme, and the theme holds the banner and button pictures; "bare" has none to show.
constexpr const char* kFairAndBare = R"({
    "themes": {"spring": {"task_banner": "spring_tasklist", "task_button": "spring_task_button"}},
    "events": [{"id": "fair", "theme": "spring", "duration": 10, "startDate": "2024-03-05T07:00:00Z",
                "tracks": [{"id": "week", "duration": 3, "challenges": [[{"id": "a"}]]}]},
               {"id": "bare", "duration": 10, "startDate": "2024-03-05T07:00:00Z"}]})";

TEST_F(EventTaskListWidgetTest, ARunningEventWithAPictureGetsAnEntryThatShowsItAndCountsDownToItsNextRun) {
    LoadEvents(kFairAndBare);
    TaskListManager& list = OpenList();
    EventTaskListSection* section = EventsSection(list);
    ASSERT_NE(section, nullptr);
    const std::vector<EventTaskListWidget*> items = section->EventItems();
    ASSERT_EQ(items.size(), 1U) << "an event without a picture for the list has no entry";
    EventTaskListWidget& fair = *items[0];
    EXPECT_EQ(fair.Event()->id, "fair");
    EXPECT_TRUE(section->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(*fair.gameObject()->GetComponent<ui::Image>()), "spring_tasklist");
    EXPECT_EQ(SpriteName(*fair.m_Button), "spring_task_button");
    EXPECT_TRUE(fair.m_Timer->activeSelf());
    // The track's three days count here, not the event's ten: the run ends on 8 March at 07:00 and
    // the clock stands at 6 March 07:00, which leaves two days.
    EXPECT_EQ(fair.m_TimerLabel->text(), Timing::ToUITimeString(2 * Timing::DAY, false, 600000))
        << "the first run ends three days after the start";
    EXPECT_FALSE(fair.m_CommingSoon->activeSelf());
    EXPECT_TRUE(list.NoTasksMessageSection() == nullptr) << "the tasks still have their rows";
}

// The countdown moves once a second of game time, and at once when the entry is built again.
TEST_F(EventTaskListWidgetTest, TheCountdownRefreshesAtMostOnceASecond) {
    LoadEvents(kFairAndBare);
    EventTaskListWidget& fair = *EventsSection(OpenList())->EventItems().at(0);
    const std::string first = fair.m_TimerLabel->text();
    // Only the server's time moves here. The label must keep its old text until enough game time
    // has passed as well.
    now_ += Timing::HOUR;
    host_.Advance(0.5F);
    EXPECT_EQ(fair.m_TimerLabel->text(), first);
    // Together with the 0.5 s before, this makes 1.1 s of game time, just past the one-second
    // step, so the label now takes in the hour that went by.
    host_.Advance(0.6F);
    EXPECT_EQ(fair.m_TimerLabel->text(), Timing::ToUITimeString(2 * Timing::DAY - Timing::HOUR, false, 600000));
    now_ += Timing::HOUR;
    // No game time passes between the change of now_ and the check, so the new text can only come
    // from the build itself.
    fair.Initialize(false, true);
    EXPECT_EQ(fair.m_TimerLabel->text(), Timing::ToUITimeString(2 * Timing::DAY - 2 * Timing::HOUR, false, 600000));
}

// An announced event says it is coming and counts down to its start; a perpetual one shows no countdown. The
// list shows neither (only the events running now, and never a perpetual one), so an entry of its own shows them.
TEST_F(EventTaskListWidgetTest, AnAnnouncedEventIsComingSoonAndAPerpetualOneHasNoCountdown) {
    LoadEvents(R"({"themes": {"spring": {"task_banner": "spring_tasklist"}},
                   "events": [{"id": "fair", "theme": "spring", "duration": 10, "startDate": "2024-03-05T07:00:00Z"},
                              {"id": "soon", "duration": 10, "announceDays": 2, "startDate": "2024-03-07T07:00:00Z"},
                              {"id": "ever", "type": "Perpetual", "startDate": "2024-03-01T07:00:00Z",
                               "tracks": [{"id": "day", "duration": 1, "challenges": [[{"id": "a"}]]}]}]})");
    EventTaskListSection& section = *EventsSection(OpenList());
    // The copy is made from the section's own row prefab and placed under its items parent, so it
    // is built like a listed entry while the test chooses its event.
    engine::GameObject* copy = CopyListRow(*section.m_EventItemPrefab->gameObject(), section.m_ItemsParent.Get());
    ASSERT_NE(copy, nullptr);
    EventTaskListWidget& item = *copy->GetComponent<EventTaskListWidget>();
    struct Case {
        const char* event;
        bool comingSoon;
        bool timer;
    };
    // One entry is used for both events, so the second pass also proves that the coming-soon mark
    // and the timer left on by "soon" are switched off again.
    for (const Case c : {Case{"soon", true, true}, Case{"ever", false, false}}) {
        item.SetData(EventsConfig::Get(c.event));
        item.Initialize(false, true);
        EXPECT_EQ(item.m_CommingSoon->activeSelf(), c.comingSoon) << c.event;
        EXPECT_EQ(item.m_Timer->activeSelf(), c.timer) << c.event;
    }
    // The label still holds what "soon" wrote, as "ever" shows no countdown. That event starts on
    // 7 March at 07:00, one day after the clock.
    EXPECT_EQ(item.m_TimerLabel->text(), Timing::ToUITimeString(Timing::DAY, false, 600000)) << "to the start";
}

// The events screen is not built: the entry's press asks for it on the event's first track, and the list
// stays open under it.
TEST_F(EventTaskListWidgetTest, TheButtonAsksForTheEventsScreenOnTheFirstTrackAndTheListStays) {
    LoadEvents(kFairAndBare);
    TaskListManager& list = OpenList();
    EventTaskListWidget& fair = *EventsSection(list)->EventItems().at(0);
    ui::Click(*fair.Button());
    ASSERT_FALSE(UnbuiltScreens::Asked().empty());
    // The newest request is the one the click made; it names both the event and its track "week".
    EXPECT_EQ(UnbuiltScreens::Asked().back(), "events: Load(), then Open(fair track week)");
    EXPECT_TRUE(list.IsOpen());
    EXPECT_EQ(plays_, 0);
}

}  // namespace

/*
 * Checks a queue that runs one event at a time in order of priority, lowest number first.
 * Subscribing only files an event; nothing runs until Activate, and after that the running event
 * keeps its place until it is unsubscribed, which starts the next.
 */
#include "GameSetup/HXCore/EventsQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"

namespace {

class EventsQueueTest : public ::testing::Test, protected engine::TestHost {
protected:
    // Each call makes a separate event, so a test must keep the returned one to subscribe it again
    // or unsubscribe it.
    EventsQueue::Event Recording(const std::string& name) {
        return EventsQueue::MakeEvent([this, name] { ran.push_back(name); });
    }

    EventsQueue queue;
    std::vector<std::string> ran;
};

TEST_F(EventsQueueTest, TheHandlerAtFiveWaitsForTheSplashAndForTheOneAtThreeToLeave) {
    const auto loader = Recording("loader");
    const auto consent = Recording("consent");
    queue.Subscribe(loader, 5);
    queue.Subscribe(consent, 3);
    EXPECT_TRUE(ran.empty()) << "nothing runs before the splash has completed";
    queue.Activate();
    EXPECT_EQ(ran, std::vector<std::string>{"consent"});
    // Leaving and rejoining while consent runs must not start loader early; it runs only once
    // consent is unsubscribed.
    queue.Unsubscribe(loader);
    queue.Subscribe(loader, 5);
    EXPECT_EQ(ran.size(), 1u) << "the running event holds the queue";
    queue.Unsubscribe(consent);
    EXPECT_EQ(ran, (std::vector<std::string>{"consent", "loader"}));
    EXPECT_EQ(queue.ActiveEvent(), loader);
}

TEST_F(EventsQueueTest, ATakenPriorityRefusesAnotherEventButNotTheSameOne) {
    const auto first = Recording("first");
    EXPECT_TRUE(queue.Subscribe(first, 5));
    // Subscribing the same event again succeeds without adding an entry, so Count stays at 1 and
    // it runs once.
    EXPECT_TRUE(queue.Subscribe(first, 5));
    EXPECT_FALSE(queue.Subscribe(Recording("second"), 5));
    EXPECT_EQ(queue.Count(), 1u);
    queue.Activate();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(EventsQueueTest, AnEventUnsubscribedBeforeItRanNeverRuns) {
    const auto gone = Recording("gone");
    // Priority 1 would have put this event first, so its absence comes from the removal and not
    // from waiting behind "kept".
    queue.Subscribe(gone, 1);
    queue.Subscribe(Recording("kept"), 2);
    queue.Unsubscribe(gone);
    queue.Activate();
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

}  // namespace

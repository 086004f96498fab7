#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "Gameplay/Missions/WordResult.h"
#include "Platform/Engine/TestHost.h"

class LevelManager;
class PlayerTask;
struct PendingCloudCall;
namespace sdk::analytics {
struct LoggedEvent;
}

// The batch of words made as word play keeps it, for the level controller's side of a level: a made word is
// classified by the puzzle and waits in a batch that is merged into the level state when taken, and sent with
// "storeWordsMade" when it holds words. The level controller caches the level's progress when the application
// pauses, loses focus or is asked to quit.
class WordPlayDouble {
public:
    // The combo meter's count of words made within combos, taken with the batch.
    int comboCounterForScore = 0;

    WordPlayDouble();
    ~WordPlayDouble();
    WordPlayDouble(const WordPlayDouble&) = delete;
    WordPlayDouble& operator=(const WordPlayDouble&) = delete;

    // Makes the word on the level's puzzle; the level ends once the puzzle is done.
    WordResult Make(const std::string& word);

private:
    struct Batch;
    void Merge();

    std::unique_ptr<Batch> batch_;
};

// A new player signed in to the embedded backend over the built-in content, with the gameplay scene open on
// the active task of the sample journey.
class LevelTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::unique_ptr<WordPlayDouble> play_;
    double realtime_ = 100.0;

    void SetUp() override { SignIn(); }
    void TearDown() override { play_.reset(); }

    void SignIn();
    // The app dies; the next run signs in from what the backend kept.
    void Restart();
    LevelManager& OpenScene();
    // Opens the scene and starts the active task's level as start-up does when it goes straight into a level.
    LevelManager& StartActiveLevel();
    // Moves the real-time clock, and so the server clock, on.
    void AdvanceClock(std::int64_t milliseconds = 60'000);
    // Lets time pass until every queued call is answered.
    void Drain();

    // The letters of the ring's golden orbs, sorted.
    static std::string GoldenOrbs();
    static std::shared_ptr<PlayerTask> ActiveTask();
    // The calls of the function that this run built, whether sent yet or not.
    static int CallsOf(const std::string& function);
    static const PendingCloudCall* LastCall(const std::string& function);
    static int EventsNamed(const std::string& name);
    static const sdk::analytics::LoggedEvent* LastEvent(const std::string& name);
};

// The ways a level stops mid-way, for tests that kill the app at each and restart from what was saved: the
// player leaves through the quit button (which caches first), or the application pauses, loses focus or
// quits. A paused or unfocused app lives on until the calls its stop queued have gone out; a quitting one is
// gone once the quit is taken.
struct LevelStop {
    const char* name;
    void (*stop)(engine::TestHost& host);
    bool livesOn;
};

void PrintTo(const LevelStop& stop, std::ostream* out);

// The quit is asked again every frame until it is taken, as the game's own quit request does, while the
// backend takes its time to answer the first call.
void QuitUntilTaken(engine::TestHost& host);

extern const LevelStop kLevelStops[4];

std::string LevelStopName(const ::testing::TestParamInfo<LevelStop>& info);

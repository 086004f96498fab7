/*
 * Keeps one record of the run's quit, shared by all QuitRequest objects; only `asked_` belongs to
 * a single one. Ask or Force opens the record, AskAgain repeats a refused request, and Current
 * works out the outcome until Settle freezes it.
 */
#include "QuitRequest.h"

#include <optional>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/PlayFabRequestQueue.h"

namespace {

using Clock = std::chrono::steady_clock;

// The run's one quit, whichever front end asks it; fresh for every test world.
struct RunQuit {
    std::optional<Clock::time_point> firstAsked;
    int exitCode = 0;
    bool forced = false;
    std::optional<QuitRequest::Outcome> settled;
};

RunQuit& TheQuit() { return engine::StaticState::Fresh<RunQuit>(); }

}  // namespace

// The exit code stands as the first ask that gave a non-zero one, as the application keeps it.
void QuitRequest::Ask(int exitCode) {
    asked_ = true;
    RunQuit& quit = TheQuit();
    if (!quit.firstAsked) {
        quit.firstAsked = Clock::now();
    }
    // Asks with 0, 3 and then 5 leave 3 here.
    if (quit.exitCode == 0) {
        quit.exitCode = exitCode;
    }
    engine::Application::Quit(exitCode);
}

void QuitRequest::AskAgain() {
    const RunQuit& quit = TheQuit();
    if (quit.firstAsked && !engine::Application::quitTaken() && !engine::Application::quitRequested()) {
        engine::Application::Quit(quit.exitCode);
    }
}

QuitRequest::Outcome QuitRequest::Current() {
    const RunQuit& quit = TheQuit();
    if (quit.settled) {
        return *quit.settled;
    }
    if (!quit.firstAsked) {
        return Outcome::NotAsked;
    }
    // Tested before quitTaken(), so a forced end is reported as Forced whatever the application
    // says.
    if (quit.forced) {
        return Outcome::Forced;
    }
    if (!engine::Application::quitTaken()) {
        return Outcome::Waiting;
    }
    // Without a queue there is nothing to count, and the quit reads as Delivered.
    const PlayFabRequestQueue* queue = PlayFabRequestQueue::GetInstance();
    return queue != nullptr && queue->CallsKeptAtQuit() != 0 ? Outcome::KeptInOutbox : Outcome::Delivered;
}

bool QuitRequest::PastBound() {
    const RunQuit& quit = TheQuit();
    // Exactly 2500 ms is still within the bound.
    return quit.firstAsked && !engine::Application::quitTaken() && Clock::now() - *quit.firstAsked > kBound;
}

// Current() returns an outcome already settled, so a second call changes nothing.
void QuitRequest::Settle() { TheQuit().settled = Current(); }

void QuitRequest::Force() {
    if (engine::Application::quitTaken()) {
        return;
    }
    TheQuit().forced = true;
    // Current() looks at `firstAsked` before `forced`; left empty, a forced quit would read as
    // NotAsked.
    if (!TheQuit().firstAsked) {
        TheQuit().firstAsked = Clock::now();
    }
    engine::Runtime::ForceQuit();
}

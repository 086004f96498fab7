/*
 * Answers review requests and launches from scripted outcomes held in one shared State. Each call
 * takes its outcome at once and posts the callback to the main thread, except that held launches
 * wait in `running` until FinishLaunches.
 */
#include "Platform/Review/InAppReview.h"

#include <utility>
#include <vector>

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::review {
namespace {

struct State {
    ScriptedOutcomes<ReviewError> requests;
    ScriptedOutcomes<ReviewError> launches;
    bool holdLaunches = false;
    std::vector<std::function<void()>> running;
    int tokens = 0;
    int launchCount = 0;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

}  // namespace

void InAppReview::RequestReviewFlow(OnToken onToken) {
    const std::optional<ReviewError> error = TheState().requests.Take();
    // Failed requests use up a number too: if the first fails, the second call's token is 2.
    // RequestCount reads this same counter.
    const int number = ++TheState().tokens;
    engine::MainThread::Post([onToken = std::move(onToken), error, number] {
        if (onToken) {
            onToken(error, error ? std::nullopt : std::optional<ReviewToken>(ReviewToken{number}));
        }
    });
}

void InAppReview::LaunchReviewFlow(const ReviewToken& token, OnLaunched onLaunched) {
    (void)token;
    ++TheState().launchCount;
    const std::optional<ReviewError> error = TheState().launches.Take();
    auto finish = [onLaunched = std::move(onLaunched), error] {
        if (onLaunched) {
            onLaunched(error);
        }
    };
    // The flag is read only at launch, so HoldLaunches(false) does not release launches already
    // waiting.
    if (TheState().holdLaunches) {
        TheState().running.push_back(std::move(finish));
    } else {
        engine::MainThread::Post(std::move(finish));
    }
}

int InAppReview::LaunchCount() { return TheState().launchCount; }

int InAppReview::RequestCount() { return TheState().tokens; }

ScriptedOutcomes<ReviewError>& InAppReviewTesting::Requests() { return TheState().requests; }
ScriptedOutcomes<ReviewError>& InAppReviewTesting::Launches() { return TheState().launches; }
void InAppReviewTesting::HoldLaunches(bool hold) { TheState().holdLaunches = hold; }

void InAppReviewTesting::FinishLaunches() {
    // The list is emptied before the callbacks run, so one that launches again while holding is on
    // adds to a new list, not the one being walked.
    auto running = std::exchange(TheState().running, {});
    for (auto& finish : running) {
        finish();
    }
}

}  // namespace sdk::review

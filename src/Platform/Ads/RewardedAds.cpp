/*
 * Acts out the SDK start and the rewarded placement from one shared State that tests script. Start
 * raises both the initialised and loaded flags from a posted task, Show reads them at once and
 * Load can raise the loaded flag again. Outcomes are fixed when the call is made, while callbacks
 * wait for the main thread's queue.
 */
#include "Platform/Ads/RewardedAds.h"

#include <utility>

#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Ads/ScriptedLoad.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    bool initialized = false;
    bool loaded = false;
    bool startHangs = false;
    std::string userId;
    ScriptedOutcomes<ShowResult> shows;
    ScriptedOutcomes<std::string> loads;
    int loadCount = 0;
    std::vector<ShownAd> shown;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

}  // namespace

void RewardedAds::Start(const std::string& sdkKey, const std::string& userId, std::function<void()> onInitialized) {
    (void)sdkKey;
    TheState().userId = userId;
    // The user id is already stored here, so it can be read even when the start hangs and
    // `onInitialized` is dropped.
    if (TheState().startHangs) {
        return;
    }
    engine::MainThread::Post([onInitialized = std::move(onInitialized)] {
        // Both flags rise before the callback, which may therefore call Show straight away and
        // find an ad.
        TheState().initialized = true;
        TheState().loaded = true;
        if (onInitialized) {
            onInitialized();
        }
    });
}

const std::string& RewardedAds::UserId() { return TheState().userId; }
bool RewardedAds::IsInitialized() { return TheState().initialized; }
bool RewardedAds::IsLoaded() { return TheState().loaded; }

void RewardedAds::Show(std::string_view placement, const std::function<void(ShowResult)>& onDone) {
    State& state = TheState();
    ShowResult result = ShowResult::Failed;
    if (state.initialized && state.loaded) {
        result = state.shows.Take().value_or(ShowResult::Completed);
        // Recorded at the time of the call with its final result, so Shown() lists the ad before
        // `onDone` has run.
        state.shown.push_back({std::string(placement), result});
    }
    engine::MainThread::Post([onDone, result] {
        if (onDone) {
            onDone(result);
        }
    });
}

void RewardedAds::Load(std::function<void(const std::optional<std::string>&)> onDone) {
    ++TheState().loadCount;
    PostScriptedLoad(TheState().loads.Take(), [] { TheState().loaded = true; }, std::move(onDone));
}

int RewardedAds::LoadCount() { return TheState().loadCount; }

const std::vector<ShownAd>& RewardedAds::Shown() { return TheState().shown; }

void RewardedAdsTesting::SetInitialized(bool initialized) { TheState().initialized = initialized; }
void RewardedAdsTesting::SetLoaded(bool loaded) { TheState().loaded = loaded; }
void RewardedAdsTesting::SetStartHangs(bool hangs) { TheState().startHangs = hangs; }
ScriptedOutcomes<ShowResult>& RewardedAdsTesting::Shows() { return TheState().shows; }
ScriptedOutcomes<std::string>& RewardedAdsTesting::Loads() { return TheState().loads; }

}  // namespace sdk::ads

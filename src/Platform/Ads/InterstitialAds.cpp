/*
 * Plays the interstitial unit from scripted outcomes kept in one shared State. Load and Show
 * settle their outcome at the moment of the call, then deliver it through MainThread::Post, so no
 * callback runs inside the call itself. A show needs both Initialize and the loaded flag; the flag
 * survives a show and is lowered only through SetLoaded.
 */
#include "Platform/Ads/InterstitialAds.h"

#include <utility>

#include "Platform/Ads/ScriptedLoad.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    bool initialized = false;
    // Starts true, so Initialize alone makes an ad ready, without a Load first.
    bool loaded = true;
    ScriptedOutcomes<InterstitialResult> shows;
    ScriptedOutcomes<std::string> loads;
    int loadCount = 0;
    std::vector<std::string> shown;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

// Tells the results where the ad was on screen, for which Show runs `onDisplayed`; Unavailable and
// DisplayFailed report through `onDone` alone.
bool WasDisplayed(InterstitialResult result) {
    return result == InterstitialResult::Closed || result == InterstitialResult::ClosedWithoutNetwork;
}

}  // namespace

void InterstitialAds::Initialize() { TheState().initialized = true; }
bool InterstitialAds::IsInitialized() { return TheState().initialized; }
bool InterstitialAds::IsLoaded() { return TheState().initialized && TheState().loaded; }

void InterstitialAds::Load(std::function<void(const std::optional<std::string>&)> onDone) {
    ++TheState().loadCount;
    PostScriptedLoad(TheState().loads.Take(), [] { TheState().loaded = true; }, std::move(onDone));
}

int InterstitialAds::LoadCount() { return TheState().loadCount; }

void InterstitialAds::Show(std::string_view placement, const std::function<void()>& onDisplayed,
                           const std::function<void(InterstitialResult)>& onDone) {
    State& state = TheState();
    InterstitialResult result = InterstitialResult::Unavailable;
    if (IsLoaded()) {
        result = state.shows.Take().value_or(InterstitialResult::Closed);
        state.shown.emplace_back(placement);
    }
    // The callbacks are captured by copy, as the caller's references may be gone when the task
    // runs.
    engine::MainThread::Post([onDisplayed, onDone, result] {
        if (WasDisplayed(result) && onDisplayed) {
            onDisplayed();
        }
        if (onDone) {
            onDone(result);
        }
    });
}

const std::vector<std::string>& InterstitialAds::ShownPlacements() { return TheState().shown; }

void InterstitialAdsTesting::SetLoaded(bool loaded) { TheState().loaded = loaded; }
ScriptedOutcomes<InterstitialResult>& InterstitialAdsTesting::Shows() { return TheState().shows; }
ScriptedOutcomes<std::string>& InterstitialAdsTesting::Loads() { return TheState().loads; }

}  // namespace sdk::ads

#include "Platform/Ads/InterstitialAds.h"

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    bool initialized = false;
    bool loaded = true;
    ScriptedOutcomes<InterstitialResult> shows;
    std::vector<std::string> shown;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

}  // namespace

void InterstitialAds::Initialize() { TheState().initialized = true; }
bool InterstitialAds::IsInitialized() { return TheState().initialized; }
bool InterstitialAds::IsLoaded() { return TheState().initialized && TheState().loaded; }

void InterstitialAds::Show(std::string_view placement, const std::function<void(InterstitialResult)>& onDone) {
    State& state = TheState();
    InterstitialResult result = InterstitialResult::Unavailable;
    if (IsLoaded()) {
        result = state.shows.Take().value_or(InterstitialResult::Closed);
        state.shown.emplace_back(placement);
    }
    engine::MainThread::Post([onDone, result] {
        if (onDone) {
            onDone(result);
        }
    });
}

const std::vector<std::string>& InterstitialAds::ShownPlacements() { return TheState().shown; }

void InterstitialAdsTesting::SetLoaded(bool loaded) { TheState().loaded = loaded; }
ScriptedOutcomes<InterstitialResult>& InterstitialAdsTesting::Shows() { return TheState().shows; }

}  // namespace sdk::ads

#include "Platform/Ads/RewardedAds.h"

#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    bool initialized = false;
    bool loaded = false;
    ScriptedOutcomes<ShowResult> shows;
    std::vector<ShownAd> shown;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

}  // namespace

bool RewardedAds::IsInitialized() { return TheState().initialized; }
bool RewardedAds::IsLoaded() { return TheState().loaded; }

void RewardedAds::Show(std::string_view placement, const std::function<void(ShowResult)>& onDone) {
    State& state = TheState();
    ShowResult result = ShowResult::Failed;
    if (state.initialized && state.loaded) {
        result = state.shows.Take().value_or(ShowResult::Completed);
        state.shown.push_back({std::string(placement), result});
    }
    engine::MainThread::Post([onDone, result] {
        if (onDone) {
            onDone(result);
        }
    });
}

const std::vector<ShownAd>& RewardedAds::Shown() { return TheState().shown; }

void RewardedAdsTesting::SetInitialized(bool initialized) { TheState().initialized = initialized; }
void RewardedAdsTesting::SetLoaded(bool loaded) { TheState().loaded = loaded; }
ScriptedOutcomes<ShowResult>& RewardedAdsTesting::Shows() { return TheState().shows; }

}  // namespace sdk::ads

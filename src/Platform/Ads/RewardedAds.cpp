#include "Platform/Ads/RewardedAds.h"

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    bool initialized = false;
    bool loaded = false;
    std::deque<ShowResult> scripted;
    std::vector<ShownAd> shown;
};

State& TheState() {
    return engine::StaticState::Fresh<State>();
}

}  // namespace

void RewardedAds::SetInitialized(bool initialized) { TheState().initialized = initialized; }
bool RewardedAds::IsInitialized() { return TheState().initialized; }
void RewardedAds::SetLoaded(bool loaded) { TheState().loaded = loaded; }
bool RewardedAds::IsLoaded() { return TheState().loaded; }

void RewardedAds::ScriptResults(std::vector<ShowResult> results) {
    TheState().scripted.assign(results.begin(), results.end());
}

void RewardedAds::Show(std::string_view placement, const std::function<void(ShowResult)>& onDone) {
    State& state = TheState();
    ShowResult result = ShowResult::Failed;
    if (state.initialized && state.loaded) {
        result = ShowResult::Completed;
        if (!state.scripted.empty()) {
            result = state.scripted.front();
            state.scripted.pop_front();
        }
        state.shown.push_back({std::string(placement), result});
    }
    engine::MainThread::Post([onDone, result] {
        if (onDone) {
            onDone(result);
        }
    });
}

const std::vector<ShownAd>& RewardedAds::Shown() { return TheState().shown; }

}  // namespace sdk::ads

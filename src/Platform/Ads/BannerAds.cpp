/*
 * Simulates a single banner ad whose loads succeed or fail as scripted. Create and Show start a
 * load, which takes its outcome at once but reports it through the main thread's queue. The shared
 * state holds the banner, the listeners and a generation number that ties each report to the
 * banner it was started for.
 */
#include "Platform/Ads/BannerAds.h"

#include <utility>

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    BannerListeners listeners;
    ScriptedOutcomes<std::string> loads;
    float density = 1.0F;
    float adaptiveHeight = 50.0F;
    // Holds a value exactly while a banner exists.
    std::optional<BannerPosition> position;
    bool showing = false;
    bool loaded = false;
    // Counts the banners made, so that the load of a destroyed one reports nothing.
    int generation = 0;
};

State& TheState() { return engine::StaticState::Fresh<State>(); }

void Notify(const std::function<void()>& listener) {
    if (listener) {
        listener();
    }
}

// The banner's load reports in a later frame, unless the banner was destroyed or replaced meanwhile.
void StartLoad() {
    State& state = TheState();
    const int generation = state.generation;
    // Taken when the load starts, so outcomes must be scripted before Create or Show; no error
    // means success.
    std::optional<std::string> error = state.loads.Take();
    engine::MainThread::Post([generation, error = std::move(error)] {
        State& now = TheState();
        // If a load starts at generation 1, then Destroy makes it 2 and Create makes it 3, the old
        // report finds 3 and stays silent, although a banner exists again.
        if (now.generation != generation || !now.position) {
            return;
        }
        if (error) {
            if (now.listeners.loadFailed) {
                now.listeners.loadFailed(*error);
            }
            return;
        }
        // Set before the listener runs, so that a Show called from it does not start another load.
        now.loaded = true;
        Notify(now.listeners.loaded);
    });
}

}  // namespace

void BannerAds::SetListeners(BannerListeners listeners) { TheState().listeners = std::move(listeners); }
float BannerAds::ScreenDensity() { return TheState().density; }
float BannerAds::AdaptiveBannerHeight() { return TheState().adaptiveHeight; }

// Calling this over an existing banner replaces it and leaves `showing` as it was.
void BannerAds::Create(BannerPosition position, std::uint32_t backgroundRgba) {
    (void)backgroundRgba;
    State& state = TheState();
    state.position = position;
    state.loaded = false;
    // Must come before StartLoad, which remembers the current generation for its report.
    ++state.generation;
    StartLoad();
}

// A banner that has not loaded tries again when it is shown.
void BannerAds::Show() {
    State& state = TheState();
    // Without a banner nothing is shown, and a Create afterwards does not show by itself.
    state.showing = state.position.has_value();
    if (state.showing && !state.loaded) {
        StartLoad();
    }
}

void BannerAds::Destroy() {
    State& state = TheState();
    state.position.reset();
    state.showing = false;
    state.loaded = false;
    // Silences a load that is still waiting to report.
    ++state.generation;
}

bool BannerAds::Exists() { return TheState().position.has_value(); }
std::optional<BannerPosition> BannerAds::Position() { return TheState().position; }
bool BannerAds::IsShowing() { return TheState().showing; }

ScriptedOutcomes<std::string>& BannerAdsTesting::Loads() { return TheState().loads; }

void BannerAdsTesting::SetScreen(float density, float adaptiveHeight) {
    TheState().density = density;
    TheState().adaptiveHeight = adaptiveHeight;
}

// These three call their listener at once, not in a later frame, and do not check that a banner
// exists.
void BannerAdsTesting::Click() { Notify(TheState().listeners.clicked); }
void BannerAdsTesting::Expand() { Notify(TheState().listeners.expanded); }
void BannerAdsTesting::Collapse() { Notify(TheState().listeners.collapsed); }

}  // namespace sdk::ads

/*
 * Keeps the application's settings and host state in one shared state object, and runs the quit
 * sequence. Focus and pause changes go through a common step that drops repeats and then notifies.
 * Quitting has two stages: a request only sets a flag in the world, and a later call to the
 * handler asks for consent, raises the events and saves the preferences.
 */
#include "Platform/Engine/Application.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/World.h"

namespace engine {
namespace {

struct AppState {
    // Empty until first read or set. The default is then worked out once and kept, so later
    // changes to the environment don't move the path.
    std::optional<std::string> dataPath;
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    int exitCode = 0;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    std::vector<std::function<bool()>> wantsToQuit;
};

AppState& State() {
    return StaticState::Fresh<AppState>();
}

std::string DefaultDataPath() {
    // A variable that is set but empty counts as unset. Without HOME the path is relative to the
    // working directory.
    if (const char* configured = std::getenv("RINGWORD_DATA"); configured != nullptr && *configured != '\0') {
        return configured;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/ringword";
}

}  // namespace

std::string Application::persistentDataPath() {
    AppState& state = State();
    if (!state.dataPath) {
        state.dataPath = DefaultDataPath();
    }
    return *state.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }
std::string Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool Application::isFocused() { return State().focused; }
bool Application::isPaused() { return State().paused; }

namespace {
// A change of a host state: remembered, told to the scripts, then to the event's subscribers.
template <class Tell>
void ChangeState(bool& state, bool value, Tell tellScripts, Event<bool>& changed) {
    if (state == value) {
        return;
    }
    // Stored before anyone is told, so a hook that asks for the state reads the new value, and one
    // that reports the same value again stops at the check above.
    state = value;
    tellScripts(value);
    changed.Invoke(value);
}
}  // namespace

void Application::SetFocus(bool focused) {
    ChangeState(State().focused, focused, detail::ScriptLifecycle::SendFocus, State().focusChanged);
}

void Application::SetPause(bool paused) {
    ChangeState(State().paused, paused, detail::ScriptLifecycle::SendPause, State().pauseChanged);
}

void Application::Quit(int exitCode) {
    detail::TheWorld().quitRequested = true;
    // The first non-zero code stays: quits with 0, 3 and 5 in turn leave 3.
    if (State().exitCode == 0) {
        State().exitCode = exitCode;
    }
}

int Application::exitCode() { return State().exitCode; }
bool Application::quitRequested() { return detail::TheWorld().quitRequested; }
bool Application::quitTaken() { return detail::TheWorld().quitHandled; }

Event<bool>& Application::focusChanged() { return State().focusChanged; }
Event<bool>& Application::pauseChanged() { return State().pauseChanged; }
Event<>& Application::quitting() { return State().quitting; }
void Application::AddWantsToQuit(std::function<bool()> handler) { State().wantsToQuit.push_back(std::move(handler)); }

namespace detail {
// Does nothing without a pending request or once a quit has been taken. When `asking` is false the
// handlers aren't called and can't refuse.
void HandleQuitRequest(bool asking) {
    World& world = TheWorld();
    if (!world.quitRequested || world.quitHandled) {
        return;
    }
    bool allowed = true;
    for (const auto& wantsToQuit : State().wantsToQuit) {
        // The call stands left of `&& allowed`, so a refusal doesn't keep the later handlers from
        // being asked.
        allowed = (!asking || wantsToQuit()) && allowed;
    }
    if (!allowed) {
        // Dropping the request lets the game run on; the next `Quit` starts a new round of asking.
        world.quitRequested = false;
        return;
    }
    // Set before the event and hooks run, so a quit requested from one of them can't start the
    // sequence a second time.
    world.quitHandled = true;
    Guarded([] { State().quitting.Invoke(); });
    ScriptLifecycle::SendQuit();
    // Saved last, so that preferences changed by the quit handlers and hooks are included.
    PlayerPrefs::Save();
}
}  // namespace detail

}  // namespace engine

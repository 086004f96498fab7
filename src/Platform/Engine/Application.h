#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// The running application. The host (the app or a test) reports focus and pause changes; every enabled
// script hears them through its hooks, then the events fire. `Quit` takes effect at the end of the frame:
// the `quitting` event, every script's `OnApplicationQuit`, then the preferences are saved. A quit may carry
// the exit code the process ends with (non-zero: the run ended on a failure).
class Application {
public:
    // "$RINGWORD_DATA", else "~/.local/share/ringword", unless set.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string version();
    static void SetVersion(std::string version);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // The frames a second the host paces the game to; -1 (unset) leaves the host's own pace.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool isPlaying() { return true; }

    static bool isFocused();
    static void SetFocus(bool focused);
    static bool isPaused();
    static void SetPause(bool paused);

    static void Quit(int exitCode = 0);
    static bool quitRequested();
    // Whether the quit has been taken: the `quitting` event and the scripts' quit hooks have run.
    static bool quitTaken();
    // The code of the first quit that asked for a non-zero one, else 0.
    static int exitCode();

    static Event<bool>& focusChanged();
    static Event<bool>& pauseChanged();
    static Event<>& quitting();
    // Asked when a quit request is handled, every handler each time; one that answers false refuses this
    // request, and a later one is asked again.
    static void AddWantsToQuit(std::function<bool()> handler);
};

}  // namespace engine

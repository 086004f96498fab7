/*
 * Ends a scripted ad load in a posted main-thread task that owns its error and callbacks.
 */
#include "Platform/Ads/ScriptedLoad.h"

#include <utility>

#include "Platform/Engine/MainThread.h"

namespace sdk::ads {

void PostScriptedLoad(std::optional<std::string> error, std::function<void()> markLoaded,
                      std::function<void(const std::optional<std::string>&)> onDone) {
    engine::MainThread::Post(
        [error = std::move(error), markLoaded = std::move(markLoaded), onDone = std::move(onDone)] {
            // The flag is raised before `onDone`, so a callback that shows an ad at once finds it
            // loaded.
            if (!error && markLoaded) {
                markLoaded();
            }
            if (onDone) {
                onDone(error);
            }
        });
}

}  // namespace sdk::ads

#pragma once

#include <cstdint>
#include <functional>

// The moments the application leaves a level in play behind without the player choosing to: it pauses, it
// loses focus, it quits. Each caches the level's progress (which sends the batch of words made); nothing else
// does. One set of triggers is live at a time, the level's; a newer one replaces an older one.
//
// A quit caches first, whatever the request queue still holds, and is held until the queue had its turn with
// what the cache queued: the queue lets the quit go once it is empty, or once its time to deliver is over and
// what is left waits in the outbox for the next start.
class ProgressCacheTriggers {
public:
    explicit ProgressCacheTriggers(std::function<void()> cacheProgress);
    ~ProgressCacheTriggers();
    ProgressCacheTriggers(const ProgressCacheTriggers&) = delete;
    ProgressCacheTriggers& operator=(const ProgressCacheTriggers&) = delete;

    // Asked with every quit request: the first caches; later ones cache again once no call is waiting. Lets
    // the quit go unless that cache queued a call.
    bool AllowQuit();

private:
    std::function<void()> cacheProgress_;
    bool cachedForQuit_ = false;
    std::uint64_t pauseToken_ = 0;
    std::uint64_t focusToken_ = 0;
};

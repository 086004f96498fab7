#pragma once

#include <cstdint>
#include <functional>

// The moments the application leaves a level in play behind without the player choosing to: it pauses, it
// loses focus, it quits. Each caches the level's progress (which sends the batch of words made). One set of
// triggers is live at a time, the level's; a newer one replaces an older one.
//
// A quit is held until what the cache queued has left: the request queue lets a quit go as soon as it is
// empty, so a call queued once the quit is under way would never be sent, and the words and coins it
// carries would be lost to the backend.
class ProgressCacheTriggers {
public:
    explicit ProgressCacheTriggers(std::function<void()> cacheProgress);
    ~ProgressCacheTriggers();
    ProgressCacheTriggers(const ProgressCacheTriggers&) = delete;
    ProgressCacheTriggers& operator=(const ProgressCacheTriggers&) = delete;

    // Asked with every quit request: once no call is waiting, caches, and lets the quit go when that queued
    // nothing.
    bool AllowQuit() const;

private:
    std::function<void()> cacheProgress_;
    std::uint64_t pauseToken_ = 0;
    std::uint64_t focusToken_ = 0;
};

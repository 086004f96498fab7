/*
 * Keeps a locked list of reset functions and runs it backwards on request. Entries stay
 * registered, so every later reset runs them again.
 */
#include "Platform/Engine/StaticState.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<StaticState::Reset> resets;
};

// Made on first use, so static initialisers in other files can register whatever their order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool StaticState::Register(Reset reset) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.resets.push_back(std::move(reset));
    return true;
}

void StaticState::ResetAll() {
    Registry& registry = TheRegistry();
    std::vector<Reset> resets;
    {
        std::lock_guard lock(registry.mutex);
        // Copied so that the resets run without the lock; one that registers something would
        // otherwise block on it.
        resets = registry.resets;
    }
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) {
        (*it)();
    }
}

}  // namespace engine

#include "Platform/Engine/FrameHooks.h"

#include <array>

namespace engine {

Event<>& FrameHooks::Of(FramePhase phase) {
    static std::array<Event<>, 3> hooks;
    return hooks[static_cast<std::size_t>(phase)];
}

}  // namespace engine

#pragma once

#include "Platform/Engine/Component.h"

namespace engine {

// A particle effect of a scene object (water foam, sparkles). Nothing is simulated or drawn here: the game
// only finds the effects and switches their objects on and off.
class ParticleSystem final : public Component {};

}  // namespace engine

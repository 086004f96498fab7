#pragma once

#include "Platform/Engine/Object.h"

namespace engine {

// A data asset. Whoever loads or creates it owns it (a std::shared_ptr); destroying it only ends its alive
// state, so references to it read as nothing.
class ScriptableObject : public Object {};

}  // namespace engine

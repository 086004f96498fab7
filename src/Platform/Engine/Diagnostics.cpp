#include "Platform/Engine/Diagnostics.h"

#include <cstdlib>

namespace engine {

void Diagnostics::ForceCrash(ForcedCrashCategory /*category*/) { std::abort(); }

}  // namespace engine

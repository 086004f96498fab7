/*
 * Holds one replaceable load function for the program and calls it for each asset; until one is
 * set, a load logs an error and gives nullptr.
 */
#include "Utilities/ScriptableSingleton.h"

#include "Platform/Engine/Debug.h"

namespace {
// Being local to the function, the loader is constructed at first use.
ScriptableSingletonLoader::Load& TheLoad() {
    static ScriptableSingletonLoader::Load load;
    return load;
}
}  // namespace

void ScriptableSingletonLoader::Set(Load load) { TheLoad() = std::move(load); }

std::shared_ptr<engine::ScriptableObject> ScriptableSingletonLoader::LoadAsset(std::string_view address) {
    if (!TheLoad()) {
        engine::Debug::LogError("No asset loader is installed; cannot load the asset at '" + std::string(address) +
                                "'");
        return nullptr;
    }
    return TheLoad()(address);
}

/*
 * Keeps one shared pointer to the requested level and returns it by reference, so callers can set
 * or clear it.
 */
#include "Gameplay/Level/LevelToStartObject.h"

#include "Data/Config/LevelData.h"
#include "Platform/Engine/StaticState.h"

std::shared_ptr<LevelToStartObject>& LevelToStartObject::Current() {
    struct Tag;
    return engine::StaticState::Fresh<std::shared_ptr<LevelToStartObject>, Tag>();
}

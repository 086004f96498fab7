#include "Gameplay/Level/LevelWordPlay.h"

#include "Platform/Engine/StaticState.h"

LevelWordPlay& LevelWordPlay::Current() {
    struct Tag;
    return engine::StaticState::Fresh<LevelWordPlay, Tag>();
}

engine::Event<const BuiltLevel&>& LevelWordPlay::LevelBuilt() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<const BuiltLevel&>, Tag>();
}

engine::Event<const StartedLevel&>& LevelWordPlay::LevelStarted() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<const StartedLevel&>, Tag>();
}

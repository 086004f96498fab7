/*
 * Returns one shared set of word-play answers by reference, to be filled in and called.
 */
#include "Gameplay/Level/LevelWordPlay.h"

#include "Platform/Engine/StaticState.h"

LevelWordPlay& LevelWordPlay::Current() {
    struct Tag;
    return engine::StaticState::Fresh<LevelWordPlay, Tag>();
}

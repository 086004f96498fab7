#pragma once

#include "Platform/Engine/StaticState.h"

// The one dirty flag that every object of a section kind shares (the kind is the template argument);
// it starts clear, and clear again in every test.
template <class Section>
bool& SharedDirtyFlag() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

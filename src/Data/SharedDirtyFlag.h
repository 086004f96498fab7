#pragma once

#include "Data/DirtyMark.h"
#include "Platform/Engine/StaticState.h"

// The one dirty flag that every object of a section kind shares (the kind is the template argument);
// it starts clear, and clear again in every test.
template <class Section>
DirtyMark& SharedDirtyFlag() {
    struct Tag;
    return engine::StaticState::Fresh<DirtyMark, Tag>();
}

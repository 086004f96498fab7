#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/StaticState.h"

// The registered instance of one concrete singleton type T: a reference that reads as nothing once the
// instance is destroyed. Emptied when static state is reset.
template <class T>
engine::Ref<T>& SingletonSlot() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Ref<T>, Tag>();
}

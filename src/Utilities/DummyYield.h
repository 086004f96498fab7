#pragma once

#include "Platform/Engine/Routine.h"

// An iterator that is finished at once; yielding the shared one (`CoroutineManager::IgnoreThisYield`) means
// "go on without waiting".
class DummyYield : public engine::Enumerator {
public:
    bool MoveNext() override { return false; }
    engine::Yielded Current() const override { return nullptr; }
    void Reset() {}
};

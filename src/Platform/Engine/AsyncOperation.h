#pragma once

#include "Platform/Engine/Event.h"

namespace engine {

// Work that finishes in a later frame (scene loads, asset loads). Loaders derive from it and report their
// progress; routines can wait on it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Raised once, when the operation finishes.
    Event<AsyncOperation&>& completed() { return completed_; }

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done (progress 1) and raises `completed`; later calls do nothing.
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    Event<AsyncOperation&> completed_;
};

}  // namespace engine

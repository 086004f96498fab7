/*
 * Finishes an operation once, setting its state before the event so that handlers see it done.
 */
#include "Platform/Engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    done_ = true;
    progress_ = 1.0f;
    completed_.Invoke(*this);
}

}  // namespace engine

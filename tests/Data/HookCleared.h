#pragma once

#include <utility>

// Empties one of the permanent hooks that the layers above set at start-up, for one test's scope, and puts
// it back at the end whatever the test does: the model is then seen as in a program without that service.
template <class Hook>
class HookCleared {
public:
    explicit HookCleared(Hook& hook) : hook_(hook), saved_(std::exchange(hook, nullptr)) {}
    ~HookCleared() { hook_ = std::move(saved_); }
    HookCleared(const HookCleared&) = delete;
    HookCleared& operator=(const HookCleared&) = delete;

private:
    Hook& hook_;
    Hook saved_;
};

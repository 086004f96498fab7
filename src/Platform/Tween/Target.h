#pragma once

#include <functional>
#include <utility>

namespace tween {

// What a tween or a callback belongs to: an identity used to find, complete and kill tweens, and, for engine
// objects, a probe that tells whether the object still lives. A plain pointer has no probe and never dies.
class Target {
public:
    using AliveProbe = std::function<bool()>;

    Target() = default;
    Target(const void* key) : key_(key) {}  // implicit: any pointer is a target
    Target(const void* key, AliveProbe alive) : key_(key), alive_(std::move(alive)) {}

    const void* Key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // An unset target counts as alive: a tween without target never stops for its target's sake.
    bool IsAlive() const { return !alive_ || alive_(); }

    bool operator==(const void* key) const { return key_ != nullptr && key_ == key; }

private:
    const void* key_ = nullptr;
    AliveProbe alive_;
};

}  // namespace tween

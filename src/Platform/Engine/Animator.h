#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"

namespace engine {

// Drives a character's or widget's animation states by named parameters. Headless, it keeps the parameters
// the game set so that tests (and the game) can read them back; a parameter never set reads as 0.
class Animator : public Behaviour {
public:
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const { return Find(floats_, name); }
    void SetInteger(std::string_view name, int value) { integers_[std::string(name)] = value; }
    int GetInteger(std::string_view name) const { return Find(integers_, name); }
    void SetTrigger(std::string_view name) { triggers_.emplace(name); }
    void ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
    // Whether a trigger is set and not yet reset.
    bool IsTriggerSet(std::string_view name) const { return triggers_.contains(std::string(name)); }
    // The state a layer is in: what the animation side last entered (empty before any).
    void Play(std::string_view state, int layer = 0) { states_[layer] = std::string(state); }
    std::string CurrentStateName(int layer = 0) const { return Find(states_, layer); }

private:
    template <class Map, class Key>
    static typename Map::mapped_type Find(const Map& map, const Key& name) {
        const auto found = map.find(name);
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> integers_;
    std::set<std::string, std::less<>> triggers_;
    std::map<int, std::string> states_;
};

}  // namespace engine

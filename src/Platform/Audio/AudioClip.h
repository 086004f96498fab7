#pragma once

#include <string>

#include "Platform/Engine/Object.h"

namespace engine {

// A sound asset: only its name and its length matter to the game.
class AudioClip final : public Object {
public:
    AudioClip(std::string name, float length) : length_(length) { SetName(std::move(name)); }
    float length() const { return length_; }

private:
    float length_;
};

}  // namespace engine

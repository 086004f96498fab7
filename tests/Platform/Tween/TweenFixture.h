#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Time.h"

namespace tween::testing_support {

// A fresh engine world per test, stepped in frames of a chosen length; the tweens run at the frame's tween
// point as in the game.
class TweenFixture : public ::testing::Test, public engine::TestHost {
protected:
    void Frames(int count, float step = 0.1F) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            Step(step);
        }
    }

    static void SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

    // Records "<name>@<frame>" so that tests can compare what ran when.
    auto Record(std::string name) {
        return [this, name = std::move(name)] { events.push_back(name + "@" + std::to_string(frame)); };
    }

    int frame = 0;
    std::vector<std::string> events;
};

}  // namespace tween::testing_support

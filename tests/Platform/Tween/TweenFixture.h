#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Tween/Library.h"

namespace tween::testing_support {

// A fresh library per test, stepped by hand in frames of a chosen length.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        engine::StaticState::ResetAll();
        engine::Debug::SetConsoleEcho(false);
    }
    ~TweenFixture() override { engine::StaticState::ResetAll(); }

    void Frames(int count, float step = 0.1F) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            Library::Update(step * timeScale, step);
        }
    }

    // Records "<name>@<frame>" so that tests can compare what ran when.
    auto Record(std::string name) {
        return [this, name = std::move(name)] { events.push_back(name + "@" + std::to_string(frame)); };
    }

    int frame = 0;
    float timeScale = 1.0F;
    std::vector<std::string> events;
};

}  // namespace tween::testing_support

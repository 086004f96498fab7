#pragma once

#include <string_view>

#include "Platform/Engine/Animator.h"

// Animator parameters by name.
class Animators {
public:
    static void Set(engine::Animator& a, std::string_view s, float v) { a.SetFloat(s, v); }
    static void Set(engine::Animator& a, std::string_view s, int v) { a.SetInteger(s, v); }
    // Sets the trigger when b is true, resets it when false.
    static void SetTrigger(engine::Animator& a, std::string_view s, bool b) {
        if (b) {
            a.SetTrigger(s);
        } else {
            a.ResetTrigger(s);
        }
    }
};

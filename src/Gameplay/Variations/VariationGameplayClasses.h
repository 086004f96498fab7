#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "LetterPowers/VariationType.h"

#include "Gameplay/Variations/LevelVariationGameplay.h"
#include "Platform/Engine/GameObject.h"

// Which gameplay class runs each kind of level variation, and how a class is put on the word-play
// controller's object. The classes register themselves by name once, at start-up; a kind whose class is not registered, and the
// kinds without a class (the default and those from TODO_HiddenLevel on), get none.
class VariationGameplayClasses {
public:
    // Finds the class's component on the object or its children, else adds one.
    using Attach = std::function<LevelVariationGameplay*(engine::GameObject&)>;

    static std::optional<std::string_view> ClassFor(VariationType kind);
    static void Register(std::string_view className, Attach attach);
    template <class T>
    static void Register(std::string_view className);
    static LevelVariationGameplay* AttachTo(engine::GameObject& owner, VariationType kind);
};

template <class T>
void VariationGameplayClasses::Register(std::string_view className) {
    Register(className, [](engine::GameObject& owner) -> LevelVariationGameplay* {
        if (T* found = owner.GetComponentInChildren<T>(true)) {
            return found;
        }
        return owner.AddComponent<T>();
    });
}

#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/RectTransform.h"

namespace ui {
class Graphic;
}

// Creating, checking and destroying scene objects and their components, under the alive rule: an engine
// object is alive while present and not destroyed; a destroyed one still exists as a reference but reads
// as nothing.
class GameObjects {
public:
    // `o` when alive, else nullptr.
    template <class T>
    static T* Check(const engine::Ref<T>& o) {
        return o.Get();
    }

    // A new active scene object in the active scene, with the engine's default name when none is given.
    static engine::GameObject* New();
    static engine::GameObject* New(std::string name);
    // A new scene object carrying a new T, which is returned; named `name`, or after T when that is empty.
    template <class T>
    static T* New(std::string_view name = {}) {
        engine::GameObject* object = New(name.empty() ? ShortTypeName(typeid(T)) : std::string(name));
        return object->AddComponent<T>();
    }

    // Destroys the scene object of `o` (a component's whole object) at the end of the frame; nothing for an
    // absent or dead object. (Objects made by the addressable loader would be released through it first;
    // that loader makes none yet.)
    static void Destroy(engine::Object* o);
    template <class T>
    static void Destroy(const engine::Ref<T>& o) {
        Destroy(o.Get());
    }
    // The variable forms: destroy what the variable holds when alive, and set it to nothing in every case.
    template <class T>
    static void Destroy(engine::Ref<T>& variable) {
        Destroy(variable.Get());
        variable = nullptr;
    }

    // The first alive T on the scene object of `obj`, else a newly added one. An absent or dead `obj`
    // raises engine::MissingReferenceException.
    template <class T>
    static T* EnsureComponent(const engine::Ref<engine::Object>& obj) {
        engine::GameObject* object = ToGameObjectOrThrow(obj);
        if (T* existing = object->GetComponent<T>()) {
            return existing;
        }
        return object->AddComponent<T>();
    }

    // Sets the width, then the height, keeping the anchors; returns the resulting rectangle size. A graphic
    // acts on its rectangle.
    static engine::Vector2 SetSize(ui::RectTransform* self, engine::Vector2 size);
    static engine::Vector2 SetSize(ui::RectTransform* self, float w, float h);
    static engine::Vector2 SetSize(ui::Graphic* self, engine::Vector2 size);
    static engine::Vector2 SetSize(ui::Graphic* self, float w, float h);

    // The name of a type without its namespaces ("CoroutineManager").
    static std::string ShortTypeName(const std::type_info& type);

    // The scene object of `o` (itself, or a component's object); nullptr for an absent, dead or other object.
    static engine::GameObject* ToGameObject(engine::Object* o);

private:
    static engine::GameObject* ToGameObjectOrThrow(const engine::Ref<engine::Object>& o);
};

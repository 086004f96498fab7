#pragma once

#include <array>
#include <optional>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ScriptableObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Sprite.h"

class FrameAnimator;

// The component kinds a provider can show its frames on.
enum class ComponentToAdd { UIImage = 0, SlicedFilledUIImage = 1, SpriteRenderer = 2 };

constexpr auto EnumTable(ComponentToAdd) {
    using Entry = engine::EnumEntry<ComponentToAdd>;
    return std::to_array<Entry>({{ComponentToAdd::UIImage, "UIImage"},
                                 {ComponentToAdd::SlicedFilledUIImage, "SlicedFilledUIImage"},
                                 {ComponentToAdd::SpriteRenderer, "SpriteRenderer"}});
}

// A data asset that gives the sprites of a frame animation, and puts that animation on scene objects.
class IFrameProvider : public engine::ScriptableObject {
public:
    // Seconds per frame when the runner names none.
    float DefaultFrameTime = 0.1F;

    virtual int FrameCount() const = 0;
    virtual engine::Ref<ui::Sprite> GetFrame(int idx) = 0;
    // The frame at a fraction of one pass: floor(count x progress01), kept within the frames; nothing when
    // there are none.
    engine::Ref<ui::Sprite> GetFrame(float progress01);

    // A new object "FrameAnimator: <name>" showing this animation (under parent, keeping no world position).
    FrameAnimator* Create(engine::Transform* parent, bool destroyOnEnd = true, bool play = true,
                          std::optional<int> loops = std::nullopt, ComponentToAdd add = ComponentToAdd::UIImage);
    FrameAnimator* Create(bool destroyOnEnd = true, bool play = true, std::optional<int> loops = std::nullopt,
                          ComponentToAdd add = ComponentToAdd::UIImage);
    FrameAnimator* AddTo(engine::GameObject& object, bool destroyOnEnd = true, bool play = true,
                         std::optional<int> loops = std::nullopt, ComponentToAdd add = ComponentToAdd::UIImage);
    // The animator of the component's object (added when missing) set to this animation.
    FrameAnimator* AddTo(engine::Component& component, bool destroyOnEnd = true, bool play = true,
                         std::optional<int> loops = std::nullopt);

    // The object's component of the chosen kind, or a newly added one.
    static engine::Component* GetOrAdd(engine::GameObject& object, ComponentToAdd add);
};

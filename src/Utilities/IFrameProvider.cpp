/*
 * Turns a fraction of an animation into a sprite and attaches the animation to scene objects. The
 * Create overloads make a new object and hand it to AddTo, which first ensures a component of the
 * chosen kind and then configures a FrameAnimator beside it. The animator is pointed back at this
 * provider.
 */
#include "Utilities/IFrameProvider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Platform/UI/Image.h"
#include "Platform/UI/SlicedFilledImage.h"
#include "Platform/UI/SpriteRenderer.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/GameObjects.h"

engine::Ref<ui::Sprite> IFrameProvider::GetFrame(float progress01) {
    const int count = FrameCount();
    // Besides having no frame to give, a count of 0 would make the clamp below invalid, with an
    // upper bound of -1 under its lower bound of 0.
    if (count <= 0) {
        return nullptr;
    }
    // With 8 frames, 0.5 gives frame 4; 1.0 gives 8, which the clamp brings back to the last
    // frame, 7. Negative progress ends at 0.
    const auto frame = static_cast<int>(std::floor(static_cast<float>(count) * progress01));
    return GetFrame(std::clamp(frame, 0, count - 1));
}

FrameAnimator* IFrameProvider::Create(engine::Transform* parent, bool destroyOnEnd, bool play,
                                      std::optional<int> loops, ComponentToAdd add) {
    FrameAnimator* animator = Create(destroyOnEnd, play, loops, add);
    animator->transform()->SetParent(parent, false);
    return animator;
}

FrameAnimator* IFrameProvider::Create(bool destroyOnEnd, bool play, std::optional<int> loops, ComponentToAdd add) {
    engine::GameObject* object = GameObjects::New("FrameAnimator: " + name());
    return AddTo(*object, destroyOnEnd, play, loops, add);
}

FrameAnimator* IFrameProvider::AddTo(engine::GameObject& object, bool destroyOnEnd, bool play,
                                     std::optional<int> loops, ComponentToAdd add) {
    return AddTo(*GetOrAdd(object, add), destroyOnEnd, play, loops);
}

FrameAnimator* IFrameProvider::AddTo(engine::Component& component, bool destroyOnEnd, bool play,
                                     std::optional<int> loops) {
    engine::GameObject& object = *component.gameObject();
    FrameAnimator* animator = object.GetComponent<FrameAnimator>();
    // An animator already on the object is reused, so adding a second animation replaces the first
    // instead of running next to it.
    if (animator == nullptr) {
        animator = object.AddComponent<FrameAnimator>();
    }
    animator->FrameAnimation = this;
    // Without a value, the animator keeps the loop count it already has.
    if (loops) {
        animator->FrameRunner.LoopCount = *loops;
    }
    if (destroyOnEnd) {
        animator->DestroyOnEnd();
    }
    // Play state is set last, once the frames and loop count are in place.
    animator->SetPlaying(play);
    return animator;
}

namespace {

template <class T>
engine::Component* GetOrAddComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) {
        return existing;
    }
    return object.AddComponent<T>();
}

}  // namespace

engine::Component* IFrameProvider::GetOrAdd(engine::GameObject& object, ComponentToAdd add) {
    switch (add) {
        case ComponentToAdd::UIImage: return GetOrAddComponent<ui::Image>(object);
        case ComponentToAdd::SpriteRenderer: return GetOrAddComponent<ui::SpriteRenderer>(object);
        case ComponentToAdd::SlicedFilledUIImage: return GetOrAddComponent<ui::SlicedFilledImage>(object);
    }
    // Reached only when add holds a number outside the enum, for instance through a cast.
    throw std::invalid_argument("No component kind " + std::to_string(static_cast<int>(add)));
}

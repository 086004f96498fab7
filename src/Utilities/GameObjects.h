#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Generator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"

namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class SlicedFilledImage;
class Sprite;
class SpriteMask;
class SpriteRenderer;
}  // namespace ui

// Creating, checking, finding and destroying scene objects and their components, under the alive rule: an
// engine object is alive while present and not destroyed; a destroyed one still exists as a reference but
// reads as nothing. Also the geometry of UI rectangles: anchors, sizes, offsets and pivots, rectangles seen
// from an ancestor, the scroll position that brings an element into view, and the elements under a point.
//
// Operations that take a reference need a live object; those that take a pointer or a Ref test for absent
// and dead objects and do what their comment says then.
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
    // absent or dead object. (A copy made by the addressable loader is destroyed the same way, without
    // telling the loader; `LVAddressables::ReleaseInstance` is the way that does.)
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

    // The scene object of a component or scene object when alive; nullptr for anything else.
    static engine::GameObject* ToGameObject(engine::Object* o);
    static engine::GameObject* Get(engine::Object* o) { return ToGameObject(o); }
    template <class T>
    static bool IsGone(const engine::Ref<T>& o) {
        return !o;
    }
    static bool IsNullOrDestroyed(const engine::Object* obj) { return !engine::Ref<const engine::Object>(obj); }
    static void JustDestroy(engine::GameObject* self) { Destroy(self); }
    // Kills the running tweens whose target is the object itself or one of its components (its transform
    // included), completing them first when asked; tweens known only by id stay.
    static void KillAll(engine::Component* comp, bool complete = false);
    static void KillAll(engine::GameObject* go, bool complete = false);
    static void SetActive(engine::Component& self, bool activeSelf = true) { self.gameObject()->SetActive(activeSelf); }
    static void SetEnabled(engine::Behaviour& self, bool enabled = true) { self.SetEnabled(enabled); }

    // The first T on the scene object of `o`; nullptr when there is none or `o` is dead.
    template <class T>
    static T* Get(engine::Object& o) {
        engine::GameObject* object = ToGameObject(&o);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }
    // New(name) under `parent`, at local position zero, no rotation, scale one.
    static engine::GameObject* NewChild(engine::Transform& parent, std::string name);
    template <class T>
    static T* NewChild(engine::Transform& parent, std::string_view name = {}) {
        T* added = New<T>(name);
        Place(*added->gameObject(), parent);
        return added;
    }
    // A child carrying a UI image that catches no touches (sized to the sprite when one is given).
    static ui::Image* NewImage(engine::Component& parent, std::string_view name);
    static ui::Image* NewImage(engine::Component& parent, std::string_view name, const engine::Ref<ui::Sprite>& sprite);
    // The direct child of that name; a name with "/" is a path, one level per part.
    static engine::GameObject* FindChildObject(const engine::GameObject& parent, std::string_view name);
    // The first descendant (depth first, pre-order) of that name.
    static engine::GameObject* FindObject(const engine::GameObject& parent, std::string_view name);

    // Every scene from the persistent one, then the loaded ones from the last; in each, the reverse walk of
    // its objects (roots and leaves; objects with children in between are not listed).
    static engine::Generator<engine::GameObject*> EnumerateAllReverse();
    // The UI elements under a screen point, top-most first in the order of `EnumerateAllReverse`, up to
    // `stopAt`. The left and bottom edges count as inside, the right and top edges not.
    static std::vector<engine::GameObject*> FindAt(engine::Vector2 mousePoint, bool includeInactive,
                                                   bool onlyRaycastTargets, const engine::GameObject* stopAt = nullptr);

    static void SetLocalXY(engine::Component& self, float x, float y);
    static void SetLocalXYZ(engine::Component& self, float x, float y, float z = 0.0f);
    static void SetLocalX(engine::Component& self, float x);
    static void SetLocalY(engine::Component& self, float y);
    static float GetLocalX(const engine::Component& self) { return self.transform()->localPosition().x; }
    static float GetLocalY(const engine::Component& self) { return self.transform()->localPosition().y; }
    static void SetX(engine::Component& self, float x);
    static void SetY(engine::Component& self, float y);
    static void SetZ(engine::Component& self, float z);
    static void SetScaleX(engine::Transform& transform, float x);
    static void SetScale(engine::Transform& transform, float x, float y, float z = 1.0f);
    static void SetScale(engine::Transform& transform, float s) { SetScale(transform, s, s, s); }
    static void SetScale(engine::Transform& transform, const engine::Vector3& s) { transform.SetLocalScale(s); }
    // The product of the local scales up the chain of UI rectangles; (1, 1, 1) for a dead transform.
    static engine::Vector3 GetWorldScale(engine::Transform* self);
    static void ResetLocalRotationZ(engine::Component& self, float rz);
    static void SetRotationZ(engine::Component& self, float rz);
    static void SetRotationZ360(engine::Component& self, float rz);
    static void AddRotationZ360(engine::Component& self, float rz);

    static void SetAnchorX(ui::Graphic& self, float x);
    static void SetAnchorX(ui::RectTransform& transform, float x);
    static void SetAnchorY(ui::Graphic& self, float y);
    static void SetAnchorY(ui::RectTransform& transform, float y);
    static float GetAnchorX(const ui::Graphic& self);
    static float GetAnchorX(const ui::RectTransform& self);
    static float GetAnchorY(const ui::Graphic& self);
    static float GetAnchorY(const ui::RectTransform& self);
    static void SetAnchors(ui::Graphic& self, engine::Vector2 anchor);
    static void StretchAnchors(ui::RectTransform& self);
    static void CenterAnchors(ui::RectTransform& self);
    static void InitSize0(ui::RectTransform& self);
    static float GetLeftOffset(const ui::RectTransform& self);
    static float GetBottomOffset(const ui::RectTransform& self);
    static float GetRightOffset(const ui::RectTransform& self);
    static float GetTopOffset(const ui::RectTransform& self);
    static void SetLeftOffset(ui::RectTransform& self, float x);
    static void SetBottomOffset(ui::RectTransform& self, float y);
    static void SetRightOffset(ui::RectTransform& self, float x);
    static void SetTopOffset(ui::RectTransform& self, float y);
    static void SetWidth(ui::Graphic& self, float width);
    static void SetWidth(ui::RectTransform& transform, float width);
    static void SetHeight(ui::Graphic& self, float height);
    static void SetHeight(ui::RectTransform& transform, float height);
    static void SetWidthDelta(ui::RectTransform& transform, float width);
    static void SetHeightDelta(ui::RectTransform& transform, float height);
    static engine::Vector2 GetSize(const ui::RectTransform& self);
    static engine::Vector2 GetSize(const ui::Graphic& self);
    static float GetWidth(const ui::RectTransform& self) { return GetSize(self).x; }
    static float GetWidth(const ui::Graphic& self) { return GetSize(self).x; }
    static float GetHeight(const ui::RectTransform& self) { return GetSize(self).y; }
    static float GetHeight(const ui::Graphic& self) { return GetSize(self).y; }
    // Sets the pivot and moves the rectangle back to where it was.
    static void MovePivot(ui::RectTransform& rectTransform, engine::Vector2 pivot);
    static engine::Vector2 InversePivot(const ui::RectTransform& self);
    static engine::Vector2 PivotSize(const ui::RectTransform& self);
    static engine::Vector2 InversePivotSize(const ui::RectTransform& self);
    static engine::Vector2 ScaledPivotSize(const ui::RectTransform& self);
    // The offset from the pivot to the rectangle's centre, in local units.
    static engine::Vector2 GetCenter(const ui::RectTransform& self);
    static engine::Vector2 GetCenterPos(const ui::RectTransform& self);

    // Rectangles and points carried up from `self` to `parent` level by level, each level applying only its
    // local position and scale in x and y (rotation is ignored). Without `parent`, or when it is no
    // ancestor, the walk goes up to the topmost ancestor.
    static engine::Rect GetRectToParent(ui::RectTransform& self, engine::Object* parent = nullptr);
    static engine::Rect GetLocalRectToParent(engine::Transform* self, engine::Object* parent = nullptr,
                                             bool includeSelf = true, engine::Rect rect = {});
    static engine::Vector2 GetLocalPositionToParent(engine::Transform* self, engine::Object* parent = nullptr,
                                                    bool includeSelf = true, engine::Vector2 pos = {});
    // The inverse: a point in the space of `parent` brought down to `self` (a zero scale leaves a
    // component undivided).
    static engine::Vector2 GetParentToLocalPosition(engine::Transform* self, engine::Object* parent = nullptr,
                                                    bool includeSelf = true, engine::Vector2 pos = {});
    static engine::Vector2 GetParentToLocalScale(engine::Transform* self, engine::Object* parent = nullptr,
                                                 bool includeSelf = true);

    static void SetAlpha(ui::Graphic& self, float a);
    static void SetAlpha(ui::CanvasGroup& self, float a);
    static float GetAlpha(const ui::Graphic& self);
    static float GetAlpha(const ui::CanvasGroup& self);
    static void SetSprite(ui::Image& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull = false);
    static void SetSprite(ui::SpriteRenderer& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull = false);
    static void SetSprite(ui::SpriteMask& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull = false);
    static void SetSprite(ui::SlicedFilledImage& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull = false);
    // When the sprite is alive: the rectangle takes the sprite's pixel size, keeping its anchors.
    static void SetNativeSizeWithCurrentAnchors(ui::Image& self);
    // The sprite's size in world units; an absent sprite raises engine::MissingReferenceException.
    static engine::Vector2 GetSpriteSize(const ui::Image& self);

    static float GetClampedScrollProgress(const ui::ScrollRect& scroll);
    // The vertical position when the content is taller than the viewport, else `value`; clamped to [0, 1].
    static float GetClampedScrollProgress(const ui::ScrollRect& scroll, float contentHeight, float value = 1.0f);
    // The content position that brings `item` inside the viewport (within the margins on the scrolling
    // axis); true when the content has to move.
    static bool PositionWithinView(const ui::ScrollRect& scroll, ui::RectTransform& item, float startMargin,
                                   float endMargin, bool forceMargin, engine::Vector2& newContentPos);
    static bool PositionWithinView(const engine::Rect& testRect, const engine::Rect& boundRect,
                                   engine::Vector2 oldContentPos, const engine::Rect& itemRect, bool checkH,
                                   bool checkV, engine::Vector2& newContentPos);
    // The vertical normalised position that shows `focus`, with margins above and below; false (and the
    // current position) when it is already in view, and false when the content does not scroll.
    static bool GetFocusY(const ui::ScrollRect& scrollView, engine::Transform& focus, float& focusY, float topEdge,
                          float bottomEdge, float favorFraction = -1.0f);
    static bool GetFocusX(const ui::ScrollRect& scrollView, ui::RectTransform& focus, float& focusX, float edge,
                          float favorFraction = -1.0f);
    static void FocusOn(ui::ScrollRect& scrollView, ui::RectTransform& focus, bool xAxis = false);

    // The name of a type without its namespaces ("CoroutineManager").
    static std::string ShortTypeName(const std::type_info& type);

private:
    static void Place(engine::GameObject& child, engine::Transform& parent);
    static engine::GameObject* ToGameObjectOrThrow(const engine::Ref<engine::Object>& o);
};

/*
 * Gathers static helpers for scene objects: creating, finding and destroying them, changing single
 * parts of a position, rotation, scale or colour, laying out UI rectangles and working out scroll
 * positions. Overloads for a graphic fetch its rectangle and pass on to those for a RectTransform.
 * Conversions between a transform's space and an ancestor's go through WalkUp, level by level,
 * using position and scale but not rotation; the scroll functions at the end build on them.
 * PositionWithinView, GetFocusX and GetFocusY only compute a result, while FocusOn applies it to
 * the scroll view.
 */
#include "Utilities/GameObjects.h"

#include <algorithm>
#include <cmath>

#include "Platform/Tween/Library.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/SlicedFilledImage.h"
#include "Platform/UI/SpriteRenderer.h"
#include "Utilities/Scenes.h"
#include "Utilities/Transforms.h"

namespace {

constexpr const char* kEngineDefaultName = "New Game Object";

// An absent object is the caller's error: it raises engine::MissingReferenceException.
template <class T>
T& Alive(T* object) {
    return *engine::Ref<T>(object);
}

using engine::Rect;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Turns a missing rectangle into an exception, so the callers can work with a reference and need
// no null test of their own.
ui::RectTransform& RectOf(const ui::Graphic& graphic) {
    ui::RectTransform* rect = graphic.rectTransform();
    if (rect == nullptr) {
        throw engine::MissingReferenceException("The graphic has no UI rectangle");
    }
    return *rect;
}

// Brings an angle into 0 to 360 degrees. fmod keeps the sign of its input, so 725 gives 5
// directly, while -30 stays -30 and needs the added turn to become 330.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// The levels of the walk from `self` (or its parent) up to, not including, the transform of `parent`.
template <class Visit>
void WalkUp(Transform* self, engine::Object* parent, bool includeSelf, Visit&& visit) {
    const Transform* stop = Transforms::Get(parent);
    engine::Ref<Transform> level(self);
    if (!includeSelf && level) {
        level = level->parent();
    }
    // If the stop transform is not an ancestor, the walk goes on to the root of the hierarchy. A
    // null self gives no visits at all.
    while (level && level.Get() != stop) {
        visit(*level);
        level = level->parent();
    }
}

// Either one is enough: a graphic that takes raycasts, or a control that can be used at the
// moment.
bool IsTouchTarget(const engine::GameObject& object) {
    const auto* graphic = object.GetComponent<ui::Graphic>();
    const auto* control = object.GetComponent<ui::Selectable>();
    return (graphic != nullptr && graphic->raycastTarget()) || (control != nullptr && control->interactable());
}

}  // namespace

engine::GameObject* GameObjects::New() { return engine::GameObject::Create(kEngineDefaultName); }

engine::GameObject* GameObjects::New(std::string name) { return engine::GameObject::Create(std::move(name)); }

void GameObjects::Destroy(engine::Object* o) {
    // A component stands for its object here, so passing one destroys the whole object. Null and
    // objects already destroyed are ignored.
    if (engine::GameObject* object = ToGameObject(o)) {
        engine::Object::Destroy(object);
    }
}

engine::Vector2 GameObjects::SetSize(ui::RectTransform* self, engine::Vector2 size) {
    return SetSize(self, size.x, size.y);
}

engine::Vector2 GameObjects::SetSize(ui::RectTransform* self, float w, float h) {
    ui::RectTransform& rect = Alive(self);
    rect.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, w);
    rect.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, h);
    // Read back from the rectangle instead of returning w and h, so the caller sees the size that
    // was really reached.
    return rect.rect().size();
}

engine::Vector2 GameObjects::SetSize(ui::Graphic* self, engine::Vector2 size) { return SetSize(self, size.x, size.y); }

engine::Vector2 GameObjects::SetSize(ui::Graphic* self, float w, float h) {
    // A graphic without a rectangle passes null on, and the Alive check in the inner overload
    // raises the exception.
    return SetSize(Alive(self).rectTransform(), w, h);
}

std::string GameObjects::ShortTypeName(const std::type_info& type) {
    std::string name = engine::ReadableTypeName(type);
    const std::size_t angle = name.find('<');
    // Searching backwards from the first angle bracket skips separators in template arguments:
    // "ui::Box<ns::Item>" gives "Box<ns::Item>". Without a bracket, angle is npos and the whole
    // name is searched.
    const std::size_t separator = name.rfind("::", angle);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

engine::GameObject* GameObjects::ToGameObject(engine::Object* o) {
    const engine::Ref<engine::Object> alive(o);
    // The casts below read the object itself, so whether it is alive has to be settled first.
    if (!alive) {
        return nullptr;
    }
    if (auto* object = dynamic_cast<engine::GameObject*>(o)) {
        return object;
    }
    if (auto* component = dynamic_cast<engine::Component*>(o)) {
        return component->gameObject();
    }
    return nullptr;
}

engine::GameObject* GameObjects::ToGameObjectOrThrow(const engine::Ref<engine::Object>& o) {
    engine::GameObject* object = ToGameObject(o.Get());
    if (object == nullptr) {
        // Life tells a reference that was set at some time from one that never was, which decides
        // the message.
        throw engine::MissingReferenceException(o.Life() ? "The object has been destroyed or is no scene object"
                                                         : "The object is not set");
    }
    return object;
}

void GameObjects::Place(engine::GameObject& child, Transform& parent) {
    // The parent comes first, because the local values written next are relative to it. Together
    // they put the child at the parent's origin, unrotated and at scale one.
    child.transform()->SetParent(&parent, false);
    child.transform()->SetLocalPosition(Vector3::zero());
    child.transform()->SetLocalRotation(engine::Quaternion::identity());
    child.transform()->SetLocalScale(Vector3::one());
}

void GameObjects::KillAll(engine::Component* comp, bool complete) {
    if (engine::Ref<engine::Component>(comp)) {
        KillAll(comp->gameObject(), complete);
    }
}

// Stops the tweens aimed at the object itself and at each of its components. Child objects are not
// visited, so their tweens keep running.
void GameObjects::KillAll(engine::GameObject* go, bool complete) {
    if (!engine::Ref<engine::GameObject>(go)) {
        return;
    }
    // A tween's target key is the engine object it was given as, so each is looked up as an engine object.
    tween::Library::Kill(static_cast<const engine::Object*>(go), complete);
    for (const auto& component : go->components()) {
        tween::Library::Kill(static_cast<const engine::Object*>(component.get()), complete);
    }
}

engine::GameObject* GameObjects::NewChild(Transform& parent, std::string name) {
    engine::GameObject* child = New(std::move(name));
    Place(*child, parent);
    return child;
}

ui::Image* GameObjects::NewImage(engine::Component& parent, std::string_view name) {
    ui::Image* image = NewChild<ui::Image>(*parent.transform(), name);
    image->gameObject()->AddComponent<ui::RectTransform>();
    // A new image takes no touches until the caller turns this on; FindAt with onlyRaycastTargets
    // passes over it too, unless the object also has an interactable control.
    image->SetRaycastTarget(false);
    return image;
}

ui::Image* GameObjects::NewImage(engine::Component& parent, std::string_view name, const engine::Ref<ui::Sprite>& sprite) {
    ui::Image* image = NewImage(parent, name);
    // The sprite has to be set before the native size, which is taken from it.
    image->SetSprite(sprite);
    image->SetNativeSize();
    return image;
}

engine::GameObject* GameObjects::FindChildObject(const engine::GameObject& parent, std::string_view name) {
    Transform* found = parent.transform()->Find(name);
    return found == nullptr ? nullptr : found->gameObject();
}

// Looks through everything EnumerateAllChildren gives and takes the first equal name, so with
// duplicates the earlier one in that order wins. Null when no name matches.
engine::GameObject* GameObjects::FindObject(const engine::GameObject& parent, std::string_view name) {
    for (Transform* t : Transforms::EnumerateAllChildren(parent.transform())) {
        if (t->name() == name) {
            return t->gameObject();
        }
    }
    return nullptr;
}

// Being a generator, it lets a search stop early: when FindAt leaves its loop, the rest of the
// scenes is not walked.
engine::Generator<engine::GameObject*> GameObjects::EnumerateAllReverse() {
    for (const engine::Scene& scene : Scenes::EnumerateReverse()) {
        for (Transform* t : Scenes::EnumerateAllChildrenReverse(scene)) {
            engine::GameObject* object = t->gameObject();
            co_yield object;
        }
    }
}

// Collects the objects whose rectangle contains the point, in the order of EnumerateAllReverse.
// The search ends at stopAt, which is itself left out along with everything enumerated after it;
// with a null stopAt all scenes are searched.
std::vector<engine::GameObject*> GameObjects::FindAt(Vector2 mousePoint, bool includeInactive, bool onlyRaycastTargets,
                                                     const engine::GameObject* stopAt) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : EnumerateAllReverse()) {
        if (object == stopAt) {
            break;
        }
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        const ui::RectTransform* rect = Transforms::GetRectTransform(object);
        // Objects without a UI rectangle cannot be hit by this test and are left out.
        if (rect == nullptr || !Transforms::ContainsScreenPoint(rect, mousePoint)) {
            continue;
        }
        if (onlyRaycastTargets && !IsTouchTarget(*object)) {
            continue;
        }
        found.push_back(object);
    }
    return found;
}

// Keeps the present local z, so the drawing depth of the object does not change.
void GameObjects::SetLocalXY(engine::Component& self, float x, float y) {
    SetLocalXYZ(self, x, y, self.transform()->localPosition().z);
}

void GameObjects::SetLocalXYZ(engine::Component& self, float x, float y, float z) {
    self.transform()->SetLocalPosition({x, y, z});
}

void GameObjects::SetLocalX(engine::Component& self, float x) {
    Vector3 p = self.transform()->localPosition();
    p.x = x;
    self.transform()->SetLocalPosition(p);
}

void GameObjects::SetLocalY(engine::Component& self, float y) {
    Vector3 p = self.transform()->localPosition();
    p.y = y;
    self.transform()->SetLocalPosition(p);
}

// Works in world space, unlike SetLocalX: under a parent at x = 100 with no rotation and scale
// one, setting 130 here leaves a local x of 30.
void GameObjects::SetX(engine::Component& self, float x) {
    Vector3 p = self.transform()->position();
    p.x = x;
    self.transform()->SetPosition(p);
}

void GameObjects::SetY(engine::Component& self, float y) {
    Vector3 p = self.transform()->position();
    p.y = y;
    self.transform()->SetPosition(p);
}

void GameObjects::SetZ(engine::Component& self, float z) {
    Vector3 p = self.transform()->position();
    p.z = z;
    self.transform()->SetPosition(p);
}

void GameObjects::SetScaleX(Transform& transform, float x) {
    Vector3 s = transform.localScale();
    s.x = x;
    transform.SetLocalScale(s);
}

void GameObjects::SetScale(Transform& transform, float x, float y, float z) { transform.SetLocalScale({x, y, z}); }

// Multiplies the scales from self upwards through the ancestors that are UI rectangles: a scale of
// 2 inside a rectangle scaled 0.5 gives 1. A null self gives one on each axis.
Vector3 GameObjects::GetWorldScale(Transform* self) {
    Vector3 scale = Vector3::one();
    for (engine::Ref<Transform> level(self); level; level = level->parent()) {
        scale = Vector3::Scale(scale, level->localScale());
        // Tested after the multiplication, so self counts even with no UI parent, while the first
        // ancestor that is not a rectangle is left out.
        if (dynamic_cast<ui::RectTransform*>(level->parent()) == nullptr) {
            break;
        }
    }
    return scale;
}

// Sets the whole local rotation, so any turn about x or y is lost. SetRotationZ keeps those two
// angles, but works on the world rotation.
void GameObjects::ResetLocalRotationZ(engine::Component& self, float rz) {
    self.transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, rz));
}

void GameObjects::SetRotationZ(engine::Component& self, float rz) {
    Vector3 euler = self.transform()->eulerAngles();
    euler.z = rz;
    self.transform()->SetEulerAngles(euler);
}

void GameObjects::SetRotationZ360(engine::Component& self, float rz) { SetRotationZ(self, WrapDegrees(rz)); }

void GameObjects::AddRotationZ360(engine::Component& self, float rz) {
    // At 350 degrees, adding 20 gives 370, which is stored as 10.
    SetRotationZ(self, WrapDegrees(self.transform()->eulerAngles().z + rz));
}

// This and the three pairs after it work on the anchoredPosition, the place relative to the
// anchors. The anchors themselves are moved by SetAnchors, StretchAnchors and CenterAnchors.
void GameObjects::SetAnchorX(ui::Graphic& self, float x) { SetAnchorX(RectOf(self), x); }
void GameObjects::SetAnchorX(ui::RectTransform& transform, float x) {
    transform.SetAnchoredPosition({x, transform.anchoredPosition().y});
}
void GameObjects::SetAnchorY(ui::Graphic& self, float y) { SetAnchorY(RectOf(self), y); }
void GameObjects::SetAnchorY(ui::RectTransform& transform, float y) {
    transform.SetAnchoredPosition({transform.anchoredPosition().x, y});
}
float GameObjects::GetAnchorX(const ui::Graphic& self) { return GetAnchorX(RectOf(self)); }
float GameObjects::GetAnchorX(const ui::RectTransform& self) { return self.anchoredPosition().x; }
float GameObjects::GetAnchorY(const ui::Graphic& self) { return GetAnchorY(RectOf(self)); }
float GameObjects::GetAnchorY(const ui::RectTransform& self) { return self.anchoredPosition().y; }

// Puts both anchors on one point, so the rectangle no longer stretches with its parent and its
// sizeDelta becomes its size.
void GameObjects::SetAnchors(ui::Graphic& self, Vector2 anchor) {
    ui::RectTransform& rect = RectOf(self);
    rect.SetAnchorMax(anchor);
    rect.SetAnchorMin(anchor);
}

// With the anchors in opposite corners of the parent, a sizeDelta of zero means exactly the
// parent's size. The anchoredPosition is not written, so an earlier shift remains.
void GameObjects::StretchAnchors(ui::RectTransform& self) {
    self.SetAnchorMin(Vector2::zero());
    self.SetAnchorMax(Vector2::one());
    self.SetSizeDelta(Vector2::zero());
}

void GameObjects::CenterAnchors(ui::RectTransform& self) {
    self.SetAnchorMax({0.5f, 0.5f});
    self.SetAnchorMin({0.5f, 0.5f});
}

void GameObjects::InitSize0(ui::RectTransform& self) {
    CenterAnchors(self);
    // Gives a size of zero only because CenterAnchors has just brought the anchors together;
    // between spread anchors it would mean the size of the span.
    self.SetSizeDelta(Vector2::zero());
}

float GameObjects::GetLeftOffset(const ui::RectTransform& self) { return self.offsetMin().x; }
float GameObjects::GetBottomOffset(const ui::RectTransform& self) { return self.offsetMin().y; }
// offsetMax counts from the upper right anchor and is negative inside it. The sign is turned here
// and in the setters, so that on all four sides a positive offset is an inset: offsetMax.x of -20
// reads as 20.
float GameObjects::GetRightOffset(const ui::RectTransform& self) { return -self.offsetMax().x; }
float GameObjects::GetTopOffset(const ui::RectTransform& self) { return -self.offsetMax().y; }
void GameObjects::SetLeftOffset(ui::RectTransform& self, float x) { self.SetOffsetMin({x, self.offsetMin().y}); }
void GameObjects::SetBottomOffset(ui::RectTransform& self, float y) { self.SetOffsetMin({self.offsetMin().x, y}); }
// Stores -x, the reverse of GetRightOffset, and writes the other coordinate back unchanged.
void GameObjects::SetRightOffset(ui::RectTransform& self, float x) { self.SetOffsetMax({-x, self.offsetMax().y}); }
void GameObjects::SetTopOffset(ui::RectTransform& self, float y) { self.SetOffsetMax({self.offsetMax().x, -y}); }

void GameObjects::SetWidth(ui::Graphic& self, float width) { SetWidth(RectOf(self), width); }
void GameObjects::SetWidth(ui::RectTransform& transform, float width) {
    // Sets the real width whatever the anchors are, whereas SetWidthDelta sets the difference from
    // the anchor span.
    transform.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, width);
}
void GameObjects::SetHeight(ui::Graphic& self, float height) { SetHeight(RectOf(self), height); }
void GameObjects::SetHeight(ui::RectTransform& transform, float height) {
    transform.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, height);
}
void GameObjects::SetWidthDelta(ui::RectTransform& transform, float width) {
    // Between anchors that span a parent 300 wide, a delta of -20 makes the rectangle 280 wide.
    transform.SetSizeDelta({width, transform.sizeDelta().y});
}
void GameObjects::SetHeightDelta(ui::RectTransform& transform, float height) {
    transform.SetSizeDelta({transform.sizeDelta().x, height});
}

Vector2 GameObjects::GetSize(const ui::RectTransform& self) { return self.rect().size(); }
Vector2 GameObjects::GetSize(const ui::Graphic& self) { return GetSize(RectOf(self)); }

// Changes the pivot without moving the visible rectangle, as long as it is not rotated. Size and
// scale are measured before the change, and the local position then makes up for the shift.
void GameObjects::MovePivot(ui::RectTransform& rectTransform, Vector2 pivot) {
    const Vector2 old = rectTransform.pivot();
    const Vector2 size = GetSize(rectTransform);
    const Vector3 scale = rectTransform.localScale();
    rectTransform.SetPivot(pivot);
    Vector3 position = rectTransform.localPosition();
    // Going from pivot 0 to 0.5 at width 100 and scale 1 subtracts -50, so the position moves
    // right by 50, to where the new pivot lies.
    position.x -= (old.x - pivot.x) * size.x * scale.x;
    position.y -= (old.y - pivot.y) * size.y * scale.y;
    rectTransform.SetLocalPosition(position);
}

Vector2 GameObjects::InversePivot(const ui::RectTransform& self) { return Vector2::one() - self.pivot(); }
// The distance from the lower left corner to the pivot, before scaling: 200 by 100 with pivot
// (0.5, 0) gives (100, 0). InversePivotSize is the rest, from the pivot to the upper right corner.
Vector2 GameObjects::PivotSize(const ui::RectTransform& self) { return Vector2::Scale(GetSize(self), self.pivot()); }
Vector2 GameObjects::InversePivotSize(const ui::RectTransform& self) {
    return Vector2::Scale(GetSize(self), InversePivot(self));
}
Vector2 GameObjects::ScaledPivotSize(const ui::RectTransform& self) {
    return Vector2::Scale(Vector2(self.localScale()), PivotSize(self));
}
// The way from the pivot to the middle, without the local scale: width 100 with pivot x 0 gives
// 50, and a pivot in the middle gives 0.
Vector2 GameObjects::GetCenter(const ui::RectTransform& self) {
    return Vector2::Scale(GetSize(self), Vector2(0.5f, 0.5f) - self.pivot());
}
Vector2 GameObjects::GetCenterPos(const ui::RectTransform& self) {
    return Vector2(self.localPosition()) + GetCenter(self);
}

Rect GameObjects::GetRectToParent(ui::RectTransform& self, engine::Object* parent) {
    // The rectangle starts in the transform's own space, measured from its pivot, so self must be
    // one of the levels applied.
    return GetLocalRectToParent(&self, parent, true, self.rect());
}

Rect GameObjects::GetLocalRectToParent(Transform* self, engine::Object* parent, bool includeSelf, Rect rect) {
    WalkUp(self, parent, includeSelf, [&rect](const Transform& level) {
        const Vector3 scale = level.localScale();
        const Vector3 position = level.localPosition();
        // Each level scales first and then shifts: x -50 and width 100 under scale 2 and position
        // 10 become x -90 and width 200. The result is the input for the next level up.
        rect = Rect(rect.x * scale.x + position.x, rect.y * scale.y + position.y, rect.width * scale.x,
                    rect.height * scale.y);
    });
    return rect;
}

// Does for a single point what GetLocalRectToParent does for a rectangle.
Vector2 GameObjects::GetLocalPositionToParent(Transform* self, engine::Object* parent, bool includeSelf, Vector2 pos) {
    WalkUp(self, parent, includeSelf, [&pos](const Transform& level) {
        pos = Vector2::Scale(pos, Vector2(level.localScale())) + Vector2(level.localPosition());
    });
    return pos;
}

// Undoes GetLocalPositionToParent. WalkUp runs from the inside out, but the outermost level has to
// be undone first, so the levels are collected and then read backwards.
Vector2 GameObjects::GetParentToLocalPosition(Transform* self, engine::Object* parent, bool includeSelf, Vector2 pos) {
    std::vector<const Transform*> levels;
    WalkUp(self, parent, includeSelf, [&levels](const Transform& level) { levels.push_back(&level); });
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        // The shift is taken off before the division, the reverse of the way up: 30 under position
        // 10 and scale 2 gives 10.
        pos -= Vector2((*level)->localPosition());
        const Vector3 scale = (*level)->localScale();
        // A scale of zero cannot be undone; the coordinate is then kept as it is instead of
        // becoming infinite.
        pos.x = scale.x != 0.0f ? pos.x / scale.x : pos.x;
        pos.y = scale.y != 0.0f ? pos.y / scale.y : pos.y;
    }
    return pos;
}

// The factor that turns a length in the parent's space into one in the local space: levels scaled
// 2 and 4 give 0.125. The order of the factors does not matter, so no list is needed here.
Vector2 GameObjects::GetParentToLocalScale(Transform* self, engine::Object* parent, bool includeSelf) {
    Vector2 scale = Vector2::one();
    WalkUp(self, parent, includeSelf, [&scale](const Transform& level) {
        const Vector3 s = level.localScale();
        scale.x = s.x != 0.0f ? scale.x / s.x : scale.x;
        scale.y = s.y != 0.0f ? scale.y / s.y : scale.y;
    });
    return scale;
}

void GameObjects::SetAlpha(ui::Graphic& self, float a) {
    // The colour is read and written back as a whole, so red, green and blue stay as they are.
    engine::Color color = self.color();
    color.a = a;
    self.SetColor(color);
}

void GameObjects::SetAlpha(ui::CanvasGroup& self, float a) { self.SetAlpha(a); }
float GameObjects::GetAlpha(const ui::Graphic& self) { return self.color().a; }
float GameObjects::GetAlpha(const ui::CanvasGroup& self) { return self.alpha(); }

void GameObjects::SetSprite(ui::Image& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull) {
    (void)allowNull;
    self.SetSprite(sprite);
}

void GameObjects::SetSprite(ui::SpriteRenderer& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull) {
    (void)allowNull;
    self.SetSprite(sprite);
}

void GameObjects::SetSprite(ui::SpriteMask& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull) {
    (void)allowNull;
    self.SetSprite(sprite);
}

void GameObjects::SetSprite(ui::SlicedFilledImage& self, const engine::Ref<ui::Sprite>& sprite, bool allowNull) {
    (void)allowNull;
    self.SetSprite(sprite);
}

void GameObjects::SetNativeSizeWithCurrentAnchors(ui::Image& self) {
    // An image without a sprite keeps its size.
    if (const ui::Sprite* sprite = self.sprite().Get()) {
        SetWidth(self, sprite->rect().width);
        SetHeight(self, sprite->rect().height);
    }
}

// Needs a sprite: dereferencing an empty Ref raises the missing-reference exception.
Vector2 GameObjects::GetSpriteSize(const ui::Image& self) { return Vector2((*self.sprite()).bounds().size()); }

float GameObjects::GetClampedScrollProgress(const ui::ScrollRect& scroll) {
    // The 1 is the answer for content that fits in the view, and stands for the top.
    return GetClampedScrollProgress(scroll, GetHeight(*scroll.content()), 1.0f);
}

float GameObjects::GetClampedScrollProgress(const ui::ScrollRect& scroll, float contentHeight, float value) {
    // Only content taller than the view has a scroll position to read; otherwise the value passed
    // in is used. The clamp also covers a list dragged past its ends.
    if (contentHeight > GetHeight(*scroll.viewport())) {
        value = scroll.verticalNormalizedPosition();
    }
    return std::clamp(value, 0.0f, 1.0f);
}

// Works out where the content must go so that the item lies in view, without moving it. Margins
// apply along x only for a view that scrolls just horizontally; one that scrolls both ways gets
// them along y.
bool GameObjects::PositionWithinView(const ui::ScrollRect& scroll, ui::RectTransform& item, float startMargin,
                                     float endMargin, bool forceMargin, Vector2& newContentPos) {
    ui::RectTransform& viewport = *scroll.viewport();
    const Rect vp = viewport.rect();
    const bool horizontalAxis = scroll.horizontal() && !scroll.vertical();
    Rect bound = vp;
    if (horizontalAxis) {
        const float start = std::min(startMargin, bound.width);
        bound = Rect(bound.x + start, bound.y, bound.width - start, bound.height);
        bound.width -= std::min(endMargin, bound.width);
    } else {
        // Each margin is limited to the space left: in a height of 100, margins of 70 and 50
        // become 70 and 30, so the height ends at 0 and not below.
        const float start = std::min(startMargin, bound.height);
        bound = Rect(bound.x, bound.y + start, bound.width, bound.height - start);
        bound.height -= std::min(endMargin, bound.height);
    }
    // Without forceMargin an item may lie in the margin undisturbed. Once it crosses the edge of
    // the view, it is still moved to inside the margin.
    const Rect test = forceMargin ? bound : vp;
    const Vector2 oldContentPos(scroll.content()->localPosition());
    // Brought into the viewport's space, where both test and bound are measured.
    const Rect itemRect = GetRectToParent(item, &viewport);
    return PositionWithinView(test, bound, oldContentPos, itemRect, scroll.horizontal(), scroll.vertical(),
                              newContentPos);
}

// testRect decides whether to move and boundRect where to. newContentPos is set in any case, and
// the result tells whether it differs from the old position.
bool GameObjects::PositionWithinView(const Rect& testRect, const Rect& boundRect, Vector2 oldContentPos,
                                     const Rect& itemRect, bool checkH, bool checkV, Vector2& newContentPos) {
    newContentPos = oldContentPos;
    const bool outsideH = checkH && (itemRect.xMin() < testRect.xMin() || itemRect.xMax() > testRect.xMax());
    const bool outsideV = checkV && (itemRect.yMin() < testRect.yMin() || itemRect.yMax() > testRect.yMax());
    // One failing axis opens the blocks of both checked axes, so an item larger than the bounds is
    // also aligned on the axis that did not fail.
    if (outsideH || outsideV) {
        if (checkH) {
            // An item that cannot fit is lined up by its left edge, so that its beginning is
            // shown.
            if (itemRect.width >= boundRect.width) {
                newContentPos.x -= itemRect.xMin() - boundRect.xMin();
            } else if (itemRect.xMin() < testRect.xMin()) {
                // With the item's edge at -30 and the bound's at 0, the content moves right by 30.
                newContentPos.x += boundRect.xMin() - itemRect.xMin();
            } else if (itemRect.xMax() > testRect.xMax()) {
                newContentPos.x += boundRect.xMax() - itemRect.xMax();
            }
        }
        if (checkV) {
            // Vertically the beginning is the top, so an item that cannot fit is lined up by yMax.
            if (itemRect.height >= boundRect.height) {
                newContentPos.y -= itemRect.yMax() - boundRect.yMax();
            } else if (itemRect.yMin() < testRect.yMin()) {
                newContentPos.y += boundRect.yMin() - itemRect.yMin();
            } else if (itemRect.yMax() > testRect.yMax()) {
                newContentPos.y += boundRect.yMax() - itemRect.yMax();
            }
        }
    }
    return !(newContentPos == oldContentPos);
}

// Finds the vertical scroll position that brings focus into view; false means no scrolling is
// needed. The sums treat pos as the item's top, counted from the content's top and negative
// downwards, so they suit content and items that have their origin at the top.
bool GameObjects::GetFocusY(const ui::ScrollRect& scrollView, Transform& focus, float& focusY, float topEdge,
                            float bottomEdge, float favorFraction) {
    const Rect vp = scrollView.viewport()->rect();
    const float vpH = vp.yMax() - vp.yMin();
    float pos = topEdge + focus.localPosition().y;
    const Transform* content = scrollView.content().Get();
    // Adds up the positions of the levels between the item and the content; their scales are not
    // applied.
    for (engine::Ref<Transform> up = focus.parent(); up && up.Get() != content; up = up->parent()) {
        pos += up->localPosition().y;
    }
    const auto* focusRect = dynamic_cast<const ui::RectTransform*>(&focus);
    const float h = focusRect != nullptr ? focusRect->rect().height : 0.0f;
    // Limiting the span to the view makes top and bottom equal for an item too tall to fit, so its
    // top is what gets shown.
    const float span = std::min(h + topEdge + bottomEdge, vpH);
    const float c = scrollView.content()->localPosition().y;
    const float d = GetHeight(*scrollView.content()) - vpH;
    // Set before the early returns, so on false the caller finds the present position here.
    focusY = scrollView.verticalNormalizedPosition();
    if (d <= 0.0f) {
        return false;  // nothing to scroll: the whole content is in view
    }
    // Both are fractions scrolled from the top, with the item at the view's top or bottom edge.
    // For a view of 100, content of 300 and an item 20 high at -150, top is 150 / 200 = 0.75 and
    // bottom 70 / 200 = 0.35.
    float top = -pos / d;
    float bottom = -(vpH + pos - span) / d;
    // A fraction from 0 to 1 picks one fixed place between the two, 0.55 in that example for 0.5.
    // Any other value keeps them apart, so the item stops at the edge it was beyond.
    if (favorFraction >= 0.0f && favorFraction <= 1.0f) {
        top = bottom = top + favorFraction * (bottom - top);
    }
    float result = 0.0f;
    // The 0.1 on both tests keeps rounding differences from causing a scroll.
    if (pos + c > vp.yMax() + 0.1f) {
        result = top;
    } else if (pos + c - span < vp.yMin() - 0.1f) {
        result = bottom;
    } else {
        return false;
    }
    // The normalized position is 1 at the top, so the fraction is turned round: 0.75 becomes 0.25.
    // The clamp holds items near an end within the scroll range.
    focusY = 1.0f - std::clamp(result, 0.0f, 1.0f);
    return true;
}

bool GameObjects::GetFocusX(const ui::ScrollRect& scrollView, ui::RectTransform& focus, float& focusX, float edge,
                            float favorFraction) {
    // The horizontal counterpart: positions run from the content's left edge, 0 at the left.
    const Rect vp = scrollView.viewport()->rect();
    const float vpW = vp.width;
    const Rect item = GetRectToParent(focus, scrollView.content().Get());
    const ui::RectTransform& content = *scrollView.content();
    const float left = item.xMin() - content.rect().xMin() - edge;  // from the content's left edge
    // The one edge value is used on both sides, and the limit works as in GetFocusY.
    const float span = std::min(item.width + 2.0f * edge, vpW);
    const float d = content.rect().width - vpW;
    focusX = scrollView.horizontalNormalizedPosition();
    if (d <= 0.0f) {
        return false;
    }
    // Where to scroll is worked out in the content's space, but whether the item is visible now
    // has to be judged in the viewport's.
    const Rect shown = GetRectToParent(focus, scrollView.viewport().Get());
    // For a view of 100, content of 300 and an item 20 wide at 150, start is 0.75 and end 0.35.
    // Both count from the left, as the normalized position does, so nothing is turned round at the
    // end.
    float start = left / d;
    float end = (left + span - vpW) / d;
    if (favorFraction >= 0.0f && favorFraction <= 1.0f) {
        start = end = start + favorFraction * (end - start);
    }
    float result = 0.0f;
    if (shown.xMin() - edge < vp.xMin() - 0.1f) {
        result = start;
    } else if (shown.xMin() - edge + span > vp.xMax() + 0.1f) {
        result = end;
    } else {
        return false;
    }
    focusX = std::clamp(result, 0.0f, 1.0f);
    return true;
}

void GameObjects::FocusOn(ui::ScrollRect& scrollView, ui::RectTransform& focus, bool xAxis) {
    float position = 0.0f;
    if (xAxis) {
        // The -1 lies outside 0 to 1, so no fixed place is favoured and the view scrolls just far
        // enough. An item already in view leaves the scroll position untouched.
        if (GetFocusX(scrollView, focus, position, 0.0f, -1.0f)) {
            scrollView.SetHorizontalNormalizedPosition(position);
        }
    } else if (GetFocusY(scrollView, focus, position, 0.0f, 0.0f, -1.0f)) {
        scrollView.SetVerticalNormalizedPosition(position);
    }
}

/*
 * Lays out a cover with holes: `UpdateLayouts` asks each hole's generator for a rectangle in this
 * object's local space, cuts them all out of an area a little larger than the screen, and puts one
 * plain image on each leftover piece. The view pass gives the darkening; the optional input pass
 * repeats the work with invisible images that stop taps. The iris tweens drive two shared values,
 * `m_AnimatedPadding` and `m_AnimatedAlpha`, and call back into the layout and colour steps.
 * Target positions are not watched, so a target that moves needs another `UpdateLayouts` call.
 */
#include "UI/HolePunch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"

const Padding Padding::zero{};

void Padding::SetTotal(engine::Vector2 sums) {
    left = right = sums.x / 2;
    top = bottom = sums.y / 2;
}

namespace {

// Compared with a squared diagonal, so a rectangle counts as empty when its diagonal is below
// about 1e-5.
constexpr float kNoSize = 1e-10f;
// The blocker area reaches this far past every edge of the screen, so that a bounce never shows a gap.
constexpr float kAreaMargin = 100;

// An all-zero rectangle doubles as the mark for "no target gathered yet" in the bounds step.
bool IsZero(const engine::Rect& r) { return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0; }
bool HasNoSize(const engine::Rect& r) { return r.width * r.width + r.height * r.height < kNoSize; }
// Halves to the even integer, as the layout's snapping wants (the default rounding mode).
float RoundEven(float value) { return std::nearbyint(value); }

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    return engine::Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                                    std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

engine::Rect Around(const std::array<engine::Vector3, 4>& points) {
    // Starts from the first point rather than from zero, which would stretch the box to the
    // origin. Four corners of a rotated target give the upright box around them.
    float xMin = points[0].x;
    float yMin = points[0].y;
    float xMax = points[0].x;
    float yMax = points[0].y;
    for (const engine::Vector3& p : points) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Scratch space of the bounds step, shared by every generator.
std::array<engine::Vector3, 4>& Corners() {
    // Holds nothing between uses: each user fills it and reads it before the next one. Two threads
    // must not run the bounds step at once.
    static std::array<engine::Vector3, 4> corners;
    return corners;
}

// With anchors and pivot all at the centre, the anchored position is the rectangle's middle and
// the size delta is its plain size. For example {-20, 10, 100, 40} is placed at (30, 30) with size
// (100, 40). `PrepareForAnimation` reverses this sum, so the two must change together.
void PlaceOn(ui::RectTransform& rect, const engine::Rect& r) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
    rect.SetSizeDelta({r.width, r.height});
}

ui::Image* NewCoverImage(HolePunch& cover, const std::string& name) {
    ui::Image* image = GameObjects::NewImage(cover, name);
    image->SetColor(engine::Color::white());
    return image;
}

// A shared edge counts as touching, because the comparisons are strict; `CutRectFromRect` then
// drops the empty pieces this gives.
bool Touches(const engine::Rect& cut, const engine::Rect& rect) {
    return !(cut.xMin() > rect.xMax() || rect.xMin() > cut.xMax() || cut.yMin() > rect.yMax() ||
             rect.yMin() > cut.yMax());
}

// Two pieces merge only when their union covers exactly what they cover: same extent on one axis,
// meeting or overlapping on the other. Edges are compared exactly; a pair that misses by a
// rounding error stays as two pieces over the same area.
bool Mergeable(const engine::Rect& a, const engine::Rect& b) {
    const bool sameColumn = a.xMin() == b.xMin() && a.xMax() == b.xMax() && a.yMin() <= b.yMax() &&
                            b.yMin() <= a.yMax();
    const bool sameRow = a.yMin() == b.yMin() && a.yMax() == b.yMax() && a.xMin() <= b.xMax() &&
                         b.xMin() <= a.xMax();
    return sameColumn || sameRow;
}

}  // namespace

// --- BlockGenerator -------------------------------------------------------------------------------------------

void HolePunch::BlockGenerator::SetSingleTarget(engine::Transform* target) {
    Targets.clear();
    if (target != nullptr) {
        Targets.emplace_back(target);
    }
}

// A calculator counts as content whatever rectangle it would return, while targets count only as
// long as one of them is still alive.
bool HolePunch::BlockGenerator::HasContent() const {
    return ScreenRectCalculator != nullptr ||
           std::ranges::any_of(Targets, [](const engine::Ref<engine::Transform>& t) { return static_cast<bool>(t); });
}

// Gathers the calculator's rectangle and all live targets into one box in the parent's local
// space, the space in which the covers are placed. With neither, the bounds become all zero.
void HolePunch::BlockGenerator::UpdateTargetBounds(const HolePunch& parent) {
    const engine::Transform& space = *parent.transform();
    std::array<engine::Vector3, 4>& corners = Corners();
    engine::Rect bounds{};
    const auto add = [&bounds](const engine::Rect& part) { bounds = IsZero(bounds) ? part : Union(bounds, part); };
    if (ScreenRectCalculator) {
        const engine::Rect screen = ScreenRectCalculator();
        corners = {engine::Vector3(screen.xMin(), screen.yMin(), 0), engine::Vector3(screen.xMax(), screen.yMin(), 0),
                   engine::Vector3(screen.xMax(), screen.yMax(), 0), engine::Vector3(screen.xMin(), screen.yMax(), 0)};
        for (engine::Vector3& corner : corners) {
            corner = space.InverseTransformPoint(corner);
        }
        bounds = Around(corners);
    }
    for (const engine::Ref<engine::Transform>& target : Targets) {
        const engine::Transform* live = target.Get();
        // A target may be destroyed while it is still listed; it then simply stops adding to the
        // hole.
        if (live == nullptr) {
            continue;
        }
        if (const auto* rect = dynamic_cast<const ui::RectTransform*>(live)) {
            corners = rect->GetWorldCorners();
            for (engine::Vector3& corner : corners) {
                corner = space.InverseTransformPoint(corner);
            }
            add(Around(corners));
        } else {
            // A transform without a rectangle adds a bare point, so on its own it opens a hole
            // only when padding gives it size.
            const engine::Vector3 point = space.InverseTransformPoint(live->position());
            add({point.x, point.y, 0, 0});
        }
    }
    TargetBounds = bounds;
}

// The steps build on each other: target bounds, padding, slide, then squaring and either iris
// growth or snapping. The slide comes after the padding because its start rectangle was read from
// a laid-out cover, which already includes padding.
engine::Rect HolePunch::BlockGenerator::GetBlocks(const HolePunch& parent, const Padding& padding,
                                                  float animatedPadding, float maxScreenSize,
                                                  std::vector<engine::Rect>* container,
                                                  const RectAnimation* animation) {
    // While locked, the last computed bounds stay in use, so the hole stays put even if its target
    // moves or disappears.
    if (!LockTargetBounds) {
        UpdateTargetBounds(parent);
    }
    engine::Rect r = TargetBounds;
    if (padding != Padding::zero) {
        // With no bounds to pad, the padding is put around the world origin, expressed in the
        // parent's space.
        if (IsZero(r)) {
            const engine::Vector3 origin = parent.transform()->InverseTransformPoint(engine::Vector3(0, 0, 0));
            r.x = origin.x;
            r.y = origin.y;
        }
        r = engine::Rect::MinMaxRect(r.xMin() - padding.left, r.yMin() - padding.bottom, r.xMax() + padding.right,
                                     r.yMax() + padding.top);
    }
    if (animation != nullptr) {
        // Smoothstep easing, slow at both ends: a quarter of the time gives 0.0625 * 2.5 = 0.156
        // of the way, half the time gives 0.5. The clamp keeps a late timer from overshooting the
        // target.
        const float f = std::clamp(animation->Fraction(), 0.0f, 1.0f);
        const float t = f * f * (3 - 2 * f);
        const engine::Rect& s = animation->StartRect;
        r = {s.x + (r.x - s.x) * t, s.y + (r.y - s.y) * t, s.width + (r.width - s.width) * t,
             s.height + (r.height - s.height) * t};
    }
    // Leaves before the iris step, which would otherwise grow an empty hole to the size of the
    // screen. Nothing is appended, so no cut is made.
    if (HasNoSize(r)) {
        return r;
    }
    if (MakeSquare) {
        r.width = r.height = std::max(r.width, r.height);
    }
    if (animatedPadding > 0) {
        // Grows the hole evenly about its centre until, at 1, its short side equals the screen's
        // long side. With a screen of 1000 and a hole of 200 by 100, a value of 0.5 adds 450 to
        // both sides, giving 650 by 550.
        const float grow = std::max(0.0f, maxScreenSize - std::min(r.width, r.height)) * animatedPadding;
        r = {r.x - grow / 2, r.y - grow / 2, r.width + grow, r.height + grow};
    } else {
        // At rest the edges are snapped to whole units. With x 10.4 and width 7, the half width
        // 3.5 rounds to 4, the left edge to 10 and the right edge 18.4 to 18, so the width becomes
        // 8.
        const float hw = RoundEven(r.width / 2);
        const float hh = RoundEven(r.height / 2);
        const float x = RoundEven(r.x);
        const float y = RoundEven(r.y);
        r = {x, y, RoundEven(r.x + 2 * hw) - x, RoundEven(r.y + 2 * hh) - y};
    }
    if (container != nullptr) {
        container->push_back(r);
    }
    return r;
}

void HolePunch::BlockGenerator::UpdateCover(const engine::Rect& bounds, bool needsSprite) {
    ui::Image* image = HoleCover.Get();
    if (image == nullptr) {
        return;
    }
    if (HasNoSize(bounds)) {
        image->gameObject()->SetActive(false);
        return;
    }
    // A view cover without a sprite would show as a plain white box, so it is hidden; the tap
    // catcher has no sprite and passes false.
    const bool active = !needsSprite || image->sprite();
    image->gameObject()->SetActive(active);
    if (active) {
        PlaceOn(*image->rectTransform(), bounds);
    }
}

// The tint stays white so that the sprite keeps its own colours; only the alpha follows the
// darkening.
void HolePunch::BlockGenerator::SetCoverAlpha(float alpha) {
    if (ui::Image* image = HoleCover.Get()) {
        image->SetColor({1, 1, 1, alpha});
    }
}

// --- Hole -----------------------------------------------------------------------------------------------------

void HolePunch::Hole::SetPadding(float l, float t, float r, float b) {
    ViewPadding.Set(l, t, r, b);
    InputPadding.Set(l, t, r, b);
}

void HolePunch::Hole::SetSprite(ui::Sprite* sprite) {
    m_Sprite = sprite;
    if (sprite == nullptr) {
        engine::Object::Destroy(View.HoleCover);
        View.HoleCover = nullptr;
        return;
    }
    // An existing image is reused, so changing the sprite keeps its place and colour.
    if (!View.HoleCover) {
        View.HoleCover = NewCoverImage(*Parent, "view hole");
    }
    View.HoleCover->SetSprite(sprite);
    View.HoleCover->SetType(m_SlicedCover ? ui::Image::Type::Sliced : ui::Image::Type::Simple);
    View.HoleCover->SetPixelsPerUnitMultiplier(m_PixelsPerUnitMultiplier);
}

void HolePunch::Hole::SetSlicedCover(bool sliced) {
    m_SlicedCover = sliced;
    if (View.HoleCover) {
        View.HoleCover->SetType(sliced ? ui::Image::Type::Sliced : ui::Image::Type::Simple);
    }
}

void HolePunch::Hole::SetPixelsPerUnit(float multiplier) {
    m_PixelsPerUnitMultiplier = multiplier;
    if (View.HoleCover) {
        View.HoleCover->SetPixelsPerUnitMultiplier(multiplier);
    }
}

void HolePunch::Hole::SetHoleInputCover(bool cover) {
    if (!cover) {
        engine::Object::Destroy(Input.HoleCover);
        Input.HoleCover = nullptr;
        return;
    }
    if (Input.HoleCover) {
        return;
    }
    // Alpha 0 keeps the catcher invisible while it still receives taps as a raycast target.
    ui::Image* catcher = NewCoverImage(*Parent, "input hole");
    catcher->SetColor({1, 1, 1, 0});
    catcher->SetRaycastTarget(true);
    auto* button = catcher->gameObject()->AddComponent<ui::Button>();
    button->SetTransition(ui::Selectable::Transition::None);
    // The listener keeps a raw pointer to this hole. That works because each hole sits behind a
    // `unique_ptr` and does not move when others are added or removed; `RemoveHole` destroys the
    // catcher together with its hole.
    button->onClick().AddListener([this] {
        if (Parent->HoleClick) {
            Parent->HoleClick(*this);
        }
    });
    Input.HoleCover = catcher;
}

void HolePunch::Hole::PrepareForAnimation(float duration) {
    const ui::Image* image = View.HoleCover.Get();
    // Without a visible image there is no place to start from, so no slide is made and the hole
    // jumps to its new target.
    if (image == nullptr) {
        return;
    }
    const ui::RectTransform& rect = *image->rectTransform();
    const engine::Vector2 size = rect.sizeDelta();
    const engine::Vector2 centre = rect.anchoredPosition();
    Animation = std::make_unique<RectAnimation>();
    Animation->Duration = duration;
    // Turns the centre back into a corner: centre (50, 20) with size (100, 40) starts at (0, 0).
    Animation->StartRect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// --- HolePunch ------------------------------------------------------------------------------------------------

void HolePunch::Awake() {
    // `SetVisible` and `LooneyTunes` set the flag before they activate the object, so an `Awake`
    // that runs after them does not switch it off again.
    if (!m_IsInitialized) {
        gameObject()->SetActive(false);
    }
}

// Only advances the slide timers; the moved rectangle appears at the next `UpdateLayouts`. A
// finished slide is dropped, after which the layout uses the target's rectangle directly.
void HolePunch::Update() {
    const float dt = engine::Time::deltaTime();
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        if (hole->Animation) {
            hole->Animation->Timer += dt;
            if (hole->Animation->Timer >= hole->Animation->Duration) {
                hole->Animation.reset();
            }
        }
    }
}

// The iris tweens carry this object as their target, so this stops both.
void HolePunch::OnDestroy() { tween::Library::Kill(this); }

HolePunch::Hole& HolePunch::FirstHole() { return m_Holes.empty() ? AddHole() : *m_Holes.front(); }

HolePunch::Hole& HolePunch::AddHole() {
    auto hole = std::make_unique<Hole>(*this);
    // Both defaults must be set before `SetSprite`, which copies them to the image it creates.
    hole->m_SlicedCover = DefaultUseImageSliced;
    hole->m_PixelsPerUnitMultiplier = DefaultPixelsPerUnit;
    hole->SetSprite(DefaultSprite.Get());
    m_Holes.push_back(std::move(hole));
    // A new cover image starts opaque white; this brings it to the present alpha.
    UpdateColors();
    return *m_Holes.back();
}

void HolePunch::RemoveHole(std::size_t index) {
    if (index >= m_Holes.size()) {
        return;
    }
    Hole& hole = *m_Holes[index];
    // Erasing the hole would only drop the references, so its two images are destroyed first. The
    // blockers keep the old opening until the next layout.
    engine::Object::Destroy(hole.View.HoleCover);
    engine::Object::Destroy(hole.Input.HoleCover);
    m_Holes.erase(m_Holes.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateColors();
}

void HolePunch::SetSidePadding(engine::Vector2 sums) { FirstHole().ViewPadding.SetTotal(sums); }

// Applies to the holes that exist now; one added later starts without a catcher.
void HolePunch::SetCatchHoleInput(bool catchInput) {
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        hole->SetHoleInputCover(catchInput);
    }
}

// Locks the view side only. An input side with targets of its own goes on following them.
void HolePunch::LockTargetBounds(bool locked) {
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        hole->View.LockTargetBounds = locked;
    }
}

bool HolePunch::HasActiveTargets() const {
    return std::ranges::any_of(m_Holes, [](const std::unique_ptr<Hole>& hole) { return hole->HasActiveTargets(); });
}

// Both passes share `m_Scratch`, so each must hand its rectangles to `UpdateImages` before the
// next one clears it.
void HolePunch::UpdateLayouts(bool alsoInput) {
    const float screen = MaxScreenSize();
    m_Scratch.clear();
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        const engine::Rect r = hole->View.GetBlocks(*this, hole->ViewPadding, m_AnimatedPadding, screen, &m_Scratch,
                                                    hole->Animation.get());
        hole->GeneratedViewRect = r;
        hole->View.UpdateCover(r, true);
    }
    UpdateImages(m_Scratch, m_ViewBlockers, false);
    if (!alsoInput) {
        return;
    }
    // One hole with input content switches every hole to its input side; otherwise the view sides
    // also decide where taps pass.
    const bool byInput =
        std::ranges::any_of(m_Holes, [](const std::unique_ptr<Hole>& hole) { return hole->Input.HasContent(); });
    m_Scratch.clear();
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        BlockGenerator& side = byInput ? hole->Input : hole->View;
        // No iris growth and no slide here: the touchable area goes straight to its resting place
        // while the visible hole may still be moving.
        const engine::Rect r = side.GetBlocks(*this, hole->InputPadding, 0, 0, &m_Scratch, nullptr);
        // The tap catcher lies on the touchable rectangle whichever side gave it.
        BlockGenerator catcher;
        catcher.HoleCover = hole->Input.HoleCover;
        catcher.UpdateCover(r, false);
    }
    UpdateImages(m_Scratch, m_InputBlockers, true);
}

// Centred on zero, to match the centre anchors of `PlaceOn`. A 1080 by 1920 screen at scale 2 has
// halves of 270 and 480, so the area starts at (-370, -580) and measures 740 by 1160. Rounding up
// keeps an odd size from leaving a strip uncovered.
engine::Rect HolePunch::BlockerArea() const {
    const ui::Canvas* canvas = CanvasAbove();
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const float hw = std::ceil(static_cast<float>(engine::Screen::width()) / (2 * scale));
    const float hh = std::ceil(static_cast<float>(engine::Screen::height()) / (2 * scale));
    return {-kAreaMargin - hw, -kAreaMargin - hh, 2 * hw + 2 * kAreaMargin, 2 * hh + 2 * kAreaMargin};
}

// Keeps exactly one image per block, reusing those at hand: dead references go first, then images
// are added or destroyed at the end, then all are placed. Only new images are coloured here;
// existing ones get their colour from `UpdateColors`.
void HolePunch::UpdateImages(const std::vector<engine::Rect>& holes, std::vector<engine::Ref<ui::Image>>& container,
                             bool interactable) {
    const std::vector<engine::Rect> blocks = CutRectanglesFromRect(holes, BlockerArea());
    engine::Color colour = interactable ? engine::Color{1, 1, 1, 0} : m_CoverColor;
    if (!interactable) {
        colour.a *= m_AnimatedAlpha;
    }
    std::erase_if(container, [](const engine::Ref<ui::Image>& image) { return !image; });
    while (container.size() < blocks.size()) {
        ui::Image* image = NewCoverImage(
            *this, fmt::format("{} blocker #{}", interactable ? "input" : "view", container.size() + 1));
        image->SetColor(colour);
        image->SetRaycastTarget(interactable);
        // A fully clear view blocker can be switched off, but an input blocker is clear by design
        // and must stay active to stop taps.
        image->gameObject()->SetActive(colour.a > 0 || interactable);
        container.emplace_back(image);
    }
    while (container.size() > blocks.size()) {
        engine::Object::Destroy(container.back());
        container.pop_back();
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        PlaceOn(*container[i]->rectTransform(), blocks[i]);
    }
}

// Scales the cover's own alpha by the animated one: 0.75 at half way gives 0.375. Input blockers
// are left alone, so they go on stopping taps while the darkening fades.
void HolePunch::UpdateColors() {
    engine::Color colour = m_CoverColor;
    colour.a *= m_AnimatedAlpha;
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        hole->View.SetCoverAlpha(colour.a);
    }
    for (const engine::Ref<ui::Image>& blocker : m_ViewBlockers) {
        if (ui::Image* live = blocker.Get()) {
            live->SetColor(colour);
            live->gameObject()->SetActive(colour.a > 0);
        }
    }
}

ui::CanvasGroup* HolePunch::Group() {
    auto* group = gameObject()->GetComponent<ui::CanvasGroup>();
    return group != nullptr ? group : gameObject()->AddComponent<ui::CanvasGroup>();
}

void HolePunch::SetVisible(bool animated) {
    m_IsInitialized = true;
    if (animated) {
        const bool wasInactive = !gameObject()->activeSelf();
        ui::CanvasGroup* group = Group();
        // Only a hidden object starts from clear; one that is already showing fades on from its
        // present alpha.
        if (wasInactive) {
            group->SetAlpha(0);
        }
        tween::DOFade(*group, 1, kFadeSeconds)->SetEase(tween::Ease::InOutCubic);
    } else if (auto* group = gameObject()->GetComponent<ui::CanvasGroup>()) {
        // A fade still running on the group would go on overwriting the alpha set here.
        tween::Library::Kill(group);
        group->SetAlpha(1);
    }
    gameObject()->SetActive(true);
}

void HolePunch::Fade(bool deactivateHide) {
    ui::CanvasGroup* group = Group();
    auto fade = tween::DOFade(*group, 0, kFadeSeconds);
    fade->SetEase(tween::Ease::InOutCubic);
    if (deactivateHide) {
        // The object may be destroyed before the fade ends, so the callback holds a `Ref` and
        // checks it. Without `deactivateHide` the object stays active at alpha 0.
        fade->OnComplete([self = engine::Ref<HolePunch>(this)] {
            if (self) {
                self->DeactivateHide();
            }
        });
    }
}

void HolePunch::LooneyTunes(bool show, bool reset, bool deactivateHide, float duration) {
    if (duration < 0) {
        duration = show ? kShowSeconds : kHideSeconds;
    }
    // Jumps to the start of the chosen direction. Without it the tweens set out from the current
    // values, so a hide can take over from a half-finished show.
    if (reset) {
        m_AnimatedPadding = show ? 1.0f : 0.0f;
        m_AnimatedAlpha = show ? 0.0f : 1.0f;
        UpdateColors();
    }
    // Ends an earlier iris first, as two pairs of tweens would otherwise write the same two
    // values.
    tween::Library::Kill(this);
    const engine::Ref<HolePunch> self(this);
    auto alpha = tween::To<float>([self] { return self ? self->m_AnimatedAlpha : 0.0f; },
                                  [self](float a) {
                                      if (self) {
                                          self->m_AnimatedAlpha = a;
                                          self->UpdateColors();
                                      }
                                  },
                                  show ? 1.0f : 0.0f, show ? duration / 2 : duration);
    alpha->SetEase(show ? tween::Ease::OutCubic : tween::Ease::InCubic);
    alpha->SetTarget(this);
    auto padding = tween::To<float>([self] { return self ? self->m_AnimatedPadding : 0.0f; },
                                    [self](float p) {
                                        if (self) {
                                            self->m_AnimatedPadding = p;
                                            // Only the view side is laid out at each step; the
                                            // input blockers stay as the last
                                            // `UpdateLayouts(true)` left them.
                                            self->UpdateLayouts(false);
                                        }
                                    },
                                    show ? 0.0f : 1.0f, duration);
    if (show) {
        padding->SetEase(tween::Ease::OutCubic);
    }
    padding->SetTarget(this);
    if (show) {
        m_IsInitialized = true;
        gameObject()->SetActive(true);
    } else if (deactivateHide) {
        // Attached to the padding tween, which on hiding lasts as long as the alpha one. When
        // showing, `deactivateHide` has no effect.
        padding->OnComplete([self] {
            if (self) {
                self->DeactivateHide();
            }
        });
    }
}

void HolePunch::DeactivateHide() { gameObject()->SetActive(false); }

// Measures the view holes at rest, without iris or slide, so the answer is the same in the middle
// of an animation. Adding the anchored y moves it into the parent's terms: -50 to 150 with an
// anchor of 20 gives -30 to 170. With no hole of any size both values are 0.
std::pair<float, float> HolePunch::GetLowestAndHighestY() {
    m_Scratch.clear();
    for (const std::unique_ptr<Hole>& hole : m_Holes) {
        hole->View.GetBlocks(*this, hole->ViewPadding, 0, 0, &m_Scratch, nullptr);
    }
    if (m_Scratch.empty()) {
        return {0.0f, 0.0f};
    }
    float low = m_Scratch.front().yMin();
    float high = m_Scratch.front().yMax();
    for (const engine::Rect& r : m_Scratch) {
        low = std::min(low, r.yMin());
        high = std::max(high, r.yMax());
    }
    const float anchorY = rectTransform() != nullptr ? rectTransform()->anchoredPosition().y : 0.0f;
    return {low + anchorY, high + anchorY};
}

float HolePunch::ScreenYToAnchorY(float screenY) const {
    const float anchorY = rectTransform() != nullptr ? rectTransform()->anchoredPosition().y : 0.0f;
    // With this object at y 960 and anchored at 10, a `screenY` of 900 gives -50.
    return screenY - transform()->position().y + anchorY;
}

ui::Canvas* HolePunch::CanvasAbove() const {
    // Searched for only while the cache is empty or its canvas is gone; moving this object under
    // another canvas keeps the old one as long as that lives.
    if (!m_CanvasCache) {
        m_CanvasCache = gameObject()->GetComponentInParent<ui::Canvas>(true);
    }
    return m_CanvasCache.Get();
}

// The canvas gives its longer side in canvas units, the same as the holes; the fallback is in
// screen pixels.
float HolePunch::MaxScreenSize() const {
    if (const ui::Canvas* canvas = CanvasAbove()) {
        if (const auto* rect = canvas->gameObject()->GetComponent<ui::RectTransform>()) {
            const engine::Rect r = rect->rect();
            return std::max(r.width, r.height);
        }
    }
    return static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
}

ui::RectTransform* HolePunch::rectTransform() const { return gameObject()->GetComponent<ui::RectTransform>(); }

// --- Cutting --------------------------------------------------------------------------------------------------

std::vector<engine::Rect> HolePunch::CutRectanglesFromRect(const std::vector<engine::Rect>& cuts,
                                                          const engine::Rect& rect) {
    // Each cut is applied to all pieces the earlier cuts left, so holes may overlap freely. With
    // no cuts the whole area stays covered.
    std::vector<engine::Rect> pieces{rect};
    std::vector<engine::Rect> next;
    for (const engine::Rect& cut : cuts) {
        next.clear();
        for (const engine::Rect& piece : pieces) {
            CutRectFromRect(cut, piece, next);
        }
        pieces.swap(next);
    }
    OptimizeAlignedRectangles(pieces);
    return pieces;
}

// A cut that only shares an edge with the rectangle leaves pieces of no width or height; they are left out, as
// they would only be blockers that cover nothing.
void HolePunch::CutRectFromRect(const engine::Rect& cut, engine::Rect rect, std::vector<engine::Rect>& pieces) {
    if (!Touches(cut, rect)) {
        pieces.push_back(rect);
        return;
    }
    const auto add = [&pieces](const engine::Rect& piece) {
        if (piece.width > 0 && piece.height > 0) {
            pieces.push_back(piece);
        }
    };
    float xMin = rect.xMin();
    float xMax = rect.xMax();
    // The side pieces take the full height, and the range is then narrowed so that the lower and
    // upper pieces lie between them. Overlapping pieces would darken twice. A cut from 40 to 60 on
    // both axes of a 100 by 100 area leaves two sides of 40 by 100 and two pieces of 20 by 40.
    if (xMin < cut.xMin()) {
        add(engine::Rect::MinMaxRect(xMin, rect.yMin(), cut.xMin(), rect.yMax()));
        xMin = cut.xMin();
    }
    if (cut.xMax() < xMax) {
        add(engine::Rect::MinMaxRect(cut.xMax(), rect.yMin(), xMax, rect.yMax()));
        xMax = cut.xMax();
    }
    if (rect.yMin() < cut.yMin()) {
        add(engine::Rect::MinMaxRect(xMin, rect.yMin(), xMax, cut.yMin()));
    }
    if (rect.yMax() > cut.yMax()) {
        add(engine::Rect::MinMaxRect(xMin, cut.yMax(), xMax, rect.yMax()));
    }
}

void HolePunch::OptimizeAlignedRectangles(std::vector<engine::Rect>& rectangles) {
    // A merged piece may now line up with one that was passed over before, so passes repeat until
    // one changes nothing. Each merge removes a rectangle, so the loop ends.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i + 1 < rectangles.size(); ++i) {
            for (std::size_t j = i + 1; j < rectangles.size();) {
                if (Mergeable(rectangles[i], rectangles[j])) {
                    rectangles[i] = Union(rectangles[i], rectangles[j]);
                    // The next rectangle moves into place `j`, so the index advances only when
                    // nothing was merged.
                    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class Transform;
}
namespace ui {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace ui

// Extra room around a hole's targets, in canvas units.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static const Padding zero;

    Padding() = default;
    explicit Padding(float all) : left(all), top(all), right(all), bottom(all) {}
    Padding(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    engine::Vector2 total() const { return {left + right, top + bottom}; }
    // Splits the sums evenly between the two sides.
    void SetTotal(engine::Vector2 sums);
    void Set(float l, float t, float r, float b) { *this = Padding(l, t, r, b); }
    void SetAll(float all) { *this = Padding(all); }
    void Reset() { *this = Padding(); }
    friend bool operator==(const Padding&, const Padding&) = default;
};

// The spotlight of a tutorial: a full-screen darkening cut into a few plain rectangles around one or more holes.
// Taps outside the holes are stopped; taps inside reach what lies under the cover, or are caught and reported
// through `HoleClick` when the hole catches them.
class HolePunch : public engine::Script {
public:
    class Hole;

    // A slide of the visible hole from where it was to its new target.
    struct RectAnimation {
        float Duration = 0;
        float Timer = 0;
        engine::Rect StartRect{};
        float Fraction() const { return Duration > 0 ? Timer / Duration : 1.0f; }
    };

    // What one side of a hole (the visible one or the touchable one) is cut around.
    class BlockGenerator {
    public:
        // A rectangle in screen space, asked for at every layout.
        std::function<engine::Rect()> ScreenRectCalculator;
        std::vector<engine::Ref<engine::Transform>> Targets;
        // The visible hole's rounded frame on the view side, the tap catcher on the input side.
        engine::Ref<ui::Image> HoleCover;
        bool MakeSquare = false;
        engine::Rect TargetBounds{};
        bool LockTargetBounds = false;

        void SetSingleTarget(engine::Transform* target);
        bool HasContent() const;
        void UpdateTargetBounds(const HolePunch& parent);
        // The hole's laid-out rectangle, appended to `container` unless it has no size.
        engine::Rect GetBlocks(const HolePunch& parent, const Padding& padding, float animatedPadding,
                               float maxScreenSize, std::vector<engine::Rect>* container,
                               const RectAnimation* animation);
        void UpdateCover(const engine::Rect& bounds, bool needsSprite);
        void SetCoverAlpha(float alpha);
    };

    class Hole {
    public:
        explicit Hole(HolePunch& parent) : Parent(&parent) {}

        bool m_SlicedCover = true;
        float m_PixelsPerUnitMultiplier = 1.5f;
        engine::Ref<ui::Sprite> m_Sprite;
        Padding ViewPadding;
        Padding InputPadding;
        BlockGenerator View;
        BlockGenerator Input;
        std::unique_ptr<RectAnimation> Animation;
        engine::Rect GeneratedViewRect{};
        HolePunch* Parent;

        // A null target clears the side's targets.
        void SetViewTarget(engine::Transform* target) { View.SetSingleTarget(target); }
        void SetInputTarget(engine::Transform* target) { Input.SetSingleTarget(target); }
        void SetViewTargets(std::vector<engine::Ref<engine::Transform>> targets) { View.Targets = std::move(targets); }
        void SetPadding(float l, float t, float r, float b);
        // A null sprite drops the visible image.
        void SetSprite(ui::Sprite* sprite);
        void SetSlicedCover(bool sliced);
        void SetPixelsPerUnit(float multiplier);
        // Makes or drops the tap catcher of the hole.
        void SetHoleInputCover(bool cover);
        // Starts a slide from where the visible image is now; the caller then sets the new target.
        void PrepareForAnimation(float duration);
        bool HasActiveTargets() const { return View.HasContent() || Input.HasContent(); }
    };

    engine::Color m_CoverColor{0, 0, 0, 0.75f};
    engine::Ref<ui::Sprite> DefaultSprite;
    bool DefaultUseImageSliced = true;
    float DefaultPixelsPerUnit = 1.5f;
    float m_AnimatedPadding = 0;
    float m_AnimatedAlpha = 1;
    std::function<void(Hole&)> HoleClick;

    // The first hole, added when there is none, so that every tutorial has one to aim.
    Hole& FirstHole();
    Hole& AddHole();
    void RemoveHole(std::size_t index);
    int HoleCount() const { return static_cast<int>(m_Holes.size()); }
    Hole& HoleAt(std::size_t index) { return *m_Holes.at(index); }
    // The first hole's visible padding from its horizontal and vertical sums.
    void SetSidePadding(engine::Vector2 sums);
    engine::Color CoverColor() const { return m_CoverColor; }
    void SetCatchHoleInput(bool catchInput);
    void LockTargetBounds(bool locked);
    bool HasActiveTargets() const;

    void UpdateLayouts(bool alsoInput);
    void UpdateColors();

    void SetVisible(bool animated);
    void Fade(bool deactivateHide);
    // The iris: the holes grow to the screen and the darkening fades out, or the reverse; a negative duration
    // takes 0.7 s to show and 0.3 s to hide.
    void LooneyTunes(bool show, bool reset, bool deactivateHide, float duration);
    void DeactivateHide();

    std::pair<float, float> GetLowestAndHighestY();
    float ScreenYToAnchorY(float screenY) const;
    float MaxScreenSize() const;
    ui::RectTransform* rectTransform() const;

    const std::vector<engine::Ref<ui::Image>>& ViewBlockers() const { return m_ViewBlockers; }
    const std::vector<engine::Ref<ui::Image>>& InputBlockers() const { return m_InputBlockers; }

    // The area minus every cut, with aligned pieces merged.
    static std::vector<engine::Rect> CutRectanglesFromRect(const std::vector<engine::Rect>& cuts,
                                                           const engine::Rect& rect);
    static void CutRectFromRect(const engine::Rect& cut, engine::Rect rect, std::vector<engine::Rect>& pieces);
    static void OptimizeAlignedRectangles(std::vector<engine::Rect>& rectangles);

    static constexpr float kShowSeconds = 0.7f;
    static constexpr float kHideSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.3f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshHoleColor(Hole& hole);
    void UpdateImages(const std::vector<engine::Rect>& holes, std::vector<engine::Ref<ui::Image>>& container,
                      bool interactable);
    engine::Rect BlockerArea() const;
    ui::Canvas* CanvasAbove() const;
    ui::CanvasGroup* Group();

    std::vector<std::unique_ptr<Hole>> m_Holes;
    std::vector<engine::Ref<ui::Image>> m_ViewBlockers;
    std::vector<engine::Ref<ui::Image>> m_InputBlockers;
    std::vector<engine::Rect> m_Scratch;
    mutable engine::Ref<ui::Canvas> m_CanvasCache;
    bool m_IsInitialized = false;
};

#pragma once

#include <functional>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class CanvasScaler;
class Image;
class RectTransform;
}  // namespace ui

// The rectangle the UI hub's screens live in: the device's safe area reaching down to the bottom edge, less
// the banner advert's strip, re-anchored whenever it changes. It also sets how the canvas scales (match the
// width on screens of 9:16 and taller, the height on wider ones), and a caching instance (the hub's) keeps
// the fitted area for everyone else: the aspect figures, `SafeAreaGame` and the screen-size observers.
// All areas are in screen pixels with the origin at the bottom left.
class SafeArea : public engine::Script {
public:
    static constexpr float AR3_4 = 0.75F;
    static constexpr float AR9_16 = 0.5625F;
    static constexpr float AR_SWITCH = 0.5625F;
    static constexpr float AR1_2 = 0.5F;
    static constexpr float AR9_28 = 9.0F / 28.0F;
    // The reference width of a canvas that matches the height, and the height it adds to the bar's inset.
    static constexpr float kReferenceWidth = 1152.0F;
    static constexpr float kReferenceHeight = 2048.0F;

    // Optional: the top bar, whose height is read once when the area is made.
    engine::Ref<ui::RectTransform> TopBar;
    // Optional: the scaler whose match and reference resolution this area sets.
    engine::Ref<ui::CanvasScaler> m_Canvas;
    engine::Ref<ui::RectTransform> m_CanvasRect;
    // This instance keeps `CachedSafeArea` and raises the change notifications.
    bool m_SaveCachedSafeArea = true;
    engine::Ref<ui::RectTransform> rectTransform;

    // The last area a caching instance stored; zero until the first refresh.
    static engine::Rect& CachedSafeArea();
    // The device's safe area from its left inset to its right and from the bottom edge up to its top inset,
    // less the banner.
    static engine::Rect CalculateSafeArea();
    // The same start, less the banner when one shows, else up to the top edge of the screen.
    static engine::Rect CalculateBackgroundArea();
    // Takes the banner's height off the area (and lifts it above a banner at the bottom); true when a banner
    // shows.
    static bool ApplyBannerAreaHeight(engine::Rect& area);
    // Width over height of the cached area; until an area is cached, of the screen's (never a division by
    // zero: a screen of no height reads as 9:16).
    static float AR();
    // 0 (match the width) up to 9:16, else 1 (match the height).
    static float CanvasMatchWidthOrHeight();
    // 0 at 3:4, 100 at 9:16, not clamped.
    static float RatioPercentage();
    // A canvas that matches the height is 1152 wide and as tall as the screen's insets take plus 2048.
    static engine::Vector2 MatchHeightReference(const engine::Rect& area);

    // Applies the area when it changed since the last time (or always when forced).
    void Refresh(bool force);
    float CanvasHeight() const;
    // The canvas height the area leaves out.
    float OffsetY() const;
    engine::Event<>& SizeChanged() { return m_SizeChanged; }
    float TopBarStartHeight() const { return m_TopBarStartHeight; }

    // Anchors a rectangle to an area of the screen.
    static void AnchorTo(ui::RectTransform& rect, const engine::Rect& area);

protected:
    void Awake() override;
    void Update() override;

private:
    // 0.2 s after a change: the banner's background and the task list follow the new area.
    static void OnSizeChanged();

    engine::Event<> m_SizeChanged;
    engine::Rect m_LastSafeArea;
    float m_TopBarStartHeight = 0.0F;
};

// Fits a level's panel to the area the hub's safe area cached, and works out the level's usable size in
// canvas units.
class SafeAreaGame : public engine::Script {
public:
    engine::Ref<ui::CanvasScaler> m_CanvasScaler;
    engine::Ref<ui::RectTransform> m_Panel;

    void Refresh();
    float LevelWidth() const { return m_LevelWidth; }
    float LevelHeight() const { return m_LevelHeight; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Rect m_LastSafeArea;
    float m_LevelWidth = 0.0F;
    float m_LevelHeight = 0.0F;
};

// Lets a screen redo its layout when the screen's resolution or the cached safe area changes: its owner calls
// `Check` once a frame.
class ScreenSizeChangeObserver {
public:
    // `preUpdate` runs at once on a change, `postUpdate` (when given) a frame later.
    ScreenSizeChangeObserver(std::function<void()> preUpdate, std::function<void()> postUpdate);

    // True when a change since the last check was told; the first check only measures.
    bool Check();
    engine::Event<>& OnUpdate() { return m_OnUpdate; }

private:
    engine::Vector2 m_MeasuredResolution;
    engine::Rect m_MeasuredSafeArea;
    engine::Event<> m_OnUpdate;
};

// Keeps a background image covering the background area, at its sprite's aspect (within a wiggle), as the
// hub's safe area changes.
class FullScreenBackgroundImage : public engine::Script {
public:
    // Defaults to the image on the same object.
    engine::Ref<ui::Image> TargetImage;
    // Percent the image's aspect may stretch towards the area's when the image keeps no aspect of its own.
    float AspectRatioWiggle = 0.0F;
    bool IgnoreImageAspectRatio = false;

    void Fit();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Event<>::Token m_SizeToken = 0;
    engine::Ref<SafeArea> m_SubscribedTo;
};

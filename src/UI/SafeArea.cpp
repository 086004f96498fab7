/*
 * Works out the part of the screen left free by the device's insets and banner ads, and fits
 * canvases and backgrounds to it. `SafeArea` recomputes it each frame; on a change it re-anchors
 * its rect and, if it is set to save, writes the shared cached area, raises its size-changed event
 * and a moment later informs the ads and the task list. `SafeAreaGame` and
 * `ScreenSizeChangeObserver` read that cache, so they notice a change after a saving `SafeArea`
 * has refreshed. `FullScreenBackgroundImage` listens to the event and calculates a background area
 * of its own.
 */
#include "UI/SafeArea.h"

#include <algorithm>
#include <utility>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/TaskListManager.h"
#include "Services/Ads/AdManager.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"

namespace {

constexpr float kSizeChangedDelay = 0.2F;

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// From the safe area's left inset to its right, from the bottom edge of the screen up to its top inset.
engine::Rect DownToTheBottomEdge() {
    const engine::Rect device = engine::Screen::safeArea();
    // Adding `y` to the height moves the bottom down and leaves the top where it was: a device
    // area from 100 to 2300 becomes 0 to 2300.
    return {device.x, 0.0F, device.width, device.height + device.y};
}

// The action is taken by value so that the coroutine keeps its own copy across the yield.
engine::Routine NextFrame(std::function<void()> action) {
    co_yield nullptr;
    action();
}

}  // namespace

engine::Rect& SafeArea::CachedSafeArea() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Rect, Tag>();
}

engine::Rect SafeArea::CalculateSafeArea() {
    engine::Rect area = DownToTheBottomEdge();
    ApplyBannerAreaHeight(area);
    return area;
}

// Without a banner the background also runs under the top inset, over the full screen height. With
// one it stops at the same limits as the safe area, so that it stays clear of the banner.
engine::Rect SafeArea::CalculateBackgroundArea() {
    engine::Rect area = DownToTheBottomEdge();
    if (!ApplyBannerAreaHeight(area)) {
        area.height = ScreenSize().y;
    }
    return area;
}

// Tells whether a banner is showing. A banner of 150 cuts a height of 2300 to 2150 on either side;
// at the bottom `y` also rises by 150, which keeps the top edge at 2300.
bool SafeArea::ApplyBannerAreaHeight(engine::Rect& area) {
    const AdManager* ads = ServicesHandler::AdManager();
    if (ads == nullptr || !ads->IsShowingBannerAds()) {
        return false;
    }
    const float banner = ads->BannerHeight();
    area.height -= banner;
    if (AdManager::PositionBannerAdsAtTheBottom()) {
        area.y += banner;
    }
    return true;
}

// The cached area is zero until the hub's first refresh; a screen of no height (a host with no screen yet)
// reads as the 9:16 the layouts are made for.
float SafeArea::AR() {
    engine::Rect area = CachedSafeArea();
    if (area.height <= 0.0F) {
        area = CalculateSafeArea();
    }
    return area.height > 0.0F ? area.width / area.height : AR9_16;
}

// Yields exactly 0 (match the width) or 1 (match the height) and nothing between, which is why
// callers can compare it with `==`.
float SafeArea::CanvasMatchWidthOrHeight() { return AR() <= AR_SWITCH ? 0.0F : 1.0F; }

// Runs from 0 at `AR3_4` to 100 at `AR9_16` and is not clamped, so ratios outside that span give
// values below 0 or above 100.
float SafeArea::RatioPercentage() { return (AR() - AR3_4) / (AR9_16 - AR3_4) * 100.0F; }

engine::Vector2 SafeArea::MatchHeightReference(const engine::Rect& area) {
    const engine::Vector2 screen = ScreenSize();
    // Turns the pixels missing from the area's height into reference units by the ratio of the
    // widths; a screen of no width adds nothing and avoids a division by zero.
    const float insets = screen.x > 0.0F ? (screen.y - area.height) * kReferenceWidth / screen.x : 0.0F;
    return {kReferenceWidth, insets + kReferenceHeight};
}

// Anchors are fractions of the screen: on 1080 by 2400, an area from 150 to 2300 gives 0.0625 and
// about 0.958 vertically. With no screen size the rect is left as it is.
void SafeArea::AnchorTo(ui::RectTransform& rect, const engine::Rect& area) {
    const engine::Vector2 screen = ScreenSize();
    if (screen.x <= 0.0F || screen.y <= 0.0F) {
        return;
    }
    rect.SetAnchorMin({area.x / screen.x, area.y / screen.y});
    rect.SetAnchorMax({(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

void SafeArea::Awake() {
    if (!rectTransform) {
        rectTransform = gameObject()->AddComponent<ui::RectTransform>();
    }
    // With no size added to the anchors, the rect covers exactly the area they mark out.
    rectTransform->SetSizeDelta({0.0F, 0.0F});
    m_TopBarStartHeight = TopBar ? TopBar->rect().height : 0.0F;
    Refresh(false);
}

void SafeArea::Update() { Refresh(false); }

void SafeArea::Refresh(bool force) {
    const engine::Rect area = CalculateSafeArea();
    if (!force && area == m_LastSafeArea) {
        return;
    }
    m_LastSafeArea = area;
    // The cache has to be written before the scaler is set, because `CanvasMatchWidthOrHeight`
    // reads the ratio from the cache and would otherwise answer for the previous area.
    if (m_SaveCachedSafeArea) {
        CachedSafeArea() = area;
    }
    AnchorTo(*rectTransform, area);
    if (ui::CanvasScaler* scaler = m_Canvas.Get()) {
        scaler->SetMatchWidthOrHeight(CanvasMatchWidthOrHeight());
        if (CanvasMatchWidthOrHeight() == 1.0F) {
            scaler->SetReferenceResolution(MatchHeightReference(area));
        }
    }
    if (m_SaveCachedSafeArea) {
        m_SizeChanged.Invoke();
        CoroutineManager::RunAfterDelay(kSizeChangedDelay, engine::Ref<engine::Object>(this), [] { OnSizeChanged(); });
    }
}

void SafeArea::OnSizeChanged() {
    if (AdManager* ads = ServicesHandler::AdManager()) {
        ads->UpdateAdBackground(true);
    }
    const UIController* hub = UIController::Instance();
    if (hub != nullptr && hub->TaskList) {
        hub->TaskList->OnSafeAreaSizeChanged();
    }
}

float SafeArea::CanvasHeight() const { return m_CanvasRect ? m_CanvasRect->rect().height : 0.0F; }

// Canvas units left over above and below the rect together; without a canvas rect the height
// counts as 0 and the result turns negative.
float SafeArea::OffsetY() const { return CanvasHeight() - rectTransform->rect().height; }

void SafeAreaGame::Awake() {
    if (!m_Panel) {
        m_Panel = gameObject()->GetComponent<ui::RectTransform>();
    }
    if (m_CanvasScaler) {
        // Set here as well because `Refresh` returns early while the cached area equals the last
        // one seen.
        m_CanvasScaler->SetMatchWidthOrHeight(SafeArea::CanvasMatchWidthOrHeight());
    }
    Refresh();
}

void SafeAreaGame::Update() { Refresh(); }

void SafeAreaGame::Refresh() {
    const engine::Rect area = SafeArea::CachedSafeArea();
    if (area == m_LastSafeArea) {
        return;
    }
    m_LastSafeArea = area;
    if (m_Panel) {
        SafeArea::AnchorTo(*m_Panel, area);
    }
    ui::CanvasScaler* scaler = m_CanvasScaler.Get();
    const engine::Vector2 screen = ScreenSize();
    if (scaler == nullptr || screen.x <= 0.0F || screen.y <= 0.0F) {
        return;
    }
    scaler->SetMatchWidthOrHeight(SafeArea::CanvasMatchWidthOrHeight());
    if (SafeArea::CanvasMatchWidthOrHeight() == 0.0F) {
        const float reference = scaler->referenceResolution().x;
        // Pixels per unit come from the width here: with a reference of 1080 on a screen 1440
        // wide, an area 2800 high gives a level of 1080 by 2100.
        m_LevelHeight = area.height / (screen.x / reference);
        m_LevelWidth = reference;
        return;
    }
    scaler->SetReferenceResolution(SafeArea::MatchHeightReference(area));
    const float reference = scaler->referenceResolution().y;
    const float scale = screen.y / reference;
    // Here the scale comes from the height, so the new reference must be in place first. If it is
    // 2000 on a screen of 1800 by 2400, the scale is 1.2, and an area 2280 high gives a level of
    // 1500 by 1900.
    m_LevelHeight = reference - (screen.y - area.height) / scale;
    m_LevelWidth = screen.x / scale;
}

// `preUpdate` runs inside `Check` itself and `postUpdate` one frame later. Empty functions are not
// subscribed, since calling one would throw.
ScreenSizeChangeObserver::ScreenSizeChangeObserver(std::function<void()> preUpdate, std::function<void()> postUpdate) {
    if (preUpdate) {
        m_OnUpdate.Subscribe(std::move(preUpdate));
    }
    if (postUpdate) {
        m_OnUpdate.Subscribe([postUpdate = std::move(postUpdate)] { CoroutineManager::StartRoutine(NextFrame(postUpdate)); });
    }
}

bool ScreenSizeChangeObserver::Check() {
    const engine::Vector2 resolution = ScreenSize();
    const engine::Rect area = SafeArea::CachedSafeArea();
    if (resolution == m_MeasuredResolution && area == m_MeasuredSafeArea) {
        return false;
    }
    // Must be read before the new values are stored. A zero resolution means nothing was measured
    // yet, so that check records a baseline and reports no change.
    const bool firstCheck = m_MeasuredResolution == engine::Vector2{};
    m_MeasuredResolution = resolution;
    m_MeasuredSafeArea = area;
    if (firstCheck) {
        return false;
    }
    m_OnUpdate.Invoke();
    return true;
}

void FullScreenBackgroundImage::Start() {
    if (!TargetImage) {
        TargetImage = GetComponent<ui::Image>();
    }
    UIController* hub = UIController::Instance();
    if (SafeArea* area = hub != nullptr ? hub->SafeArea() : nullptr) {
        // Remembered so that `OnDestroy` unsubscribes from this very object without asking the hub
        // again.
        m_SubscribedTo = area;
        const engine::Ref<FullScreenBackgroundImage> self(this);
        m_SizeToken = area->SizeChanged().Subscribe([self] {
            if (self) {
                self->Fit();
                // Fitted again a frame later, as the scales `Fit` divides by may settle only after
                // the event.
                CoroutineManager::RunNextFrame([self] {
                    if (self) {
                        self->Fit();
                    }
                });
            }
        });
    }
    Fit();
}

void FullScreenBackgroundImage::OnDestroy() {
    if (SafeArea* area = m_SubscribedTo.Get()) {
        area->SizeChanged().Unsubscribe(m_SizeToken);
    }
}

void FullScreenBackgroundImage::Fit() {
    ui::Image* image = TargetImage.Get();
    ui::RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const engine::Rect area = SafeArea::CalculateBackgroundArea();
    if (area.width <= 0.0F || area.height <= 0.0F) {
        return;
    }
    const float areaAspect = area.width / area.height;
    float aspect = areaAspect;
    if (!IgnoreImageAspectRatio && image->sprite()) {
        const engine::Rect texture = image->sprite()->rect();
        aspect = texture.height > 0.0F ? texture.width / texture.height : areaAspect;
        if (!image->preserveAspect()) {
            const float wiggle = 1.0F + AspectRatioWiggle / 100.0F;
            // The image may be distorted by at most the wiggle, which must not be negative. With
            // 10 and a texture ratio of 0.5 the limits are about 0.455 and 0.55, so an area ratio
            // of 0.6 gives 0.55.
            aspect = std::clamp(areaAspect, aspect / wiggle, aspect * wiggle);
        }
    }
    engine::Vector2 areaSize = area.size();
    // Takes the area from pixels into the rect's own units by undoing its scale and those of its
    // ancestors; a zero scale is skipped to avoid dividing by it.
    for (const engine::Transform* step = rect; step != nullptr; step = step->parent()) {
        const engine::Vector3 scale = step->localScale();
        areaSize.x = scale.x != 0.0F ? areaSize.x / scale.x : areaSize.x;
        areaSize.y = scale.y != 0.0F ? areaSize.y / scale.y : areaSize.y;
    }
    // The smallest size of that ratio covering the area: 1200 by 2000 at 0.55 becomes 1200 by
    // about 2182.
    const engine::Vector2 size{std::max(areaSize.x, aspect * areaSize.y), std::max(areaSize.y, areaSize.x / aspect)};
    rect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, size.y);
    const engine::Transform* parent = rect->parent();
    const engine::Vector3 rootOrigin = rect->root()->position();
    const engine::Vector3 origin = parent != nullptr ? parent->InverseTransformPoint(rootOrigin) : rootOrigin;
    const engine::Vector3 scale = rect->localScale();
    const engine::Vector2 pivot = rect->pivot();
    // Puts the lower-left corner at the root's origin less half the overflow, whatever the pivot,
    // so the 182 extra units above stick out 91 at each end.
    rect->SetLocalPosition({origin.x + size.x * pivot.x * scale.x - (size.x - areaSize.x) * scale.x * 0.5F,
                            origin.y + size.y * pivot.y * scale.y - (size.y - areaSize.y) * scale.y * 0.5F, 0.0F});
}

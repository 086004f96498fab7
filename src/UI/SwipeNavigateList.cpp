/*
 * Moves a strip of pages under the pointer and lets it glide to rest on one page. Page n sits at n
 * widths on the strip, and the strip at minus n widths shows it. On each Update, TrackPointer
 * decides whether a press is a swipe, DragStrip moves the strip and on release picks a page, and
 * MoveMenu runs the glide that SetActiveItem completes. m_SwipeEnabled gates the pointer but not
 * the glide.
 */
#include "UI/SwipeNavigateList.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RectTransformUtility.h"

void SwipeMenuItem::SetEnabled(bool enabled) {
    // TurnTowards reads this flag to pass over disabled pages, so it has to change together with
    // the visibility.
    m_IsEnabled = enabled;
    gameObject()->SetActive(enabled);
}

SwipeNavigateList::IndicatorPlace SwipeNavigateList::PlaceIndicator(int index, int count, int active) {
    IndicatorPlace place;
    const int distance = std::abs(active - index);
    place.shown = distance < 4;
    // A long row scrolls so that the active dot stays at 0. With page 5 active, dot 7 is full size
    // at two widths, dot 8 is half size and dot 9 is hidden; the first and last dots are never
    // halved.
    if (count > kMaxIndicators) {
        place.x = static_cast<float>(index - active) * kIndicatorWidth;
        const bool atAnEnd = index == 0 || index == count - 1;
        place.scale = !atAnEnd && distance > 2 ? 0.5f : 1.0f;
    } else {
        // A short row is centred and stays put: five dots run from -2 to +2 widths.
        place.x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * kIndicatorWidth;
    }
    return place;
}

ui::RectTransform& SwipeNavigateList::Menu() {
    // The strip is made when first needed. Contents doesn't make one and reads 0 until then.
    if (!m_Menu) {
        engine::GameObject* strip = engine::GameObject::Create("Menu");
        m_Menu = strip->AddComponent<ui::RectTransform>();
        strip->transform()->SetParent(transform(), false);
    }
    return *m_Menu;
}

float SwipeNavigateList::Contents() const { return m_Menu ? m_Menu->localPosition().x : 0.0f; }

void SwipeNavigateList::SetMenuX(float x) {
    ui::RectTransform& menu = Menu();
    engine::Vector3 position = menu.localPosition();
    position.x = x;
    menu.SetLocalPosition(position);
}

void SwipeNavigateList::AddItem(SwipeMenuItem& item) {
    item.transform()->SetParent(Menu().transform(), false);
    m_Items.emplace_back(&item);
    // The new page gets its visibility here but not its place; UpdateLayout sets that.
    ShowExplanationOrPages();
    // The first page of an idle list becomes the active one, listeners are told, and swiping
    // starts.
    if (Count() == 1 && !m_SwipeEnabled) {
        UpdateNavigation();
        m_SwipeEnabled = true;
    }
}

void SwipeNavigateList::RemoveItem(SwipeMenuItem& item) {
    // The page is just forgotten: its object lives on under the strip, unlike in ClearList, which
    // destroys it.
    std::erase_if(m_Items, [&](const engine::Ref<SwipeMenuItem>& held) { return held.Get() == &item; });
}

void SwipeNavigateList::ClearList() {
    for (const auto& item : m_Items) {
        if (item) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_Items.clear();
    m_ActiveIndex = 0;
    m_WantedIndex = 0;
    // Swiping goes off here, which lets AddItem set up navigation again for the next first page.
    ResetVariables();
}

SwipeMenuItem* SwipeNavigateList::ItemAt(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    // Page numbers follow the shown order. With five items reversed, page 0 is stored item 4. Code
    // that works by page number has to come through here, not index m_Items.
    const auto stored = static_cast<std::size_t>(m_ReversedOrder ? Count() - 1 - index : index);
    return m_Items[stored].Get();
}

// Input comes back when the scroll has reached the page.
bool SwipeNavigateList::MoveToIndex(int index, bool /*animated*/, bool /*animatedIndicator*/) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    // With swiping off, Update runs the glide and ignores the pointer, so a press can't interrupt
    // this move as it can one after a drag.
    m_SwipeEnabled = false;
    StartAutoScroll(index);
    return true;
}

void SwipeNavigateList::SetActiveItem(int index) {
    for (int page = 0; page < Count(); ++page) {
        ItemAt(page)->SetActive(page == index);
    }
    // The inner max keeps the clamp's range valid for an empty list, where the active index
    // becomes 0.
    m_ActiveIndex = std::clamp(index, 0, std::max(0, Count() - 1));
    m_IsAutoScrolling = false;
    UpdateIndicators(true);
}

void SwipeNavigateList::UpdateIndicators(bool animatedPosition) {
    constexpr float kIndicatorSeconds = 0.2f;
    const int count = static_cast<int>(m_IndicatorList.size());
    for (int index = 0; index < count; ++index) {
        ui::RectTransform* dot = m_IndicatorList[static_cast<std::size_t>(index)].Get();
        if (dot == nullptr) {
            continue;
        }
        const IndicatorPlace place = PlaceIndicator(index, count, m_ActiveIndex);
        dot->gameObject()->SetActive(place.shown);
        // A tween still running from the last change would pull the dot away from its new target.
        tween::Library::Kill(dot);
        const engine::Vector2 target(place.x, dot->anchoredPosition().y);
        if (animatedPosition) {
            tween::DOAnchorPos(*dot, target, kIndicatorSeconds)->SetEase(tween::Ease::InOutCubic);
        } else {
            dot->SetAnchoredPosition(target);
        }
        dot->SetLocalScale({place.scale, place.scale, place.scale});
    }
}

void SwipeNavigateList::UpdateLayout(bool /*animated*/) {
    for (int page = 0; page < Count(); ++page) {
        engine::Transform& placed = *ItemAt(page)->transform();
        const float y = placed.localPosition().y;
        placed.SetLocalPosition({static_cast<float>(page) * m_ItemWidth, y, 0.0f});
    }
    EnablePagesInput(true);
    // With a width of 300 and page 2 active, the pages lie at 0, 300 and 600 and the strip at
    // -600, which brings page 2 to 0.
    SetMenuX(static_cast<float>(m_ActiveIndex) * -m_ItemWidth);
    ShowExplanationOrPages();
}

void SwipeNavigateList::Show() {
    ResetVariables();
    gameObject()->SetActive(true);
    UpdateLayout(true);
    // An empty list stays without swiping until AddItem brings the first page.
    if (Count() > 0) {
        UpdateNavigation();
        m_SwipeEnabled = true;
    }
}

void SwipeNavigateList::Hide() {
    gameObject()->SetActive(false);
    ResetVariables();
    m_ActiveIndex = 0;
    m_WantedIndex = 0;
    // The pages get their input back from UpdateLayout when the list is shown again.
    EnablePagesInput(false);
}

bool SwipeNavigateList::IsActive() const { return gameObject()->activeSelf(); }

void SwipeNavigateList::SetContentCheck(std::function<bool()> hasContent) {
    m_HasContent = std::move(hasContent);
    ShowExplanationOrPages();
}

void SwipeNavigateList::ResetVariables() {
    m_IsAutoScrolling = false;
    m_MouseDown = false;
    m_SwipeEnabled = false;
    m_Swiping = false;
    m_Checking = false;
}

// Ends a drag where it is, without moving the strip. A running glide goes on, and its arrival
// turns swiping on again.
void SwipeNavigateList::SetSwipeActive(bool active) {
    m_MouseDown = false;
    m_SwipeEnabled = active;
    m_Swiping = false;
    m_Checking = true;
}

void SwipeNavigateList::ShowExplanationOrPages() {
    // Without a check the list counts as having content.
    const bool hasContent = !m_HasContent || m_HasContent();
    if (m_Explanation) {
        m_Explanation->SetActive(!hasContent);
    }
    for (const auto& item : m_Items) {
        if (item) {
            item->SetEnabled(hasContent);
        }
    }
}

void SwipeNavigateList::EnablePagesInput(bool enabled) {
    for (const auto& item : m_Items) {
        if (item) {
            item->EnableInput(enabled);
        }
    }
}

void SwipeNavigateList::Update() {
    // Runs before the swipe gate, since MoveToIndex closes that gate for the length of its glide.
    if (m_IsAutoScrolling) {
        MoveMenu();
    }
    if (!m_SwipeEnabled) {
        return;
    }
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool released = engine::Input::GetMouseButtonUp(0);
    const engine::Vector2 pointer(engine::Input::mousePosition());
    if (pressed) {
        // The drag is measured from where the strip is now, so a press during a glide takes hold
        // of it there.
        m_TouchBeganMenuPos = Contents();
        m_TouchBeganCursorPos = LocalX(pointer);
        m_MouseDown = true;
        m_IsAutoScrolling = false;
    }
    if (m_MouseDown) {
        float frameDelta = 0.0f;
        if (!TrackPointer(pointer, pressed, frameDelta)) {
            return;
        }
        if (m_Swiping) {
            DragStrip(pointer, released, frameDelta);
        }
    } else {
        m_Swiping = false;
        m_Checking = true;
    }
    // Comes after the drag step, which needs m_MouseDown still set to handle the frame of the
    // release.
    if (released) {
        EnablePagesInput(true);
        m_MouseDown = false;
    }
}

bool SwipeNavigateList::TrackPointer(engine::Vector2 pointer, bool pressed, float& frameDelta) {
    if (pressed) {
        m_PrevPos = pointer;
        m_Checking = true;
    }
    if (pointer == m_PrevPos) {
        return true;
    }
    if (m_Checking) {
        // Sideways movement is tested first, so a diagonal that reaches the limit on both axes in
        // one frame is a swipe. Once decided, m_Checking stays off for the rest of the press:
        // after a vertical start the strip doesn't move until the next one.
        if (std::abs(pointer.x - m_PrevPos.x) >= kDecidePixels) {
            m_OnStartSwipe.Invoke();
            EnablePagesInput(false);
            m_Swiping = true;
            m_Checking = false;
        } else if (std::abs(pointer.y - m_PrevPos.y) >= kDecidePixels) {
            m_Swiping = false;
            m_Checking = false;
            m_PrevPos = pointer;
            return false;
        } else {
            // Undecided: the next frame measures from the press again.
            return true;
        }
    }
    // On the deciding frame this spans the whole way from the press, later one frame's movement. A
    // pointer resting at release leaves 0, so a flick no longer counts.
    frameDelta = m_Swiping ? pointer.x - m_PrevPos.x : 0.0f;
    m_PrevPos = pointer;
    return true;
}

void SwipeNavigateList::DragStrip(engine::Vector2 pointer, bool released, float frameDelta) {
    // Computed from the press, not added up frame by frame, so rounding can't pile up.
    float x = m_TouchBeganMenuPos + LocalX(pointer) - m_TouchBeganCursorPos;
    const float lastPage = m_ItemWidth * static_cast<float>(std::max(0, Count() - 1));
    // Beyond either end just a share of the pull counts. With the last page at 600 and an
    // elasticity of 0.5, 100 becomes 50 and -700 becomes -650.
    if (x > 0.0f) {
        x *= m_Elasticity;
    } else if (x < -lastPage) {
        x = (x + lastPage) * m_Elasticity - lastPage;
    }
    SetMenuX(x);
    if (!released) {
        return;
    }
    // Positive when the strip has moved left, towards the next page. A quick last movement turns
    // the page even after a short drag, and its direction is tested before the distance on the
    // same side.
    const float dragged = m_TouchBeganMenuPos - x;
    if (frameDelta < -kDecidePixels || dragged > kTurnDistance) {
        TurnTowards(+1);
    } else if (frameDelta > kDecidePixels || dragged < -kTurnDistance) {
        TurnTowards(-1);
    } else {
        SwipeStay();
    }
}

// The strip moves in the list's own units, which differ from screen pixels when the canvas is
// scaled. Without a RectTransform the pointer's screen x is used as it is.
float SwipeNavigateList::LocalX(engine::Vector2 pointer) const {
    const auto* self = dynamic_cast<const ui::RectTransform*>(transform());
    engine::Vector2 local = pointer;
    if (self != nullptr) {
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*self, pointer, local);
    }
    return local.x;
}

void SwipeNavigateList::TurnTowards(int step) {
    // From page 1 with page 2 disabled, a step of +1 goes to page 3. With no enabled page that
    // way, the strip glides back to the active one.
    for (int page = m_ActiveIndex + step; page >= 0 && page < Count(); page += step) {
        if (ItemAt(page)->IsEnabled()) {
            StartAutoScroll(page);
            m_OnStartSwipe.Invoke();
            return;
        }
    }
    SwipeStay();
}

void SwipeNavigateList::SwipeStay() {
    StartAutoScroll(m_ActiveIndex);
    // Listeners hear this at release as well as when the swipe was recognised, so they must bear
    // it twice for one gesture.
    m_OnStartSwipe.Invoke();
}

void SwipeNavigateList::StartAutoScroll(int index) {
    m_WantedIndex = index;
    // Starts from the strip's current place, so a new target during a glide causes no jump.
    m_AutoScrollStartX = Contents();
    m_AutoScrollTimer = 0.0f;
    m_IsAutoScrolling = true;
}

void SwipeNavigateList::MoveMenu() {
    const float destination = static_cast<float>(m_WantedIndex) * -m_ItemWidth;
    m_AutoScrollTimer += engine::Time::deltaTime();
    const float t = m_AutoScrollTimer / kAutoScrollDuration;
    if (t < 1.0f) {
        // The speed is even and the time fixed whatever the distance: from -450 to -600, half the
        // time gives -525.
        SetMenuX(m_AutoScrollStartX + t * (destination - m_AutoScrollStartX));
        return;
    }
    // Also clears m_IsAutoScrolling, which ends the glide.
    SetActiveItem(m_WantedIndex);
    m_MouseDown = false;
    m_SwipeEnabled = true;
    m_Swiping = false;
    m_Checking = true;
    // Set exactly, since the last frame usually runs past the full time.
    SetMenuX(destination);
    // Told last, when the flags are settled: a listener that calls MoveToIndex would otherwise
    // have its swipe lock undone by the lines above.
    m_OnEndSwipe.Invoke(m_ActiveIndex);
}

// Puts the active page in place at once, with the same notice to listeners as the end of a glide.
void SwipeNavigateList::UpdateNavigation() {
    SetActiveItem(m_ActiveIndex);
    SetMenuX(static_cast<float>(m_ActiveIndex) * -m_ItemWidth);
    m_OnEndSwipe.Invoke(m_ActiveIndex);
}

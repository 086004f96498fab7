#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class RectTransform;
}

// One page of a swipe list; the list switches the pages' input off while a finger drags them sideways.
// A disabled page is skipped by swipes.
class SwipeMenuItem : public engine::Script {
public:
    virtual void EnableInput(bool enabled) = 0;
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    bool Active() const { return m_Active; }
    void SetActive(bool active) { m_Active = active; }

private:
    bool m_IsEnabled = true;
    bool m_Active = false;
};

// A row of pages of equal width that the finger drags sideways page by page: the strip follows the finger,
// half as far beyond either end, and on release scrolls in a quarter second to the next page, the previous
// one or back. With the display order reversed, the page added last is page 0. While its content check says
// there is nothing to show, the explanation shows instead of the pages.
class SwipeNavigateList : public engine::Script {
public:
    static constexpr float kAutoScrollDuration = 0.25f;
    // Screen pixels the finger moves before the drag counts as sideways or as up and down; a release after
    // a last frame's move this long is a flick.
    static constexpr float kDecidePixels = 35.0f;
    // Menu units dragged since the press that turn the page without a flick.
    static constexpr float kTurnDistance = 300.0f;
    static constexpr int kMaxIndicators = 7;
    static constexpr float kIndicatorWidth = 75.0f;

    struct IndicatorPlace {
        bool shown = false;
        float x = 0.0f;
        float scale = 1.0f;
    };
    // Where indicator `index` of `count` stands with page `active` shown: a centred row up to seven, above
    // that a row that follows the active page with the far ones small.
    static IndicatorPlace PlaceIndicator(int index, int count, int active);

    float m_Elasticity = 0.5f;
    float m_ItemWidth = 0.0f;
    bool m_ReversedOrder = false;
    engine::Ref<engine::GameObject> m_Explanation;
    // The strip holding the pages; its local x is the scroll position. Made under the list when not set.
    engine::Ref<ui::RectTransform> m_Menu;
    // The page dots, one a page, placed by PlaceIndicator each time the active page changes.
    std::vector<engine::Ref<ui::RectTransform>> m_IndicatorList;

    // Puts the page on the strip, after the pages added before it; the first page turns input on.
    void AddItem(SwipeMenuItem& item);
    void RemoveItem(SwipeMenuItem& item);
    // Destroys every page.
    void ClearList();
    // Scrolls to the page; false, and nothing moves, when there is no such page. The end of the scroll is
    // announced when the page is reached.
    bool MoveToIndex(int index, bool animated, bool animatedIndicator);
    void SetActiveItem(int index);
    // Places the pages side by side in display order on the strip and the strip at the active page.
    void UpdateLayout(bool animated);
    void Show();
    void Hide();
    bool IsActive() const;
    void SetContentCheck(std::function<bool()> hasContent);
    void SetSwipeActive(bool active);

    int Count() const { return static_cast<int>(m_Items.size()); }
    int ActiveIndex() const { return m_ActiveIndex; }
    bool IsAutoScrolling() const { return m_IsAutoScrolling; }
    bool IsSwiping() const { return m_Swiping; }
    // The strip's scroll position (0 at page 0, a page width further left for each page after it).
    float Contents() const;
    // The page at a display index; nullptr outside the list.
    SwipeMenuItem* ItemAt(int index) const;
    engine::Event<>& OnStartSwipe() { return m_OnStartSwipe; }
    engine::Event<int>& OnEndSwipe() { return m_OnEndSwipe; }

protected:
    void Update() override;

private:
    std::vector<engine::Ref<SwipeMenuItem>> m_Items;
    int m_ActiveIndex = 0;
    int m_WantedIndex = 0;
    std::function<bool()> m_HasContent;
    engine::Event<> m_OnStartSwipe;
    engine::Event<int> m_OnEndSwipe;

    bool m_SwipeEnabled = false;
    bool m_IsAutoScrolling = false;
    float m_AutoScrollTimer = 0.0f;
    float m_AutoScrollStartX = 0.0f;
    bool m_MouseDown = false;
    bool m_Swiping = false;
    bool m_Checking = true;
    engine::Vector2 m_PrevPos;
    float m_TouchBeganMenuPos = 0.0f;
    float m_TouchBeganCursorPos = 0.0f;

    ui::RectTransform& Menu();
    void SetMenuX(float x);
    void ShowExplanationOrPages();
    void EnablePagesInput(bool enabled);
    // The frame's sideways move in screen pixels once the drag is known to be sideways; nothing for a drag
    // found to be up and down, which ends the frame.
    bool TrackPointer(engine::Vector2 pointer, bool pressed, float& frameDelta);
    void DragStrip(engine::Vector2 pointer, bool released, float frameDelta);
    // The pointer's x in the list's own space.
    float LocalX(engine::Vector2 pointer) const;
    // To the first enabled page after the active one (step +1) or before it (step -1); back when there is none.
    void TurnTowards(int step);
    void SwipeStay();
    // Automatic scroll, press, input, sideways drag and deciding all off.
    void ResetVariables();
    void StartAutoScroll(int index);
    void MoveMenu();
    void UpdateNavigation();
    void UpdateIndicators(bool animatedPosition);
};

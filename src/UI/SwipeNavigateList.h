#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}

// One page of a swipe list; the list lets only the page shown take input.
class SwipeMenuItem : public engine::Script {
public:
    virtual void EnableInput(bool enabled) = 0;
};

// A row of pages of equal width with a page indicator. With the display order reversed, the page added last
// is page 0. While its content check says there is nothing to show, the explanation shows instead of the
// pages.
class SwipeNavigateList : public engine::Script {
public:
    float m_ItemWidth = 0.0f;
    bool m_ReversedOrder = false;
    engine::Ref<engine::GameObject> m_Explanation;

    // Puts the page under the list, after the pages added before it.
    void AddItem(SwipeMenuItem& item);
    void RemoveItem(SwipeMenuItem& item);
    // Destroys every page.
    void ClearList();
    // False, and nothing moves, when there is no such page; the end of the swipe is announced either way
    // the page is reached.
    bool MoveToIndex(int index, bool animated, bool animatedIndicator);
    void SetActiveItem(int index);
    // Places the pages side by side in display order, the active one at the origin.
    void UpdateLayout(bool animated);
    void Show();
    void Hide();
    bool IsActive() const;
    void SetContentCheck(std::function<bool()> hasContent);

    int Count() const { return static_cast<int>(m_Items.size()); }
    int ActiveIndex() const { return m_ActiveIndex; }
    // The page at a display index; nullptr outside the list.
    SwipeMenuItem* ItemAt(int index) const;
    engine::Event<int>& OnEndSwipe() { return m_OnEndSwipe; }

private:
    std::vector<engine::Ref<SwipeMenuItem>> m_Items;
    int m_ActiveIndex = 0;
    std::function<bool()> m_HasContent;
    engine::Event<int> m_OnEndSwipe;

    void ShowExplanationOrPages();
};

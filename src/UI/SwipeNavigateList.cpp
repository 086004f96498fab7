#include "UI/SwipeNavigateList.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"

void SwipeNavigateList::AddItem(SwipeMenuItem& item) {
    item.transform()->SetParent(transform(), false);
    m_Items.emplace_back(&item);
    ShowExplanationOrPages();
}

void SwipeNavigateList::RemoveItem(SwipeMenuItem& item) {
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
}

SwipeMenuItem* SwipeNavigateList::ItemAt(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    const auto stored = static_cast<std::size_t>(m_ReversedOrder ? Count() - 1 - index : index);
    return m_Items[stored].Get();
}

// The pages are placed at once; the list has no swipe of its own to animate here.
bool SwipeNavigateList::MoveToIndex(int index, bool /*animated*/, bool /*animatedIndicator*/) {
    if (ItemAt(index) == nullptr) {
        return false;
    }
    SetActiveItem(index);
    UpdateLayout(false);
    m_OnEndSwipe.Invoke(index);
    return true;
}

void SwipeNavigateList::SetActiveItem(int index) {
    m_ActiveIndex = std::clamp(index, 0, std::max(0, Count() - 1));
    for (int page = 0; page < Count(); ++page) {
        if (SwipeMenuItem* item = ItemAt(page)) {
            item->EnableInput(page == m_ActiveIndex);
        }
    }
}

void SwipeNavigateList::UpdateLayout(bool /*animated*/) {
    for (int page = 0; page < Count(); ++page) {
        if (auto* rect = ItemAt(page)->gameObject()->GetComponent<ui::RectTransform>()) {
            rect->SetAnchoredPosition({static_cast<float>(page - m_ActiveIndex) * m_ItemWidth, 0.0f});
        }
    }
}

void SwipeNavigateList::Show() {
    gameObject()->SetActive(true);
    ShowExplanationOrPages();
}

void SwipeNavigateList::Hide() { gameObject()->SetActive(false); }

bool SwipeNavigateList::IsActive() const { return gameObject()->activeSelf(); }

void SwipeNavigateList::SetContentCheck(std::function<bool()> hasContent) {
    m_HasContent = std::move(hasContent);
    ShowExplanationOrPages();
}

void SwipeNavigateList::ShowExplanationOrPages() {
    const bool hasContent = !m_HasContent || m_HasContent();
    if (m_Explanation) {
        m_Explanation->SetActive(!hasContent);
    }
    for (const auto& item : m_Items) {
        if (item) {
            item->gameObject()->SetActive(hasContent);
        }
    }
}

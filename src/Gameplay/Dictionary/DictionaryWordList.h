#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Gameplay/Dictionary/WordDefinition.h"
#include "Platform/Engine/Object.h"
#include "UI/SwipeNavigateList.h"
#include "Utilities/Screens/ListRows.h"

namespace ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace ui

// The dictionary dialog's first page: the words made in the level, newest first or alphabetically, each
// entry opening its word's page.
class DictionaryWordList : public SwipeMenuItem {
public:
    static constexpr std::string_view kSortPreference = "DictionarySortAlphabetically";
    static constexpr std::string_view kSortTerm = "dictionary_sort_alphabetically";
    // From this many entries the list shows two columns.
    static constexpr std::size_t kTwoColumnEntries = 19;
    static constexpr float kEntryHeight = 110.0f;

    engine::Ref<ui::Text> m_SortLabel;
    engine::Ref<ui::Toggle> m_AlphabeticalToggle;
    engine::Ref<ui::ScrollRect> m_ScrollView;
    engine::Ref<ui::RectTransform> m_Content;
    // The entry the list's entries are copies of (DictionaryNodes.h).
    engine::Ref<ui::Button> m_EntryPrefab;

    // `openPage` moves the dialog to a page and tells whether it got there.
    void Init(std::function<bool(int page)> openPage);
    void AddWordToList(const WordDefinition& definition);
    void SortList();
    void UI__SetSorting();
    void SetHeight();
    void ClearList();
    void EnableInput(bool enabled) override;

    const std::vector<WordDefinition>& Words() const { return m_Words; }
    const std::vector<engine::Ref<ui::Text>>& WordLabels() const { return m_WordLabels; }
    const std::vector<engine::Ref<ui::Button>>& Buttons() const { return m_Buttons; }
    // 2 once the list is long enough for two columns, 0 while the grid is flexible.
    int Columns() const { return m_Columns; }

private:
    ListRows<ui::Button> m_Entries;
    std::vector<engine::Ref<ui::Text>> m_WordLabels;
    std::vector<engine::Ref<ui::Button>> m_Buttons;
    std::vector<WordDefinition> m_Words;
    std::function<bool(int)> m_OpenPage;
    int m_Columns = 0;

    void SetButtonAction(std::size_t entry, int page);
    void ScrollToTop();
};

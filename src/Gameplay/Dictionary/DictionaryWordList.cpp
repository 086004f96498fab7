/*
 * Fills and sorts the page of words made. Init connects the page to the dialog and the sort
 * switch, and AddWordToList then adds one entry per word. Words are stored in the order made, and
 * the entries stay where they are: SortList rewrites their texts and press actions instead of
 * moving them. Words, labels and buttons are therefore parallel lists that must grow and shrink
 * together.
 */
#include "Gameplay/Dictionary/DictionaryWordList.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

// To be called once per page, since each call adds another listener to the toggle.
void DictionaryWordList::Init(std::function<bool(int)> openPage) {
    m_OpenPage = std::move(openPage);
    if (m_ScrollView) {
        m_ScrollView->SetContent(m_Content);
        m_ScrollView->SetMovementType(ui::ScrollRect::MovementType::Clamped);
    }
    if (m_SortLabel) {
        auto* localize = m_SortLabel->gameObject()->GetComponent<loc::Localize>();
        (localize != nullptr ? localize : m_SortLabel->gameObject()->AddComponent<loc::Localize>())->SetTerm(std::string(kSortTerm));
    }
    if (m_AlphabeticalToggle) {
        // Restored without notifying, so that reading the stored choice neither sorts nor writes
        // it back. With nothing stored the value is 0, which means newest first.
        m_AlphabeticalToggle->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(kSortPreference, 0) == 1);
        m_AlphabeticalToggle->onValueChanged().AddListener([this](bool alphabetical) {
            // SortList reads the toggle itself, which already holds the new state here.
            SortList();
            engine::PlayerPrefs::SetInt(kSortPreference, alphabetical ? 1 : 0);
        });
    }
}

namespace {

// Gives nullptr when the entry has no child of that name or the child has no text.
ui::Text* LabelOf(const ui::Button& entry, std::string_view part) {
    const engine::Transform* label = entry.transform()->Find(part);
    return label != nullptr ? label->gameObject()->GetComponent<ui::Text>() : nullptr;
}

}  // namespace

// An entry that cannot be made leaves the list as it was: the list's labels and buttons stay one per word.
void DictionaryWordList::AddWordToList(const WordDefinition& definition) {
    // The count before adding is the new entry's index: the first word gets index 0 and shows the
    // number 1.
    const std::size_t index = m_Entries.size();
    m_Entries.Use(m_EntryPrefab.Get(), m_Content ? m_Content->transform() : transform());
    ui::Button* entry = m_Entries.Add();
    ui::Text* word = entry != nullptr ? LabelOf(*entry, "Word") : nullptr;
    ui::Text* number = entry != nullptr ? LabelOf(*entry, "Index") : nullptr;
    if (word == nullptr || number == nullptr) {
        return;
    }
    entry->gameObject()->SetName(fmt::format("Entry_{}", definition.Word));
    word->SetText(definition.VisibleText());
    number->SetText(fmt::format("{0}", index + 1));
    m_Words.push_back(definition);
    m_WordLabels.emplace_back(word);
    m_Buttons.emplace_back(entry);
    SetButtonAction(index, static_cast<int>(index) + 1);
    // The newest word belongs at the top, so each entry's text moves down by one; this needs the
    // three lists already extended.
    SortList();
    ScrollToTop();
}

// Entries are numbered from the top. Newest first, entry i opens page i + 1, the pages standing in the
// same order; sorted alphabetically, an entry opens its word's page in that order.
void DictionaryWordList::SortList() {
    std::vector<std::size_t> newestFirst(m_Words.size());
    // Filling from the back gives the newest word first: three words give 2, 1, 0.
    std::iota(newestFirst.rbegin(), newestFirst.rend(), std::size_t{0});
    std::vector<std::size_t> shown = newestFirst;
    const bool alphabetical = m_AlphabeticalToggle && m_AlphabeticalToggle->isOn();
    if (alphabetical) {
        // Compares the dictionary word, not the visible text. Being stable, the sort leaves equal
        // words newest first.
        std::stable_sort(shown.begin(), shown.end(),
                         [this](std::size_t a, std::size_t b) { return m_Words[a].Word < m_Words[b].Word; });
    }
    for (std::size_t entry = 0; entry < shown.size(); ++entry) {
        const std::size_t word = shown[entry];
        // Page 0 is this list, hence the + 1. With "cat", "act" and "bat" made in that order,
        // newestFirst is 2, 1, 0; sorted, entry 0 shows "act", which stands at place 1 and opens
        // page 2.
        const auto place = std::find(newestFirst.begin(), newestFirst.end(), word) - newestFirst.begin();
        m_WordLabels[entry]->SetText(m_Words[word].VisibleText());
        SetButtonAction(entry, static_cast<int>(place) + 1);
    }
    ScrollToTop();
}

void DictionaryWordList::SetButtonAction(std::size_t entry, int page) {
    ui::Button* button = m_Buttons[entry].Get();
    if (button == nullptr) {
        return;
    }
    // Without this, a press would also open the pages the entry had before earlier sorts.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this, page] {
        if (m_OpenPage) {
            m_OpenPage(page);
        }
    });
}

// Only flips the switch; sorting and storing the choice are left to the listener added in Init.
void DictionaryWordList::UI__SetSorting() {
    if (m_AlphabeticalToggle) {
        m_AlphabeticalToggle->SetIsOn(!m_AlphabeticalToggle->isOn());
    }
}

void DictionaryWordList::SetHeight() {
    if (m_Entries.size() < kTwoColumnEntries) {
        return;
    }
    m_Columns = 2;
    if (m_Content) {
        // Rounds up, so an odd last entry gets its own row: 19 entries make 10 rows, a height of
        // 1100.
        const auto rows = static_cast<float>((m_Entries.size() + 1) / 2);
        m_Content->SetSizeDelta({m_Content->sizeDelta().x, rows * kEntryHeight});
    }
    if (m_ScrollView) {
        m_ScrollView->SetMovementType(ui::ScrollRect::MovementType::Elastic);
    }
}

// Undoes SetHeight as well: columns, content height and movement go back to the state of a short
// list.
void DictionaryWordList::ClearList() {
    m_Entries.Clear();
    m_WordLabels.clear();
    m_Buttons.clear();
    m_Words.clear();
    m_Columns = 0;
    if (m_Content) {
        m_Content->SetSizeDelta({m_Content->sizeDelta().x, 0.0f});
    }
    if (m_ScrollView) {
        m_ScrollView->SetMovementType(ui::ScrollRect::MovementType::Clamped);
    }
    ScrollToTop();
}

void DictionaryWordList::EnableInput(bool enabled) {
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(enabled);
    }
}

void DictionaryWordList::ScrollToTop() {
    if (m_ScrollView) {
        m_ScrollView->SetVerticalNormalizedPosition(1.0f);
    }
}

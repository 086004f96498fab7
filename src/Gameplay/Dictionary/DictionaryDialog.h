#pragma once

#include <memory>
#include <string>

#include "Gameplay/Dictionary/WordDefinition.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class DictionaryItem;
class DictionaryWordList;
class LockHolder;
class SwipeNavigateList;
namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui

// The in-level dictionary: a page of the words made, then one page per word with meanings, the page added
// last shown first. The level is paused while it is shown.
class DictionaryDialog : public engine::Script {
public:
    static constexpr float kItemWidth = 949.0f;
    static constexpr float kFadeTime = 0.15f;
    static constexpr float kBackButtonTime = 0.1f;
    static constexpr float kHiddenScale = 0.8f;

    engine::Ref<SwipeNavigateList> m_SwipeList;
    engine::Ref<ui::Button> m_BackButton;
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;
    // The pages the dialog's pages are copies of (DictionaryNodes.h).
    engine::Ref<DictionaryWordList> m_WordListPrefab;
    engine::Ref<DictionaryItem> m_ItemPrefab;

    DictionaryDialog();
    ~DictionaryDialog() override;

    // Clears the pages and starts a new word-list page.
    void SetInitialLevelValues();
    // Lists the word and, when it has meanings, adds its page. A word made in play, not restored, is announced.
    void AddItem(const WordDefinition& definition, bool restored);
    void ShowDictionaryDialog();
    void Hide();
    void OnEscapePressed() { Hide(); }
    void UpdateBackButton(int pageIndex);
    void UI__BackToListView();
    bool IsShowing() const;
    DictionaryWordList* WordList() const { return m_WordList.Get(); }

    // A valid word made in play reached the dialog; the events' challenges count it.
    static engine::Event<const std::string&>& WordAdded();
    // The dialog opened.
    static engine::Event<>& Opened();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<DictionaryWordList> m_WordList;
    std::unique_ptr<LockHolder> m_GamePauseHolder;
    engine::Event<int>::Token m_SwipeSubscription = 0;
    bool m_Wired = false;

    void WireParts();
    bool OpenPage(int page);
    void ScaleBackButton(float scale);
};

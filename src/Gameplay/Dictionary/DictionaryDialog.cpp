/*
 * Builds and shows the dictionary pages of a level. SetInitialLevelValues comes first: it wires
 * the parts once, clears the swipe list and makes the word-list page that AddItem then fills,
 * adding a further page for a word with meanings. ShowDictionaryDialog pauses the level and fades
 * the dialog in, and Hide lifts the pause and fades it out. The back button follows the page
 * index, where 0 is the word list.
 */
#include "Gameplay/Dictionary/DictionaryDialog.h"

#include "Gameplay/Dictionary/DictionaryItem.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Dictionary/DictionaryWordList.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "UI/InputLogger.h"
#include "UI/SwipeNavigateList.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lockable.h"
#include "Utilities/Screens/ListRows.h"

namespace {

// A copy of the page template, named for the page; none without the template.
template <class Page>
Page* CopyPage(const engine::Ref<Page>& prefab, std::string name) {
    engine::GameObject* page = prefab ? CopyListRow(*prefab->gameObject(), nullptr) : nullptr;
    if (page == nullptr) {
        return nullptr;
    }
    page->SetName(std::move(name));
    return page->GetComponent<Page>();
}

}  // namespace

// Defined here because the header only declares LockHolder, and a unique_ptr needs the complete
// type to destroy it.
DictionaryDialog::DictionaryDialog() = default;
DictionaryDialog::~DictionaryDialog() = default;

engine::Event<const std::string&>& DictionaryDialog::WordAdded() {
    // A struct declared inside a function is a type of its own, so this Tag differs from the one
    // in Opened.
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<const std::string&>, Tag>();
}

engine::Event<>& DictionaryDialog::Opened() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<>, Tag>();
}

void DictionaryDialog::Awake() { m_GamePauseHolder = LevelManager::NewPauseHolder(); }

// The template binds its parts after the dialog woke, so they are wired when the dialog is first reset.
void DictionaryDialog::WireParts() {
    // SetInitialLevelValues calls this at each reset; without the guard the button and the swipe
    // list would gain another listener every time.
    if (m_Wired) {
        return;
    }
    m_Wired = true;
    if (m_BackButton) {
        m_BackButton->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        m_BackButton->onClick().AddListener([this] { UI__BackToListView(); });
    }
    if (m_SwipeList) {
        m_SwipeSubscription = m_SwipeList->OnEndSwipe().Subscribe([this](int page) { UpdateBackButton(page); });
    }
}

void DictionaryDialog::OnDestroy() {
    if (m_SwipeList) {
        // The subscribed callback holds this dialog's pointer, so it must not stay in the list's
        // event once the dialog is gone.
        m_SwipeList->OnEndSwipe().Unsubscribe(m_SwipeSubscription);
    }
    m_GamePauseHolder.reset();
}

void DictionaryDialog::SetInitialLevelValues() {
    WireParts();
    if (!m_SwipeList) {
        return;
    }
    m_SwipeList->ClearList();
    DictionaryWordList* page = CopyPage(m_WordListPrefab, "DictionaryWordList");
    if (page == nullptr) {
        return;
    }
    // The word list gets OpenPage as a callback, so it can ask for a page by index without knowing
    // the dialog.
    page->Init([this](int index) { return OpenPage(index); });
    m_WordList = page;
    m_SwipeList->AddItem(*page);
    m_SwipeList->SetContentCheck([this] { return m_WordList && !m_WordList->Words().empty(); });
}

void DictionaryDialog::AddItem(const WordDefinition& definition, bool restored) {
    if (m_WordList) {
        m_WordList->AddWordToList(definition);
    }
    // A word without meanings is listed but gets no page of its own. The announcement below does
    // not depend on the page.
    DictionaryItem* page =
        definition.MeaningText && m_SwipeList ? CopyPage(m_ItemPrefab, "DictionaryItem_" + definition.Word) : nullptr;
    if (page != nullptr) {
        page->SetWordItem(&definition, DictionaryManager::Create()->CurrentWordList());
        m_SwipeList->AddItem(*page);
    }
    if (!restored) {
        WordAdded().Invoke(definition.Word);
    }
}

void DictionaryDialog::ShowDictionaryDialog() {
    if (!m_SwipeList || m_SwipeList->IsActive() || !m_WordList) {
        return;
    }
    InputLogger::OpenArea("dictionary");
    Opened().Invoke();
    engine::Transform& self = *transform();
    // Size and alpha are set to the start of the fade before the object is switched on, so the
    // dialog does not appear at full size first.
    self.SetLocalScale(engine::Vector3(kHiddenScale, kHiddenScale, kHiddenScale));
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0.0f);
    }
    auto show = DoTween::Sequence(this, "DictionaryDialog.Show", TweenComplete::Kill);
    auto grow = tween::DOScale(self, 1.0f, kFadeTime);
    grow->SetEase(tween::Ease::OutCubic);
    show->Append(grow);
    // Join runs the fade alongside the growth, so both end after the same 0.15 s.
    if (m_CanvasGroup) {
        show->Join(DoTween::DoFade(m_CanvasGroup.Get(), 1.0f, kFadeTime));
    }
    gameObject()->SetActive(true);
    // The holder is made in Awake, which must have run before the dialog is shown or hidden.
    m_GamePauseHolder->Lock("DictionaryDialog");

    // The word list is added again so that it is the page added last: the first one shown.
    m_SwipeList->RemoveItem(*m_WordList);
    m_SwipeList->AddItem(*m_WordList);
    m_SwipeList->SetContentCheck([this] { return m_WordList && !m_WordList->Words().empty(); });
    m_WordList->SetHeight();
    m_SwipeList->m_ItemWidth = kItemWidth;
    m_SwipeList->SetActiveItem(0);
    m_SwipeList->UpdateLayout(false);
    DoTween::DelayedCall(this, kBackButtonTime, [this] {
        if (m_SwipeList && gameObject()->activeSelf()) {
            m_SwipeList->Show();
        }
    });
    ScaleBackButton(0.0f);
}

void DictionaryDialog::Hide() {
    InputLogger::CloseArea({"dictionary"});
    if (m_SwipeList) {
        m_SwipeList->Hide();
    }
    // The pause is lifted as the fade out begins, not when it ends.
    m_GamePauseHolder->Unlock();
    auto hide = DoTween::Sequence(this, "DictionaryDialog.Hide", TweenComplete::Kill);
    auto shrink = tween::DOScale(*transform(), kHiddenScale, kFadeTime);
    shrink->SetEase(tween::Ease::InCubic);
    hide->Append(shrink);
    if (m_CanvasGroup) {
        hide->Join(DoTween::DoFade(m_CanvasGroup.Get(), 0.0f, kFadeTime));
    }
    // The object is switched off last, since the shrinking and fading have to be seen; IsShowing
    // therefore stays true until then.
    hide->AppendCallback(this, [this] { gameObject()->SetActive(false); });
}

// The end of the swipe shows the back button.
bool DictionaryDialog::OpenPage(int page) { return m_SwipeList && m_SwipeList->MoveToIndex(page, true, true); }

// Page 0 is the word list, with nothing to go back to, so the button shrinks to 0; page 1 or
// higher brings it to full size.
void DictionaryDialog::UpdateBackButton(int pageIndex) { ScaleBackButton(pageIndex > 0 ? 1.0f : 0.0f); }

void DictionaryDialog::UI__BackToListView() {
    if (m_SwipeList) {
        m_SwipeList->MoveToIndex(0, true, false);
    }
    // The button starts to shrink at once, without waiting for the swipe to report its end.
    ScaleBackButton(0.0f);
}

bool DictionaryDialog::IsShowing() const { return gameObject()->activeSelf(); }

void DictionaryDialog::ScaleBackButton(float scale) {
    if (m_BackButton) {
        tween::DOScale(*m_BackButton->transform(), scale, kBackButtonTime);
    }
}

/*
 * Describes the dictionary dialog, its word page, one entry of that page and the page of one word
 * as tables of nodes. Each function builds its table on the first call and hands out the same one
 * afterwards. A node names its parent by id, lists the components to add and binds them to fields
 * of the dialog's classes, so those classes find their parts filled in without searching for them.
 * The word entry is the exception: it has no binds, and its labels are looked up by name.
 */
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryItem.h"
#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/Dictionary/DictionaryWordList.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "UI/NonDrawingGraphicRaycastCatcher.h"
#include "UI/SwipeNavigateList.h"

using assets::Add;
using assets::Bind;
using assets::BindTemplate;

namespace {

// Width and height of the square touch area, in the units of the button's RectTransform.
constexpr float kBackButtonTouchSize = 160.0f;

}  // namespace

// The dialog does not contain its pages: it gets the templates of the word list and of the word
// page by address and copies them when needed. The addresses come from the screen descriptions in
// DictionaryNodes.h, so a renamed prefab has to be changed in one place only.
const assets::TemplateTable& DictionaryTemplate() {
    using N = DictionaryNode;
    // The array is static because the table below refers to it after the function has returned.
    // SwipeList starts inactive, and its child Explanation is hidden with it. The explanation's
    // bind names SwipeList, since the field belongs to the SwipeNavigateList on that node and not
    // to the dialog on the root.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup, DictionaryDialog>(),
         .binds = {Bind<&DictionaryDialog::m_CanvasGroup>(),
                   BindTemplate<&DictionaryDialog::m_WordListPrefab>(kDictionaryWordList.address),
                   BindTemplate<&DictionaryDialog::m_ItemPrefab>(kDictionaryItem.address)}},
        {.id = N::SwipeList,
         .name = "SwipeList",
         .parent = N::Root,
         .make = Add<ui::RectTransform, SwipeNavigateList>([](ui::RectTransform&, SwipeNavigateList& list) {
             list.m_ReversedOrder = true;
         }),
         .active = false,
         .binds = {Bind<&DictionaryDialog::m_SwipeList>()}},
        {.id = N::Explanation,
         .name = "Explanation",
         .parent = N::SwipeList,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&SwipeNavigateList::m_Explanation>(N::SwipeList)}},
        {.id = N::BackButton,
         .name = "BackButton",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .binds = {Bind<&DictionaryDialog::m_BackButton>()}},
        // The back arrow is small: a finger anywhere over this square presses it.
        {.id = N::BackButtonHitArea,
         .name = "HitArea",
         .parent = N::BackButton,
         .make = Add<ui::RectTransform, NonDrawingGraphicRaycastCatcher>(
             [](ui::RectTransform& rect, NonDrawingGraphicRaycastCatcher&) {
                 rect.SetSizeDelta({kBackButtonTouchSize, kBackButtonTouchSize});
             })},
    };
    // The screen description holds this function and not the table, so nothing is built until the
    // function is called.
    static const assets::TemplateTable table{.address = kDictionary.address, .nodes = nodes};
    return table;
}

// The page itself is a DictionaryWordList on the root; its entries are copies of the separate
// entry template bound to m_EntryPrefab.
const assets::TemplateTable& DictionaryWordListTemplate() {
    using N = DictionaryWordListNode;
    // Content sits under Scroll but is bound as a plain field: DictionaryWordList::Init is what
    // makes it the content of the scroll view.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, DictionaryWordList>(),
         .binds = {BindTemplate<&DictionaryWordList::m_EntryPrefab>(kDictionaryWordEntry.address)}},
        {.id = N::SortLabel,
         .name = "SortLabel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&DictionaryWordList::m_SortLabel>()}},
        {.id = N::SortToggle,
         .name = "SortToggle",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Toggle>(),
         .binds = {Bind<&DictionaryWordList::m_AlphabeticalToggle>()}},
        {.id = N::Scroll,
         .name = "Scroll",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::ScrollRect>(),
         .binds = {Bind<&DictionaryWordList::m_ScrollView>()}},
        {.id = N::Content,
         .name = "Content",
         .parent = N::Scroll,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&DictionaryWordList::m_Content>()}},
    };
    static const assets::TemplateTable table{.address = kDictionaryWordList.address, .nodes = nodes};
    return table;
}

// The names "Word" and "Index" are part of the contract: DictionaryWordList looks the labels up by
// them, and with either name changed AddWordToList gives up before it records the word.
const assets::TemplateTable& DictionaryWordEntryTemplate() {
    using N = DictionaryWordEntryNode;
    // The root needs its Button, because m_EntryPrefab refers to the entry through that component
    // and the list sets the button's action.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, ui::Image, ui::Button>()},
        {.id = N::Word, .name = "Word", .parent = N::Root, .make = Add<ui::RectTransform, ui::Text>()},
        {.id = N::Index, .name = "Index", .parent = N::Root, .make = Add<ui::RectTransform, ui::Text>()},
    };
    static const assets::TemplateTable table{.address = kDictionaryWordEntry.address, .nodes = nodes};
    return table;
}

// Description and MeaningIndicator are both children of Content, so the meanings and their numbers
// scroll together, while the word and the icon stay in place.
const assets::TemplateTable& DictionaryItemTemplate() {
    using N = DictionaryItemNode;
    // The offensive mark starts inactive, so a page shows none until it is switched on. Its field
    // holds the RectTransform and not the Image, as the page has to position it.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, DictionaryItem>()},
        {.id = N::Word,
         .name = "Word",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&DictionaryItem::m_WordLabel>()}},
        {.id = N::OffensiveIcon,
         .name = "OffensiveIcon",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&DictionaryItem::m_OffensiveIcon>()}},
        {.id = N::Scroll,
         .name = "Scroll",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::ScrollRect>(),
         .binds = {Bind<&DictionaryItem::m_ScrollView>()}},
        {.id = N::Content,
         .name = "Content",
         .parent = N::Scroll,
         .make = Add<ui::RectTransform>(),
         .binds = {Bind<&DictionaryItem::m_Content>()}},
        {.id = N::Description,
         .name = "Description",
         .parent = N::Content,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&DictionaryItem::m_DescriptionLabel>()}},
        {.id = N::MeaningIndicator,
         .name = "MeaningIndicator",
         .parent = N::Content,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&DictionaryItem::m_MeaningIndicator>()}},
    };
    static const assets::TemplateTable table{.address = kDictionaryItem.address, .nodes = nodes};
    return table;
}

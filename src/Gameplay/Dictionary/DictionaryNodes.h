#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/Dictionary": the dialog, its swipe list with the explanation shown while no word was made, and
// the back button with the invisible touch area around it.
enum class DictionaryNode : std::uint8_t { Root, SwipeList, Explanation, BackButton, BackButtonHitArea };
// "prefabs/DictionaryWordList": the page of the words made, with its sort switch and its scrolled list.
enum class DictionaryWordListNode : std::uint8_t { Root, SortLabel, SortToggle, Scroll, Content };
// "prefabs/DictionaryWordEntry": one entry of that list.
enum class DictionaryWordEntryNode : std::uint8_t { Root, Word, Index };
// "prefabs/DictionaryItem": the page of one word's meanings.
enum class DictionaryItemNode : std::uint8_t { Root, Word, OffensiveIcon, Scroll, Content, Description, MeaningIndicator };

const assets::TemplateTable& DictionaryTemplate();
const assets::TemplateTable& DictionaryWordListTemplate();
const assets::TemplateTable& DictionaryWordEntryTemplate();
const assets::TemplateTable& DictionaryItemTemplate();
// The dialog, in the UI hub's safe area; its pages and the word list's entries are made by the dialog.
inline constexpr ScreenDesc kDictionary{
    .address = "prefabs/Dictionary", .parent = ScreenParent::SafeArea, .table = &DictionaryTemplate};
inline constexpr ScreenDesc kDictionaryWordList{.address = "prefabs/DictionaryWordList",
                                                .table = &DictionaryWordListTemplate};
inline constexpr ScreenDesc kDictionaryWordEntry{.address = "prefabs/DictionaryWordEntry",
                                                 .table = &DictionaryWordEntryTemplate};
inline constexpr ScreenDesc kDictionaryItem{.address = "prefabs/DictionaryItem", .table = &DictionaryItemTemplate};

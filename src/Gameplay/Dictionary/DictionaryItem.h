#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Dictionary/WordDefinition.h"
#include "Platform/Engine/Object.h"
#include "UI/SwipeNavigateList.h"

class WordList;
namespace ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

// A page of the dictionary dialog: one word, its numbered meanings, a mark for an offensive word, and the
// meanings of the word it refers to, linked where a meaning names it.
class DictionaryItem : public SwipeMenuItem {
public:
    // Below this height the meanings do not scroll.
    static constexpr float kScrollingHeight = 1150.0f;

    engine::Ref<ui::Text> m_WordLabel;
    engine::Ref<ui::Text> m_DescriptionLabel;
    engine::Ref<ui::Text> m_MeaningIndicator;
    engine::Ref<ui::RectTransform> m_OffensiveIcon;
    engine::Ref<ui::ScrollRect> m_ScrollView;
    engine::Ref<ui::RectTransform> m_Content;

    // Fills the page; the cross-referenced word's meanings come from the dictionary. Nothing without a
    // definition or a part of the page.
    void SetWordItem(const WordDefinition* definition, const WordList* dictionary);
    void EnableInput(bool enabled) override;

    // The meaning with each mention of the cross-referenced word (between characters that are not letters
    // or digits) made a link; the word is matched as written, whatever characters it holds.
    static std::string LinkCrossReference(const std::string& meaning, std::string_view crossReference, bool& mentioned);

    // The numbers placed beside the second and later meanings.
    const std::vector<engine::Ref<ui::Text>>& MeaningNumbers() const { return m_MeaningNumbers; }

private:
    std::vector<engine::Ref<ui::Text>> m_MeaningNumbers;

    void PlaceOffensiveIcon();
    void AddMeaningNumber(int number, float descriptionHeight);
};

/*
 * Fills one word's dictionary page. SetWordItem writes the word, joins its meanings into a single
 * description, and uses the height of the text so far to place the number of the next meaning
 * beside it. LinkCrossReference turns mentions of a related word into links, and the first meaning
 * with such a mention also lists that word's own meanings.
 */
#include "Gameplay/Dictionary/DictionaryItem.h"

#include <regex>

#include <fmt/format.h>

#include "Gameplay/Dictionary/WordList.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"

namespace {

// The word as a pattern that matches only itself: a dictionary entry must not be able to change the pattern.
std::string Escaped(std::string_view text) {
    static constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{}/-)";
    std::string escaped;
    for (const char c : text) {
        // A special character gets a backslash in front, so "a.b" becomes "a\.b" and its dot
        // matches only a dot.
        if (kSpecial.find(c) != std::string_view::npos) {
            escaped.push_back('\\');
        }
        escaped.push_back(c);
    }
    return escaped;
}

}  // namespace

std::string DictionaryItem::LinkCrossReference(const std::string& meaning, std::string_view crossReference, bool& mentioned) {
    mentioned = false;
    if (crossReference.empty()) {
        return meaning;
    }
    // The word must stand between two characters that are not ASCII letters or digits: "cat" is
    // found in "a cat." but not in "a catalog". Because a character is needed on both sides, a
    // mention at the very start or end of the text is not linked.
    const std::regex pattern("([^a-zA-Z0-9])(" + Escaped(crossReference) + ")([^a-zA-Z0-9])");
    if (!std::regex_search(meaning, pattern)) {
        return meaning;
    }
    mentioned = true;
    // The match includes the characters on either side, so $1 and $3 put them back around the
    // link.
    return std::regex_replace(meaning, pattern, "$1<color=#006600><u><link=\"$2\">$2</link></u></color>$3");
}

void DictionaryItem::SetWordItem(const WordDefinition* definition, const WordList* dictionary) {
    if (definition == nullptr || !m_WordLabel || !m_DescriptionLabel || !m_MeaningIndicator || !m_ScrollView) {
        return;
    }
    m_ScrollView->SetContent(m_Content);
    m_WordLabel->SetText(definition->VisibleText());
    m_MeaningIndicator->SetText("1");
    if (definition->IsBadWord) {
        // Runs after the word is set, because the icon's place is measured from the label's width.
        PlaceOffensiveIcon();
    }
    if (!definition->MeaningText) {
        return;
    }
    const std::vector<std::string>& meanings = *definition->MeaningText;
    std::string description;
    bool referenced = false;
    for (std::size_t index = 0; index < meanings.size(); ++index) {
        bool mentioned = false;
        std::string meaning = LinkCrossReference(meanings[index], definition->CrossReference, mentioned);
        // The other word's meanings are added once, under the first meaning that mentions it;
        // later mentions are only linked.
        if (mentioned && !referenced) {
            referenced = true;
            const WordDefinition* other = dictionary != nullptr ? dictionary->ValidateWord(definition->CrossReference) : nullptr;
            if (other != nullptr && other->MeaningText) {
                for (std::size_t sense = 0; sense < other->MeaningText->size(); ++sense) {
                    // Letters run from (a) to (z) and then start again at (a) for the 27th
                    // meaning.
                    meaning += fmt::format("\n  ({}) {}", static_cast<char>('a' + sense % 26), (*other->MeaningText)[sense]);
                }
            }
        }
        description += meaning + "\n\n";
        // The label is set again on each pass so that its preferred height covers the text up to
        // here, which is where the next number belongs. With three meanings, the passes for the
        // first two add the numbers 2 and 3.
        m_DescriptionLabel->SetText(description);
        if (index + 1 < meanings.size()) {
            AddMeaningNumber(static_cast<int>(index) + 2, m_DescriptionLabel->preferredHeight());
        }
    }
    const float height = m_DescriptionLabel->preferredHeight();
    if (m_Content) {
        m_Content->SetSizeDelta({m_Content->sizeDelta().x, height});
    }
    // Text too short to need scrolling is clamped, so that it cannot be dragged out of place.
    if (height < kScrollingHeight) {
        m_ScrollView->SetMovementType(ui::ScrollRect::MovementType::Clamped);
    }
}

void DictionaryItem::PlaceOffensiveIcon() {
    if (!m_OffensiveIcon) {
        return;
    }
    m_OffensiveIcon->gameObject()->SetActive(true);
    const engine::Vector2 at = m_OffensiveIcon->anchoredPosition();
    // With a word 200 wide and an icon 40 wide, x is 200 - 20 + 5 = 185; the height is left as it
    // was.
    const float x = m_WordLabel->preferredWidth() - m_OffensiveIcon->sizeDelta().x / 2.0f + 5.0f;
    m_OffensiveIcon->SetAnchoredPosition({x, at.y});
}

void DictionaryItem::AddMeaningNumber(int number, float descriptionHeight) {
    engine::GameObject* copy = engine::GameObject::Create(fmt::format("MeaningIndicator_{}", number));
    copy->transform()->SetParent(m_MeaningIndicator->transform()->parent(), false);
    auto* rect = copy->AddComponent<ui::RectTransform>();
    auto* label = copy->AddComponent<ui::Text>();
    const auto* indicator = m_MeaningIndicator->gameObject()->GetComponent<ui::RectTransform>();
    // Shares the first number's x and hangs below the text above it: a height of 120 gives y =
    // -155.
    rect->SetAnchoredPosition({indicator != nullptr ? indicator->anchoredPosition().x : 0.0f, -35.0f - descriptionHeight});
    label->SetText(std::to_string(number));
    m_MeaningNumbers.emplace_back(label);
}

void DictionaryItem::EnableInput(bool enabled) {
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(enabled);
    }
}

/*
 * Checks how a text component lays out its lines and how a localisation component fills it. Each
 * test builds labels through Label, then reads the layout back or changes the term, the language
 * or the active state. Layout is built when it is read, so textInfo can be checked straight after
 * SetText without letting a frame pass.
 */
#include "Platform/UI/Text.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Localization/Localize.h"
#include "UiFixture.h"

namespace {

using engine::Vector2;
using ui::Text;

class TextTest : public uitest::UiTest {
protected:
    // At the default font size of 10 a line is 12 high, the figure that the expected heights build
    // on; a test with another size has to work out its own.
    Text* Label(const std::string& text, float width, float fontSize = 10) {
        Text* label = Child("label", canvas_->transform(), {}, {width, 100})->gameObject()->AddComponent<Text>();
        label->SetFontSize(fontSize);
        label->SetText(text);
        return label;
    }
};

TEST_F(TextTest, LinesBreakAtSpacesWithinTheWidth) {
    struct Case {
        std::string text;
        float width;  // a glyph is 5 wide
        int lines;
        // The widest line when only hard breaks count: "hello world" wraps in a width of 40 yet
        // still prefers 11 × 5 = 55.
        float preferredWidth;
    };
    const Case cases[] = {
        {"", 100, 0, 0},
        {"hello", 100, 1, 25},
        {"hello world", 40, 2, 55},
        {"hello world", 55, 1, 55},
        {"abcdefghij", 20, 3, 50},           // a long word breaks between characters
        {"one\ntwo\n", 100, 3, 15},          // an empty last line after a final break
        {"<b>bold</b> <color=#f00>x</color>", 100, 1, 30},  // tags take no room
        {"a < b", 100, 1, 25},               // a lone "<" is text
    };
    for (const Case& c : cases) {
        Text* label = Label(c.text, c.width);
        ASSERT_NE(label->textInfo(), nullptr);
        EXPECT_EQ(label->textInfo()->lineCount, c.lines) << c.text;
        EXPECT_EQ(label->preferredWidth(), c.preferredWidth) << c.text;
        EXPECT_EQ(label->preferredHeight(), static_cast<float>(c.lines) * 12.0f) << c.text;
    }
}

TEST_F(TextTest, RawTextStaysReadableAndParsedTextDropsTags) {
    Text* label = Label("<b>Level</b> 3", 100);
    EXPECT_EQ(label->text(), "<b>Level</b> 3");
    EXPECT_EQ(label->GetParsedText(), "Level 3");
}

TEST_F(TextTest, CharacterPositionsStartTopLeftAndBoundsCoverTheLines) {
    Text* label = Label("ab cd", 10, 10);  // the rectangle is 10 × 100 around its centre
    const ui::TextInfo* info = label->textInfo();
    ASSERT_NE(info, nullptr);
    // The space at the wrap gets no entry, so index 2 is the "c" that opens the second line, whose
    // bottom is 50 - 2 × 12 = 26.
    ASSERT_EQ(info->characterCount, 4);
    EXPECT_EQ(info->characterInfo[0].bottomLeft, Vector2(-5, 38));
    EXPECT_EQ(info->characterInfo[1].topRight, Vector2(5, 50));
    EXPECT_EQ(info->characterInfo[2].lineNumber, 1);
    EXPECT_EQ(info->characterInfo[2].bottomLeft, Vector2(-5, 26));
    const engine::Bounds bounds = label->textBounds();
    EXPECT_EQ(Vector2(bounds.size()), Vector2(10, 24));
}

TEST_F(TextTest, LineSpacingAddsHundredthsOfTheFontSize) {
    Text* label = Label("a\nb", 100, 20);
    label->SetLineSpacing(50);
    // 20 × 1.2 = 24, plus 50 hundredths of 20 = 10, makes 34 a line; both lines get the extra,
    // hence 68.
    EXPECT_EQ(label->LineHeight(), 34.0f);
    EXPECT_EQ(label->preferredHeight(), 68.0f);
}

TEST_F(TextTest, InactiveLabelKeepsItsLastLayoutUntilForced) {
    Text* label = Label("one", 100);
    label->gameObject()->SetActive(false);
    // Nothing read the layout while the label was active, and reading it on an inactive label does
    // not build one.
    EXPECT_EQ(label->textInfo(), nullptr);
    label->SetText("one\ntwo");
    EXPECT_EQ(label->ForceMeshUpdate().lineCount, 2);
    label->SetText("one\ntwo\nthree");
    EXPECT_EQ(label->textInfo()->lineCount, 2);
}

TEST_F(TextTest, LabelBoundToATermFollowsTheLanguage) {
    Text* label = Label("", 100);
    auto* localize = label->gameObject()->AddComponent<loc::Localize>();
    localize->SetTerm("UI/play");
    EXPECT_EQ(label->text(), "Play");
    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(label->text(), "Jouer");
    // A term without a translation clears the label instead of leaving the previous word.
    localize->SetTerm("UI/missing");
    EXPECT_EQ(label->text(), "");
}

TEST_F(TextTest, DisabledBindingStopsFollowingUntilEnabledAgain) {
    Text* label = Label("", 100);
    auto* localize = label->gameObject()->AddComponent<loc::Localize>();
    localize->SetTerm("UI/ok");
    localize->SetEnabled(false);
    loc::Localization::SetCurrentLanguage("fr-FR");
    EXPECT_EQ(label->text(), "OK");
    // Enabling applies the current language at once, so the change made while disabled is caught
    // up.
    localize->SetEnabled(true);
    EXPECT_EQ(label->text(), "D'accord");
}

}  // namespace

/*
 * Bends a one-line label along an arc and checks the result on the vertices of its mesh. The
 * fixture keeps the flat vertices from before the bending, and the tests compare the bent mesh
 * with them or measure how far a character's baseline has turned. They cover how wide an arc the
 * text takes, what stays in place, labels with nothing to bend, and the return to flat text when
 * the component is disabled.
 */
#include "UI/TextProOnACurve.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

class TextProOnACurveTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The flat vertices are taken before the curve component is added, as they could not be read
    // from the bent mesh later. Each call replaces label_ and flat_, so Tilt refers to the label
    // made last. The wide box and the missing word wrap keep the text on one line.
    TextProOnACurve& Curve(const std::string& words, float fontSize = 36.0f) {
        engine::GameObject* object = engine::GameObject::Create("Title");
        object->AddComponent<ui::RectTransform>()->SetSizeDelta({2000, 100});
        label_ = object->AddComponent<ui::Text>();
        label_->SetEnableWordWrapping(false);
        label_->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
        label_->SetFontSize(fontSize);
        label_->SetText(words);
        flat_ = label_->ForceMeshUpdate().vertices;
        return *object->AddComponent<TextProOnACurve>();
    }

    // The turn of a character's baseline, in degrees (anticlockwise).
    float Tilt(int character) const {
        // Each character has four corners in a row; the first and the fourth are the two ends of
        // its lower edge, so the angle between them is the turn.
        const auto& corners = *label_->MeshVertices();
        const engine::Vector3 left = corners[static_cast<std::size_t>(character) * 4];
        const engine::Vector3 right = corners[static_cast<std::size_t>(character) * 4 + 3];
        return std::atan2(right.y - left.y, right.x - left.x) * 180.0f / std::numbers::pi_v<float>;
    }

    ui::Text* label_ = nullptr;
    std::vector<engine::Vector3> flat_;
};

struct SpanCase {
    std::string words;
    float maxDegreesPerLetter;
    float firstTilt;  // the first character's centre sits (its offset from the middle / width) of the span away
};

TEST_F(TextProOnACurveTest, ALineSpansTheArcOrItsDegreesPerLetterWhicheverIsLess) {
    // The first centre of n equal letters lies (n - 1) / 2 letters from the middle. For "abc" that
    // is a third of the width: 60 / 3 = 20 degrees, or 180 / 3 = 60 when the limit of 360 a letter
    // leaves the whole arc. For 20 letters it is 9.5 / 20 of 180, or 85.5.
    const std::vector<SpanCase> cases = {
        {"abc", 20.0f, 60.0f / 3.0f},                           // 3 × 20 = 60 of the 180 degrees
        {"abcdefghijklmnopqrst", 20.0f, 180.0f * 9.5f / 20.0f},  // 20 × 20 = 400: the arc's 180
        {"abc", 360.0f, 180.0f / 3.0f},
    };
    for (const SpanCase& c : cases) {
        TextProOnACurve& curve = Curve(c.words);
        curve.SetMaxDegreesPerLetter(c.maxDegreesPerLetter);
        EXPECT_NEAR(Tilt(0), c.firstTilt, 0.01f) << c.words;
        EXPECT_NEAR(Tilt(static_cast<int>(c.words.size()) - 1), -c.firstTilt, 0.01f) << c.words;
        // Removed at once because no frame runs between the cases.
        engine::Object::DestroyImmediate(curve.gameObject());
    }
}

TEST_F(TextProOnACurveTest, TheMiddleCharacterStandsUprightAtTheTopAndSpacesStayWhereTheyWere) {
    TextProOnACurve& upright = Curve("abcde");
    EXPECT_NEAR(Tilt(2), 0.0f, 0.01f);
    const auto& top = *label_->MeshVertices();
    // Corners 8 to 11 belong to character 2, and 8 and 10 are opposite ones, so their mean x is
    // the character's centre.
    EXPECT_NEAR((top[8].x + top[10].x) / 2.0f, 0.0f, 0.01f) << "the middle of the text stands over the centre";
    EXPECT_NEAR(top[8].y, upright.Radius(), 0.01f) << "the baseline of the last line lies on the circle";
    engine::Object::DestroyImmediate(upright.gameObject());

    Curve("ab cd");
    const auto& bent = *label_->MeshVertices();
    EXPECT_NEAR(Tilt(1), 36.0f, 0.01f) << "b stands a fifth of the width left of the middle: a fifth of 180";
    for (std::size_t corner = 8; corner < 12; ++corner) {
        EXPECT_EQ(bent[corner], flat_[corner]) << "the space is not moved";
    }
    // Shows that the bending did run; otherwise an unmoved space would prove nothing.
    EXPECT_NE(bent[0], flat_[0]);
}

TEST_F(TextProOnACurveTest, AnEmptyOrWidthlessLabelStaysFlatAndDisablingFlattensTheText) {
    struct FlatCase {
        std::string words;
        float fontSize;
    };
    // Neither an empty text nor a font size of 0 has any width to spread over the arc, so the mesh
    // must equal the flat one exactly.
    for (const FlatCase& c : {FlatCase{"", 36.0f}, FlatCase{"abc", 0.0f}}) {
        TextProOnACurve& curve = Curve(c.words, c.fontSize);
        EXPECT_EQ(*label_->MeshVertices(), flat_) << '"' << c.words << "\" at " << c.fontSize;
        engine::Object::DestroyImmediate(curve.gameObject());
    }
    TextProOnACurve& curve = Curve("abc");
    ASSERT_NE(*label_->MeshVertices(), flat_);
    curve.SetEnabled(false);
    EXPECT_EQ(*label_->MeshVertices(), flat_);
    curve.SetEnabled(true);
    label_->SetText("abcd");
    // Four letters put the first centre 1.5 / 4 of the width from the middle: 67.5 degrees of 180.
    EXPECT_NEAR(Tilt(0), 180.0f * 1.5f / 4.0f, 0.01f) << "a new layout is bent again";
}

}  // namespace

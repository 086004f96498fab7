// The sparkle that flashes over an element and the label box that shrinks to its text.
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/SparkleHighlight.h"
#include "UI/TextBoxFitter.h"
#include "Utilities/GameObjects.h"

namespace {

class SmallWidgetsTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(SmallWidgetsTest, TheSparkleFlashesForOnePointTwoSecondsAndEndsInvisible) {
    auto* rect = GameObjects::New<ui::RectTransform>("Sparkle");
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    auto* sparkle = rect->gameObject()->AddComponent<SparkleHighlight>();
    sparkle->Hide();
    EXPECT_FLOAT_EQ(rect->localScale().x, 0);
    EXPECT_FLOAT_EQ(image->color().a, 0);

    sparkle->Show();
    host_.Advance(0.31f);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_NEAR(rect->localScale().x, 1, 1e-3);
    host_.Advance(0.4f);
    EXPECT_NEAR(rect->localEulerAngles().z, 180, 0.5f) << "turned half round";
    host_.Advance(0.6f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0) << "gone after 1.2 s";
    sparkle->Show();
    sparkle->Show();
    host_.Advance(1.3f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0) << "a second show starts the flash over";
}

TEST_F(SmallWidgetsTest, ALabelBoxShrinksToItsTextAndGrowsOnlyWhenTheTextChanges) {
    auto* rect = GameObjects::New<ui::RectTransform>("Label");
    rect->SetSizeDelta({400, 50});
    auto* label = rect->gameObject()->AddComponent<ui::Text>();
    label->SetFontSize(20);
    label->SetText("four");  // 4 glyphs of 10 units
    rect->gameObject()->AddComponent<TextBoxFitter>();
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 40);
    rect->SetSizeDelta({30, 50});
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 30) << "the same text does not grow the box";
    label->SetText("longer");
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 60);
}

}  // namespace

// The sparkle that flashes over an element, the label box that shrinks to its text, the image toggle and the
// avatar chooser's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/UserInventory.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/AvatarSelectButton.h"
#include "UI/ImageToggle.h"
#include "UI/SparkleHighlight.h"
#include "UI/TextBoxFitter.h"
#include "Utilities/GameObjects.h"

namespace {

// Builds widgets by hand on bare game objects, without the hub or its prefabs. Each test gets its
// own host, and time moves only when the test advances it.
class SmallWidgetsTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(SmallWidgetsTest, TheSparkleFlashesForOnePointTwoSecondsAndEndsInvisible) {
    auto* rect = GameObjects::New<ui::RectTransform>("Sparkle");
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    auto* sparkle = rect->gameObject()->AddComponent<SparkleHighlight>();
    // Hidden first, so that the scale and the alpha seen later can only come from Show.
    sparkle->Hide();
    EXPECT_FLOAT_EQ(rect->localScale().x, 0);
    EXPECT_FLOAT_EQ(image->color().a, 0);

    sparkle->Show();
    host_.Advance(0.31f);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_NEAR(rect->localScale().x, 1, 1e-3);
    // 0.31 s and 0.4 s make 0.71 s into the flash. The half degree of tolerance allows for the
    // turn being sampled at whole frames.
    host_.Advance(0.4f);
    EXPECT_NEAR(rect->localEulerAngles().z, 180, 0.5f) << "turned half round";
    host_.Advance(0.6f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0) << "gone after 1.2 s";
    // If the second call queued another flash behind the first, the two would last 2.4 s and the
    // sparkle would still be there after 1.3 s.
    sparkle->Show();
    sparkle->Show();
    host_.Advance(1.3f);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0) << "a second show starts the flash over";
}

// The width follows the number of glyphs: "four" narrows the box from 400 to 40, and "longer" with
// its 6 glyphs widens it to 60.
TEST_F(SmallWidgetsTest, ALabelBoxShrinksToItsTextAndGrowsOnlyWhenTheTextChanges) {
    auto* rect = GameObjects::New<ui::RectTransform>("Label");
    rect->SetSizeDelta({400, 50});
    auto* label = rect->gameObject()->AddComponent<ui::Text>();
    label->SetFontSize(20);
    label->SetText("four");  // 4 glyphs of 10 units
    rect->gameObject()->AddComponent<TextBoxFitter>();
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 40);
    // 30 is narrower than the text's 40, so a fitter that measured on every frame would widen the
    // box again.
    rect->SetSizeDelta({30, 50});
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 30) << "the same text does not grow the box";
    label->SetText("longer");
    host_.Frames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 60);
}

// A toggle that was never set reads as on, but setting it on still counts as a change: the first
// SetOn(true) sends an event, and the second does not.
TEST_F(SmallWidgetsTest, AnUnsetToggleCountsAsOnAndTurnsWithOneEventPerChange) {
    auto* rect = GameObjects::New<ui::RectTransform>("Toggle");
    auto* toggle = rect->gameObject()->AddComponent<ImageToggle>();
    auto* mark = GameObjects::New<ui::RectTransform>("Checkmark");
    toggle->m_Checkmark = mark->gameObject();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    EXPECT_TRUE(toggle->isOn());

    toggle->SetOn(true);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "an unset toggle set on animates and tells";
    // At 0.16 s the checkmark is caught in mid-pop, above 1.4 times its size. By 0.36 s it must be
    // back at exactly 1.
    host_.Advance(0.16f);
    EXPECT_GT(mark->localScale().x, 1.4f) << "the checkmark pops";
    host_.Advance(0.2f);
    EXPECT_FLOAT_EQ(mark->localScale().x, 1);
    toggle->SetOn(true);
    EXPECT_EQ(changes.size(), 1u) << "on again does nothing";

    toggle->SetIsOn(false);
    // The checkmark's object is checked only after 0.4 s, which leaves the change to off time to
    // play out.
    host_.Advance(0.4f);
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle->ConfigOnState(true);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    EXPECT_EQ(changes.size(), 2u) << "configured without the event";
}

// UserData is one shared instance, so each test puts in a fresh inventory and fresh flags.
// Otherwise avatars owned or marked new in one test would carry over into the next.
class AvatarSelectButtonTest : public SmallWidgetsTest {
protected:
    AvatarSelectButtonTest() {
        UserData::Instance().Inventory = std::make_shared<UserInventory>();
        UserData::Instance().StateFlags = std::make_shared<StateFlagManager>();
    }

    static void Own(const std::string& id) {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = id;
        UserData::Instance().Inventory->AddItem(instance);
    }

    // The image and the button are in place before ConfigureForAvatar runs. The callback writes to
    // chosen_ through this, so it may only fire while the fixture lives, and it stays empty until
    // an avatar is chosen.
    AvatarSelectButton& Make(const std::string& id, int order) {
        auto* rect = GameObjects::New<ui::RectTransform>(id);
        rect->SetSizeDelta({100, 100});
        rect->gameObject()->AddComponent<ui::Image>();
        auto* button = rect->gameObject()->AddComponent<AvatarSelectButton>();
        button->Button = rect->gameObject()->AddComponent<ui::Button>();
        button->ConfigureForAvatar(id, [this](AvatarSelectButton& chosen) { chosen_ = chosen.AvatarID; }, order);
        return *button;
    }

    std::string chosen_;
};

TEST_F(AvatarSelectButtonTest, AnOwnedAvatarIsChosenByItsButtonALockedOneShowsTheMystery) {
    // Only avatar_b is owned and marked new. avatar_a is neither, which makes it the locked one.
    Own("avatar_b");
    UserData::Instance().StateFlags->AddFlag(AvatarSelectButton::kNewAvatarFlag, "avatar_b");
    AvatarSelectButton& owned = Make("avatar_b", 0);
    AvatarSelectButton& locked = Make("avatar_a", 1);
    EXPECT_TRUE(owned.IsNew());
    EXPECT_FALSE(locked.Has());
    ASSERT_TRUE(ui::Click(*owned.Button));
    EXPECT_EQ(chosen_, "avatar_b");
    EXPECT_FALSE(locked.Button->interactable());
    EXPECT_NE(GameObjects::FindChildObject(*locked.gameObject(), "mystery_overlay"), nullptr);
    // The locked avatar's own image is switched off while the overlay child stands in its place.
    EXPECT_FALSE(locked.Button->GetComponent<ui::Image>()->enabled());
}

TEST_F(AvatarSelectButtonTest, OwnedAvatarsSortFirstThenByIdThenInTheOrderMade) {
    Own("zeta");
    Own("twin");
    std::vector<AvatarSelectButton*> buttons{&Make("alpha", 0), &Make("twin", 1), &Make("zeta", 2), &Make("twin", 3)};
    // The two twins swap their orders, so the list goes in as alpha 0, twin 3, zeta 2, twin 1. A
    // sort that merely kept equal ids as they came would leave twin 3 ahead of twin 1.
    buttons[3]->InitialOrder = 1;
    buttons[1]->InitialOrder = 3;
    AvatarSelectButton::SortList(buttons);
    std::vector<std::string> ids;
    std::vector<int> orders;
    for (const AvatarSelectButton* button : buttons) {
        ids.push_back(button->AvatarID);
        orders.push_back(button->InitialOrder);
    }
    // By id alone alpha would come first. It is not owned, so it goes behind zeta.
    EXPECT_EQ(ids, (std::vector<std::string>{"twin", "twin", "zeta", "alpha"})) << "the locked one last";
    EXPECT_EQ(orders, (std::vector<int>{1, 3, 2, 0}));
}

}  // namespace

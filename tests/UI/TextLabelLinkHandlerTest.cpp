/*
 * Taps on a label with link tags and checks what each tap leads to. A link whose id is in the
 * handler's list opens the address stored there, a link with any other id is passed to the onClick
 * listeners, and text outside the links does nothing. The fixture builds a canvas, an event system
 * and a label at known coordinates, so that a tap position picks out a known word.
 */
#include "UI/TextLabelLinkHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

namespace {

// "Read the <link="terms">terms</link> or <link=help>ask</link>" on one line from x 0 at 20 units a glyph,
// on a canvas of scale 1, in the top line of the box (y 52..100): "terms" spans x 180..280, "ask" x 380..440.
class TextLabelLinkHandlerTest : public ::testing::Test {
protected:
    TextLabelLinkHandlerTest() {
        engine::Screen::SetResolution(1000, 1000);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*canvas->transform(), "Label");
        // Anchors, pivot and position at zero put the label's lower left corner at the screen's
        // origin, so tap coordinates can be read as label coordinates.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({1000, 100});
        rect->SetAnchoredPosition({0, 0});
        auto* label = rect->gameObject()->AddComponent<ui::Text>();
        label->SetFontSize(40);
        label->SetRaycastTarget(true);
        label->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Left);
        label->SetText(R"(Read the <link="terms">terms</link> or <link=help>ask</link>)");
        handler_ = rect->gameObject()->AddComponent<TextLabelLinkHandler>();
        // Only "terms" is listed; "help" is left out so that a tap on it has to go to onClick.
        handler_->m_URLs = {{.id = "terms", .url = "https://example.org/terms"}};
        handler_->onClick.AddListener([this](const std::string& id) { clicked_.push_back(id); });
    }

    // As a member it is constructed before the constructor's body runs, so the host already exists
    // when the body creates its objects.
    engine::TestHost host_;
    TextLabelLinkHandler* handler_ = nullptr;
    std::vector<std::string> clicked_;
};

TEST_F(TextLabelLinkHandlerTest, LinksAreFoundByTheCharactersTheySpan) {
    const auto links =
        TextLabelLinkHandler::FindLinks(R"(Read the <link="terms">terms</link> or <link=help>ask</link>)");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "terms");
    // Positions count visible characters, not tags: "Read the " takes 0 to 8, so "terms" starts at
    // 9 and ends before 14. Four more for " or " put "ask" at 18.
    EXPECT_EQ(links[0].first, 9);
    EXPECT_EQ(links[0].end, 14);
    EXPECT_EQ(links[1].id, "help");
    EXPECT_EQ(links[1].first, 18);
    EXPECT_TRUE(TextLabelLinkHandler::FindLinks("no <b>links</b> here").empty());
}

TEST_F(TextLabelLinkHandlerTest, AListedLinkOpensItsAddressAnotherIsHandedOnAndPlainWordsDoNothing) {
    ui::TapAt({200, 80});
    ASSERT_EQ(engine::OpenURLTesting::Opened().size(), 1u);
    EXPECT_EQ(engine::OpenURLTesting::Opened().back(), "https://example.org/terms");
    ui::TapAt({400, 80});
    EXPECT_EQ(clicked_, std::vector<std::string>{"help"});
    ui::TapAt({40, 80});
    // Right of the last word but still inside the label's 1000 wide box, so the label is hit
    // without any character under the tap.
    ui::TapAt({900, 80});
    EXPECT_EQ(clicked_.size(), 1u);
    EXPECT_EQ(engine::OpenURLTesting::Opened().size(), 1u);
}

}  // namespace

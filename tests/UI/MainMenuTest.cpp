// The main menu's pieces on the hub made from its table: the help button's subjects, the configuration's names,
// the right column's choice of events and deals, a side button's slide and badge, the bottom row's layout and
// the menu's slide in and out.
#include "UI/MainMenu.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Support/SupportDesk.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/HubFixture.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/MainMenuConfig.h"
#include "UI/MainMenuSideButton.h"
#include "Utilities/GameObjects.h"
#include "Utilities/HelpButtonSubjects.h"
#include "Utilities/IDItem.h"

namespace {

using uitest::HubTest;

// The base fixture builds the hub first, then this constructor creates the services, so both exist
// before a test presses anything.
class MainMenuTest : public HubTest {
protected:
    // The services hub passes the help button's pages on to the support desk.
    MainMenuTest() { ServicesHandler::CreateInstance(); }

    // What a press on the help button asked of the support desk; empty when it asked nothing.
    std::string PressHelp() {
        // The desk's record keeps growing, so only a longer list proves that this press opened
        // something; its last entry alone could come from an earlier press.
        const std::size_t before = sdk::support::SupportDeskTesting::Record().opened.size();
        ui::Click(*hub_->InfoButton);
        const auto& opened = sdk::support::SupportDeskTesting::Record().opened;
        return opened.size() > before ? opened.back() : std::string();
    }
};

struct SubjectCase {
    HelpButtonSubjects subject;
    std::string opens;
};

TEST_F(MainMenuTest, EachHelpSubjectOpensItsPageAndThoseWithoutOneLeaveTheButtonSilent) {
    const std::vector<SubjectCase> cases = {
        {HelpButtonSubjects::Map2D, "faq:35"},         {HelpButtonSubjects::Shop, "section:24"},
        {HelpButtonSubjects::Levelstart, "section:7"}, {HelpButtonSubjects::Collection, "section:15"},
        {HelpButtonSubjects::treasures, "faq:73"},     {HelpButtonSubjects::treasure, "faq:73"},
        {HelpButtonSubjects::uniyak, "faq:75"},        {HelpButtonSubjects::multiLingo, ""},
        {HelpButtonSubjects::wordLengths, ""},         {HelpButtonSubjects::lost_found, ""},
    };
    for (const SubjectCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.subject));
        // A subject bound before must not answer for one without a page.
        hub_->HandleHelpButton(HelpButtonSubjects::Tasks);
        hub_->HandleHelpButton(c.subject);
        EXPECT_EQ(PressHelp(), c.opens);
    }
}

TEST_F(MainMenuTest, BindingASubjectTwiceLeavesOneListener) {
    hub_->HandleHelpButton(HelpButtonSubjects::Vault);
    hub_->HandleHelpButton(HelpButtonSubjects::Vault);
    // Binding replaces the earlier listener instead of adding to it; a second one would open the
    // page twice on one press. A subject without a page clears the listener and leaves none.
    EXPECT_EQ(hub_->InfoButton->onClick().GetListenerCount(), 1u);
    EXPECT_EQ(PressHelp(), "faq:123");
    hub_->HandleHelpButton(HelpButtonSubjects::lost_found);
    EXPECT_EQ(hub_->InfoButton->onClick().GetListenerCount(), 0u);
}

// The lookup accepts a name in its own spelling or in lower case with underscores, so LetterPowers
// and letter_powers meet at the same id. An unknown or empty name gives None rather than an error.
TEST(MainMenuConfigTest, NamesMatchInLowerCaseWithUnderscores) {
    EXPECT_EQ(MainMenuConfig::IdOf("LetterPowers"), MainMenuButtonID::LetterPowers);
    EXPECT_EQ(MainMenuConfig::IdOf("letter_powers"), MainMenuButtonID::LetterPowers);
    EXPECT_EQ(MainMenuConfig::IdOf("piggy_bank"), MainMenuButtonID::PiggyBank);
    EXPECT_EQ(MainMenuConfig::IdOf("XPWallet"), MainMenuButtonID::XPWallet);
    EXPECT_EQ(MainMenuConfig::IdOf("Nonsense"), MainMenuButtonID::None);
    EXPECT_EQ(MainMenuConfig::IdOf(""), MainMenuButtonID::None);
}

struct ReadCase {
    const char* value;
    std::vector<std::string> bottom;
    std::vector<std::string> left;
    bool warns;
};

// A null and an empty object count as an empty configuration and stay silent, while a string or an
// array at the top yields empty lists and a warning. In the last case a string stands in place of
// a list and three of the four entries on the left are not strings: Vault is kept and the four
// misfits share one warning. Names are kept as written, so Shop and shop both remain.
TEST(MainMenuConfigTest, WhatIsNoListOfNamesIsLeftOutWithOneWarning) {
    const std::vector<ReadCase> cases = {
        {R"({"bottom":["Shop","shop"],"left":["Doveva"]})", {"Shop", "shop"}, {"Doveva"}, false},
        {R"(null)", {}, {}, false},
        {R"({})", {}, {}, false},
        {R"("bottom")", {}, {}, true},
        {R"([["Shop"]])", {}, {}, true},
        {R"({"bottom":"Shop","left":[1,"Vault",{},null]})", {}, {"Vault"}, true},
    };
    int warnings = 0;
    // The handler writes to a local, so it has to be unsubscribed before the test returns;
    // otherwise a later message would write to a dead variable.
    const auto token = engine::Debug::MessageReceived().Subscribe([&warnings](engine::LogType type, const std::string&) {
        warnings += type == engine::LogType::Warning ? 1 : 0;
    });
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.value);
        warnings = 0;
        const MainMenuConfig config = MainMenuConfig::Read(nlohmann::json::parse(c.value));
        EXPECT_EQ(config.bottom, c.bottom);
        EXPECT_EQ(config.left, c.left);
        EXPECT_EQ(warnings, c.warns ? 1 : 0);
    }
    engine::Debug::MessageReceived().Unsubscribe(token);
}

std::vector<MainMenuButtonID> Kinds(const std::vector<MainMenu::SideItem>& items) {
    std::vector<MainMenuButtonID> kinds;
    for (const auto& item : items) {
        kinds.push_back(item.id);
    }
    return kinds;
}

// The column has five places. Deals take up to four and events fill what is left, placed in front:
// 4 deals and 3 events give 5 - 4 = 1 event, 2 deals and 7 events give 3 events. With the flag
// false no event is chosen, yet the deals still stop at four.
TEST(MainMenuRightColumnTest, EventsComeFirstAndKeepAPlaceBesideAtMostFourDeals) {
    std::vector<IDItem> pool(8);
    // The pointers refer into pool, which must outlive the lists and not grow meanwhile. Events
    // and deals can share its items because just their kinds are compared.
    const auto first = [&pool](std::size_t n) {
        std::vector<const IDItem*> items;
        for (std::size_t i = 0; i < n; ++i) {
            items.push_back(&pool[i]);
        }
        return items;
    };
    using B = MainMenuButtonID;
    std::vector<MainMenu::SideItem> items;
    MainMenu::ChooseRightItems(first(4), first(3), true, items);
    EXPECT_EQ(Kinds(items), (std::vector<B>{B::Event, B::Deal, B::Deal, B::Deal, B::Deal}));
    MainMenu::ChooseRightItems({}, first(7), true, items);
    EXPECT_EQ(Kinds(items), std::vector<B>(5, B::Event));
    MainMenu::ChooseRightItems(first(6), first(3), false, items);
    EXPECT_EQ(Kinds(items), std::vector<B>(4, B::Deal));
    MainMenu::ChooseRightItems(first(2), first(7), true, items);
    EXPECT_EQ(Kinds(items), (std::vector<B>{B::Event, B::Event, B::Event, B::Deal, B::Deal}));
}

// A side button whose feature decides, from outside, whether it hides.
class HidingButton : public MainMenuSideButton {
public:
    // Reported through IsHidden; a test changes it here and then calls an update for the button to
    // act on it.
    bool hidden = false;
    int clicks = 0;
    bool IsHidden() const override { return hidden; }
    void OnClick() override { ++clicks; }
};

class SideButtonTest : public ::testing::Test, protected engine::TestHost {
protected:
    SideButtonTest() {
        // Made as a template is: its members set before it wakes.
        auto* object = engine::GameObject::Create("SideButton");
        object->SetActive(false);
        rect_ = object->AddComponent<ui::RectTransform>();
        auto* button = object->AddComponent<ui::Button>();
        button_ = object->AddComponent<HidingButton>();
        button_->rectTransform = rect_;
        button_->Button = button;
        object->SetActive(true);
        Frames(1);
    }
    float X() const { return rect_->anchoredPosition().x; }

    ui::RectTransform* rect_ = nullptr;
    HidingButton* button_ = nullptr;
};

TEST_F(SideButtonTest, AHiddenButtonSlidesOffToTheLeftInAShortSlideAndCannotBePressed) {
    button_->hidden = true;
    button_->UpdateButton(0, true);
    // Presses are blocked as the slide starts, not when it ends, and are open again as soon as the
    // button starts back.
    EXPECT_FALSE(button_->Button->interactable());
    Advance(0.2F);
    // The offset is negative: after 0.2 s the button lies between it and 0, and by 0.45 s it has
    // arrived.
    EXPECT_GT(X(), MainMenuSideButton::OffscreenOffset);
    EXPECT_LT(X(), 0.0F);
    Advance(0.25F);
    EXPECT_FLOAT_EQ(X(), MainMenuSideButton::OffscreenOffset);
    button_->hidden = false;
    button_->UpdateButton(0, true);
    EXPECT_TRUE(button_->Button->interactable());
    Advance(0.45F);
    EXPECT_FLOAT_EQ(X(), 0.0F);
    ui::Click(*button_->Button);
    EXPECT_EQ(button_->clicks, 1);
}

TEST_F(SideButtonTest, AnUnchangedStateStartsNoSlideAndAnUpdateWithoutAnimationSnaps) {
    // Moves the rect without the button's knowledge. With the hidden state unchanged, an animated
    // update leaves it at -50; the update without animation writes the state's own place
    // regardless, here 0.
    rect_->SetAnchoredPosition({-50.0F, 0.0F});
    button_->UpdateX(true);
    Advance(0.5F);
    EXPECT_FLOAT_EQ(X(), -50.0F) << "already at its visible place: nothing moves";
    button_->UpdateX(false);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.0F);
}

TEST_F(SideButtonTest, TheBadgeShowsAPositiveAmountOnceItsStartHasCome) {
    auto* badge = engine::GameObject::Create("Badge");
    auto* text = badge->AddComponent<ui::Text>();
    const auto amount = [](std::int64_t) -> std::int64_t { return 1500; };
    // The last two arguments are the time now and the start: at 10 a start of 0 has come, one of
    // 11 has not. An amount of zero hides the badge even after the start.
    MainMenuSideButton::UpdateNotificationAmount(badge, text, amount, 10, 0);
    EXPECT_TRUE(badge->activeSelf());
    // Thousands are parted by a hair space. The escape takes exactly four hex digits, so the 500
    // after it is plain text.
    EXPECT_EQ(text->text(), "1\u200A500");
    MainMenuSideButton::UpdateNotificationAmount(badge, text, amount, 10, 11);
    EXPECT_FALSE(badge->activeSelf()) << "before its start date";
    MainMenuSideButton::UpdateNotificationAmount(badge, text, [](std::int64_t) -> std::int64_t { return 0; }, 10, 0);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(MainMenuTest, FiveTabsShareTheRowsWidthCentredOnIt) {
    ASSERT_TRUE(hub_->MainMenu);
    MainMenuBottomMenu& menu = *hub_->MainMenu->BottomButtons;
    ui::RectTransform& row = *menu.ButtonsParent;
    // With both anchors on one point the size delta is the true width, 1000. It is set before the
    // tabs are made, as they take their width from it: 1000 / 5 = 200, and the first centre is
    // -500 + 100 = -400.
    row.SetAnchorMin({0.5F, 0.5F});
    row.SetAnchorMax({0.5F, 0.5F});
    row.SetSizeDelta({1000.0F, 200.0F});
    menu.CreateButtons({"Shop", "Journals", "LetterPowers", "Explore", "Customization"});
    ASSERT_EQ(menu.Buttons().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const ui::RectTransform& tab = *menu.Buttons()[i]->rectTransform;
        EXPECT_FLOAT_EQ(tab.sizeDelta().x, 200.0F);
        EXPECT_FLOAT_EQ(tab.anchoredPosition().x, -400.0F + 200.0F * static_cast<float>(i));
    }
    EXPECT_EQ(menu.Get(MainMenuButtonID::Explore), menu.Buttons()[3].Get());
    menu.CreateButtons({"Shop"});
    EXPECT_EQ(menu.Buttons().size(), 5u) << "the tabs are built once";
}

TEST_F(MainMenuTest, WithoutTabsTheRowStaysAwayWhenTheMenuShows) {
    MainMenu& menu = *hub_->MainMenu;
    ASSERT_TRUE(menu.BottomButtons->Buttons().empty()) << "the hub's configuration has no \"bottom\"";
    // Shown without animation, so positions and active states can be read at once; a row without
    // tabs is left inactive at its hidden height.
    menu.Show(true, false, 0.0F);
    EXPECT_TRUE(menu.gameObject()->activeSelf());
    EXPECT_FALSE(menu.BottomButtons->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(menu.BottomButtons->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().y,
                    MainMenu::BottomHiddenY);
}

TEST_F(MainMenuTest, AShowRightAfterAHideCancelsTheHideAndSlidesInAFrameLater) {
    MainMenu& menu = *hub_->MainMenu;
    menu.Show(true, false, 0.0F);
    ui::RectTransform& play = *menu.PlayButton->gameObject()->GetComponent<ui::RectTransform>();
    EXPECT_FLOAT_EQ(play.anchoredPosition().y, MainMenu::PlayShownY);
    // Hide and show follow each other within one frame. Had the hide kept running, its end would
    // have deactivated the menu during the next second.
    menu.Show(false, true, 0.0F);
    menu.Show(true, true, 0.0F);
    Frames(1);
    EXPECT_FLOAT_EQ(play.anchoredPosition().y, MainMenu::PlayShownY) << "nothing moves in the first frame";
    Advance(1.0F);
    EXPECT_TRUE(menu.gameObject()->activeSelf()) << "the hide's end never came";
    EXPECT_FLOAT_EQ(play.anchoredPosition().y, MainMenu::PlayShownY);
    // Left to run, the same hide does end with the menu inactive, so the second waited above was
    // long enough to expose a leftover one.
    menu.Show(false, true, 0.0F);
    Advance(1.0F);
    EXPECT_FALSE(menu.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(play.anchoredPosition().y, MainMenu::PlayHiddenY);
}

TEST_F(MainMenuTest, TheDictionaryCountsNoWordBeforeItIsMade) {
    // The predicate accepts each word, so the zero can come only from the absent dictionary.
    EXPECT_EQ(hub_->CountDictionaryWords([](const std::string&) { return true; }), 0);
}

}  // namespace

/*
 * Plays the reward screen from the hub, from the request through chests, pages, taps and icon
 * flights to its own destruction. Show hands a list to the UI controller, whose three callbacks
 * append shown, done and hidden to heard_, so the tests can follow the stages in order. Animations
 * advance in the frames that the host runs, and a tap can finish them at once, so a test chooses
 * its moment by counting frames or by running until a condition holds. Holdings are set beforehand
 * and must stay unchanged, because the screen only presents. Derived fixtures add owned roofs for
 * the part choice and tabs for the bottom bar flights.
 */
#include "Progression/RewardSequence.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/UserData.h"
#include "Gameplay/GameplayScreens.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/PartRewardSelector.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/RewardSequenceItem.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "Story/ActiveTrainUnit.h"
#include "Story/TrainUnitsData.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/NotificationCircle.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/AudioManager.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

using Rewards = RewardSequence::Rewards;

// The hub as the start-up makes it, over a player holding 500 coins and 40 diamonds.
class RewardSequenceTest : public EconomyTest {
protected:
    UIController* hub_ = nullptr;
    // Grows across calls of Show. A test that shows several lists clears it or looks only at the
    // last entry.
    std::vector<std::string> heard_;

    // The order matters: the screens are registered before one is made by name, and the controller
    // is fetched only after the main widgets are made.
    void SetUp() override {
        EconomyTest::SetUp();
        RegisterUIScreens();
        RegisterGameplayScreens();
        RegisterProgressionScreens();
        ScreenLoader::Make(kMainUIWidgets, nullptr);
        hub_ = UIController::Instance();
        ASSERT_NE(hub_, nullptr);
        hub_->StartOfTheGame();
        const std::map<std::string, std::int32_t> held = {{"CO", 500}, {"DI", 40}};
        User().Currency->InitializeCurrencies(&held);
        host_.Frames(1);
    }

    // The returned screen is borrowed. It destroys itself after hidden, so a test that looks at it
    // later holds a Ref. A second call while the screen is up gives back the same object.
    RewardSequence* Show(const Rewards& rewards, bool bought = false) {
        hub_->TryReceiveRewards(
            rewards, bought, true, false, nullptr, [this] { heard_.emplace_back("shown"); },
            [this] { heard_.emplace_back("done"); }, [this] { heard_.emplace_back("hidden"); });
        return hub_->Kept<RewardSequence>(kRewardSequence);
    }
    // Frames until `done` holds, at most ten seconds of them; whether it came.
    template <class Check>
    bool RunUntil(Check done) {
        // The condition is asked before each frame, so one that already holds costs no frame. 600
        // frames are ten seconds at 60 a second.
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            host_.Frames(1);
        }
        return done();
    }
    // Invokes the click directly, so it also reaches the screen while the tap area is inactive;
    // the part choice test needs that. The ASSERT returns only from this helper, not from the test
    // that called it.
    static void Tap(RewardSequence& screen) {
        ASSERT_TRUE(screen.m_CollectClick);
        screen.m_CollectClick->onClick().Invoke();
    }
    // The icons taken out of their cards to fly home.
    static std::size_t IconsFlying(const RewardSequence& screen) {
        // An icon in flight is a direct child of the screen. Icons still inside their cards sit
        // deeper and are not counted.
        std::size_t flying = 0;
        for (std::size_t i = 0; i < screen.transform()->childCount(); ++i) {
            flying += screen.transform()->GetChild(i)->gameObject()->name() == "CurrencyIcon" ? 1 : 0;
        }
        return flying;
    }
    // Ten rewards make two pages of five. In the screen's order the hints H1 to H5 fill the first
    // page, and DI, CO, T1, T2 and T3 the second, so the coins do not fly until the second page is
    // collected.
    static Rewards Many() {
        Rewards list;
        for (const char* id : {"CO", "DI", "H1", "H2", "H3", "H4", "H5", "T1", "T2", "T3"}) {
            list.push_back(Resource::Make(ResType::Currency, 5, id));
        }
        return list;
    }
    // A sample of currencies, compared as a whole before and after a show to prove that nothing
    // was granted.
    std::map<std::string, int> Balances() const {
        std::map<std::string, int> balances;
        for (const char* id : {"CO", "DI", "H1", "H3", "T1"}) {
            balances[id] = Resource::GetAmountOfKind(ResType::Currency, id);
        }
        return balances;
    }
};

TEST_F(RewardSequenceTest, APageOfCardsShowsTheRewardsAndGrantsNothing) {
    const auto before = Balances();
    RewardSequence* screen = Show({Resource::Make(ResType::Currency, 50, "CO"), Resource::Make(ResType::Currency, 3, "DI")});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpeningOrOpen());
    // Long enough for both cards to be up, while without a tap the page stays and done is not
    // heard.
    host_.Frames(40);
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown"}));
    std::vector<std::string> cards;
    for (RewardSequenceItem* card : screen->Cards()) {
        cards.push_back(card->m_Label->text());
    }
    EXPECT_EQ(cards, (std::vector<std::string>{"diamonds 3", "coins 50"})) << "diamonds before coins";
    EXPECT_TRUE(screen->m_CollectClick->gameObject()->activeSelf()) << "the tap area takes the tap";

    const engine::Ref<RewardSequence> kept(screen);
    Tap(*screen);
    // Leaves time for the icons to fly home and the screen to close without a second tap.
    host_.Frames(120);
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown", "done", "hidden"}));
    EXPECT_FALSE(kept) << "the screen has destroyed itself";
    EXPECT_EQ(Balances(), before) << "the screen only presents";
}

TEST_F(RewardSequenceTest, ATapWhileCardsPopInCollectsThePageInTheSameTap) {
    // Passed as bought, because ten rewards would otherwise open a big chest before the first
    // card.
    RewardSequence* screen = Show(Many(), true);
    host_.Frames(20);  // into the first page's pop-in
    ASSERT_EQ(screen->CurrentRewards().size(), 5u);
    ASSERT_FALSE(screen->Cards().empty());
    // The last card is enough: while it is below full size, the page has not settled.
    EXPECT_LT(screen->Cards().back()->transform()->localScale().x, 1.0F) << "still popping in";
    Tap(*screen);
    EXPECT_GT(IconsFlying(*screen), 0u) << "the page was collected by the same tap";
    // One of the two pages is left, so the tap collected the first page and did not skip past it.
    EXPECT_EQ(screen->PagesToCome().size(), 1u);
}

// Three taps walk through both pages. The first collects the hints, the second lands them, builds
// the second page and collects it, and the third lands the coins and ends the screen.
TEST_F(RewardSequenceTest, ATapWhileIconsFlyLandsThemAndCollectsTheNextPageToo) {
    TopBarCurrencyWidget* coins = hub_->TopBar->CurrencyWidget("CO");
    ASSERT_NE(coins, nullptr);
    RewardSequence* screen = Show(Many(), true);
    host_.Frames(40);
    // The holding of 500 already includes the 5 coins on the card, so the counter is set back to
    // 500 - 5 = 495 to leave something to catch up.
    coins->UpdateVisualCurrencyValue(495);  // what it showed before the reward
    Tap(*screen);
    host_.Frames(5);  // the hints' icons are on their way
    ASSERT_GT(IconsFlying(*screen), 0u);
    Tap(*screen);
    EXPECT_TRUE(screen->PagesToCome().empty()) << "the flights landed and the next page was built";
    EXPECT_GT(IconsFlying(*screen), 0u) << "and collected in the same tap";
    host_.Frames(5);
    // Landing the hints must not touch the coin counter; it moves only when the coin's own icon
    // arrives.
    EXPECT_FLOAT_EQ(coins->CurrentVisualValue(), 495) << "the coin icon is still flying";
    Tap(*screen);
    EXPECT_FLOAT_EQ(coins->CurrentVisualValue(), 500) << "the coin icon landed and the counter caught up";
    EXPECT_EQ(heard_.back(), "hidden");
}

// A single tap has to open the chest, bring the cards and send their icons off, all without a
// frame in between.
TEST_F(RewardSequenceTest, ATapDuringAChestFlyInOpensItAndCollectsThePage) {
    Rewards rewards = Many();
    // The chest is not a card: of the eleven entries ten are shown, so the first page still holds
    // five.
    rewards.insert(rewards.begin(), Resource::Make(ResType::Chest, 1, "big_chest"));
    RewardSequence* screen = Show(rewards);
    // Twelve frames in, the chest is up but has not opened yet.
    host_.Frames(12);
    ASSERT_EQ(screen->ChestUp(), RewardContainerType::BigChest);
    EXPECT_TRUE(screen->Cards().empty()) << "the page waits for the chest";
    Tap(*screen);
    EXPECT_EQ(screen->ChestUp(), RewardContainerType::None);
    EXPECT_EQ(screen->CurrentRewards().size(), 5u);
    EXPECT_GT(IconsFlying(*screen), 0u);
}

// A chest from somewhere swings past its place, tilted, and settles on it upright as it opens.
TEST_F(RewardSequenceTest, AChestFlyingInSwingsPastItsPlaceAndSettlesOnIt) {
    Rewards rewards = Many();
    rewards.insert(rewards.begin(), Resource::Make(ResType::Chest, 1, "big_chest"));
    RewardSequence* screen = Show(rewards);
    ASSERT_TRUE(RunUntil([&] { return screen->ChestUp() == RewardContainerType::BigChest; }));
    // The chest nodes are indexed by the value of RewardContainerType, so the array has to follow
    // the order of that enum.
    auto* chest = screen->m_Chests[static_cast<std::size_t>(RewardContainerType::BigChest)]->gameObject()
                      ->GetComponent<ui::RectTransform>();
    const engine::Vector2 home{0.0F, 0.0F};  // where the template puts it
    // Starts far above any real position, so the first frame replaces it.
    float leftmost = 1e9F;
    float tilt = 0.0F;
    // ChestUp leaves BigChest when the chest opens, so the last pass reads the position and angle
    // at the opening itself.
    while (screen->ChestUp() == RewardContainerType::BigChest) {
        host_.Frames(1);
        leftmost = std::min(leftmost, chest->anchoredPosition().x);
        // Angles are read from 0 to 360, so a lean of -10 comes back as 350. Without the shift, a
        // small lean the other way would pass for the largest tilt.
        const float z = chest->localEulerAngles().z;
        tilt = std::max(tilt, z > 180.0F ? z - 360.0F : z);
    }
    // The position is read once a frame and can miss the exact turning point, hence the wide
    // tolerance.
    EXPECT_NEAR(leftmost, home.x - 150.0F, 8.0F) << "past its place";
    EXPECT_NEAR(tilt, 45.0F, 3.0F);
    EXPECT_FLOAT_EQ(chest->anchoredPosition().x, home.x);
    EXPECT_FLOAT_EQ(chest->anchoredPosition().y, home.y);
    EXPECT_NEAR(chest->localEulerAngles().z, 0.0F, 0.01F) << "upright as it opens";
    ASSERT_NE(AudioManager::Instance(), nullptr);
    // Gathers the clips of all playing sources, so a second sound at the same time would fail the
    // comparison as well.
    std::vector<std::string> playing;
    for (const auto& source : AudioManager::Instance()->AudioSources()) {
        if (source->isPlaying()) {
            playing.push_back(source->clip()->name());
        }
    }
    EXPECT_EQ(playing, (std::vector<std::string>{"ui_open_bigchest_1"})) << "the big chest's own sound";
}

TEST_F(RewardSequenceTest, ABoughtRewardOpensNoChestButAStickerPageGetsItsOwn) {
    // Four currencies are enough for a big chest if they were not bought, so None below is due to
    // the bought flag. The sticker is split off, which gives pages of 4 and 1.
    RewardSequence* screen = Show({Resource::Make(ResType::Currency, 1, "CO"), Resource::Make(ResType::Currency, 1, "DI"),
                                   Resource::Make(ResType::Currency, 1, "T1"), Resource::Make(ResType::Currency, 1, "T2"),
                                   Resource::Make(ResType::StickerAward, 1, "st_1")},
                                  true);
    host_.Frames(12);
    EXPECT_EQ(screen->ChestUp(), RewardContainerType::None) << "bought: no opening chest";
    host_.Frames(30);
    // The first tap collects the currencies, the second lands their icons and brings the sticker's
    // chest, and the third, below, opens that chest and shows the card.
    Tap(*screen);
    Tap(*screen);
    EXPECT_EQ(screen->ChestUp(), RewardContainerType::SouvenirChest) << "the sticker page's own chest";
    Tap(*screen);
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_TRUE(screen->Cards()[0]->gameObject()->name().starts_with("RewardSequenceItem_feature"));
}

// A screen given a new list while it shows a page starts over: the old page goes, the new list's pages come.
TEST_F(RewardSequenceTest, ANewListStartsTheScreenOver) {
    // Both lists are passed as bought, so no chest delays the cards and forty frames are enough to
    // settle a page.
    RewardSequence* screen = Show(Many(), true);
    host_.Frames(40);
    ASSERT_EQ(screen->CurrentRewards().size(), 5u);
    ASSERT_EQ(Show({Resource::Make(ResType::Currency, 7, "CO")}, true), screen) << "the one screen";
    host_.Frames(40);
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_EQ(screen->Cards()[0]->m_Label->text(), "coins 7");
    // Counts the page containers under the parent. A list swapped in without removing the old page
    // would leave two of them.
    int pages = 0;
    for (std::size_t i = 0; i < screen->m_RewardsParent->childCount(); ++i) {
        pages += screen->m_RewardsParent->GetChild(i)->gameObject()->name() == "PAGE" ? 1 : 0;
    }
    EXPECT_EQ(pages, 1) << "the old page went";
    // The first tap collects the only page, and the second lands its icon and ends the screen.
    Tap(*screen);
    Tap(*screen);
    EXPECT_EQ(heard_.back(), "hidden");
}

// Two roofs for one wagon, both the player's already: the coins come first, then the roofs' own box and the
// chooser; the picked roof becomes the wagon's look, and nothing is granted or taken.
class PartChoiceTest : public RewardSequenceTest {
protected:
    void SetUp() override {
        RewardSequenceTest::SetUp();
        PlayFabManager::CreateInstance();
        // The wagon exists but has no parts, so its active roof starts as an empty string and a
        // picked look cannot be mistaken for an earlier one.
        User().TrainUnits->FromJson(R"({"wagon_blue":{"trainUnit":{"name":"blue","type":"wagon","parts":[]}}})");
        for (const char* roof : {"wagon_blue_roof_red_plain", "wagon_blue_roof_green_plain"}) {
            AddToCatalog(Item(roof, "TrainUnitPart"));
            Give(roof, std::nullopt, "TrainUnitPart");
        }
    }
    // Red is listed before green on purpose: the chooser shows green first, which proves that the
    // screen's order is used and not the list's.
    static Rewards CoinsAndRoofs() {
        return {Resource::Make(ResType::Currency, 5, "CO"), Resource::Make(ResType::CatalogItem, 1, "wagon_blue_roof_red_plain"),
                Resource::Make(ResType::CatalogItem, 1, "wagon_blue_roof_green_plain")};
    }
    // A missing wagon gives its own text, so it is not confused with a wagon that has no roof
    // chosen, which gives an empty string.
    std::string Roof() {
        const auto wagon = User().TrainUnits->GetState("wagon_blue");
        return wagon != nullptr ? wagon->GetActiveItem("roof") : "no wagon";
    }
    // Joins id and amount as id:amount, so a failed comparison names the roof that was granted or
    // taken.
    std::vector<std::string> Owned() {
        std::vector<std::string> owned;
        for (const char* roof : {"wagon_blue_roof_red_plain", "wagon_blue_roof_green_plain"}) {
            owned.push_back(roof + std::string(":") + std::to_string(Resource::GetAmountOfKind(ResType::CatalogItem, roof)));
        }
        return owned;
    }
};

// Follows the whole path without hurrying it: opening box, coins page, the roofs' own box,
// chooser, pick, confirm. The same box type appears twice, so the second wait is only meaningful
// after the coins were tapped.
TEST_F(PartChoiceTest, ThePickedPartBecomesTheLookAfterTheCoinsAndItsOwnBox) {
    const auto before = Balances();
    const auto owned = Owned();
    RewardSequence* screen = Show(CoinsAndRoofs());
    ASSERT_TRUE(RunUntil([&] { return screen->ChestUp() == RewardContainerType::TrainPartBox; })) << "the opening box";
    ASSERT_TRUE(RunUntil([&] { return !screen->Cards().empty(); }));
    ASSERT_EQ(screen->CurrentRewards().size(), 1u) << "the roofs do not join the coins";
    Tap(*screen);
    ASSERT_TRUE(RunUntil([&] { return screen->ChestUp() == RewardContainerType::TrainPartBox; })) << "the roofs' own box";
    ASSERT_TRUE(RunUntil([&] { return screen->PartChooser() != nullptr; }));
    PartRewardSelector& chooser = *screen->PartChooser();
    // The icon moves apart from its option: it starts at the chooser's centre with scale 0 and
    // travels to the option's place. So its world position is compared, not its anchored one.
    auto* icon = chooser.m_Options[0]->m_ImageIcon->gameObject()->GetComponent<ui::RectTransform>();
    EXPECT_NEAR(icon->position().x, chooser.transform()->position().x, 0.01F) << "the options start at the centre";
    EXPECT_FLOAT_EQ(icon->localScale().x, 0.0F);
    EXPECT_FALSE(screen->m_CollectClick->gameObject()->activeSelf()) << "the tap area takes no taps";
    EXPECT_EQ(chooser.m_HeaderText->text(), "Pick your roof");
    ASSERT_EQ(chooser.m_Options.size(), 3u);
    EXPECT_EQ(chooser.m_Options[0]->m_TextOption->text(), "green") << "in the screen's order";
    EXPECT_EQ(chooser.m_Options[1]->m_TextOption->text(), "red");
    EXPECT_FALSE(chooser.m_Options[2]->gameObject()->activeSelf()) << "two parts, two options";
    EXPECT_FALSE(chooser.m_ConfirmButton->gameObject()->activeSelf()) << "nothing picked yet";
    // The result is not needed, because the next line checks the same alpha and prints its value
    // on failure.
    RunUntil([&] { return screen->m_Background->alpha() == 0.0F; });
    EXPECT_FLOAT_EQ(screen->m_Background->alpha(), 0.0F) << "the backdrop gives way to the chooser";
    host_.Frames(60);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0F) << "and pop out to their places";
    EXPECT_FLOAT_EQ(icon->position().x, chooser.m_Options[0]->transform()->position().x) << "over its own option";

    // Green is picked first and then red, to show that a pick can be changed until the confirm and
    // that only the last one counts.
    chooser.m_Options[0]->m_ButtonOption->onClick().Invoke();
    chooser.m_Options[1]->m_ButtonOption->onClick().Invoke();
    EXPECT_FALSE(chooser.m_Options[0]->m_SelectedItem->gameObject()->activeSelf()) << "a new pick puts the old one out";
    EXPECT_TRUE(chooser.m_Options[1]->m_SelectedItem->gameObject()->activeSelf());
    // The picked option cannot be pressed again until another one is chosen.
    EXPECT_FALSE(chooser.m_Options[1]->m_ButtonOption->interactable());
    ASSERT_TRUE(chooser.m_ConfirmButton->gameObject()->activeSelf());
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown"})) << "the screen waits for the confirm";
    chooser.m_ConfirmButton->onClick().Invoke();

    EXPECT_EQ(Roof(), "wagon_blue_roof_red_plain");
    // No frame runs after the confirm, so the look, done and hidden all have to come within the
    // click itself.
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown", "done", "hidden"})) << "the choice was the last page";
    EXPECT_EQ(Balances(), before);
    EXPECT_EQ(Owned(), owned) << "both roofs stay the player's";
}

// A tap may finish the chooser's entrance but must not stand in for a pick. The list is passed as
// bought, so the coins come without an opening box, while the roofs still get theirs.
TEST_F(PartChoiceTest, ATapDuringTheChoiceLandsTheChooserButChoosesNothing) {
    RewardSequence* screen = Show(CoinsAndRoofs(), true);
    ASSERT_TRUE(RunUntil([&] { return !screen->Cards().empty(); }));
    Tap(*screen);
    Tap(*screen);  // lands the coins: the roofs' box flies in
    ASSERT_EQ(screen->ChestUp(), RewardContainerType::TrainPartBox);
    Tap(*screen);  // opens it: the chooser comes within the tap
    ASSERT_NE(screen->PartChooser(), nullptr);
    Tap(*screen);
    ASSERT_NE(screen->PartChooser(), nullptr) << "only a pick and its confirm end the choice";
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown"}));
    // No frame has run since the chooser came, so only the tap can have brought the buttons to
    // their place.
    EXPECT_FLOAT_EQ(screen->PartChooser()->m_ButtonsContainer->anchoredPosition().y, 0.0F) << "popped in at once";
    EXPECT_EQ(Roof(), "") << "no look chosen";
}

// What lives in a bottom tab flies to a copy of the main menu's bottom bar, shown over the reward screen with
// only that tab lit; the copy slides away again, and the screen goes only once it has.
class BottomBarFlightTest : public RewardSequenceTest {
protected:
    // The roof needs its catalogue class to be taken for a train part. The tabs are made on the
    // menu's own bar before a show, and the copy is expected to carry the same four.
    void SetUp() override {
        RewardSequenceTest::SetUp();
        AddToCatalog(Item("wagon_blue_roof_red_plain", "TrainUnitPart"));
        hub_->MainMenu->BottomButtons->CreateButtons({"journals", "letter_powers", "explore", "customization"});
    }
    // Returns the lit tab, or null when none is lit. A second lit tab fails the check inside the
    // loop, so callers need only test for null and compare the ID.
    static MainMenuTabButton* Lit(const MainMenuBottomMenu& bar) {
        MainMenuTabButton* lit = nullptr;
        for (const auto& tab : bar.Buttons()) {
            if (tab->Accessible) {
                EXPECT_EQ(lit, nullptr) << "one tab lit";
                lit = tab.Get();
            }
        }
        return lit;
    }
};

// Each case is a full show on the same hub, from the card to the end of the screen, so a bar copy
// left over from one round would disturb the next.
TEST_F(BottomBarFlightTest, EachTabRewardFliesToItsTabOnACopyOfTheBottomBar) {
    struct Case {
        std::shared_ptr<Resource> reward;
        MainMenuButtonID tab;
    };
    const std::vector<Case> cases = {
        {Resource::Make(ResType::StickerAward, 1, "st_1"), MainMenuButtonID::Journals},
        {Resource::Make(ResType::Soft, 40, "a_xp"), MainMenuButtonID::LetterPowers},
        {Resource::Make(ResType::CatalogItem, 1, "wagon_blue_roof_red_plain"), MainMenuButtonID::Customization},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward->ID());
        // The rounds share one fixture; without this the last entry could still be hidden from the
        // round before.
        heard_.clear();
        RewardSequence* screen = Show({c.reward}, true);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !screen->Cards().empty() && screen->m_CollectClick->gameObject()->activeSelf(); }));
        Tap(*screen);
        // Ten frames bring the copy up while the icon is still on its way, which the checks below
        // rely on.
        host_.Frames(10);
        MainMenuBottomMenu* copy = screen->BottomBarDummy();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, hub_->MainMenu->BottomButtons.Get()) << "a copy, not the menu's own bar";
        EXPECT_TRUE(copy->gameObject()->activeSelf());
        EXPECT_EQ(copy->Buttons().size(), 4u) << "the menu's tabs";
        // Later siblings are drawn over earlier ones, so the index just after the backdrop puts
        // the copy in front of it and behind the rest of the screen.
        EXPECT_EQ(copy->transform()->GetSiblingIndex(), screen->m_Background->transform()->GetSiblingIndex() + 1)
            << "right in front of the backdrop";
        MainMenuTabButton* lit = Lit(*copy);
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->ID, c.tab);
        EXPECT_GT(IconsFlying(*screen), 0u);
        // The tap lands the icon and ends the screen, which goes (with the copy) at the end of the frame.
        const engine::Ref<RewardSequence> shown(screen);
        const engine::Ref<MainMenuBottomMenu> copyShown(copy);
        Tap(*screen);
        host_.Frames(1);
        // The screen may already be destroyed, which counts as no icons in flight; the Ref is
        // asked first so that a dead screen is not touched.
        EXPECT_EQ(shown ? IconsFlying(*shown) : 0u, 0u) << "the icon landed in its tab";
        EXPECT_FALSE(copyShown && copyShown->gameObject()->activeSelf()) << "and the copy slid away";
        EXPECT_EQ(heard_.back(), "hidden");
        // Gives the finished screen one more frame to go, so that the next round does not start on
        // it.
        host_.Frames(1);
    }
}

// Lets the flight run to its end without a second tap, since that tap would finish everything at
// once and hide the gap between done and hidden.
TEST_F(BottomBarFlightTest, TheScreenWaitsForTheCopyToSlideAwayBeforeItGoes) {
    RewardSequence* screen = Show({Resource::Make(ResType::CatalogItem, 1, "wagon_blue_roof_red_plain")}, true);
    ASSERT_TRUE(RunUntil([&] { return !screen->Cards().empty(); }));
    host_.Frames(30);
    Tap(*screen);
    // The check runs once a frame, so it can see done as the last entry only if hidden comes in a
    // later frame. The frames run above make sure that heard_ is not empty when back() is read.
    ASSERT_TRUE(RunUntil([&] { return heard_.back() == "done"; }));
    ASSERT_NE(screen->BottomBarDummy(), nullptr);
    EXPECT_TRUE(screen->BottomBarDummy()->gameObject()->activeSelf()) << "the copy is still up after the last page";
    MainMenuTabButton* lit = Lit(*screen->BottomBarDummy());
    ASSERT_NE(lit, nullptr);
    EXPECT_FLOAT_EQ(lit->transform()->localScale().x, 1.0F) << "the icon has landed";
    ASSERT_TRUE(RunUntil([&] { return heard_.back() == "hidden"; }));
}

// A hint's button slides in from its side and counts up to the holding once the icon lands.
TEST_F(RewardSequenceTest, AHintButtonSlidesInFromItsSideAndCountsTheIconInWhenItLands) {
    struct Case {
        const char* id;
        float from;
    };
    for (const Case c : {Case{"H1", 200.0F}, Case{"H3", -200.0F}}) {
        SCOPED_TRACE(c.id);
        // The holding of 7 already includes the 3 shown on the card, so the badge reads 7 - 3 = 4
        // until the icon lands and 7 afterwards.
        const std::map<std::string, std::int32_t> held = {{c.id, 7}};
        User().Currency->InitializeCurrencies(&held);
        RewardSequence* screen = Show({Resource::Make(ResType::Currency, 3, c.id)}, true);
        ASSERT_TRUE(RunUntil([&] { return !screen->Cards().empty(); }));
        host_.Frames(30);
        Tap(*screen);
        // The sliding button sits under the currency targets and carries the currency's id as its
        // name, which is how it is found.
        engine::Transform* standIn = nullptr;
        for (std::size_t i = 0; i < screen->m_CurrencyTargets->childCount(); ++i) {
            engine::Transform* child = screen->m_CurrencyTargets->GetChild(i);
            standIn = child->gameObject()->name() == c.id ? child : standIn;
        }
        ASSERT_NE(standIn, nullptr);
        auto* rect = standIn->gameObject()->GetComponent<ui::RectTransform>();
        // Read straight after the tap with no frame between, so the slide is still at its start:
        // 200 for H1 and -200 for H3.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.from) << "waiting off screen";
        auto* badge = standIn->gameObject()->GetComponentInChildren<NotificationCircle>(true);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->CurrentValue(), 4) << "the holding but for the 3 in flight";
        host_.Frames(20);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0F) << "slid in";
        // The second tap lands the icon, and as this was the only page, it ends the screen too.
        Tap(*screen);
        EXPECT_EQ(badge->CurrentValue(), 7) << "landed";
        EXPECT_EQ(heard_.back(), "hidden");
        // The next round needs a new screen, and this one goes only at the end of a frame.
        host_.Frames(1);  // the screen is gone
    }
}

// XP rations fly to a wallet button that slides in from the left and out again.
TEST_F(RewardSequenceTest, XPRationsFlyToAWalletButtonSlidingInFromTheLeft) {
    // A soft reward like letter XP, but this one has a wallet button as its target and not a
    // bottom tab.
    RewardSequence* screen = Show({Resource::Make(ResType::Soft, 20, "xp_ration")}, true);
    ASSERT_TRUE(RunUntil([&] { return !screen->Cards().empty(); }));
    host_.Frames(30);
    // Looked up before the tap, unlike the hint's button above, to show that building the page is
    // enough to bring the wallet button along.
    engine::Transform* standIn = nullptr;
    for (std::size_t i = 0; i < screen->m_CurrencyTargets->childCount(); ++i) {
        engine::Transform* child = screen->m_CurrencyTargets->GetChild(i);
        standIn = child->gameObject()->name() == "xp_ration" ? child : standIn;
    }
    ASSERT_NE(standIn, nullptr);
    auto* wallet = standIn->gameObject()->GetComponentInChildren<VizurXPWalletSideButton>(true);
    ASSERT_NE(wallet, nullptr) << "the page's card brought the wallet button";
    EXPECT_EQ(wallet->ID(), MainMenuButtonID::XPWallet);
    Tap(*screen);
    auto* rect = standIn->gameObject()->GetComponent<ui::RectTransform>();
    EXPECT_TRUE(standIn->gameObject()->activeSelf());
    // No frame has run since the tap, so the button is active but still at the start of its slide.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -200.0F) << "waiting off the left edge";
    host_.Frames(20);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0F) << "slid in";
    // Lands the icon and finishes the slide out in the same tap, so the button is already inactive
    // on the next line.
    Tap(*screen);
    EXPECT_FALSE(standIn->gameObject()->activeSelf()) << "and out again";
    EXPECT_EQ(heard_.back(), "hidden");
}

}  // namespace

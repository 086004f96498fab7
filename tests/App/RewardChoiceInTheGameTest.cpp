// A list a giver hands the hub after granting it (a purchase, a claim): coins, two roofs for the player's wagon
// and a sticker. The player collects the coins, picks a roof in the chooser and confirms, then watches the
// sticker fly into the Journals tab of a copy of the bottom bar; what the player holds is what the giver granted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "FingerTaps.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Progression/PartRewardSelector.h"
#include "Progression/RewardSequenceItem.h"
#include "ScreenListing.h"
#include "Story/ActiveTrainUnit.h"
#include "Story/TrainUnitsData.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/UIController.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The chooser shows this roof under the label "red", which the test taps; the full id is what the
// wagon reports once the choice is confirmed.
constexpr const char* kRed = "wagon_blue_roof_red_plain";
constexpr const char* kGreen = "wagon_blue_roof_green_plain";

class RewardChoiceInTheGameTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps googletest from running the test body, so the test never
        // goes on without a main menu.
        ASSERT_TRUE(RunUntilTheMainMenu()) << Lines();
        UserData& user = UserData::Instance();
        // The wagon starts with no parts, so the roof checked later comes from what follows here.
        user.TrainUnits->FromJson(R"({"wagon_blue":{"trainUnit":{"name":"blue","type":"wagon","parts":[]}}})");
        // The roofs are made catalog items before the rewards are granted, since a CatalogItem
        // reward names its item by id only.
        for (const char* roof : {kRed, kGreen}) {
            sdk::playfab::CatalogItem item;
            item.ItemId = roof;
            item.ItemClass = "TrainUnitPart";
            CatalogItemsManager::Instance()->AddCatalogItem(std::make_shared<LTCatalogItem>(item));
        }
        // This is the giver's part. The snapshot comes after it, so a second grant by the screen
        // would show: 25 more coins would put "CO" 25 above the value in granted_.
        for (const ResourcePtr& reward : Rewards()) {
            reward->Grant("test", "test", false);
        }
        granted_ = Holdings();
    }

    // Each call makes the list anew, so the rewards granted in SetUp and those handed to the hub
    // are equal in content but are not the same objects.
    static ResourceList Rewards() {
        return {Resource::Make(ResType::Currency, 25, "CO"), Resource::Make(ResType::CatalogItem, 1, kRed),
                Resource::Make(ResType::CatalogItem, 1, kGreen), Resource::Make(ResType::StickerAward, 1, "st_1")};
    }
    // The id alone serves as key because the four rewards have four different ids. The value is
    // what the player holds of that kind, not the amount of the reward.
    static std::map<std::string, int> Holdings() {
        std::map<std::string, int> held;
        for (const ResourcePtr& reward : Rewards()) {
            held[reward->ID()] = reward->GetAmountOfKind();
        }
        return held;
    }
    // A missing wagon gives a text that equals neither roof id, so the comparison fails with a
    // readable message instead of a null access.
    static std::string Roof() {
        const auto wagon = UserData::Instance().TrainUnits->GetState("wagon_blue");
        return wagon != nullptr ? wagon->GetActiveItem("roof") : "no wagon";
    }
    // The screen is looked up at each use rather than held, since it closes during the test.
    static RewardSequence* Screen() { return UIController::Instance()->Kept<RewardSequence>(kRewardSequence); }

    void TapOn(const std::string& label) { apptest::TapAsAFinger(*this, pointer_, label, 5.0F); }
    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    std::map<std::string, int> granted_;
    // The callbacks write here in the order they run, so one comparison at the end checks both
    // their order and that each ran once.
    std::vector<std::string> heard_;
};

TEST_F(RewardChoiceInTheGameTest, ThePlayerPicksARoofAndTheStickerFliesToTheJournalsTabOfTheBottomBarsCopy) {
    PointerDriver::EnsureEventSystem();
    UIController* hub = UIController::Instance();
    ASSERT_TRUE(hub->InfoButton && hub->InfoButton->gameObject()->activeSelf()) << "the help button over the menu";
    hub->TryReceiveRewards(
        Rewards(), false, true, false, nullptr, [this] { heard_.emplace_back("shown"); },
        [this] { heard_.emplace_back("done"); }, [this] { heard_.emplace_back("hidden"); });
    Advance(2.0F);
    EXPECT_THAT(Lines(), HasSubstr("coins 25"));
    EXPECT_FALSE(hub->InfoButton->gameObject()->activeSelf()) << "no help button over the rewards";
    EXPECT_THAT(Lines(), Not(HasSubstr(kRed))) << "the roofs are not cards of the coins' page";
    TapOn("Collect");
    Advance(3.0F);

    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->PartChooser(), nullptr) << Lines();
    EXPECT_THAT(Lines(), HasSubstr("Pick your roof"));
    EXPECT_THAT(Lines(), Not(HasSubstr("Collect"))) << "the chooser takes the screen";
    // In the listing a label follows a bracket, so "] OK" matches only a label that begins with
    // OK, not those letters inside another word.
    EXPECT_THAT(Lines(), Not(HasSubstr("] OK"))) << "nothing to confirm before a pick";
    TapOn("red");
    EXPECT_THAT(Lines(), HasSubstr("Chosen"));
    TapOn("OK");
    EXPECT_EQ(Roof(), kRed) << "the picked roof is the wagon's look";
    EXPECT_EQ(Screen()->PartChooser(), nullptr);

    // The chest takes no fixed time to open, so frames run one by one until a card is there, 300
    // at most.
    for (int frame = 0; frame < 300 && Screen()->Cards().empty(); ++frame) {
        Frames(1);  // the sticker's own chest opens
    }
    ASSERT_EQ(Screen()->Cards().size(), 1u);
    Advance(1.0F);
    EXPECT_THAT(Lines(), HasSubstr("st_1 1"));
    TapOn("Collect");
    // The wait has to end while the sticker is still flying: the bar's copy belongs to the reward
    // screen, which is gone after the 3 seconds that follow below.
    Advance(0.8F);  // the copy of the bottom bar is up, the sticker on its way to the tab
    // The line break closes the match, so a greyed tab, listed as "Journals Locked", would not
    // pass.
    EXPECT_THAT(Lines(), HasSubstr("] Journals\n")) << "the sticker's tab, lit";
    EXPECT_THAT(Lines(), HasSubstr("] Shop Locked\n")) << "the other tabs greyed";
    const MainMenuBottomMenu* copy = Screen() != nullptr ? Screen()->BottomBarDummy() : nullptr;
    ASSERT_NE(copy, nullptr) << Lines();
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hub->MainMenu->IsShown()) << "a copy, over the hidden menu";
    const MainMenuTabButton* journals = copy->Get(MainMenuButtonID::Journals);
    ASSERT_NE(journals, nullptr);
    EXPECT_TRUE(journals->Accessible) << "the sticker's tab is lit";
    // Comparing the two booleans checks both directions: Journals has to be accessible and every
    // other tab has to be closed.
    for (const auto& tab : copy->Buttons()) {
        EXPECT_EQ(tab->Accessible, tab->ID == MainMenuButtonID::Journals) << static_cast<int>(tab->ID);
    }

    Advance(3.0F);
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown", "done", "hidden"}));
    EXPECT_EQ(Holdings(), granted_) << "the screen granted nothing";
}

}  // namespace

#include "Progression/RewardSequence.h"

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
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/RewardSequenceItem.h"
#include "Progression/RewardSequenceNodes.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

using Rewards = RewardSequence::Rewards;

// The hub as the start-up makes it, over a player holding 500 coins and 40 diamonds.
class RewardSequenceTest : public EconomyTest {
protected:
    UIController* hub_ = nullptr;
    std::vector<std::string> heard_;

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

    RewardSequence* Show(const Rewards& rewards, bool bought = false) {
        hub_->TryReceiveRewards(
            rewards, bought, true, false, nullptr, [this] { heard_.emplace_back("shown"); },
            [this] { heard_.emplace_back("done"); }, [this] { heard_.emplace_back("hidden"); });
        return hub_->Kept<RewardSequence>(kRewardSequence);
    }
    static void Tap(RewardSequence& screen) {
        ASSERT_TRUE(screen.m_CollectClick);
        screen.m_CollectClick->onClick().Invoke();
    }
    // The icons taken out of their cards to fly home.
    static std::size_t IconsFlying(const RewardSequence& screen) {
        std::size_t flying = 0;
        for (std::size_t i = 0; i < screen.transform()->childCount(); ++i) {
            flying += screen.transform()->GetChild(i)->gameObject()->name() == "CurrencyIcon" ? 1 : 0;
        }
        return flying;
    }
    static Rewards Many() {
        Rewards list;
        for (const char* id : {"CO", "DI", "H1", "H2", "H3", "H4", "H5", "T1", "T2", "T3"}) {
            list.push_back(Resource::Make(ResType::Currency, 5, id));
        }
        return list;
    }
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
    host_.Frames(120);
    EXPECT_EQ(heard_, (std::vector<std::string>{"shown", "done", "hidden"}));
    EXPECT_FALSE(kept) << "the screen has destroyed itself";
    EXPECT_EQ(Balances(), before) << "the screen only presents";
}

TEST_F(RewardSequenceTest, ATapWhileCardsPopInCollectsThePageInTheSameTap) {
    RewardSequence* screen = Show(Many(), true);
    host_.Frames(20);  // into the first page's pop-in
    ASSERT_EQ(screen->CurrentRewards().size(), 5u);
    ASSERT_FALSE(screen->Cards().empty());
    EXPECT_LT(screen->Cards().back()->transform()->localScale().x, 1.0F) << "still popping in";
    Tap(*screen);
    EXPECT_GT(IconsFlying(*screen), 0u) << "the page was collected by the same tap";
    EXPECT_EQ(screen->PagesToCome().size(), 1u);
}

TEST_F(RewardSequenceTest, ATapWhileIconsFlyLandsThemAndCollectsTheNextPageToo) {
    TopBarCurrencyWidget* coins = hub_->TopBar->CurrencyWidget("CO");
    ASSERT_NE(coins, nullptr);
    RewardSequence* screen = Show(Many(), true);
    host_.Frames(40);
    coins->UpdateVisualCurrencyValue(495);  // what it showed before the reward
    Tap(*screen);
    host_.Frames(5);  // the hints' icons are on their way
    ASSERT_GT(IconsFlying(*screen), 0u);
    Tap(*screen);
    EXPECT_TRUE(screen->PagesToCome().empty()) << "the flights landed and the next page was built";
    EXPECT_GT(IconsFlying(*screen), 0u) << "and collected in the same tap";
    host_.Frames(5);
    EXPECT_FLOAT_EQ(coins->CurrentVisualValue(), 495) << "the coin icon is still flying";
    Tap(*screen);
    EXPECT_FLOAT_EQ(coins->CurrentVisualValue(), 500) << "the coin icon landed and the counter caught up";
    EXPECT_EQ(heard_.back(), "hidden");
}

TEST_F(RewardSequenceTest, ATapDuringAChestFlyInOpensItAndCollectsThePage) {
    Rewards rewards = Many();
    rewards.insert(rewards.begin(), Resource::Make(ResType::Chest, 1, "big_chest"));
    RewardSequence* screen = Show(rewards);
    host_.Frames(12);
    ASSERT_EQ(screen->ChestUp(), RewardContainerType::BigChest);
    EXPECT_TRUE(screen->Cards().empty()) << "the page waits for the chest";
    Tap(*screen);
    EXPECT_EQ(screen->ChestUp(), RewardContainerType::None);
    EXPECT_EQ(screen->CurrentRewards().size(), 5u);
    EXPECT_GT(IconsFlying(*screen), 0u);
}

TEST_F(RewardSequenceTest, ABoughtRewardOpensNoChestButAStickerPageGetsItsOwn) {
    RewardSequence* screen = Show({Resource::Make(ResType::Currency, 1, "CO"), Resource::Make(ResType::Currency, 1, "DI"),
                                   Resource::Make(ResType::Currency, 1, "T1"), Resource::Make(ResType::Currency, 1, "T2"),
                                   Resource::Make(ResType::StickerAward, 1, "st_1")},
                                  true);
    host_.Frames(12);
    EXPECT_EQ(screen->ChestUp(), RewardContainerType::None) << "bought: no opening chest";
    host_.Frames(30);
    Tap(*screen);
    Tap(*screen);
    EXPECT_EQ(screen->ChestUp(), RewardContainerType::SouvenirChest) << "the sticker page's own chest";
    Tap(*screen);
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_TRUE(screen->Cards()[0]->gameObject()->name().starts_with("RewardSequenceItem_feature"));
}

// A screen given a new list while it shows a page starts over: the old page goes, the new list's pages come.
TEST_F(RewardSequenceTest, ANewListStartsTheScreenOver) {
    RewardSequence* screen = Show(Many(), true);
    host_.Frames(40);
    ASSERT_EQ(screen->CurrentRewards().size(), 5u);
    ASSERT_EQ(Show({Resource::Make(ResType::Currency, 7, "CO")}, true), screen) << "the one screen";
    host_.Frames(40);
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_EQ(screen->Cards()[0]->m_Label->text(), "coins 7");
    int pages = 0;
    for (std::size_t i = 0; i < screen->m_RewardsParent->childCount(); ++i) {
        pages += screen->m_RewardsParent->GetChild(i)->gameObject()->name() == "PAGE" ? 1 : 0;
    }
    EXPECT_EQ(pages, 1) << "the old page went";
    Tap(*screen);
    Tap(*screen);
    EXPECT_EQ(heard_.back(), "hidden");
}

}  // namespace

/*
 * Drives the part chooser by itself, with no reward screen around it, over a player whose
 * wagon_blue has one roof active. Tests offer parts by id, invoke the option and confirm buttons'
 * click events, and then read three results: the active roof in the player's train units, how
 * often the continuation ran, and the switch events caught by a listener on the analytics stream.
 * The listener captures the fixture, so TearDown has to drop it before the fixture goes.
 */
#include "Progression/PartRewardSelector.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/PartRewardSelectorNodes.h"
#include "Progression/ProgressionScreens.h"
#include "Story/ActiveTrainUnit.h"
#include "Story/TrainUnitsData.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/Screens/ScreenLoader.h"

namespace {

// The chooser on its own, over a player whose blue wagon wears its yellow roof.
class PartRewardSelectorTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        RegisterProgressionScreens();
        PlayFabManager::CreateInstance();
        // The tests write ActiveTask on this region, so it has to exist before they start.
        User().CurrentRegion = std::make_shared<RegionPlayerData>();
        User().TrainUnits->FromJson(
            R"({"wagon_blue":{"trainUnit":{"name":"blue","type":"wagon","parts":[{"name":"roof","active":"wagon_blue_roof_yellow_plain"}]}}})");
        // Only this one event name is kept, so other analytics sent along the way cannot upset the
        // counts. The data is copied, since the reference is only lent for the call.
        listening_ = AnalyticsEvents::Send().Subscribe([this](std::string_view name, AppsFlyerContent, const AFData& data) {
            if (name == "customization_item_switched") {
                switches_.push_back(data);
            }
        });
        chooser_ = ScreenLoader::Make<PartRewardSelector>(kPartRewardSelector, nullptr);
        ASSERT_NE(chooser_, nullptr);
    }
    void TearDown() override {
        // The handler writes into switches_. Left subscribed, it could be called after this
        // fixture is destroyed.
        AnalyticsEvents::Send().Unsubscribe(listening_);
        EconomyTest::TearDown();
    }

    // The tests pass ids in alphabetical order, so option i shows ids[i].
    void Offer(const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<Resource>> parts;
        for (const std::string& id : ids) {
            parts.push_back(Resource::Make(ResType::CatalogItem, 1, id));
        }
        tween::SequencePtr start = tween::NewSequence();
        chooser_->ShowItemsOption(parts, *start, [this] { ++continued_; });
    }
    // Runs with no frame after Offer, so a pick and its confirm have to work before the start
    // sequence has played.
    void PickAndConfirm(std::size_t option) {
        chooser_->m_Options[option]->m_ButtonOption->onClick().Invoke();
        chooser_->m_ConfirmButton->onClick().Invoke();
    }
    // Reads the player's data and not the chooser, so it shows what was really committed.
    std::string Roof() { return User().TrainUnits->GetState("wagon_blue")->GetActiveItem("roof"); }

    PartRewardSelector* chooser_ = nullptr;
    std::vector<AFData> switches_;
    engine::Event<std::string_view, AppsFlyerContent, const AFData&>::Token listening_{};
    int continued_ = 0;
};

TEST_F(PartRewardSelectorTest, ThePickIsCommittedOnceAndTheSwitchIsToldWhileATaskIsActive) {
    User().CurrentRegion->ActiveTask = std::make_shared<PlayerTask>();
    Offer({"wagon_blue_roof_green_plain", "wagon_blue_roof_red_plain"});
    EXPECT_EQ(chooser_->OriginalPartID(), "wagon_blue_roof_yellow_plain");
    // A Ref turns false once its object is destroyed, while the raw chooser_ would dangle after
    // the confirm.
    const engine::Ref<PartRewardSelector> kept(chooser_);
    PickAndConfirm(1);
    EXPECT_EQ(Roof(), "wagon_blue_roof_red_plain");
    EXPECT_EQ(continued_, 1);
    ASSERT_EQ(switches_.size(), 1u);
    EXPECT_EQ(std::get<std::string>(switches_[0].at("part")), "wagon_blue_roof_red_plain");
    EXPECT_EQ(std::get<std::string>(switches_[0].at("unit")), "wagon_blue_roof");
    EXPECT_EQ(std::get<std::string>(switches_[0].at("previous")), "wagon_blue_roof_yellow_plain");
    // The type has to match the stored alternative exactly; std::get throws on another one, even
    // another integer type.
    EXPECT_EQ(std::get<std::int64_t>(switches_[0].at("changed")), 0);
    // The confirmed chooser goes at the end of a frame, so one has to pass before the Ref is
    // tested.
    host_.Frames(1);
    EXPECT_FALSE(kept) << "the chooser is gone once confirmed";
}

TEST_F(PartRewardSelectorTest, WithoutAnActiveTaskTheLookChangesUntold) {
    User().CurrentRegion->ActiveTask = nullptr;
    Offer({"wagon_blue_roof_green_plain", "wagon_blue_roof_red_plain"});
    PickAndConfirm(0);
    EXPECT_EQ(Roof(), "wagon_blue_roof_green_plain");
    EXPECT_TRUE(switches_.empty());
}

TEST_F(PartRewardSelectorTest, MoreAlternativesThanButtonsOfferOnlyWhatFits) {
    // Four parts meet three buttons: a, b and c are offered and d is left out.
    Offer({"wagon_blue_roof_a_plain", "wagon_blue_roof_b_plain", "wagon_blue_roof_c_plain", "wagon_blue_roof_d_plain"});
    ASSERT_EQ(chooser_->m_Options.size(), 3u);
    std::vector<std::string> offered;
    for (const auto& option : chooser_->m_Options) {
        offered.push_back(option->m_TextOption->text());
    }
    // From wagon_blue_roof_a_plain the label keeps the piece after the slot name roof, here a.
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "b", "c"})) << "styles without a term show by name";
    EXPECT_FALSE(chooser_->m_ConfirmButton->gameObject()->activeSelf()) << "nothing to confirm before a pick";
    // Invoke reaches the handler although the button is hidden, so this checks that the handler
    // itself does nothing without a pick.
    chooser_->m_ConfirmButton->onClick().Invoke();
    EXPECT_EQ(continued_, 0);
}

}  // namespace

// Any reward list as JSON (kinds the game does not know, negative or huge amounts, empty ids, nulls), through
// what the reward screen decides before it shows anything: which rewards make a card, their order, their
// pages, chests, card grids and destinations. Every reward that makes a card lands on exactly one page, the
// pages hold what a page can, a choice of parts offers one slot's parts only, and nothing is granted.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Data/Economy/Resource.h"
#include "FuzzWorld.h"
#include "Platform/Json/Serial.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceRules.h"
#include "Story/CustomizationConfig.h"

namespace {

using Holdings = std::map<std::pair<ResType, std::string>, std::int32_t>;

Holdings HoldingsOf(const ResourceList& rewards) {
    Holdings held;
    for (const auto& reward : rewards) {
        if (reward != nullptr) {
            held[{reward->Type(), reward->ID()}] = reward->GetAmountOfKind();
        }
    }
    return held;
}

// The chooser offers alternatives for one slot of one unit, and nothing else.
void CheckChoice(const ResourceList& page) {
    const std::string slot = CustomizationConfig(page.front()->ID()).GetUnitPart();
    for (const auto& reward : page) {
        if (!reward->IsTrainPart() || CustomizationConfig(reward->ID()).GetUnitPart() != slot) {
            fuzz::Fail("a choice of parts offers what fills another slot");
        }
    }
}

void CheckPages(const ResourceList& toShow, const rewardscreen::Pages& pages) {
    std::multiset<const Resource*> shown;
    for (const ResourceList& page : pages.screens) {
        if (page.empty() || page.size() > rewardscreen::kMaxItems) {
            fuzz::Fail("a page with no card or more cards than a page holds");
        }
        for (const auto& reward : page) {
            shown.insert(reward.get());
            rewardscreen::GetBottomButtonIDFor(*reward);
            rewardscreen::CardTemplateFor(*reward, true);
        }
        if (rewardscreen::KindOf(page, pages.hasPartSelection) == rewardscreen::PageKind::PartChoice) {
            CheckChoice(page);
        }
        rewardscreen::ContainerFor(page);
        if (rewardscreen::LayoutCards(page.size(), false).cells.size() != page.size()) {
            fuzz::Fail("a card without a place on its page's grid");
        }
    }
    for (const auto& reward : toShow) {
        if (shown.count(reward.get()) != 1) {
            fuzz::Fail("a reward to show is not on exactly one page");
        }
    }
    if (shown.size() != toShow.size()) {
        fuzz::Fail("the pages show a reward that was not to be shown");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    ResourceList rewards;
    try {
        rewards = serial::FromText<ResourceList>(fuzz::AsText(data, size));
    } catch (const std::exception&) {
        return 0;  // not a reward list: refused before the screen sees it
    }
    const Holdings before = HoldingsOf(rewards);
    const ResourceList toShow = RewardSequence::RewardsToShow(rewards);
    for (const auto& reward : toShow) {
        if (reward == nullptr || !reward->IsForRewardScreen()) {
            fuzz::Fail("a reward to show that makes no card");
        }
    }
    const ResourceList sorted = rewardscreen::Sorted(toShow);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (rewardscreen::CompareRewards(*sorted[i], *sorted[i - 1]) < 0) {
            fuzz::Fail("the rewards are out of order");
        }
    }
    CheckPages(toShow, rewardscreen::BuildPages(toShow));
    rewardscreen::OpeningChest(rewards, toShow, false);
    if (HoldingsOf(rewards) != before) {
        fuzz::Fail("deciding the pages granted something");
    }
    return 0;
}

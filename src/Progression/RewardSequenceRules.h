#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Progression/RewardContainerType.h"
#include "UI/MainMenuConfig.h"
#include "Utilities/SFXType.h"

class Resource;

// What the reward screen decides about a list of rewards before it shows anything: their order, how they fall
// into pages, which chest opens, how a page's cards are laid out and where each reward's icon flies. Plain
// functions of the rewards, so that a list from anywhere (a claim, a purchase, a news item) can be checked
// without a screen.
namespace rewardscreen {

using Rewards = std::vector<std::shared_ptr<Resource>>;

// The most cards on one page.
inline constexpr std::size_t kMaxItems = 9;

// -1 when `a` shows before `b`, 1 when after, 0 when nothing tells them apart.
int CompareRewards(const Resource& a, const Resource& b);
// A stable sort by CompareRewards; absent rewards are left out.
Rewards Sorted(const Rewards& rewards);

struct Pages {
    std::vector<Rewards> screens;
    // The train parts are alternatives for one slot: the player picks one of them on a page of its own.
    bool hasPartSelection = false;
};
// The sorted rewards grouped into pages: kinds apart, small groups merged, long groups split evenly.
Pages BuildPages(const Rewards& sorted);

enum class PageKind { Cards, Boxed, PartChoice, Wagon };
// Decided by the page's first reward.
PageKind KindOf(const Rewards& page, bool hasPartSelection);

// The container picture the reward-screen rule gives for a list (none for nothing worth a box).
RewardContainerType ContainerFor(const Rewards& rewards);
// The chest that opens the screen: the one a chest reward of `allRewards` names (purple when it names none),
// else the rule's for what is shown; None when bought.
RewardContainerType OpeningChest(const Rewards& allRewards, const Rewards& toShow, bool isBoughtReward);

// What a chest of that kind sounds like as it opens.
SFXType OpeningSound(RewardContainerType kind);

struct CardGrid {
    int columns = 0;
    int rows = 0;
    engine::Vector2 spacing;
    float scale = 1.0F;
    struct Cell {
        // Where the card settles, relative to the page's centre.
        engine::Vector2 position;
        // When its pop-in starts, from the page's start: the cards leave the centre in the order of their angle.
        float delay = 0.0F;
    };
    std::vector<Cell> cells;
};
CardGrid LayoutCards(std::size_t count, bool boxed);
// The asset address of the card template a reward gets.
std::string_view CardTemplateFor(const Resource& reward, bool boxed);

// The bottom-menu tab where a reward lives; None when it lives in no tab.
MainMenuButtonID GetBottomButtonIDFor(const Resource& reward);
// The x a hint button slides in from (H3 and H4 come from the left); none for any other id.
std::optional<float> HintSlideFrom(std::string_view id);

}  // namespace rewardscreen

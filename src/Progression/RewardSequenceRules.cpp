/*
 * Turns a list of rewards into what the screen shows, without keeping any state between calls.
 * BuildPages sorts the list through CompareRewards, takes it apart by kind, merges small groups
 * and cuts the result into pages. KindOf then classifies a page by its first reward, and
 * LayoutCards works from a card count alone. Sorting and page building copy shared pointers, so
 * the caller's list is left as it was. The remaining functions map a single reward, id or
 * container kind to a chest, template, menu tab, sound or slide offset.
 */
#include "Progression/RewardSequenceRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/Resource.h"
#include "Progression/TaskWidget.h"
#include "Story/CustomizationConfig.h"

namespace rewardscreen {

namespace {

// The first rule that tells the two apart: -1 when only `a` passes it, 1 when only `b` does.
int FirstPasses(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }

// The game's culture orders ids by letter first and case only to break a tie.
int CompareIds(const std::string& a, const std::string& b) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
    const bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
    // Both flags are false when the ids differ in case at most. The plain comparison below then
    // decides: "Apple" goes before "apple" because 'A' is 65 and 'a' is 97.
    if (less != more) {
        return less ? -1 : 1;
    }
    return a == b ? 0 : (a < b ? -1 : 1);
}

// Matches the whole two-character id, so "H1" passes for '1' while "H10" and "h1" do not.
bool IsHintNumber(const Resource& reward, char n) {
    const std::string& id = reward.ID();
    return id.size() == 2 && id[0] == 'H' && id[1] == n;
}

using Test = std::function<bool(const Resource&)>;

// Takes out of `from`, in order, every reward that passes `test`.
Rewards TakeOut(Rewards& from, const Test& test) {
    Rewards taken;
    Rewards kept;
    for (std::shared_ptr<Resource>& reward : from) {
        (test(*reward) ? taken : kept).push_back(std::move(reward));
    }
    // The loop has moved the pointers out and left nulls behind, so `from` has to be replaced by
    // the kept rewards before the next TakeOut dereferences its entries.
    from = std::move(kept);
    return taken;
}

// Emptying the source matters: BuildPages still passes merged groups to later merges and splits,
// and a reward left behind would be shown twice.
void Merge(Rewards& into, Rewards& from) {
    into.insert(into.end(), from.begin(), from.end());
    from.clear();
}

// A single reward joins even a full group, so that it does not get a page to itself. Nine plus one
// makes ten, which SplitIntoPages later cuts into five and five. Two or more join only when the
// total stays within kMaxItems; otherwise both groups stay unchanged.
void TryMerge(Rewards& into, Rewards& from) {
    if (from.size() == 1 || into.size() + from.size() <= kMaxItems) {
        Merge(into, from);
    }
}

// Evenly sized pages of at most kMaxItems, the larger ones last.
void SplitIntoPages(const Rewards& group, std::vector<Rewards>& screens) {
    const std::size_t n = group.size();
    // Rounds up, so an empty group gives zero pages and the division by k below is never reached.
    const std::size_t k = (n + kMaxItems - 1) / kMaxItems;
    for (std::size_t i = 0; i < k; ++i) {
        // Neighbouring pages share a boundary, so no reward is lost or repeated. For 20 rewards k
        // is 3 and the boundaries are 0, 6, 13 and 20, giving pages of 6, 7 and 7.
        screens.emplace_back(group.begin() + static_cast<std::ptrdiff_t>(i * n / k),
                             group.begin() + static_cast<std::ptrdiff_t>((i + 1) * n / k));
    }
}

void OnePagePerReward(const Rewards& group, std::vector<Rewards>& screens) {
    for (const std::shared_ptr<Resource>& reward : group) {
        screens.push_back({reward});
    }
}

// Alternatives for one slot: every part fills the same slot, not an outfit, of the same unit.
bool IsPartSelection(const Rewards& parts) {
    // One part leaves nothing to choose between, and this check also protects the front() call
    // below from an empty list.
    if (parts.size() < 2) {
        return false;
    }
    const CustomizationConfig first(parts.front()->ID());
    if (first.Part().value_or("").starts_with("outfit")) {
        return false;
    }
    return std::all_of(parts.begin(), parts.end(), [&first](const std::shared_ptr<Resource>& part) {
        return CustomizationConfig(part->ID()).GetUnitPart() == first.GetUnitPart();
    });
}

// Lets ids and container names be compared regardless of style: "Purple_Chest" and "purple chest"
// both become "purplechest".
std::string Squeezed(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (c != '_' && c != ' ') {
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return out;
}

// The kind a chest reward's id names, in any case or underscore style; purple when it names none.
RewardContainerType ContainerNamed(const std::string& id) {
    const std::string wanted = Squeezed(id);
    // Handled apart because the loop below stops before None and would let this name fall through
    // to the purple chest.
    if (wanted == "none") {
        return RewardContainerType::None;
    }
    for (int kind = 0; kind < static_cast<int>(RewardContainerType::None); ++kind) {
        const auto type = static_cast<RewardContainerType>(kind);
        if (Squeezed(RewardContainerName(type)) == wanted) {
            return type;
        }
    }
    return RewardContainerType::PurpleChest;
}

}  // namespace

// The rules run from strongest to weakest, and the first one that separates the two rewards
// decides. Wagons lead and other customization items go last, with outfits behind the rest of
// them. Between those come H1 to H5, diamonds, coins, letter XP, ordinary rewards and features.
// Sorted needs this to stay a consistent ordering, so a new rule must treat both arguments alike.
int CompareRewards(const Resource& a, const Resource& b) {
    if (const int unit = FirstPasses(a.IsWagon(), b.IsWagon())) {
        return unit;
    }
    const bool aCustom = a.IsCustomizationItem();
    const bool bCustom = b.IsCustomizationItem();
    if (aCustom != bCustom) {
        return aCustom ? 1 : -1;
    }
    if (aCustom) {
        const bool aOutfit = a.ID().find("_outfit") != std::string::npos;
        const bool bOutfit = b.ID().find("_outfit") != std::string::npos;
        // The tests are negated because FirstPasses puts the passing reward first, and here the
        // outfit has to come second.
        if (const int outfit = FirstPasses(!aOutfit, !bOutfit)) {
            return outfit;
        }
    }
    // Trying the numbers in ascending order ranks the hints: for H2 against H4, '1' matches
    // neither and '2' matches the first, so H2 wins.
    for (const char n : {'1', '2', '3', '4', '5'}) {
        if (const int hint = FirstPasses(IsHintNumber(a, n), IsHintNumber(b, n))) {
            return hint;
        }
    }
    if (const int diamonds = FirstPasses(a.IsDiamonds(), b.IsDiamonds())) {
        return diamonds;
    }
    if (const int coins = FirstPasses(a.IsCoins(), b.IsCoins())) {
        return coins;
    }
    if (const int letterXP = FirstPasses(a.IsLetterXP(), b.IsLetterXP())) {
        return letterXP;
    }
    if (const int feature = FirstPasses(!a.IsFeature(), !b.IsFeature())) {
        return feature;
    }
    return CompareIds(a.ID(), b.ID());
}

Rewards Sorted(const Rewards& rewards) {
    Rewards sorted;
    // Nulls have to go before the sort, since its comparison dereferences both pointers.
    std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(sorted),
                 [](const std::shared_ptr<Resource>& reward) { return reward != nullptr; });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return CompareRewards(*a, *b) < 0; });
    return sorted;
}

Pages BuildPages(const Rewards& sorted) {
    Rewards rest = Sorted(sorted);
    // Each TakeOut removes what it matches, so a reward that would pass several tests lands in the
    // first group that asks for it. Reordering these lines can move rewards to other pages.
    // Whatever no test claims stays in `rest`.
    Rewards currencies = TakeOut(rest, [](const Resource& r) { return r.Type() == ResType::Currency; });
    Rewards letterXP = TakeOut(rest, [](const Resource& r) { return r.IsLetterXP(); });
    Rewards soft = TakeOut(rest, [](const Resource& r) { return r.Type() == ResType::Soft; });
    Rewards parts = TakeOut(rest, [](const Resource& r) { return r.IsTrainPart(); });
    Rewards outfits = TakeOut(rest, [](const Resource& r) { return r.IsOutfit(); });
    Rewards avatars = TakeOut(rest, [](const Resource& r) { return r.IsAvatar(); });
    const Rewards stickers = TakeOut(rest, [](const Resource& r) { return r.IsSticker(); });
    const Rewards wagons = TakeOut(rest, [](const Resource& r) { return r.IsWagon(); });
    const Rewards features = TakeOut(rest, [](const Resource& r) { return r.IsFeature(); });
    const Rewards landmarks = TakeOut(rest, [](const Resource& r) { return r.IsLandmark(); });

    Pages pages;
    // Decided before any merge, because `parts` may take in outfits and avatars below and would
    // then no longer hold train parts alone. When it is true, the merges involving `parts` are
    // skipped so that the choice keeps its own page.
    pages.hasPartSelection = IsPartSelection(parts);
    TryMerge(outfits, avatars);
    if (!pages.hasPartSelection) {
        // With 3 parts, 2 outfits and 5 avatars, the outfits and avatars have already become one
        // group of 7. Adding it to the parts would make 10, so it stays apart and joins the
        // currencies below.
        TryMerge(parts, outfits);
        TryMerge(parts, avatars);
    }
    // These merges ignore the page limit: leftovers have no split of their own, so they must end
    // up in `currencies`, which is cut to size afterwards.
    Merge(currencies, soft);
    Merge(currencies, outfits);
    Merge(currencies, avatars);
    Merge(currencies, rest);
    TryMerge(currencies, letterXP);
    if (!pages.hasPartSelection) {
        TryMerge(currencies, parts);
    }
    // The order of these calls is the order of the pages. Groups emptied by a merge add none.
    SplitIntoPages(currencies, pages.screens);
    SplitIntoPages(letterXP, pages.screens);
    SplitIntoPages(parts, pages.screens);
    OnePagePerReward(wagons, pages.screens);
    OnePagePerReward(stickers, pages.screens);
    OnePagePerReward(features, pages.screens);
    OnePagePerReward(landmarks, pages.screens);
    return pages;
}

PageKind KindOf(const Rewards& page, bool hasPartSelection) {
    if (page.empty() || page.front() == nullptr) {
        return PageKind::Cards;
    }
    const Resource& first = *page.front();
    // Tested first, so a page that starts with one of these is boxed whatever `hasPartSelection`
    // says.
    if (first.IsFeature() || first.IsLandmark() || first.IsSticker() || first.IsCap()) {
        return PageKind::Boxed;
    }
    if (hasPartSelection && first.IsTrainPart()) {
        return PageKind::PartChoice;
    }
    return first.IsWagon() ? PageKind::Wagon : PageKind::Cards;
}

RewardContainerType ContainerFor(const Rewards& rewards) {
    return TaskWidget::GetRewardContainerType(&rewards, false, true);
}

RewardContainerType OpeningChest(const Rewards& allRewards, const Rewards& toShow, bool isBoughtReward) {
    if (isBoughtReward) {
        return RewardContainerType::None;
    }
    // Searches the full list rather than `toShow`, and the first chest reward wins when there are
    // several.
    const auto chest = std::find_if(allRewards.begin(), allRewards.end(), [](const std::shared_ptr<Resource>& r) {
        return r != nullptr && r->Type() == ResType::Chest;
    });
    return chest != allRewards.end() ? ContainerNamed((*chest)->ID()) : ContainerFor(toShow);
}

CardGrid LayoutCards(std::size_t count, bool boxed) {
    CardGrid grid;
    const int n = static_cast<int>(count);
    if (n == 0) {
        return grid;
    }
    // One card stands alone, two to four use two columns, and five or more use three. Five cards
    // therefore give 3 columns and (5 + 3 - 1) / 3 = 2 rows.
    grid.columns = n > 4 ? 3 : (n >= 2 ? 2 : 1);
    grid.rows = (n + grid.columns - 1) / grid.columns;
    grid.spacing = n > 4 ? engine::Vector2{360, 400} : engine::Vector2{520, 560};
    grid.scale = boxed ? 1.0F : (n == 1 ? 3.5F : (n <= 4 ? 2.5F : 1.75F));
    for (int i = 0; i < n; ++i) {
        const int row = i / grid.columns;
        const int column = i % grid.columns;
        // The last row may be short, and centring it needs its own count. With five cards, card 3
        // opens a row of two: x is 0 + (1 - 2) / 2 = -0.5 and y is 0.5 - 1 = -0.5, which places it
        // at (-180, -200).
        const int inRow = std::min(grid.columns, n - row * grid.columns);
        const float x = static_cast<float>(column) + static_cast<float>(1 - inRow) / 2.0F;
        const float y = static_cast<float>(grid.rows - 1) / 2.0F - static_cast<float>(row);
        // atan2 gives an angle from -pi to pi. Adding pi keeps the delay from going negative, and
        // dividing by 20 keeps it below about 0.32. Card 3 of five, at -3pi/4, gets about 0.04; a
        // card exactly in the centre gets about 0.16.
        grid.cells.push_back({.position = {grid.spacing.x * x, grid.spacing.y * y},
                              .delay = (std::atan2(y, x) + std::numbers::pi_v<float>) / 20.0F});
    }
    return grid;
}

std::string_view CardTemplateFor(const Resource& reward, bool boxed) {
    if (boxed) {
        return "RewardSequenceItem_feature";
    }
    if (reward.IsLetterXP()) {
        return "RewardSequenceItem_letter_xp";
    }
    return reward.IsAvatar() ? "RewardSequenceItem_avatar" : "RewardSequenceItem_default";
}

MainMenuButtonID GetBottomButtonIDFor(const Resource& reward) {
    if (reward.IsSticker()) {
        return MainMenuButtonID::Journals;
    }
    if (reward.IsLetterXP()) {
        return MainMenuButtonID::LetterPowers;
    }
    if (reward.IsItemOfClass(CatalogItemsManager::Landmark)) {
        return MainMenuButtonID::Explore;
    }
    if (reward.IsItemOfClass(CatalogItemsManager::TrainUnitPart)) {
        return MainMenuButtonID::Customization;
    }
    if (reward.IsItemOfClass(CatalogItemsManager::Feature)) {
        // Only these three features lead to a tab; any other feature id falls through to None.
        const std::string& id = reward.ID();
        if (id == "default_journal") {
            return MainMenuButtonID::Journals;
        }
        if (id == "default_customization") {
            return MainMenuButtonID::Customization;
        }
        if (id == "default_letterPowers") {
            return MainMenuButtonID::LetterPowers;
        }
    }
    return MainMenuButtonID::None;
}

SFXType OpeningSound(RewardContainerType kind) {
    switch (kind) {
        case RewardContainerType::PurpleChest:
        case RewardContainerType::BigChest: return SFXType::ui_open_bigchest_1;
        case RewardContainerType::SmallChest:
        case RewardContainerType::WagonBox: return SFXType::ui_open_defaultchest_1;
        case RewardContainerType::TrainPartBox: return SFXType::ui_open_trainpartchest_1;
        // Kinds without a sound of their own, None among them, get the plain click.
        default: return SFXType::button_click;
    }
}

// The signs match the sides the hint targets are pinned to in the screen's template: H3 and H4
// left, the others right. An empty result differs from an offset of 0, so a caller can tell that
// an id has no slide.
std::optional<float> HintSlideFrom(std::string_view id) {
    if (id == "H3" || id == "H4") {
        return -200.0F;
    }
    if (id == "H1" || id == "H2" || id == "H5") {
        return 200.0F;
    }
    return std::nullopt;
}

}  // namespace rewardscreen

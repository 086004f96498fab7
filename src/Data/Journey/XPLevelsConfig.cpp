/*
 * Implements the walks and lookups that XP tables share: numbering entries after reading, finding
 * levels, counting claims and repairing rewards and balance at sign-in. Reading must end with
 * PostDeserialization, since later code relies on non-null entries and their numbers. The walks go
 * through the virtual GetForLevelOrVIP, so a derived table can continue into another one, while
 * the searches by reward or XP see only this table's own entries. Progress is never stored here;
 * it is read from the currency balance on each call.
 */
#include "Data/Journey/XPLevelsConfig.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/ResType.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

bool XPLevelConfig::HasRewardWithID(std::string_view id) const {
    return std::any_of(rewards.begin(), rewards.end(),
                       [id](const ResourcePtr& reward) { return reward && reward->ID() == id; });
}

std::string XPLevelConfig::ToString() const {
    std::vector<std::string> ids;
    for (const auto& reward : rewards) {
        if (reward) {
            ids.push_back(reward->ID());
        }
    }
    return fmt::format("Level {0} @ {1} XP: {2}", ForReachingLevel, xp, fmt::join(ids, ", "));
}

void XPLevelsConfig::PostDeserialization() {
    // Empty entries go before numbering, so the numbers have no gaps and the searches below can
    // dereference every entry without a null check.
    const auto removed = std::erase(levels, nullptr);
    LVDebug::Verify(removed == 0, LogTag::VizurXP,
                    fmt::format("An XP table lists {} empty levels; they are left out", removed));
    for (std::size_t index = 0; index < levels.size(); ++index) {
        InitializeLevel(static_cast<std::int32_t>(index), *levels[index]);
    }
}

std::shared_ptr<XPLevelsConfig> XPLevelsConfig::Current() { return shared_from_this(); }

XPLevelPtr XPLevelsConfig::GetForLevel(std::int32_t level) {
    // The subtraction is done in 64 bits so that a very low level cannot overflow. Level 2 gives
    // index 0; level 1 gives -1 and so nullptr.
    const std::int64_t index = std::int64_t{level} - 2;
    return index >= 0 && index < LevelCount() ? levels[static_cast<std::size_t>(index)] : nullptr;
}

bool XPLevelsConfig::IsClaimable(std::int32_t level) {
    // Just the level directly after the current one can be claimed, so levels are taken in order.
    // The 64-bit sum keeps a current level of INT32_MAX from overflowing.
    if (!PlayerNeedsToClaim() || level < 2 || std::int64_t{level} != std::int64_t{CurrentLevel()} + 1) {
        return false;
    }
    return HasEnoughXPToClaim(GetForLevelOrVIP(level));
}

void XPLevelsConfig::InitializeLevel(std::int32_t index, XPLevelConfig& level) { level.ForReachingLevel = index + 2; }

std::int32_t XPLevelsConfig::CurrentProgress() const {
    return Resource::GetAmountOfKind(ResType::Soft, SoftCurrencyName());
}

std::vector<XPLevelPtr> XPLevelsConfig::GetRangeTo(std::int32_t first, std::int32_t last) {
    std::int64_t end = last;
    if (end - first + 1 > MaxLevelsPerWalk) {
        LVDebug::Verify(false, LogTag::VizurXP,
                        fmt::format("The XP levels {} to {} are too many to list; the first {} are used", first,
                                    last, MaxLevelsPerWalk));
        // For 2 to 5000 the end becomes 1001, which is 1000 levels.
        end = std::int64_t{first} + MaxLevelsPerWalk - 1;
    }
    std::vector<XPLevelPtr> range;
    // The 64-bit counter lets the loop end when the last level is INT32_MAX.
    for (std::int64_t level = first; level <= end; ++level) {
        if (auto config = GetForLevelOrVIP(static_cast<std::int32_t>(level))) {
            range.push_back(std::move(config));
        }
    }
    return range;
}

XPLevelPtr XPLevelsConfig::LevelWithRewardID(std::string_view id) const {
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [id](const XPLevelPtr& level) { return level->HasRewardWithID(id); });
    return found != levels.end() ? *found : nullptr;
}

XPLevelPtr XPLevelsConfig::SimpleGetNextLevelConfig() const {
    const std::int32_t progress = CurrentProgress();
    // This takes the first match in table order, not the smallest XP, so it gives the next level
    // as long as XP rises along the table.
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [progress](const XPLevelPtr& level) { return level->xp > progress; });
    return found != levels.end() ? *found : nullptr;
}

std::int32_t XPLevelsConfig::NumToClaim() {
    if (!PlayerNeedsToClaim()) {
        return 0;
    }
    const std::int32_t progress = CurrentProgress();
    std::int32_t count = 0;
    // Counts upward until a level is missing or too expensive. At level 3 with a balance of 500,
    // and levels 4, 5 and 6 at 300, 450 and 600, the result is 2.
    for (std::int64_t level = std::int64_t{CurrentLevel()} + 1; level <= INT32_MAX && count < MaxLevelsPerWalk;
         ++level) {
        const XPLevelPtr next = GetForLevelOrVIP(static_cast<std::int32_t>(level));
        if (!next || progress < next->xp) {
            break;
        }
        ++count;
    }
    return count;
}

bool XPLevelsConfig::HasEnoughXPToClaim(const XPLevelPtr& levelConfig) const {
    return !levelConfig || CurrentProgress() >= levelConfig->xp;
}

void XPLevelsConfig::CheckDataIntegrityOnLogin(ResourceList& allRewardsToGrant, const RegionsPlayerData& regions) {
    // Level 1 has no entry and grants nothing, so the repair starts at level 2.
    if (CurrentLevel() > 1) {
        for (const auto& level : GetRangeTo(2, CurrentLevel())) {
            for (const auto& reward : level->rewards) {
                if (reward && reward->ShouldBeAddedOnStartup()) {
                    allRewardsToGrant.push_back(reward);
                }
            }
        }
    }
    for (ResourcePtr shortage : EnumXPShortage(regions)) {
        allRewardsToGrant.push_back(std::move(shortage));
    }
}

// As a coroutine this keeps only a reference to the regions, which must outlive the generator.
// CheckDataIntegrityOnLogin drains it within one loop.
engine::Generator<ResourcePtr> XPLevelsConfig::EnumXPShortage(const RegionsPlayerData& regions) {
    const std::int64_t balance = CurrentProgress();
    const std::int32_t level = CurrentLevel();
    std::int64_t need = 0;
    if (level > 1) {
        if (const XPLevelPtr reached = GetForLevelOrVIP(level)) {
            // A negative XP in the table counts as no need.
            need = std::max(0, reached->xp);
        }
    }
    const XPLevelPtr important = GetVizurLevelForLastImportantReward(regions);
    if (important && balance <= 0 && level < 2) {
        // If the last important reward is at level 5, the need is the XP of level 6; when nothing
        // follows, level 5's own XP is used.
        const XPLevelPtr after =
            important->ForReachingLevel < INT32_MAX ? GetForLevelOrVIP(important->ForReachingLevel + 1) : nullptr;
        need = std::max<std::int64_t>(need, (after ? after : important)->xp);
    }
    // A need of 300 with a balance of 120 yields 180. The 64-bit difference also holds for a
    // negative balance, and the amount is capped to fit the resource.
    if (need - balance > 0) {
        co_yield Resource::Make(ResType::Soft, static_cast<std::int32_t>(std::min<std::int64_t>(need - balance, INT32_MAX)),
                                SoftCurrencyName());
    }
}

XPLevelPtr XPLevelsConfig::GetVizurLevelForLastImportantReward(const RegionsPlayerData& regions) const {
    std::set<std::string, std::less<>> visited;
    for (const auto& region : regions.regions) {
        if (region) {
            for (std::string landmark : region->EnumAllVisitedLandmarkNames()) {
                visited.insert(std::move(landmark));
            }
        }
    }
    const auto isImportant = [&visited](const ResourcePtr& reward) {
        const auto item = reward ? reward->GetCatalogItem() : nullptr;
        if (!item) {
            return false;
        }
        // A feature counts only while held; a landmark also counts once visited, compared by its
        // item id without "landmark_".
        const bool held = reward->GetAmountOfKind() > 0;
        if (item->ItemClass == "Feature") {
            return held;
        }
        return item->ItemClass == "Landmark" &&
               (held || visited.contains(Strings::RemoveAll(item->ItemId, "landmark_")));
    };
    // Searching from the back finds the highest such level first.
    const auto found = std::find_if(levels.rbegin(), levels.rend(), [&isImportant](const XPLevelPtr& level) {
        return std::any_of(level->rewards.begin(), level->rewards.end(), isImportant);
    });
    return found != levels.rend() ? *found : nullptr;
}

SERIAL_DEFINE(XPLevelConfig)
SERIAL_DEFINE(XPLevelsConfig)

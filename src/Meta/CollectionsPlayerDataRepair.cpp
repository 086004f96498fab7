/*
 * Brings a player's sticker rewards and completed-sticker flags back in line with the saved
 * position in each collection. One pass gathers startup rewards for stickers before that position
 * that carry no flag; the other removes flags of stickers at or beyond it. Both read the same flag
 * category and take the saved sticker index as the first sticker not yet earned.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Utilities/Strings.h"

namespace {

// A page or sticker number of a flag key; nothing for a part that is not one.
std::optional<std::int32_t> NumberOf(std::string_view part) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Both tests are needed: from_chars reads "12a" as 12 and succeeds, so only reaching the end
    // proves that the whole part is a number. An empty or overflowing part gives an error.
    return error == std::errc() && end == part.data() + part.size() ? std::optional(value) : std::nullopt;
}

// Also false while the title data or its collections configuration is absent, so CheckWeirdFlags
// then removes nothing.
bool IsConfiguredCollection(std::string_view id) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData != nullptr && titleData->CollectionsConfig() != nullptr &&
           titleData->CollectionsConfig()->Item(id) != nullptr;
}

}  // namespace

// Only configured pages and stickers are walked: a saved index far beyond the album owes nothing more and must
// not keep the sign-in busy.
void CollectionPlayerData::GrantMissingRewardsOnStartup(ResourceList& allRewardsToGrant) const {
    const auto pages = CollectionConfig ? static_cast<std::int64_t>(CollectionConfig->pages.size()) : 0;
    // Pages before the active one count as complete, and -1 asks for all their stickers. With
    // active page 3 of 10, pages 0 to 2 are handled here and page 3 below, up to the active
    // sticker.
    for (std::int32_t page = 0; page < std::min<std::int64_t>(activePageIdx, pages); ++page) {
        GrantMissingRewardsOnStartupForPage(allRewardsToGrant, page, -1);
    }
    GrantMissingRewardsOnStartupForPage(allRewardsToGrant, activePageIdx, activeStickerIdx);
}

void CollectionPlayerData::GrantMissingRewardsOnStartupForPage(ResourceList& allRewardsToGrant, std::int32_t pageIdx,
                                                               std::int32_t currentStickerIdx) const {
    const auto page = CollectionConfig ? CollectionConfig->Find(pageIdx) : nullptr;
    const auto& flags = UserData::Instance().StateFlags;
    if (page == nullptr || flags == nullptr) {
        return;
    }
    const auto stickers = static_cast<std::int32_t>(page->stickers.size());
    // An exclusive bound, held at the page's size: index 12 on a page of 9 stops after sticker 8.
    const std::int32_t below = currentStickerIdx < 0 ? stickers : std::min(currentStickerIdx, stickers);
    for (std::int32_t sticker = 0; sticker < below; ++sticker) {
        const ResourceList* rewards = page->GetRewardsForStickerIdx(sticker);
        // A flag means the sticker's rewards are settled. The flag is not set here, so a second
        // call before it is set would list the same rewards again.
        if (rewards == nullptr || flags->HasFlag(StateFlagManager::CompletedSticker, StickerID(pageIdx, sticker), false)) {
            continue;
        }
        for (const auto& reward : *rewards) {
            if (reward && reward->ShouldBeAddedOnStartup()) {
                allRewardsToGrant.push_back(reward);
            }
        }
    }
}

bool CollectionsPlayerData::CheckWeirdFlags(StateFlagManager& flagsManager) const {
    // Keys are gathered first and removed in a second loop, so the flags do not change while they
    // are being walked.
    std::vector<std::string> notEarned;
    for (const std::string& key : flagsManager.GetCategoryFlags(std::string(StateFlagManager::CompletedSticker))) {
        const auto parts = Strings::Split(key, StateFlagManager::Separator);
        // A key whose page or sticker cannot be read says nothing about what was earned: it is left alone.
        const auto page = parts.size() >= 4 ? NumberOf(parts[2]) : std::nullopt;
        const auto sticker = parts.size() >= 4 ? NumberOf(parts[3]) : std::nullopt;
        if (!page || !sticker || !IsConfiguredCollection(parts[1])) {
            continue;
        }
        const auto record = GetActiveCollection(parts[1]);
        const std::int32_t activePage = record ? record->activePageIdx : 0;
        // Without a record the player stands on page 0 with one sticker earned, so a flag for
        // sticker 0 there is kept.
        const std::int32_t earnedOnPage = record ? record->activeStickerIdx : 1;
        // With page 2 and sticker 4 saved, the flag for page 2, sticker 3 stays, while those for
        // page 2, sticker 4 and page 3, sticker 0 go. The 64-bit subtraction cannot overflow at
        // the lowest index.
        if (*page > activePage ||
            (*page == activePage && std::int64_t{*sticker} > std::int64_t{earnedOnPage} - 1)) {
            notEarned.push_back(key);
        }
    }
    for (const std::string& key : notEarned) {
        flagsManager.RemoveFlag(key, false);
    }
    return !notEarned.empty();
}

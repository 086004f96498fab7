#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Meta/CollectionsConfig.h"
#include "Meta/CollectionsPlayerData.h"
#include "Data/Player/UserData.h"

namespace {

// A number of a flag key; a part that is not a number counts as 0.
std::int32_t NumberOrZero(std::string_view part) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

std::vector<std::string_view> SplitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = key.find(StateFlagManager::Separator, start);
        parts.push_back(key.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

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
    const std::int32_t below = currentStickerIdx < 0 ? stickers : std::min(currentStickerIdx, stickers);
    for (std::int32_t sticker = 0; sticker < below; ++sticker) {
        const ResourceList* rewards = page->GetRewardsForStickerIdx(sticker);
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
    std::vector<std::string> notEarned;
    for (const std::string& key : flagsManager.GetCategoryFlags(std::string(StateFlagManager::CompletedSticker))) {
        const auto parts = SplitKey(key);
        if (parts.size() < 4 || !IsConfiguredCollection(parts[1])) {
            continue;
        }
        const auto record = GetActiveCollection(parts[1]);
        const std::int32_t activePage = record ? record->activePageIdx : 0;
        const std::int32_t earnedOnPage = record ? record->activeStickerIdx : 1;
        const std::int32_t page = NumberOrZero(parts[2]);
        const std::int32_t sticker = NumberOrZero(parts[3]);
        if (page > activePage || (page == activePage && std::int64_t{sticker} > std::int64_t{earnedOnPage} - 1)) {
            notEarned.push_back(key);
        }
    }
    for (const std::string& key : notEarned) {
        flagsManager.RemoveFlag(key, false);
    }
    return !notEarned.empty();
}

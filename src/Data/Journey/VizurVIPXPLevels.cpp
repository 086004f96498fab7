/*
 * Makes VIP levels on demand, with thresholds computed from xpPerLevel and rewards chosen by what
 * the player still lacks. The level reached is stored in the player's ProgressData, not in this
 * table, and GetForLevel counts from it. The same level number can therefore give other rewards
 * once the player has advanced or received an item.
 */
#include "Data/Journey/VizurVIPXPLevels.h"

#include <algorithm>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/ModelEvents.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"

namespace {

// The 64-bit factor widens the product before it is clamped: 100000 XP over 30000 levels would be
// 3000000000 and becomes 2147483647.
std::int32_t Threshold(std::int32_t xpPerLevel, std::int64_t levelsAboveFirst) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(xpPerLevel * levelsAboveFirst, INT32_MIN, INT32_MAX));
}

}  // namespace

void VizurVIPXPLevels::PostDeserialization() {
    XPLevelsConfig::PostDeserialization();
    LVDebug::Verify(xpPerLevel > 0, LogTag::VizurXP,
                    fmt::format("The VIP table's \"xpPerLevel\" is {}; it offers no level", xpPerLevel));
}

std::int32_t VizurVIPXPLevels::CurrentLevel() const { return UserData::Instance().Progress->vizurVIPLevel; }

void VizurVIPXPLevels::SetCurrentLevel(std::int32_t level) {
    ProgressData& progress = *UserData::Instance().Progress;
    // Setting the same level again must neither mark the user data dirty nor send another event.
    if (progress.vizurVIPLevel == level) {
        return;
    }
    progress.vizurVIPLevel = level;
    progress.SetUserDataDirty();
    AFData data;
    data["game_version"] = engine::Application::version();
    data["vizur_level"] = std::int64_t{progress.vizurLevel};
    data["vip_level"] = std::int64_t{level};
    AnalyticsEvents::Send()("vip_level_increase", AppsFlyerContent::PlayFab, data);
}

// The VIP item sits right after the Vizur road's last level.
std::int32_t VizurVIPXPLevels::GetRewardRoadFocusLevel(std::int32_t /*level*/) const {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const std::int32_t vizurLevels = titleData ? titleData->VizurXPConfig()->LevelCount() : 0;
    // With 50 Vizur levels the focus is 52; without title data it is 2.
    return vizurLevels + 2;
}

XPLevelPtr VizurVIPXPLevels::GetForLevel(std::int32_t level) {
    // Callers must expect nullptr here, when the threshold does not grow.
    if (xpPerLevel <= 0) {
        return nullptr;
    }
    const std::vector<XPLevelPtr> candidates = LevelsWithMissingItems();
    // The offset from the current level picks the candidate. At VIP level 7 with two candidates,
    // level 7 takes the first, level 8 the second and level 9 the backup rewards; a level below 7
    // gives a negative offset and also gets the backup. With 500 XP per level, level 8 has the
    // threshold 3500.
    const std::int64_t pick = std::int64_t{level} - CurrentLevel();
    const bool picked = pick >= 0 && pick < static_cast<std::int64_t>(candidates.size());
    auto built = std::make_shared<XPLevelConfig>();
    built->ForReachingLevel = level;
    built->xp = Threshold(xpPerLevel, std::int64_t{level} - 1);
    built->rewards = picked ? candidates[static_cast<std::size_t>(pick)]->rewards : backupRewards;
    return built;
}

void VizurVIPXPLevels::InitializeLevel(std::int32_t index, XPLevelConfig& level) {
    XPLevelsConfig::InitializeLevel(index, level);
    // Index 0 gets one full xpPerLevel, the same threshold GetForLevel gives to level 2, so
    // configured and built levels follow one scale.
    level.xp = Threshold(xpPerLevel, std::int64_t{index} + 1);
}

std::vector<XPLevelPtr> VizurVIPXPLevels::LevelsWithMissingItems() const {
    std::vector<XPLevelPtr> candidates;
    for (const auto& entry : levels) {
        // One missing item is enough to keep the entry, and its whole reward list is then given.
        // Candidates stay in table order, which GetForLevel's offset relies on.
        if (std::any_of(entry->rewards.begin(), entry->rewards.end(),
                        [](const ResourcePtr& reward) { return reward && reward->ShouldBeAddedOnStartup(); })) {
            candidates.push_back(entry);
        }
    }
    return candidates;
}

void VizurVIPXPLevels::LoadUI() const { ModelEvents::VizurXPRewardRoadRequested().Invoke(); }

SERIAL_DEFINE(VizurVIPXPLevels)

/*
 * Implements the main level table, which hands over to the VIP table past its last level. Entry i
 * is level i + 2, so LevelCount() + 1 is the last level here, and each method compares with that
 * number.
 */
#include "Data/Journey/VizurXPLevels.h"

#include "Data/ModelEvents.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/RecordCodec.h"
#include "Utilities/AnalyticsEvents.h"

std::shared_ptr<XPLevelsConfig> VizurXPLevels::Current() {
    // With 10 entries the last level is 11: a player at 11 already climbs the VIP table, while
    // GetForLevelOrVIP(11) still returns this table's last entry.
    if (vip && CurrentLevel() >= LevelCount() + 1) {
        return vip;
    }
    return shared_from_this();
}

std::int32_t VizurXPLevels::CurrentLevel() const { return UserData::Instance().Progress->vizurLevel; }

void VizurXPLevels::SetCurrentLevel(std::int32_t level) {
    ProgressData& progress = *UserData::Instance().Progress;
    if (progress.vizurLevel == level) {
        return;
    }
    progress.vizurLevel = level;
    progress.SetUserDataDirty();
    if (level > LevelCount() + 1) {
        for (const char* name : {"eoc_vizur_level", "vip_start"}) {
            AFData data;
            data["game_version"] = engine::Application::version();
            data["vip_level"] = std::int64_t{progress.vizurVIPLevel};
            data["vizur_level"] = std::int64_t{level};
            AnalyticsEvents::Send()(name, AppsFlyerContent::PlayFab, data);
        }
    }
}

XPLevelPtr VizurXPLevels::GetForLevelOrVIP(std::int32_t level) {
    // Past the end, the argument only selects the table; the VIP table is asked for its own
    // current level.
    if (vip && level > LevelCount() + 1) {
        return vip->GetForLevel(vip->CurrentLevel());
    }
    return GetForLevel(level);
}

void VizurXPLevels::UpdateForWindows() {
    if (vip) {
        vip->UpdateForWindows();
    }
}

void VizurXPLevels::LoadUI() const { ModelEvents::VizurXPRewardRoadRequested().Invoke(); }

SERIAL_DEFINE(VizurXPLevels)

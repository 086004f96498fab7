#pragma once

#include <cstdint>
#include <string>

#include "Data/Journey/XPLevelsConfig.h"

// The VIP table that continues beyond the last Vizur level, fed by "vip_xp". It never runs out: the next
// levels give the configured items the player still lacks, one entry per level, then the backup rewards;
// each level's threshold grows by "xpPerLevel".
class VizurVIPXPLevels : public XPLevelsConfig {
public:
    std::int32_t xpPerLevel = 0;
    ResourceList backupRewards;

    // Also reports a table whose threshold does not grow: it offers no level (every level would be
    // reached at once).
    void PostDeserialization() override;
    std::string SoftCurrencyName() const override { return std::string(Resource::VIP_XP); }
    XPType ConfigType() const override { return XPType::vizur_vip; }
    std::int32_t CurrentLevel() const override;
    void SetCurrentLevel(std::int32_t level) override;
    // The VIP item of the Vizur road, whatever the level.
    std::int32_t GetRewardRoadFocusLevel(std::int32_t level) const override;
    bool PlayerNeedsToClaim() const override { return true; }
    HelpButtonSubjects GetHelpButtonSubject() const override { return HelpButtonSubjects::XPRewardRoad; }
    // The Vizur XP reward road, whose last item is the VIP table.
    void LoadUI() const override;
    // A new level made on demand.
    XPLevelPtr GetForLevel(std::int32_t level) override;
    void InitializeLevel(std::int32_t index, XPLevelConfig& level) override;

    static auto SerialMembers() {
        using T = VizurVIPXPLevels;
        return serial::Members(serial::Inherit<XPLevelsConfig>(),
                               serial::Field("xpPerLevel", &T::xpPerLevel, serial::ReadOnly),
                               serial::Field("backupRewards", &T::backupRewards, serial::ReadOnly));
    }
    SERIAL_RECORD(VizurVIPXPLevels);

private:
    std::vector<XPLevelPtr> LevelsWithMissingItems() const;
};

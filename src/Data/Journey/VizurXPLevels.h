#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Journey/VizurVIPXPLevels.h"
#include "Data/Journey/XPLevelsConfig.h"

// The main player level, fed by "xp" (title-data key "vizurXP"); the VIP table continues it.
class VizurXPLevels : public XPLevelsConfig {
public:
    std::shared_ptr<VizurVIPXPLevels> vip;

    // The VIP table once the player is past the last level, while there is one.
    std::shared_ptr<XPLevelsConfig> Current() override;
    std::string SoftCurrencyName() const override { return std::string(Resource::XP); }
    XPType ConfigType() const override { return XPType::vizur; }
    std::int32_t CurrentLevel() const override;
    void SetCurrentLevel(std::int32_t level) override;
    bool PlayerNeedsToClaim() const override { return false; }
    HelpButtonSubjects GetHelpButtonSubject() const override { return HelpButtonSubjects::XPRewardRoad; }
    // The Vizur XP reward road.
    void LoadUI() const override;
    XPLevelPtr GetForLevelOrVIP(std::int32_t level) override;
    std::int32_t RoadItemCount() const override { return LevelCount() + 3; }
    std::int32_t VIPRoadItem() const override { return LevelCount() + 2; }
    void UpdateForWindows() override;

    static auto SerialMembers() {
        return serial::Members(serial::Inherit<XPLevelsConfig>(), serial::Field("vip", &VizurXPLevels::vip));
    }
    SERIAL_RECORD(VizurXPLevels);
};

#pragma once

#include <cstdint>
#include <string>

#include "Data/Journey/XPLevelsConfig.h"
#include "Platform/Engine/Event.h"

// The friends' reward road (the "rewardRoad" of the friends configuration): fed by "friend_xp", its levels
// claimed one by one; the level reached is the "friendLevel" of the player's friends section.
class FriendXPLevels : public XPLevelsConfig {
public:
    std::string SoftCurrencyName() const override { return std::string(Resource::FRIEND_XP); }
    XPType ConfigType() const override { return XPType::friends; }
    std::int32_t CurrentLevel() const override;
    // Marks the friends section dirty only when the level changes.
    void SetCurrentLevel(std::int32_t level) override;
    bool PlayerNeedsToClaim() const override { return true; }
    HelpButtonSubjects GetHelpButtonSubject() const override { return HelpButtonSubjects::FriendRewardRoad; }
    // Asks the screens to open the friends' reward road.
    void LoadUI() const override;

    // The road is wanted on screen; the screens that show it subscribe.
    static engine::Event<>& RewardRoadRequested();

    static auto SerialMembers() { return serial::Members(serial::Inherit<XPLevelsConfig>()); }
    SERIAL_RECORD(FriendXPLevels);
};

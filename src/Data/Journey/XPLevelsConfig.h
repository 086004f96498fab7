#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Generator.h"
#include "Platform/Json/Record.h"
#include "Utilities/HelpButtonSubjects.h"

// One level of an XP table: the total balance that reaches it and what it grants.
class RegionsPlayerData;

class XPLevelConfig {
public:
    std::int32_t xp = 0;
    ResourceList rewards;
    // The level number, set from the entry's place in its table once the table is read.
    std::int32_t ForReachingLevel = 0;

    bool HasRewardWithID(std::string_view id) const;
    // "Level <n> @ <xp> XP: <reward ids>".
    std::string ToString() const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("xp", &XPLevelConfig::xp),
                               serial::Field("rewards", &XPLevelConfig::rewards));
    }
    SERIAL_RECORD(XPLevelConfig);
};

using XPLevelPtr = std::shared_ptr<XPLevelConfig>;

// A table of experience levels fed by one soft currency. Entry i of "levels" is level i + 2; level 1 is
// where every player starts and has no entry. Tables are shared configuration, owned by shared_ptr.
class XPLevelsConfig : public std::enable_shared_from_this<XPLevelsConfig> {
public:
    enum class XPType { vizur = 0, vizur_vip = 1, friends = 2 };

    friend constexpr auto EnumTable(XPType) {
        return std::to_array<engine::EnumEntry<XPType>>(
            {{XPType::vizur, "vizur"}, {XPType::vizur_vip, "vizur_vip"}, {XPType::friends, "friends"}});
    }

    // The reward-road item of a table that has no VIP item.
    static constexpr std::int32_t NoVIPRoadItem = -9999;
    // The most levels that one walk over a table visits. Levels of the VIP table are made on demand and a
    // corrupt saved level or balance could otherwise make a walk build millions of them.
    static constexpr std::int32_t MaxLevelsPerWalk = 1000;

    std::vector<XPLevelPtr> levels;
    ResourceList dummyRewards;

    XPLevelsConfig() = default;
    XPLevelsConfig(const XPLevelsConfig&) = default;
    XPLevelsConfig& operator=(const XPLevelsConfig&) = default;
    virtual ~XPLevelsConfig() = default;

    // Numbers the levels once the table is read; an empty entry is reported and left out.
    virtual void PostDeserialization();
    // The table the player climbs now.
    virtual std::shared_ptr<XPLevelsConfig> Current();
    virtual std::string SoftCurrencyName() const = 0;
    virtual XPType ConfigType() const = 0;
    virtual std::int32_t CurrentLevel() const = 0;
    virtual void SetCurrentLevel(std::int32_t level) = 0;
    virtual std::int32_t GetRewardRoadFocusLevel(std::int32_t level) const { return level; }
    virtual bool PlayerNeedsToClaim() const = 0;
    // The help article of the reward road that shows this table.
    virtual HelpButtonSubjects GetHelpButtonSubject() const = 0;
    // Asks the UI hub to open the reward road that shows this table.
    virtual void LoadUI() const = 0;
    virtual XPLevelPtr GetForLevelOrVIP(std::int32_t level) { return GetForLevel(level); }
    // The entry of that level, or nullptr beyond the table.
    virtual XPLevelPtr GetForLevel(std::int32_t level);
    virtual std::int32_t RoadItemCount() const { return LevelCount() + 2; }
    virtual std::int32_t VIPRoadItem() const { return NoVIPRoadItem; }
    virtual void UpdateForWindows() {}
    virtual void OnClaim() {}
    virtual bool IsClaimable(std::int32_t level);
    virtual void InitializeLevel(std::int32_t index, XPLevelConfig& level);

    std::int32_t LevelCount() const { return static_cast<std::int32_t>(levels.size()); }
    std::int32_t MaxLevel() const { return LevelCount() + 1; }
    static std::int32_t IndexForLevel(std::int32_t level) { return level - 2; }
    // The player's balance of the table's soft currency.
    std::int32_t CurrentProgress() const;
    bool ClaimDirectlyAfterLevelUpAnimation() const { return ConfigType() == XPType::vizur_vip; }

    // The levels first .. last that exist, in order; at most MaxLevelsPerWalk of them (a longer range is
    // reported).
    std::vector<XPLevelPtr> GetRangeTo(std::int32_t first, std::int32_t last);
    XPLevelPtr LevelWithRewardID(std::string_view id) const;
    XPLevelPtr SimpleGetNextLevelConfig() const;
    // How many levels after the current one the balance already reaches, for tables the player claims.
    std::int32_t NumToClaim();
    bool HasEnoughXPToClaim(const XPLevelPtr& levelConfig) const;
    // Sign-in repair: appends the items of the levels reached that the player should hold but does not,
    // then the balance shortage, judged by the player's regions.
    void CheckDataIntegrityOnLogin(ResourceList& allRewardsToGrant, const RegionsPlayerData& regions);
    // Lazily, at most one top-up of the table's soft currency: a balance below the level the player holds
    // is raised to it, and a player with no balance and no level who already owns what a later level
    // grants (or has visited) is lifted to the level after it.
    engine::Generator<ResourcePtr> EnumXPShortage(const RegionsPlayerData& regions);
    // The last level with a reward the player already owns (a feature or a landmark) or a landmark the
    // player has visited; nullptr when there is none.
    XPLevelPtr GetVizurLevelForLastImportantReward(const RegionsPlayerData& regions) const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("levels", &XPLevelsConfig::levels),
                               serial::Field("dummyRewards", &XPLevelsConfig::dummyRewards));
    }
    SERIAL_RECORD(XPLevelsConfig);
};

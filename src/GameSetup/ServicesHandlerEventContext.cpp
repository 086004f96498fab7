/*
 * Fills an analytics event with the player's context: progress, identity, level information and
 * balances. CreateEventData first lets the event's configuration suppress or widen the requested
 * content, then AddContext adds each group whose flags are set. Groups share one map with a field
 * limit, so their order decides which optional fields still find room. Start-up is allowed for:
 * groups whose data does not exist yet are skipped or filled with zero or empty values. A shared
 * depth counter stops a failed check from reporting itself through its own event.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Data/Config/LevelData.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/AnalyticsEventConfig.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

// The gateway's player context: what each kind of context adds to an event, and a level's fields.

namespace {

// Under 36,500 days; an install date further back is a clock fault, not an age.
constexpr std::int64_t kLongestTimeSinceInstall = 3'153'599'999'999;

// Contexts being built: a failed check reports through the gateway, and that report's own context makes no
// checks, or a missing region would report itself without end.
struct ContextDepth {
    int depth = 0;
};

int& Depth() { return engine::StaticState::Fresh<ContextDepth>().depth; }

// Counts one context for as long as the scope lives, and the destructor takes it back on every way
// out, exceptions included. Copying is deleted because a copy would lower the counter without
// having raised it.
class ContextScope {
public:
    ContextScope() { ++Depth(); }
    ~ContextScope() { --Depth(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
};

// Whether the region data exists; its absence is reported, except by the report's own context.
bool RegionDataExists(bool exists) {
    // Depth 1 is the outermost context. The report made here builds its own context at depth 2,
    // where the same missing data only returns false, so the chain ends after one report.
    if (!exists && Depth() == 1) {
        LVDebug::Verify(false, LogTag::BI, "AllRegionPlayerData is still null");
    }
    return exists;
}

// A kind made of several flags counts as present only when all of its bits are set, not just one
// of them.
bool Has(AppsFlyerContent content, AppsFlyerContent kind) { return (content & kind) == kind; }

// Nothing before the player's data exists: the gateway works early in start-up.
std::int32_t AmountOf(ResType type, const char* id) {
    return UserData::GetInstance() == nullptr ? 0 : Resource::GetAmountOfKind(type, id);
}

// No value means the region data is missing, and the caller then leaves the field out; existing
// but empty regions give a real 0.
std::optional<std::int64_t> UnlockedTaskCount(const UserData& user) {
    if (!RegionDataExists(user.Regions != nullptr)) {
        return std::nullopt;
    }
    std::int64_t count = 0;
    for (const auto& region : user.Regions->regions) {
        // Region entries can be null and add nothing to the count.
        if (region) {
            count += static_cast<std::int64_t>(region->unlockedTasks.size());
        }
    }
    return count;
}

void AddBasicProgress(const UserData& user, const ProgressData& progress, AFData& data) {
    // Direct assignments like this one ignore the field limit, while those through
    // AddEventParameter may be dropped when the map is full.
    data["task_number"] = std::int64_t{progress.taskCounter()};
    ServicesHandler::AddEventParameter(data, "total_distance", std::int64_t{progress.totalDistance()});
    data["vizur_level"] = std::int64_t{progress.vizurLevel};
    // The friends section is kept whole and names no level of the player's own; without one the level is 0.
    data["friend_level"] = std::int64_t{0};
    data["xp"] = std::int64_t{AmountOf(ResType::Soft, "xp")};
    data["xp_ration"] = std::int64_t{AmountOf(ResType::Soft, "xp_ration")};
    data["friend_xp"] = std::int64_t{AmountOf(ResType::Soft, "friend_xp")};
    const std::optional<std::int64_t> unlocked = UnlockedTaskCount(user);
    if (unlocked) {
        ServicesHandler::AddEventParameter(data, "tasks_unlocked", *unlocked);
    }
}

void AddBackendContext(AppsFlyerContent content, AFData& data) {
    const UserData* user = UserData::GetInstance();
    // The instance can exist before its data has been filled in, so progress is read only once
    // IsInitialized is set.
    if (user != nullptr && user->Progress != nullptr && user->IsInitialized) {
        data["level"] = std::int64_t{user->Progress->levelCounter()};
        if (Has(content, AppsFlyerContent::BasicProgress)) {
            AddBasicProgress(*user, *user->Progress, data);
        }
    }
    if (ServerSettings::IsInternal()) {
        data["internal"] = true;
    }
    // The caller must have checked that the backend exists, since Instance() is used here without
    // a test.
    const std::int64_t sinceInstall = PlayFabManager::ServerTime() - PlayFabManager::Instance().InstallDate();
    if (sinceInstall <= kLongestTimeSinceInstall) {
        data["time_since_install"] = sinceInstall;
    }
}

void AddRegionTask(AFData& data) {
    const UserData* user = UserData::GetInstance();
    // The test order matters: a missing user is passed over silently, missing regions are
    // reported, and only then is the current region looked at.
    if (user == nullptr || !RegionDataExists(user->Regions != nullptr) || user->CurrentRegion == nullptr) {
        return;
    }
    ServicesHandler::AddPlayerTaskEventData(user->CurrentRegion->ActiveTask.get(), data);
}

void AddLevelInfo(AFData& data) {
    if (PlayFabManager::GetInstance() == nullptr) {
        return;
    }
    // A registered source replaces the region task entirely; the task is used only while no source
    // is set.
    if (const auto& source = ServicesHandler::LevelInfoSource()) {
        source(data);
        return;
    }
    AddRegionTask(data);
}

void AddBalances(AppsFlyerContent content, AFData& data) {
    if (Has(content, AppsFlyerContent::SoftBalance)) {
        const UserData* user = UserData::GetInstance();
        // Without progress the gem field is still offered, with an empty value, so it differs from
        // a real balance of 0. The coin and diamond fields give 0 in the same situation.
        sdk::analytics::ParameterValue gems = std::monostate{};
        if (user != nullptr && user->Progress != nullptr) {
            gems = std::int64_t{user->Progress->totalDistance()};
        }
        ServicesHandler::AddEventParameter(data, "gem_balance", gems);
        ServicesHandler::AddEventParameter(data, "coin_balance", std::int64_t{AmountOf(ResType::Currency, "CO")});
        ServicesHandler::AddEventParameter(data, "diamond_balance", std::int64_t{AmountOf(ResType::Currency, "DI")});
    }
    if (Has(content, AppsFlyerContent::HintBalance)) {
        constexpr auto hints = std::to_array({"H1", "H2", "H3", "H4", "H5"});
        for (std::size_t i = 0; i < hints.size(); ++i) {
            // Field numbers start at 1 while the index starts at 0: index 0 reads "H1" into
            // "hint1_balance", and index 4 reads "H5" into "hint5_balance".
            ServicesHandler::AddEventParameter(data, fmt::format("hint{}_balance", i + 1),
                                               std::int64_t{AmountOf(ResType::Currency, hints[i])});
        }
    }
}

void AddContext(AppsFlyerContent content, AFData& data) {
    // The scope must open before any group is added, because RegionDataExists reports only at
    // depth 1 and would stay silent at depth 0.
    const ContextScope scope;
    if (PlayFabManager::GetInstance() != nullptr) {
        AddBackendContext(content, data);
    }
    const UserData* user = UserData::GetInstance();
    if (user != nullptr && !user->PlayFabId.empty()) {
        data["playfab_id"] = user->PlayFabId;
    }
    if (Has(content, AppsFlyerContent::LevelInfo)) {
        AddLevelInfo(data);
    }
    // Balances come last, so they are the first to be lost when the earlier groups have filled the
    // map.
    AddBalances(content, data);
}

}  // namespace

// Not fresh state: the screens set it once at start-up and every test world keeps it.
std::function<void(AFData&)>& ServicesHandler::LevelInfoSource() {
    static std::function<void(AFData&)> source;
    return source;
}

void ServicesHandler::AddEventParameter(AFData& data, const std::string& key, sdk::analytics::ParameterValue value) {
    // The limit applies to new keys only. A full map still takes a new value for a key it holds,
    // but drops an unknown key without notice.
    if (data.size() < MAX_PLAYFAB_FIELDS || data.find(key) != data.end()) {
        data[key] = std::move(value);
    }
}

AFData ServicesHandler::CreateEventData(AppsFlyerContent content, AFData data) {
    // The empty name skips the configuration lookup, so the content asked for is used as given.
    return CreateEventData({}, content, std::move(data));
}

AFData ServicesHandler::CreateEventData(std::string_view eventName, AppsFlyerContent content, AFData data) {
    // The lookup is skipped for content that is already All, so a disabled configuration has no
    // effect on such a call.
    if (PlayFabManager::GetInstance() != nullptr && !eventName.empty() && content != AppsFlyerContent::All) {
        if (const BIEventConfig* config = FindAnalyticsEventConfig(eventName)) {
            // Disabled stops only the added context; the caller's own fields come back unchanged.
            if (config->disabled) {
                return data;
            }
            // An event with configured fields gets the full context, whatever smaller content the
            // caller asked for.
            if (!config->fields.empty()) {
                content = AppsFlyerContent::All;
            }
        }
    }
    AddContext(content, data);
    return data;
}

AFData& ServicesHandler::AddLevelEventData(const LevelData* level, AFData& data) {
    // A null level adds nothing, and the same map is returned either way so that calls can be
    // chained.
    if (level == nullptr) {
        return data;
    }
    AddEventParameter(data, "level_hash", level->id);
    AddEventParameter(data, "level_name", level->name);
    AddEventParameter(data, "mission_type", Strings::ToLowercaseUnderscores(engine::EnumName(level->MissionType)));
    return data;
}

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/AnalyticsTesterLine.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// Under 36,500 days; an install date further back is a clock fault, not an age.
constexpr std::int64_t kLongestTimeSinceInstall = 3'153'599'999'999;

// The context fields the backend copy gives up first when it must lose some ("flow_type" first, "level"
// last): the list is taken from its end.
constexpr auto kReductionOrder = std::to_array<std::string_view>({
    "level", "level_hash", "time_since_install", "gem_balance", "coin_balance", "diamond_balance", "level_id",
    "mission_type", "variation", "collection", "task_type", "task_level", "task_id", "task_completed",
    "task_number", "task_progress", "task_levels_played", "new_landmark", "sticker_page", "sticker_idx",
    "letters", "sec_until_active", "level_gems", "distance", "words_in_level", "level_name", "location_name",
    "location_number", "location_task_number", "hint1_balance", "hint2_balance", "hint3_balance",
    "hint4_balance", "hint5_balance", "sec_until_activate", "sec_active", "has_timer", "landmark",
    "is_at_landmark", "tasks_unlocked", "old_landmark", "is_travel_task", "flow_type",
});

bool IsIdentityKey(std::string_view key) { return key == "playfab_id" || key == "global_id"; }

struct GatewayState {
    std::int32_t eventCounter = 0;
    bool sendPlaystreamEvents = false;
    // Contexts being built: a failed check reports through the gateway, and that report's own context makes
    // no checks, or a missing region would report itself without end.
    int contextDepth = 0;
};

GatewayState& Gateway() { return engine::StaticState::Fresh<GatewayState>(); }

class ContextScope {
public:
    ContextScope() { ++Gateway().contextDepth; }
    ~ContextScope() { --Gateway().contextDepth; }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
};

// Whether the region data exists; its absence is reported, except by the report's own context.
bool RegionDataExists(bool exists) {
    if (!exists && Gateway().contextDepth == 1) {
        LVDebug::Verify(false, LogTag::BI, "AllRegionPlayerData is still null");
    }
    return exists;
}

bool Has(AppsFlyerContent content, AppsFlyerContent kind) { return (content & kind) == kind; }

const BIEventConfig* FindEventConfig(std::string_view eventName) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->ServerTitleData == nullptr) {
        return nullptr;
    }
    const auto& table = titleData->ServerTitleData->bi;
    const auto found = table.find(std::string(eventName));
    return found == table.end() ? nullptr : &found->second;
}

// Nothing before the player's data exists: the gateway works early in start-up.
std::int32_t AmountOf(ResType type, const char* id) {
    return UserData::GetInstance() == nullptr ? 0 : Resource::GetAmountOfKind(type, id);
}

std::optional<std::int64_t> UnlockedTaskCount(const UserData& user) {
    if (!RegionDataExists(user.Regions != nullptr)) {
        return std::nullopt;
    }
    std::int64_t count = 0;
    for (const auto& region : user.Regions->regions) {
        if (region) {
            count += static_cast<std::int64_t>(region->unlockedTasks.size());
        }
    }
    return count;
}

void AddBasicProgress(const UserData& user, const ProgressData& progress, AFData& data) {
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
    if (user != nullptr && user->Progress != nullptr && user->IsInitialized) {
        data["level"] = std::int64_t{user->Progress->levelCounter()};
        if (Has(content, AppsFlyerContent::BasicProgress)) {
            AddBasicProgress(*user, *user->Progress, data);
        }
    }
    if (ServerSettings::IsInternal()) {
        data["internal"] = true;
    }
    const std::int64_t sinceInstall = PlayFabManager::ServerTime() - PlayFabManager::Instance().InstallDate();
    if (sinceInstall <= kLongestTimeSinceInstall) {
        data["time_since_install"] = sinceInstall;
    }
}

void AddRegionTask(AFData& data) {
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || !RegionDataExists(user->Regions != nullptr) || user->CurrentRegion == nullptr) {
        return;
    }
    ServicesHandler::AddPlayerTaskEventData(user->CurrentRegion->ActiveTask.get(), data);
}

void AddLevelInfo(AFData& data) {
    if (PlayFabManager::GetInstance() == nullptr) {
        return;
    }
    if (const auto& source = ServicesHandler::LevelInfoSource()) {
        source(data);
        return;
    }
    AddRegionTask(data);
}

void AddBalances(AppsFlyerContent content, AFData& data) {
    if (Has(content, AppsFlyerContent::SoftBalance)) {
        const UserData* user = UserData::GetInstance();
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
            ServicesHandler::AddEventParameter(data, fmt::format("hint{}_balance", i + 1),
                                               std::int64_t{AmountOf(ResType::Currency, hints[i])});
        }
    }
}

void AddContext(AppsFlyerContent content, AFData& data) {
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
    AddBalances(content, data);
}

// The event without the keys its configuration does not list; the player's ids always stay.
void KeepListedFields(const BIEventConfig& config, AFData& data) {
    for (auto it = data.begin(); it != data.end();) {
        const bool listed = std::find(config.fields.begin(), config.fields.end(), it->first) != config.fields.end();
        it = (listed || IsIdentityKey(it->first)) ? std::next(it) : data.erase(it);
    }
}

serial::Doc ToDocument(const AFData& data) {
    serial::Doc document = serial::Doc::object();
    for (const auto& entry : data) {
        document[entry.first] = sdk::analytics::ToJsonValue(entry.second);
    }
    return document;
}

void Deliver(const std::string& name, const sdk::attribution::TextPairs& values, const AFData& backendCopy) {
    sdk::attribution::SendEvent(name, values);
    if (ServicesHandler::ShouldSendPlaystreamEvents()) {
        PlayFabRequestQueue::Instance().QueuePlayStreamEvent(name, ToDocument(backendCopy));
    }
}

// Queued events leave one spacing step behind each other: the n-th waiting one after n steps.
engine::Routine DeliverLater(std::string name, sdk::attribution::TextPairs values, AFData backendCopy) {
    GatewayState& gateway = Gateway();
    gateway.eventCounter += 1;
    const float wait = static_cast<float>(gateway.eventCounter) * ServicesHandler::EventSpacingSeconds;
    co_yield engine::WaitForSeconds{wait};
    Deliver(name, values, backendCopy);
    Gateway().eventCounter -= 1;
}

// "<name>s" with the list joined by ",", then "<name>1", "<name>2"... one per entry, in order.
void AddNumberedList(AFData& data, const std::string& name, const std::vector<std::string>& values) {
    if (values.empty()) {
        return;
    }
    std::string joined;
    for (const std::string& value : values) {
        joined += (joined.empty() ? "" : ",") + value;
    }
    data[name + "s"] = joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        data[fmt::format("{}{}", name, i + 1)] = values[i];
    }
}

}  // namespace

AFData& ServicesHandler::SetVariantsToData(AFData& data) {
    if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
        AddNumberedList(data, "variant", backend->Provider().ABTestingVariants());
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData != nullptr && titleData->ConfigValues() != nullptr) {
        const std::string variant = titleData->ConfigValues()->variant.Value();
        if (!variant.empty()) {
            data["config_variant"] = variant;
        }
    }
    return data;
}

AFData& ServicesHandler::SetSegmentsToData(AFData& data) {
    AddNumberedList(data, "segment", PlayFabSegments::UserSegments());
    return data;
}

// Not fresh state: the screens set it once at start-up and every test world keeps it.
std::function<void(AFData&)>& ServicesHandler::LevelInfoSource() {
    static std::function<void(AFData&)> source;
    return source;
}

bool ServicesHandler::ShouldSendPlaystreamEvents() { return Gateway().sendPlaystreamEvents; }

void ServicesHandler::SetShouldSendPlaystreamEvents(bool send) { Gateway().sendPlaystreamEvents = send; }

std::int32_t ServicesHandler::EventCounter() { return Gateway().eventCounter; }

void ServicesHandler::AddEventParameter(AFData& data, const std::string& key, sdk::analytics::ParameterValue value) {
    if (data.size() < MAX_PLAYFAB_FIELDS || data.find(key) != data.end()) {
        data[key] = std::move(value);
    }
}

AFData ServicesHandler::CreateEventData(AppsFlyerContent content, AFData data) {
    return CreateEventData({}, content, std::move(data));
}

AFData ServicesHandler::CreateEventData(std::string_view eventName, AppsFlyerContent content, AFData data) {
    if (PlayFabManager::GetInstance() != nullptr && !eventName.empty() && content != AppsFlyerContent::All) {
        if (const BIEventConfig* config = FindEventConfig(eventName)) {
            if (config->disabled) {
                return data;
            }
            if (!config->fields.empty()) {
                content = AppsFlyerContent::All;
            }
        }
    }
    AddContext(content, data);
    return data;
}

void ServicesHandler::SendAppsFlyerEvent(std::string_view name, AppsFlyerContent content, const AFData& data) {
    SendAppsFlyerEvent(name, CreateEventData(name, content, data), false);
}

AFData ServicesHandler::ReduceData(std::string_view /*eventName*/, const AFData& data, std::size_t maxCount) {
    if (data.size() <= maxCount) {
        return data;
    }
    AFData reduced = data;
    for (auto key = kReductionOrder.rbegin(); key != kReductionOrder.rend() && reduced.size() > maxCount; ++key) {
        reduced.erase(std::string(*key));
    }
    while (reduced.size() > maxCount) {
        const auto removable = std::find_if(reduced.begin(), reduced.end(),
                                            [](const auto& entry) { return !IsIdentityKey(entry.first); });
        if (removable == reduced.end()) {
            break;
        }
        reduced.erase(removable);
    }
    return reduced;
}

AFData ServicesHandler::DataForPlayFab(std::string_view eventName, const AFData& data) {
    return ReduceData(eventName, data, MAX_PLAYFAB_FIELDS);
}

sdk::attribution::TextPairs ServicesHandler::ToTextPairs(const AFData& data) {
    sdk::attribution::TextPairs pairs;
    for (const auto& [key, value] : data) {
        pairs[key] = AnalyticsEvents::Text(value);
    }
    return pairs;
}

// Not fresh state: the screens set it once at start-up and every test world keeps it.
std::function<void(const std::string&)>& ServicesHandler::ShowTesterLine() {
    static std::function<void(const std::string&)> show;
    return show;
}

void ServicesHandler::SendAppsFlyerEvent(std::string_view name, AFData data, bool allowImmediate) {
    const PlayFabManager* backend = PlayFabManager::GetInstance();
    if (const auto& show = ShowTesterLine();
        show && backend != nullptr && ServerSettings::Get(backend->CurrentServerSettings().visualBIEvents)) {
        show(AnalyticsTesterLine(name, data));
    }
    if (backend != nullptr) {
        if (const BIEventConfig* config = FindEventConfig(name)) {
            if (config->disabled) {
                return;
            }
            if (!config->fields.empty()) {
                KeepListedFields(*config, data);
            }
        }
    }
    sdk::attribution::TextPairs values = ToTextPairs(data);
    AFData backendCopy = DataForPlayFab(name, data);
    // Without a hub that can run the timed send (none yet, or its object inactive) the event goes at once.
    ServicesHandler* hub = Instance();
    GatewayState& gateway = Gateway();
    if (hub == nullptr || !hub->gameObject()->activeInHierarchy() || (allowImmediate && gateway.eventCounter == 0)) {
        Deliver(std::string(name), values, backendCopy);
        return;
    }
    hub->StartCoroutine(DeliverLater(std::string(name), std::move(values), std::move(backendCopy)));
}

AFData& ServicesHandler::AddLevelEventData(const LevelData* level, AFData& data) {
    if (level == nullptr) {
        return data;
    }
    AddEventParameter(data, "level_hash", level->id);
    AddEventParameter(data, "level_name", level->name);
    AddEventParameter(data, "mission_type", Strings::ToLowercaseUnderscores(engine::EnumName(level->MissionType)));
    return data;
}

// A product-analytics event, sent only once the service has started.
void ServicesHandler::SendFirebaseSignUpEvent(LoginService method) const {
    if (sdk::analytics::IsInitialized()) {
        sdk::analytics::LogEvent("sign_up", {{"method", LoginManager::ServiceNameOf(method)}});
    }
}

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Data/Config/ServerTitleData.h"
#include "GameSetup/AnalyticsEventConfig.h"
#include "GameSetup/AnalyticsTesterLine.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/ServerSettings.h"
#include "Utilities/AnalyticsEvents.h"

// The gateway's sending: the server's event configuration applied, the values as text, the spacing of
// queued events and the backend copy cut to its fields.

namespace {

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
};

GatewayState& Gateway() { return engine::StaticState::Fresh<GatewayState>(); }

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

}  // namespace

bool ServicesHandler::ShouldSendPlaystreamEvents() { return Gateway().sendPlaystreamEvents; }

void ServicesHandler::SetShouldSendPlaystreamEvents(bool send) { Gateway().sendPlaystreamEvents = send; }

std::int32_t ServicesHandler::EventCounter() { return Gateway().eventCounter; }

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
        if (const BIEventConfig* config = FindAnalyticsEventConfig(name)) {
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

// A product-analytics event, sent only once the service has started.
void ServicesHandler::SendFirebaseSignUpEvent(LoginService method) const {
    if (sdk::analytics::IsInitialized()) {
        sdk::analytics::LogEvent("sign_up", {{"method", LoginManager::ServiceNameOf(method)}});
    }
}

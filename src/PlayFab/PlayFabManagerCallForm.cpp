// The call form of the backend manager: the one road by which a game action (a CloudCall) becomes a queued
// call, and what the backend's answer settles on the device.

#include <algorithm>
#include <utility>

#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/DeviceInfoData.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "PlayFab/RegionsCallText.h"
#include "Utilities/LVDebug.h"

namespace {

// Section masks travel as plain ints, so a flag is cast before it is tested or combined.
constexpr int Bit(TitleData bit) { return static_cast<int>(bit); }

#ifdef RINGWORD_DEVELOPER_BUILD
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

serial::Doc ResourcesJson(const ResourceList& resources) { return serial::Doc(serial::ToJson(resources, serial::Mode::Sparse)); }

// The sections the call names, in the mask's order, each flagged one noted with its count of changes once it
// is written (writing may tidy it). Gathering leaves them dirty: they are clean once the backend accepted the
// call.
serial::Doc GatherSections(const CloudCall& call, serial::Doc table, RegionsCallText& regionsText,
                           QueuedPlayFabRequest::Notes& notes) {
    UserData& user = UserData::Instance();
    for (const SavedSection* section : SavedSectionsInCallOrder()) {
        if ((call.sections & Bit(section->bit)) == 0) {
            continue;
        }
        const std::string key(section->key);
        // Regions go through the shared text writer, with the changed task if the call names one.
        // A player without regions falls back to the section's own writer.
        if (section->bit == TitleData::Regions && user.Regions) {
            table[key] = regionsText.Write(*user.Regions, call.changedTask.get());
        } else {
            // The section lands in the same table as the call's parameters, so a parameter with a
            // section's key would be overwritten here. Passing false leaves the section dirty
            // until OnCallAccepted.
            table[key] = section->write(user, false);
        }
        if (section->CarriedByPlainCalls()) {
            notes.sections.push_back({Bit(section->bit), section->Changes(user)});
        }
    }
    return table;
}

}  // namespace

int PlayFabManager::EndLevelTitleDataFlags() {
    // Regions and collections are added even when the dirty mask lacks them.
    return DirtyTitleDataFlags() | Bit(TitleData::Regions) | Bit(TitleData::Collections);
}

void PlayFabManager::GetTitleDataForCall(int flags, serial::Doc& data) {
    // Moves the caller's table through the other overload and back, so entries it already holds
    // stay. It passes true for markNotDirty, where GatherSections passes false and waits for the
    // backend to accept.
    data = GetTitleDataForCall(flags, std::move(data), true);
}

serial::Doc PlayFabManager::GetTitleDataForCall(int sections, std::optional<serial::Doc> table, bool markNotDirty) {
    // Without a table to extend, the result starts as an empty object, so a mask that matches
    // nothing still yields an object and not a null document.
    serial::Doc data = table ? std::move(*table) : serial::Doc::object();
    for (const SavedSection* section : SavedSectionsInCallOrder()) {
        if ((sections & Bit(section->bit)) != 0) {
            data[std::string(section->key)] = section->write(UserData::Instance(), markNotDirty);
        }
    }
    return data;
}

std::optional<serial::Doc> PlayFabManager::GetRewardsForCall(std::optional<ResourceList>& rewards,
                                                             std::optional<ResourceList>& prices, bool alreadyUsed,
                                                             std::optional<serial::Doc> table) {
    // Absent lists and empty lists differ. With both absent the table comes back untouched,
    // possibly still unset; a list that is present but empty still leads to a "totals" entry
    // below.
    if (!rewards && !prices) {
        return table;
    }
    if (!table) {
        table = serial::Doc::object();
    }
    if (rewards) {
        // The merged list is written back through the reference, so the totals below and the
        // caller both work on the same amounts that are sent.
        rewards = OptimizeResourceList(*rewards);
        if (!rewards->empty()) {
            (*table)["rewards"] = ResourcesJson(*rewards);
        }
    }
    if (prices) {
        prices = OptimizeResourceList(*prices);
        if (!prices->empty()) {
            (*table)["prices"] = ResourcesJson(*prices);
        }
    }
    // A balance of 0 is a balance too: the totals keep each currency's id with its amount.
    (*table)["totals"] = serial::Doc(serial::ToJson(
        GetResourceTotalValues(rewards ? &*rewards : nullptr, prices ? &*prices : nullptr, alreadyUsed),
        serial::Mode::Lean));
    return table;
}

ResourceList PlayFabManager::OptimizeResourceList(const ResourceList& resources) {
    // Builds new resources instead of adding to the given ones: the lists hold pointers, so
    // summing in place would change the caller's amounts. The result keeps the order in which ids
    // first appear.
    ResourceList merged;
    for (const auto& resource : resources) {
        if (!resource) {
            continue;
        }
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const ResourcePtr& held) { return held->ID() == resource->ID(); });
        if (same == merged.end()) {
            merged.push_back(Resource::Make(resource->ResourceType(), resource->Amount, resource->ID()));
        } else {
            (*same)->Amount += resource->Amount;
        }
    }
    // Dropping comes after merging, so that entries of one id can offset each other: 5 and -2
    // become 3, while 2 and -2 become 0 and vanish.
    std::erase_if(merged, [](const ResourcePtr& resource) { return resource->Amount <= 0; });
    return merged;
}

ResourceList PlayFabManager::GetResourceTotalValues(const ResourceList* rewards, const ResourceList* prices,
                                                    bool alreadyUsed) {
    // Gives the balance of each currency the two lists touch. With alreadyUsed the device has
    // applied the lists, so the walk undoes them to reach the balance before the action; without
    // it the balances are reported as they stand.
    ResourceList totals;
    const auto walk = [&](const ResourceList* list, std::int32_t factor) {
        if (!list) {
            return;
        }
        for (const auto& resource : *list) {
            // A bundle counts through its components, since balances are kept for those. List
            // entries are not tested for null: GetRewardsForCall passes lists that
            // OptimizeResourceList has rid of nulls.
            for (const ResourcePtr& component : resource->Unbundle(false)) {
                auto entry = std::find_if(totals.begin(), totals.end(),
                                          [&](const ResourcePtr& held) { return held->ID() == component->ID(); });
                // The balance is read once, when an id first turns up; later components of that id
                // only adjust the entry. Reading it again would lose the earlier adjustments.
                if (entry == totals.end()) {
                    totals.push_back(Resource::Make(component->ResourceType(),
                                                    Resource::GetAmountOfKind(component->ResourceType(), component->ID()),
                                                    component->ID()));
                    // push_back may move the storage, so the iterator is taken anew.
                    entry = totals.end() - 1;
                }
                if (alreadyUsed) {
                    (*entry)->Amount += factor * component->Amount;
                }
            }
        }
    };
    // Rewards are subtracted and prices added back. A balance of 120 after a reward of 20 and a
    // price of 50 in the same currency gives 120 - 20 + 50 = 150, the amount held before.
    walk(rewards, -1);
    walk(prices, 1);
    return totals;
}

// The suffix routes a developer's calls to functions of another name; a release build never reads it, so a
// stray preference on a player's device cannot send the player's calls elsewhere.
std::string PlayFabManager::GetEndPointAppend() {
    if (!kDeveloperBuild) {
        return {};
    }
    // Read once and then kept by this manager, so a preference changed later is not noticed. The
    // optional also remembers that nothing was set.
    if (!endPointAppend_) {
        endPointAppend_ = engine::PlayerPrefs::GetString("Lumvale/endPointAppend", "");
    }
    return *endPointAppend_;
}

namespace {

constexpr const char* kUseLocalHostAzureCallsKey = "Lumvale/UseLocalHostAzureCalls";
constexpr const char* kLocalHostAzureHostKey = "Lumvale/LocalHostAzureHost";
// The local function host's own default port.
constexpr const char* kDefaultLocalHostAzureHost = "localhost:7071";

}  // namespace

bool PlayFabManager::UseLocalHostAzureCalls() {
    // A release build stops at the first operand and never reads the preference.
    return kDeveloperBuild && engine::PlayerPrefs::GetInt(kUseLocalHostAzureCallsKey, 0) != 0;
}

void PlayFabManager::SetUseLocalHostAzureCalls(bool use) {
    if (kDeveloperBuild) {
        engine::PlayerPrefs::SetInt(kUseLocalHostAzureCallsKey, use ? 1 : 0);
    }
}

std::string PlayFabManager::LocalHostAzureHost() {
    // Read on each call, unlike the suffix above, so a changed host counts at once.
    return engine::PlayerPrefs::GetString(kLocalHostAzureHostKey, kDefaultLocalHostAzureHost);
}

// Moves what earlier given-up calls could not deliver to the front of this call's lists. The store
// is cleared so that the amounts go out with one call only; if that call is given up too,
// OnCallGivenUp puts them back.
void PlayFabManager::TakeUnsentResources(std::optional<ResourceList>& rewards, std::optional<ResourceList>& prices) {
    const auto take = [](ResourceList& unsent, std::optional<ResourceList>& list) {
        if (unsent.empty()) {
            return;
        }
        // A list is created only when something is waiting. Otherwise a call without lists would
        // gain an empty one, and with it totals, and could no longer be skipped as empty.
        if (!list) {
            list = ResourceList{};
        }
        list->insert(list->begin(), unsent.begin(), unsent.end());
        unsent.clear();
    };
    take(unsentRewards_, rewards);
    take(unsentPrices_, prices);
}

// The version and platform are the application's for the run; a test that changes them gets the info anew.
const serial::Doc& PlayFabManager::DeviceInfo() {
    std::string madeFor = engine::Application::version() + '/' + PlatformName();
    if (!deviceInfo_ || deviceInfoFor_ != madeFor) {
        deviceInfo_ = std::make_unique<serial::Doc>(GetDeviceInfoData());
        deviceInfoFor_ = std::move(madeFor);
    }
    return *deviceInfo_;
}

void PlayFabManager::ExeCloudScript(CloudCall call) {
    // Subscribing comes before queueing, so the outcome of this call is heard.
    ConnectRequestQueue();
    // Parameters that already hold totals come with lists reckoned by the caller, as in
    // BuyStoreItemCall. Adding unsent resources there would make lists and totals disagree, so
    // they wait for a later call.
    if (!call.parameters || !call.parameters->contains("totals")) {
        TakeUnsentResources(call.rewards, call.prices);
    }
    const bool recording = CloudCallRecorder::IsOn();
    // The copy must be taken now, because the parameters are moved into the table below.
    const std::optional<serial::Doc> ownParameters = recording ? call.parameters : std::nullopt;
    if (!regionsText_) {
        regionsText_ = std::make_unique<RegionsCallText>();
    }
    QueuedPlayFabRequest::Notes notes;
    notes.onlyAsks = call.onlyAsks;
    // The rewards step runs first and its table is then extended with the sections. It passes
    // alreadyUsed as true, so a caller that fills the call's rewards or prices must have applied
    // them to the balances beforehand.
    serial::Doc table = GatherSections(
        call, GetRewardsForCall(call.rewards, call.prices, true, std::move(call.parameters)).value_or(serial::Doc::object()),
        *regionsText_, notes);
    const bool noLists = (!call.rewards || call.rewards->empty()) && (!call.prices || call.prices->empty());
    // A skipped call reports success at once, before this method returns, so a caller must be
    // ready for its callback by then. No unsent resources are lost here: had any been taken, the
    // table would hold totals.
    if (call.skipIfEmpty && table.empty() && noLists) {
        if (call.onSuccess) {
            call.onSuccess(LVCallResult::NoCall());
        }
        return;
    }
    // Recorded before the device details are added, so the recorder sees only what belongs to the
    // action.
    if (recording) {
        CloudCallRecorder::Record(call, table, ownParameters);
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // The lookup needs the name before it is moved into the queue. Without title data, or for an
    // unlisted function, the playstream flag is false.
    const CloudFunctionInfo* function =
        titleData && titleData->ServerTitleData ? titleData->ServerTitleData->FindFunction(call.function) : nullptr;
    // Added only after the emptiness test, which could otherwise never find an empty table.
    table["appInfo"] = DeviceInfo();
    table["deviceId"] = deviceId_;
    PlayFabRequestQueue::Instance().QueueCloudScript(std::move(call.function), GetEndPointAppend(), std::move(table),
                                                     function && function->playstream, std::move(call.onSuccess),
                                                     std::move(call.onError), call.maxRetries, true, std::move(notes));
}

void PlayFabManager::ConnectRequestQueue() {
    if (queueConnected_) {
        return;
    }
    queueConnected_ = true;
    // The queue outlives a replaced manager: only the manager that subscribed, while it is the current one,
    // hears its calls, so a call is never settled twice.
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    // The captured pointer is only compared, never followed; the work goes through the current
    // instance.
    const PlayFabManager* subscriber = this;
    queue.RequestAccepted().Subscribe([subscriber](const QueuedPlayFabRequest& request) {
        if (PlayFabManager* manager = GetInstance(); manager == subscriber) {
            manager->OnCallAccepted(request);
        }
    });
    queue.RequestGivenUp().Subscribe([subscriber](const QueuedPlayFabRequest& request) {
        if (PlayFabManager* manager = GetInstance(); manager == subscriber) {
            manager->OnCallGivenUp(request);
        }
    });
}

void PlayFabManager::OnCallAccepted(const QueuedPlayFabRequest& request) {
    UserData* user = UserData::GetInstance();
    if (!user) {
        return;
    }
    // The count noted at writing goes back with the section, so changes made while the call was
    // under way can be told from those it carried. If it was written at count 7 and stands at 8
    // now, 7 is what is accepted.
    for (const QueuedPlayFabRequest::CarriedSection& carried : request.Sections) {
        for (const SavedSection& section : SavedSections()) {
            if (Bit(section.bit) == carried.bit) {
                section.MarkAccepted(*user, carried.changes);
            }
        }
    }
}

// Keeps the rewards and prices of a lost cloud call for TakeUnsentResources. Sections need no such
// step, since gathering left them dirty.
void PlayFabManager::OnCallGivenUp(const QueuedPlayFabRequest& request) {
    if (!request.IsCloudScript()) {
        return;
    }
    if (auto rewards = request.ResourcesOf("rewards")) {
        Resource::MergeResourceLists(unsentRewards_, *rewards);
    }
    if (auto prices = request.ResourcesOf("prices")) {
        Resource::MergeResourceLists(unsentPrices_, *prices);
    }
}

void PlayFabManager::SignInDevice(const std::string& deviceId, std::function<void()> onSignedIn) {
    ConnectRequestQueue();
    deviceId_ = deviceId;
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    // Uses the stored device id and passes no callback, so a repeated sign-in does not run the
    // first caller's onSignedIn again.
    queue.SignInAgain = [] {
        if (PlayFabManager* manager = GetInstance()) {
            manager->SignInDevice(manager->deviceId_);
        }
    };
    sdk::playfab::PlayFabClient::LoginWithDevice(
        deviceId,
        [onSignedIn = std::move(onSignedIn)](const sdk::playfab::LoginResult& login) {
            // The player's id is stored before the queue hears of the login, so calls released by
            // it find the id in place.
            if (UserData* user = UserData::GetInstance()) {
                user->PlayFabId = login.PlayFabId;
            }
            PlayFabRequestQueue::Instance().OnPlayFabLogin();
            if (onSignedIn) {
                onSignedIn();
            }
        },
        [](const sdk::playfab::PlayFabError& error) {
            // A failure is only logged: the queue is not told of a login and onSignedIn does not
            // run.
            LVDebug::LogError(LogTag::PlayFab, fmt::format("Sign-in failed: {} {}", error.Error, error.ErrorMessage));
        });
}

/*
 * Connects the game to the support desk: it installs the desk, follows its unread-message count,
 * and opens conversations and FAQs. The count travels in two halves: a request goes out here, and
 * the answer comes back later as an event that is parsed, stored and passed on through
 * unreadCountChanged_. Conversations and the general FAQ page carry a map of text values gathered
 * afresh at each opening, describing the device, the player and the active task.
 */
#include <chrono>
#include <exception>
#include <string>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "GameSetup/SupportDeskSettings.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Platform/Json/Json.h"
#include "Platform/Support/SupportDesk.h"
#include "PlayFab/DeviceInfoData.h"
#include "Utilities/Enums.h"
#include "Utilities/LVDebug.h"

namespace {

// dump() writes a JSON string with its quotes, so strings are taken by value instead: "abc" stays
// abc, while the number 5 becomes the text 5.
std::string MetadataText(const serial::Doc& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

void ServicesHandler::InstallSupportDesk() {
    sdk::support::Install(SupportDeskSettings::PlatformId(), SupportDeskSettings::Domain(),
                          {{"unityGameObject", gameObject()->name()}, {"enableInAppNotification", "yes"}});
    // The listener is in place before the first count is requested, so the answer has someone to
    // hear it. It holds a bare this, which ties it to the handler's lifetime.
    sdk::support::SetListener([this](const std::string& eventName, const std::map<std::string, std::string>& data) {
        OnSupportEvent(eventName, data);
    });
    RequestUnreadHelpShiftMessagesCount(0);
}

void ServicesHandler::RequestUnreadHelpShiftMessagesCount(std::int32_t secondsPassed) {
    const double now = engine::Time::realtimeSinceStartup();
    // Zero skips the waiting time altogether. With 30, a call 10 seconds after the last request
    // returns here and one at exactly 30 seconds goes through. The checked-once flag lets the
    // first call pass, since the stored time means nothing before a request was made.
    if (secondsPassed > 0 && helpShiftCheckedOnce_ && now - previousHelpShiftCheckTime_ < secondsPassed) {
        return;
    }
    helpShiftCheckedOnce_ = true;
    // Unconditional requests stamp the time too, so they also hold back a later call that gives a
    // waiting time.
    previousHelpShiftCheckTime_ = now;
    sdk::support::RequestUnreadMessageCount();
}

// A count that is not a number is the support server's problem, not the player's: it is ignored.
void ServicesHandler::OnSupportEvent(const std::string& eventName, const std::map<std::string, std::string>& data) {
    if (eventName != "receivedUnreadMessageCount") {
        return;
    }
    const auto count = data.find("count");
    if (count == data.end()) {
        return;
    }
    try {
        std::size_t used = 0;
        const int parsed = std::stoi(count->second, &used);
        // std::stoi stops at the first character it can't use: "12abc" gives 12 with used at 2
        // against a size of 5, and is dropped. Empty text or a number too large for int throws and
        // ends in the catch, so the last good count stays in place.
        if (used != count->second.size()) {
            return;
        }
        helpShiftNotificationCount_ = parsed;
    } catch (const std::exception&) {
        return;
    }
    // Reached for each count that parsed, including one equal to the count before.
    unreadCountChanged_.Invoke(helpShiftNotificationCount_);
}

// The device entries go in first, so a key set by name below replaces a device entry of the same
// name.
std::map<std::string, std::string> ServicesHandler::GatherDefaultHelpData() const {
    std::map<std::string, std::string> metadata;
    const serial::Doc device = GetDeviceInfoData();
    for (const auto& [key, value] : device.items()) {
        metadata[key] = MetadataText(value);
    }
    const UserData& user = UserData::Instance();
    // Without a current region or an active task the metadata still has both task keys, with an
    // empty id and a progress of "0".
    const PlayerTask* task = user.CurrentRegion ? user.CurrentRegion->ActiveTask.get() : nullptr;
    metadata["activeTask"] = task ? task->id : std::string();
    metadata["progress"] = std::to_string(task ? task->status.currentAmount : 0);
    metadata["lastBreadCrumbSend"] = lastBreadCrumbSent_;
    metadata["device_id"] = engine::PlayerPrefs::GetString("last_deviceId", "none");
    // Repeats the device entry under a second key, so it has to follow the loop above. When the
    // device data has no deviceModel, both keys end up present and empty.
    metadata["device_model"] = metadata["deviceModel"];
    metadata["playfab_id"] = user.PlayFabId;
    metadata["original_playfab_id"] = engine::PlayerPrefs::GetString("original_playfab_id", "none");
    metadata["device_os"] = PlatfromString();
    return metadata;
}

void ServicesHandler::ShowSupportConversation() {
    sdk::support::ShowConversation({"ALWAYS", GatherDefaultHelpData()});
    RequestUnreadHelpShiftMessagesCount(0);
}

void ServicesHandler::ShowFAQs() {
    sdk::support::ShowFAQs({"ALWAYS", GatherDefaultHelpData()});
    RequestUnreadHelpShiftMessagesCount(0);
}

void ServicesHandler::ShowFAQSection(HelpShiftFAQSection section) {
    sdk::support::ShowFAQSection(std::to_string(engine::EnumNumber(section)), {});
}

void ServicesHandler::ShowSingleFAQ(HelpShiftArticleID faq) {
    sdk::support::ShowSingleFAQ(std::to_string(engine::EnumNumber(faq)), {});
    AFData data;
    // The event carries the same number the desk was asked for, next to the enum value's name in
    // lower case.
    data["section_id"] = std::int64_t{engine::EnumNumber(faq)};
    data["section_name"] = Enums::ToLowercase(faq);
    SendAppsFlyerEvent("infobutton", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, data);
}

// The support desk refusing the login costs the player nothing: the conversation still opens, unnamed.
void ServicesHandler::SetCustomUserId(const std::string& playFabId, const std::string& userName) {
    try {
        sdk::support::Login({{"userId", playFabId}, {"userName", userName}});
    } catch (const std::exception& error) {
        LVDebug::LogWarning(LogTag::System, std::string("Support desk login failed: ") + error.what());
    }
    // A failed login gets here as well. Both ids depend on this one check, so a call made before
    // analytics is initialized sets neither.
    if (sdk::analytics::IsInitialized()) {
        sdk::crash::SetUserId(playFabId);
        sdk::analytics::SetUserId(playFabId);
    }
}

// The leading :: picks the free function; without it the member would call itself without end.
serial::Doc ServicesHandler::GetDeviceInfoData() { return ::GetDeviceInfoData(); }

std::string ServicesHandler::PlatfromString() { return PlatformName(); }


// The request queue's outbox: the calls an earlier run could not deliver go first at the sign-in of their
// player, and the calls this run leaves at its quit join them on disk (PlayFab/CallOutbox.h).
#include <algorithm>

#include "Data/Player/UserData.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/CallOutbox.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "Utilities/LVDebug.h"

namespace {

// The player a call left at the quit belongs to: the one signed in, else the one who last was.
std::string OutboxPlayer(const std::optional<std::string>& signedIn) {
    return signedIn ? *signedIn : engine::PlayerPrefs::GetString(UserData::RecentPlayFabIDPlayerPrefsKey, "");
}

bool Keepable(const QueuedPlayFabRequest& request) { return request.IsCloudScript() && !request.OnlyAsks; }

OutboxCall ToOutbox(const QueuedPlayFabRequest& request, const std::string& player) {
    OutboxCall call;
    call.player = player;
    call.id = request.CallId;
    call.function = request.Name;
    call.parameters = request.Params.dump(-1, ' ', false, serial::Doc::error_handler_t::replace);
    call.playstream = request.GeneratePlayStreamEvent;
    call.tries = request.m_Tries;
    return call;
}

PlayFabRequestQueue::RequestPtr FromOutbox(const OutboxCall& call) {
    auto request = std::make_shared<QueuedPlayFabRequest>();
    request->Type = RequestType::CloudScript;
    request->Name = call.function;
    request->Params = serial::ParseText(call.parameters);
    request->GeneratePlayStreamEvent = call.playstream;
    request->m_Tries = call.tries;
    request->CallId = call.id;
    request->NeedsClientLogin = true;
    request->FromOutbox = true;
    return request;
}

}  // namespace

std::vector<OutboxCall>& PlayFabRequestQueue::Outbox() {
    if (!outbox_) {
        outbox_ = CallOutbox::Load();
    }
    return *outbox_;
}

// In their order, ahead of this run's calls (behind the one on the wire, if any): they were made before them.
void PlayFabRequestQueue::TakeOutbox(const std::string& playerId) {
    if (outboxTakenFor_ == playerId) {
        return;
    }
    outboxTakenFor_ = playerId;
    auto at = m_RequestQueue.begin();
    if (at != m_RequestQueue.end() && (*at)->IsSending) {
        ++at;
    }
    std::size_t taken = 0;
    for (OutboxCall& call : Outbox()) {
        const bool queued = std::any_of(m_RequestQueue.begin(), m_RequestQueue.end(),
                                        [&call](const RequestPtr& request) { return request->CallId == call.id; });
        if ((call.player != playerId && !call.player.empty()) || queued) {
            continue;
        }
        call.player = playerId;
        at = m_RequestQueue.insert(at, FromOutbox(call)) + 1;
        ++taken;
    }
    if (taken != 0) {
        LVDebug::Log(LogTag::PlayFab, fmt::format("Sending first the {} calls an earlier run could not deliver", taken));
    }
}

void PlayFabRequestQueue::LeaveOutbox(const QueuedPlayFabRequest& request) {
    std::vector<OutboxCall>& outbox = Outbox();
    std::erase_if(outbox, [&request](const OutboxCall& call) { return call.id == request.CallId; });
    if (const std::string problem = CallOutbox::Save(outbox); !problem.empty()) {
        LVDebug::LogError(LogTag::PlayFab, "The outbox of unsent calls cannot be written: " + problem);
    }
}

// The outbox keeps what earlier runs left that this one has not sent (another player's calls among them), then
// this run's calls in their order.
void PlayFabRequestQueue::KeepInOutbox() {
    std::vector<OutboxCall> kept;
    for (const OutboxCall& call : Outbox()) {
        const bool queued = std::any_of(m_RequestQueue.begin(), m_RequestQueue.end(),
                                        [&call](const RequestPtr& request) { return request->CallId == call.id; });
        if (!queued) {
            kept.push_back(call);
        }
    }
    const std::string player = OutboxPlayer(m_CachedPlayFabID);
    keptAtQuit_ = 0;
    for (const RequestPtr& request : m_RequestQueue) {
        if (Keepable(*request)) {
            kept.push_back(ToOutbox(*request, player));
            ++keptAtQuit_;
        }
    }
    if (const std::string problem = CallOutbox::Save(kept); !problem.empty()) {
        LVDebug::LogError(LogTag::PlayFab, "The outbox of unsent calls cannot be written, they are lost: " + problem);
        return;
    }
    *outbox_ = std::move(kept);
    if (keptAtQuit_ != 0) {
        LVDebug::LogWarning(LogTag::PlayFab, fmt::format("{} calls the backend has not taken wait in {} for the next start",
                                                         keptAtQuit_, CallOutbox::Path().string()));
    }
}

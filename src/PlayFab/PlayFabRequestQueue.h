#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Json/Json.h"
#include "PlayFab/CallOutbox.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "Utilities/ObjectSingleton.h"

class LVCallResult;

// The single road to the backend: every cloud-function call and player event waits here in order and is
// sent one at a time, spaced by a minimum interval. Follow-up calls of mergeable functions are merged into
// the waiting one, long parameter texts travel compressed, failures are retried after a growing random delay
// or after a new sign-in, and a hard error stops the game with the restart dialog. On quit what is left is
// sent first, for at most kQuitDeliveryBound seconds; the calls still left then wait in the outbox
// (CallOutbox) and are sent first at the next sign-in of their player, under their own call ids.
//
// The screens hear what to show through the events below; the backend manager hears which calls were
// accepted (their sections are then sent) and which were given up.
class PlayFabRequestQueue : public ObjectSingleton<PlayFabRequestQueue> {
public:
    using Callback = QueuedPlayFabRequest::Callback;
    using RequestPtr = std::shared_ptr<QueuedPlayFabRequest>;

    static constexpr std::size_t kZipThreshold = 40960;
    static constexpr std::size_t kMaxEventNameLength = 64;
    static constexpr float kMaxRetryDelay = 12.0f;
    // How long a quit waits for the calls left to be delivered.
    static constexpr float kQuitDeliveryBound = 2.0f;

    PlayFabRequestQueue();

    // Queues a cloud-function call. One that needs a signed-in client waits while there is no sign-in.
    void QueueCloudScript(std::string functionName, std::string_view endPointAppend, serial::Doc parameters,
                          bool generatePlayStreamEvent, Callback callback, Callback onErrorCallback,
                          std::int32_t maxRetries, bool needsClientLogin, QueuedPlayFabRequest::Notes notes = {});
    // Queues a player event; dropped while signed out and while the queue is long.
    void QueuePlayStreamEvent(std::string eventName, serial::Doc parameters);
    // Writes a player event at once, outside the queue; its outcome is ignored.
    void WritePlayStreamEvent(std::string_view eventName, const serial::Json& parameters);

    void AddRequest(RequestPtr request);
    void ExecuteRequestQueue();
    // After every successful sign-in: a new player drops the previous player's calls, then sending resumes.
    void OnPlayFabLogin();
    void ClearQueue();
    // While held nothing is sent, so no call goes out while the client is signed in as another account.
    void HoldSending(bool hold);
    bool IsHeld() const { return held_; }
    std::size_t NumRequests() const { return m_RequestQueue.size(); }
    const std::deque<RequestPtr>& Requests() const { return m_RequestQueue; }

    void ResetRetryDelay() { m_RetryDelay = 1.0f; }
    // The next delay: the current one plus a random 0.8 to 2 s, at most 12 s.
    float NextRetryDelay();
    float RetryDelay() const { return m_RetryDelay; }
    // Whether the application may quit now; the first request starts sending what is left back to back.
    // Once the queue is empty, or kQuitDeliveryBound seconds after the first request, it may.
    bool WantsToQuit();
    // The calls the quit kept in the outbox for the next start; 0 when it left none.
    std::size_t CallsKeptAtQuit() const { return keptAtQuit_; }

    std::int32_t MaxQueuedRequestsForPlayStream() const;

    std::int32_t MaxQueuedRequests = 20;
    float MinDurationBetweenCalls = 1.5f;

    // The too-many-requests dialog goes up (true) or away (false).
    engine::Event<bool>& TooManyRequestsDialog() { return tooManyRequestsDialog_; }
    // The no-connection icon is shown (true) or hidden (false); Blink makes it flash.
    engine::Event<bool>& ConnectionIcon() { return connectionIcon_; }
    engine::Event<>& ConnectionIconBlink() { return connectionIconBlink_; }
    // A failure the loader shows while it is still loading.
    engine::Event<const LVCallResult&>& ConnectionProblem() { return connectionProblem_; }
    // A success after failures: the loader's connection-problem popup goes away.
    engine::Event<>& ConnectionRestored() { return connectionRestored_; }
    // A call that can be neither retried nor dropped: the queue is cleared and the restart dialog shows.
    engine::Event<const LVCallResult&>& HardError() { return hardError_; }
    // The backend accepted a call.
    engine::Event<const QueuedPlayFabRequest&>& RequestAccepted() { return requestAccepted_; }
    // A call is given up without the backend having accepted it (what it carries is still to deliver).
    engine::Event<const QueuedPlayFabRequest&>& RequestGivenUp() { return requestGivenUp_; }
    // The sign-in has expired: the provider signs the device in again, then calls OnPlayFabLogin.
    std::function<void()> SignInAgain;
    // A call refused for a Facebook error asks the platform sign-in to reconnect Facebook before the device
    // signs in again: the hook answers false when there is nothing to reconnect (no Facebook sign-in, or one
    // still signed in); otherwise it reconnects (or, failing that, signs Facebook out and unlinks it) and runs
    // `then` when that is over. Unset, nothing is reconnected. Set once at start-up like IsLoadingSource.
    static std::function<bool(std::function<void()> then)>& ReconnectFacebookSource();
    // Whether the loader is still loading (the connection-problem popup shows only then); unset, it is not.
    // Set once at start-up by the services above the queue, and kept by every later queue.
    static std::function<bool()>& IsLoadingSource();
    // Whether calls whose function asks for no player event get one all the same (the services hub
    // decides); unset, they do not. Set once at start-up like IsLoadingSource.
    static std::function<bool()>& ShouldSendPlaystreamEventsSource();

private:
    void SendPlayerEvent(const RequestPtr& head);
    void SendCloudScript(const RequestPtr& head);
    // The developer's direct form: the call goes to the function host on the developer's machine, whole.
    void ExecuteDirectAzureCall(const RequestPtr& head);
    void MergeFollowUps(QueuedPlayFabRequest& head);
    void OnCloudScriptResult(const LVCallResult& result);
    void FinishTopRequestFromQueue(const RequestPtr& request);
    void DelayedExecuteRequestQueue(float delay);
    void RetryRequestOnError();
    void SignInAgainAfter(const LVCallResult& result);
    void RetryLogin();
    void OnHardError(const LVCallResult& result);
    void TurnOffTooManyRequestsDialog();
    void GiveUpAll(const LVCallResult& failed);
    std::string NewCallId();
    // The previous runs' calls of the player who signed in go first, once a run.
    void TakeOutbox(const std::string& playerId);
    std::vector<OutboxCall>& Outbox();
    // A call from the outbox was delivered, or dropped for good: the outbox no longer holds it.
    void LeaveOutbox(const QueuedPlayFabRequest& request);
    // The quit: every call left that changes the player's data joins the outbox.
    void KeepInOutbox();

    std::deque<RequestPtr> m_RequestQueue;
    bool held_ = false;
    std::optional<std::string> m_CachedPlayFabID;
    float m_RetryDelay = 1.0f;
    bool m_BlockExcecutingRequest = false;
    bool m_IsRetryingCall = false;
    bool m_IsShowingReconnectDialog = false;
    bool m_IsShowingTooManyRequestsDialog = false;
    bool m_RemainingRequestsPump = false;
    std::uint64_t m_DelayedRequestToken = 0;
    std::uint64_t nextToken_ = 0;
    std::uint64_t nextCallId_ = 0;
    std::string callIdPrefix_;
    // The outbox as on disk, read on first need.
    std::optional<std::vector<OutboxCall>> outbox_;
    std::string outboxTakenFor_;
    float quitAskedAt_ = 0.0f;
    bool quitTaken_ = false;
    std::size_t keptAtQuit_ = 0;

    engine::Event<bool> tooManyRequestsDialog_;
    engine::Event<bool> connectionIcon_;
    engine::Event<> connectionIconBlink_;
    engine::Event<const LVCallResult&> connectionProblem_;
    engine::Event<> connectionRestored_;
    engine::Event<const LVCallResult&> hardError_;
    engine::Event<const QueuedPlayFabRequest&> requestAccepted_;
    engine::Event<const QueuedPlayFabRequest&> requestGivenUp_;
};

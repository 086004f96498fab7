#include "PlayFab/PlayFabRequestQueue.h"

#include <algorithm>

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/RestClient.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SecureRandom.h"
#include "Platform/Engine/Time.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/Gzip.h"
#include "Platform/Text/Unicode.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

const ServerTitleData* CurrentServerTitleData() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    return titleData ? titleData->ServerTitleData.get() : nullptr;
}

// The parameters as the relay carries them: the dictionary itself, or {"zip": Base64 of its gzip} when its
// text is longer than the threshold.
nlohmann::json WireParameters(const serial::Doc& params) {
    if (params.empty()) {
        return nlohmann::json::object();
    }
    std::string text = params.dump();
    if (engine::text::Utf16Length(text) <= PlayFabRequestQueue::kZipThreshold) {
        return nlohmann::json(params);
    }
    return nlohmann::json{{"zip", serial::Base64Encode(serial::GzipCompress(text))}};
}

std::string ClientPlayerId() {
    const UserData* user = UserData::GetInstance();
    std::string id = user && !user->PlayFabId.empty() ? user->PlayFabId : sdk::playfab::PlayFabClient::PlayFabId();
    return id.empty() ? std::string("temp") : id;
}

}  // namespace

PlayFabRequestQueue::PlayFabRequestQueue() {
    // The backend keeps each call's answer under its id: ids of other devices and runs must never meet it.
    std::uint32_t draws[2];
    engine::SecureRandom::Fill(draws, sizeof(draws));
    callIdPrefix_ = std::to_string(draws[0]) + std::to_string(draws[1]) + "-";
    engine::Application::AddWantsToQuit([] {
        PlayFabRequestQueue* queue = GetInstance();
        return queue == nullptr || queue->WantsToQuit();
    });
    engine::Application::quitting().Subscribe([] {
        if (PlayFabRequestQueue* queue = GetInstance()) {
            queue->quitTaken_ = true;
            queue->KeepInOutbox();
        }
    });
}

std::string PlayFabRequestQueue::NewCallId() { return callIdPrefix_ + std::to_string(++nextCallId_); }

// A call made while signed out waits for the sign-in instead of being dropped: what it carries was already
// applied on the device, and dropping it would lose it on the backend.
void PlayFabRequestQueue::QueueCloudScript(std::string functionName, std::string_view endPointAppend,
                                           serial::Doc parameters, bool generatePlayStreamEvent, Callback callback,
                                           Callback onErrorCallback, std::int32_t maxRetries, bool needsClientLogin,
                                           QueuedPlayFabRequest::Notes notes) {
    auto request = std::make_shared<QueuedPlayFabRequest>();
    request->Type = RequestType::CloudScript;
    request->Name = endPointAppend.empty() ? std::move(functionName) : functionName + "-" + std::string(endPointAppend);
    request->Params = std::move(parameters);
    const auto& playstreamSwitch = ShouldSendPlaystreamEventsSource();
    request->GeneratePlayStreamEvent = generatePlayStreamEvent || (playstreamSwitch && playstreamSwitch());
    request->CloudscriptCallback = std::move(callback);
    request->OnErrorCallback = std::move(onErrorCallback);
    request->m_MaxRetries = maxRetries;
    request->Sections = std::move(notes.sections);
    request->OnlyAsks = notes.onlyAsks;
    request->NeedsClientLogin = needsClientLogin;
    AddRequest(std::move(request));
}

// Not fresh state: set once at start-up, and every test world keeps it.
std::function<bool()>& PlayFabRequestQueue::IsLoadingSource() {
    static std::function<bool()> source;
    return source;
}

std::function<bool(std::function<void()>)>& PlayFabRequestQueue::ReconnectFacebookSource() {
    static std::function<bool(std::function<void()>)> source;
    return source;
}

std::function<bool()>& PlayFabRequestQueue::ShouldSendPlaystreamEventsSource() {
    static std::function<bool()> source;
    return source;
}

std::int32_t PlayFabRequestQueue::MaxQueuedRequestsForPlayStream() const { return std::max(2, MaxQueuedRequests - 5); }

void PlayFabRequestQueue::QueuePlayStreamEvent(std::string eventName, serial::Doc parameters) {
    if (!sdk::playfab::PlayFabClient::IsClientLoggedIn() ||
        m_RequestQueue.size() >= static_cast<std::size_t>(MaxQueuedRequestsForPlayStream())) {
        return;
    }
    if (engine::text::Utf16Length(eventName) > kMaxEventNameLength) {
        eventName = Strings::Truncate(eventName, static_cast<int>(kMaxEventNameLength), "...");
    }
    if (!parameters.is_object()) {
        parameters = serial::Doc::object();
    }
    parameters.erase("source");
    auto request = std::make_shared<QueuedPlayFabRequest>();
    request->Type = RequestType::WriteClientPlayerEvent;
    request->Name = std::move(eventName);
    request->Params = std::move(parameters);
    AddRequest(std::move(request));
}

void PlayFabRequestQueue::WritePlayStreamEvent(std::string_view eventName, const serial::Json& parameters) {
    sdk::playfab::WriteClientPlayerEventRequest request;
    request.EventName = Strings::Truncate(eventName, static_cast<int>(kMaxEventNameLength), "");
    request.Body = parameters.is_object() ? parameters : serial::Json::object();
    request.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
    sdk::playfab::PlayFabClient::WritePlayerEvent(request, nullptr, nullptr);
}

// The maximum never refuses a call: the dialog only asks the player to wait.
void PlayFabRequestQueue::AddRequest(RequestPtr request) {
    if (m_RequestQueue.size() < static_cast<std::size_t>(MaxQueuedRequests)) {
        TurnOffTooManyRequestsDialog();
    } else if (!m_IsShowingTooManyRequestsDialog) {
        m_IsShowingTooManyRequestsDialog = true;
        tooManyRequestsDialog_.Invoke(true);
    }
    request->CallId = NewCallId();
    m_RequestQueue.push_back(std::move(request));
    // A call made once the quit was taken (a script's own quit hook) is never sent in this run.
    if (quitTaken_) {
        KeepInOutbox();
        return;
    }
    ExecuteRequestQueue();
}

void PlayFabRequestQueue::TurnOffTooManyRequestsDialog() {
    if (m_IsShowingTooManyRequestsDialog) {
        m_IsShowingTooManyRequestsDialog = false;
        tooManyRequestsDialog_.Invoke(false);
    }
}

void PlayFabRequestQueue::HoldSending(bool hold) {
    held_ = hold;
    if (!hold) {
        ExecuteRequestQueue();
    }
}

void PlayFabRequestQueue::ExecuteRequestQueue() {
    if (m_RequestQueue.empty() || held_ || m_BlockExcecutingRequest || m_RequestQueue.front()->IsSending) {
        return;
    }
    const RequestPtr head = m_RequestQueue.front();
    if (head->NeedsClientLogin && !sdk::playfab::PlayFabClient::IsClientLoggedIn()) {
        return;  // OnPlayFabLogin sends it
    }
    head->IsSending = true;
    m_BlockExcecutingRequest = true;
    if (head->IsCloudScript()) {
        SendCloudScript(head);
    } else {
        SendPlayerEvent(head);
    }
}

void PlayFabRequestQueue::SendPlayerEvent(const RequestPtr& head) {
    sdk::playfab::WriteClientPlayerEventRequest request;
    request.EventName = head->Name;
    request.Body = nlohmann::json(head->Params);
    request.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
    sdk::playfab::PlayFabClient::WritePlayerEvent(
        request,
        [head] {
            if (PlayFabRequestQueue* queue = GetInstance()) {
                queue->OnCloudScriptResult(LVCallResult(head, sdk::playfab::ExecuteFunctionResult{}));
            }
        },
        [head](const sdk::playfab::PlayFabError& error) {
            if (PlayFabRequestQueue* queue = GetInstance()) {
                queue->OnCloudScriptResult(LVCallResult(head, error));
            }
        });
}

// The session ticket is the request's authentication only: it never enters the parameters, so it is neither
// compressed into "zip" nor written into logs and events made from them.
void PlayFabRequestQueue::SendCloudScript(const RequestPtr& head) {
    MergeFollowUps(*head);
    ++head->m_Tries;
    if (PlayFabManager::UseLocalHostAzureCalls()) {
        ExecuteDirectAzureCall(head);
        return;
    }
    sdk::playfab::ExecuteFunctionRequest request;
    request.FunctionName = head->Name;
    request.FunctionParameter = WireParameters(head->Params);
    request.GeneratePlayStreamEvent = head->GeneratePlayStreamEvent;
    request.SessionTicket = sdk::playfab::PlayFabClient::SessionTicket();
    request.CallId = head->CallId;
    sdk::playfab::PlayFabClient::ExecuteFunction(
        request,
        [head](const sdk::playfab::ExecuteFunctionResult& result) {
            if (PlayFabRequestQueue* queue = GetInstance()) {
                queue->OnCloudScriptResult(LVCallResult(head, result));
            }
        },
        [head](const sdk::playfab::PlayFabError& error) {
            if (PlayFabRequestQueue* queue = GetInstance()) {
                queue->OnCloudScriptResult(LVCallResult(head, error));
            }
        });
}

// The body's text is the function result; a call the host never answered is classified by why.
void PlayFabRequestQueue::ExecuteDirectAzureCall(const RequestPtr& head) {
    const std::string host = PlayFabManager::LocalHostAzureHost();
    sdk::playfab::rest::DirectFunctionRequest request;
    request.FunctionName = head->Name;
    request.FunctionParameter = nlohmann::json(head->Params);
    request.GeneratePlayStreamEvent = head->GeneratePlayStreamEvent;
    request.CallId = head->CallId;
    if (const UserData* user = UserData::GetInstance()) {
        request.MasterPlayerAccountId = user->PlayFabId;
        request.TitlePlayerAccountId = user->TitlePlayerId().value_or("");
    }
    const auto answered = [head, host] {
        head->IsSending = false;
        LVCallResult result(head);
        result.UsedHost = host;
        return result;
    };
    sdk::playfab::PlayFabClient::ExecuteDirectFunction(
        host, request,
        [answered](long status, const std::string& body) {
            LVCallResult result = answered();
            result.SetHttpCode(static_cast<std::int32_t>(status));
            result.SetFunctionResult(serial::Json(body));
            if (PlayFabRequestQueue* queue = GetInstance()) {
                queue->OnCloudScriptResult(result);
            }
        },
        [answered](const sdk::playfab::PlayFabError& error) {
            LVCallResult result = answered();
            result.OnClientException(error.ErrorMessage, error.ErrorCode == sdk::playfab::RestClient::kNoAnswerErrorCode
                                                             ? LVCallResult::ClientFailure::NoResponse
                                                             : LVCallResult::ClientFailure::Exception);
            if (PlayFabRequestQueue* queue = GetInstance()) {
                queue->OnCloudScriptResult(result);
            }
        });
}

// Player events keep their places; the walk ends at the first call that cannot be merged.
void PlayFabRequestQueue::MergeFollowUps(QueuedPlayFabRequest& head) {
    const ServerTitleData* server = CurrentServerTitleData();
    for (std::size_t index = 1; index < m_RequestQueue.size();) {
        const QueuedPlayFabRequest& next = *m_RequestQueue[index];
        if (!next.IsCloudScript()) {
            ++index;
            continue;
        }
        if (!head.IsCompatible(next, server)) {
            return;
        }
        head.MergeWith(next);
        m_RequestQueue.erase(m_RequestQueue.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void PlayFabRequestQueue::OnCloudScriptResult(const LVCallResult& result) {
    const RequestPtr& request = result.QueuedRequest;
    if (std::find(m_RequestQueue.begin(), m_RequestQueue.end(), request) == m_RequestQueue.end()) {
        return;  // dropped while it was on the wire: a cleared queue or another player's call
    }
    if (request->FromOutbox && !result.IsOKResult() && !result.ShouldRetryRequest() && !result.IsTimedOut()) {
        // The backend refuses a call of an earlier run: sent again it would be refused again, and stopping the
        // game for it would stop every later start too.
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The backend refused \"{}\" kept from an earlier run ({}): it is dropped",
                                                       request->Name, result.GetMainErrorCode()));
        request->IsSending = false;
        FinishTopRequestFromQueue(request);
        return;
    }
    if (result.IsOKResult()) {
        m_IsShowingReconnectDialog = false;
        connectionRestored_.Invoke();
        if (m_IsRetryingCall) {
            m_IsRetryingCall = false;
            connectionIcon_.Invoke(false);
        }
        if (request->CloudscriptCallback) {
            request->CloudscriptCallback(result);
        }
        requestAccepted_.Invoke(*request);
        FinishTopRequestFromQueue(request);
        return;
    }
    connectionIconBlink_.Invoke();
    request->IsSending = false;
    if (request->OnErrorCallback) {
        request->OnErrorCallback(result);
    }
    if (m_IsShowingReconnectDialog) {
        return;
    }
    result.WriteErrorPlayStreamEvent(*this);
    result.LogErrorReport();
    AnalyticsEvents::BreadCrumb()(Strings::Truncate(result.GetMainErrorCode(), 80, "..."));
    // The too-many-requests dialog is a loading dialog too: the popup does not cover it.
    if (const auto& isLoading = IsLoadingSource(); isLoading && isLoading() && !m_IsShowingTooManyRequestsDialog) {
        connectionProblem_.Invoke(result);
    }
    if (result.ShouldRetryRequest()) {
        if (result.ShouldLoginAgain()) {
            SignInAgainAfter(result);
        } else if (!request->IsCloudScript()) {
            FinishTopRequestFromQueue(request);
        } else {
            RetryRequestOnError();
        }
        return;
    }
    // A timed-out call may have been applied: it is sent again under the same id while it has tries left,
    // which the backend answers without applying it twice.
    if (result.IsTimedOut() && request->IsCloudScript() && result.HasRetriesLeft()) {
        RetryRequestOnError();
        return;
    }
    if (result.IsTimedOut()) {
        m_IsRetryingCall = false;
        connectionIcon_.Invoke(false);
        requestGivenUp_.Invoke(*request);
        FinishTopRequestFromQueue(request);
        return;
    }
    m_IsShowingReconnectDialog = true;
    OnHardError(result);
}

void PlayFabRequestQueue::FinishTopRequestFromQueue(const RequestPtr& request) {
    if (request) {
        request->IsSending = false;
        m_RequestQueue.erase(std::remove(m_RequestQueue.begin(), m_RequestQueue.end(), request), m_RequestQueue.end());
        if (request->FromOutbox) {
            LeaveOutbox(*request);
        }
    }
    if (m_IsShowingTooManyRequestsDialog && m_RequestQueue.size() <= static_cast<std::size_t>(MaxQueuedRequests / 2)) {
        TurnOffTooManyRequestsDialog();
    }
    ResetRetryDelay();
    DelayedExecuteRequestQueue(MinDurationBetweenCalls);
}

void PlayFabRequestQueue::DelayedExecuteRequestQueue(float delay) {
    const std::uint64_t token = ++nextToken_;
    m_DelayedRequestToken = token;
    m_BlockExcecutingRequest = true;
    CoroutineManager::StartRoutine([](float wait, std::uint64_t mine) -> engine::Routine {
        co_yield engine::WaitForSecondsRealtime{wait};
        PlayFabRequestQueue* queue = GetInstance();
        if (queue == nullptr) {
            co_return;
        }
        queue->m_BlockExcecutingRequest = false;
        if (queue->m_DelayedRequestToken == mine) {
            queue->m_DelayedRequestToken = 0;
            queue->ExecuteRequestQueue();
        }
    }(delay, token));
}

float PlayFabRequestQueue::NextRetryDelay() {
    m_RetryDelay = std::min(m_RetryDelay + engine::Random::Range(0.8f, 2.0f), kMaxRetryDelay);
    return m_RetryDelay;
}

void PlayFabRequestQueue::RetryRequestOnError() {
    const float delay = NextRetryDelay();
    CoroutineManager::StartRoutine([](float wait) -> engine::Routine {
        co_yield engine::WaitForSecondsRealtime{wait};
        PlayFabRequestQueue* queue = GetInstance();
        if (queue == nullptr) {
            co_return;
        }
        queue->connectionIcon_.Invoke(true);
        queue->m_IsRetryingCall = true;
        queue->m_BlockExcecutingRequest = false;
        queue->ExecuteRequestQueue();
    }(delay));
}

// Nothing is sent while Facebook reconnects: the block of the failed send stays until the new sign-in.
void PlayFabRequestQueue::SignInAgainAfter(const LVCallResult& result) {
    constexpr std::int32_t kFacebookApiError = 1143;
    const auto& reconnect = ReconnectFacebookSource();
    const bool reconnecting = result.BackendErrorCode() == kFacebookApiError && PlayFabManager::GetInstance() &&
                              reconnect && reconnect([] {
                                  if (PlayFabRequestQueue* queue = GetInstance()) {
                                      queue->RetryLogin();
                                  }
                              });
    if (!reconnecting) {
        RetryLogin();
    }
}

// The expired ticket is forgotten first, so that no call goes out with it before the new sign-in.
void PlayFabRequestQueue::RetryLogin() {
    m_BlockExcecutingRequest = false;
    sdk::playfab::PlayFabClient::ForgetAllCredentials();
    if (SignInAgain) {
        SignInAgain();
    }
}

void PlayFabRequestQueue::OnPlayFabLogin() {
    const std::string playerId = ClientPlayerId();
    if (m_CachedPlayFabID && !m_CachedPlayFabID->empty() && *m_CachedPlayFabID != playerId) {
        m_RequestQueue.clear();
        m_BlockExcecutingRequest = false;
    }
    m_CachedPlayFabID = playerId;
    TakeOutbox(playerId);
    ResetRetryDelay();
    ExecuteRequestQueue();
}

// A call the backend refused because the device's view of the player is wrong is not handed on: sent again,
// it would be refused again. The calls behind it were never sent, and are. A call of an earlier run stays in
// the outbox, which sends it at the next start under its own id: handed on as well, it would be paid twice.
void PlayFabRequestQueue::GiveUpAll(const LVCallResult& failed) {
    const bool refused =
        failed.ResultCode == ServerResultID::DeviceNotCurrent || failed.ResultCode == ServerResultID::EconomyDiscrepancy;
    const auto requests = m_RequestQueue;
    for (const auto& request : requests) {
        if (!(refused && request == failed.QueuedRequest) && !request->FromOutbox) {
            requestGivenUp_.Invoke(*request);
        }
    }
}

void PlayFabRequestQueue::OnHardError(const LVCallResult& result) {
    CoroutineManager::StartRoutine([](LVCallResult failed) -> engine::Routine {
        co_yield nullptr;
        PlayFabRequestQueue* queue = GetInstance();
        if (queue == nullptr) {
            co_return;
        }
        queue->GiveUpAll(failed);
        queue->ClearQueue();
        queue->hardError_.Invoke(failed);
    }(result));
}

void PlayFabRequestQueue::ClearQueue() {
    m_RequestQueue.clear();
    m_BlockExcecutingRequest = false;
    ResetRetryDelay();
    TurnOffTooManyRequestsDialog();
}

// A backend that does not answer (down, a full disk, a ticket another device replaced) cannot hold the quit:
// after the bound the quit goes, and what is left waits in the outbox.
bool PlayFabRequestQueue::WantsToQuit() {
    if (!m_RemainingRequestsPump) {
        m_RemainingRequestsPump = true;
        quitAskedAt_ = engine::Time::realtimeSinceStartup();
        MinDurationBetweenCalls = 0.0f;
        m_DelayedRequestToken = 0;
        m_BlockExcecutingRequest = false;
        CoroutineManager::StartRoutine([]() -> engine::Routine {
            while (true) {
                co_yield engine::WaitForEndOfFrame{};
                PlayFabRequestQueue* queue = GetInstance();
                if (queue == nullptr || queue->m_RequestQueue.empty()) {
                    co_return;
                }
                queue->ExecuteRequestQueue();
            }
        }());
    }
    return m_RequestQueue.empty() || engine::Time::realtimeSinceStartup() - quitAskedAt_ >= kQuitDeliveryBound;
}

// Arbitrary bytes as the text a cloud function answers, through the relay or straight from a function host,
// read the way the client reads every answer: the call result's members and classification, its texts for dialogs and reports, and the callers' readers of its
// data (friends' summaries, friend games, the authenticate result's switches). Nothing may crash or throw
// anything but serial::Error from the callers' readers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Meta/MiniPlayerStats.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "PlayFab/ServerSettings.h"
#include "UI/GameKinds.h"

namespace {

void ReadAsCaller(const LVCallResult& result) {
    try {
        (void)serial::FromJson<std::vector<std::shared_ptr<MiniPlayerStats>>>(result.Data);
    } catch (const serial::Error&) {
    }
    if (result.FunctionResult.is_object()) {
        PlayFabManager::Instance().ApplyAuthenticateSettings(serial::Doc(result.FunctionResult));
    }
}

void Ask(const LVCallResult& result) {
    (void)result.IsOKResult();
    (void)result.HasError();
    (void)result.ShouldRetryRequest();
    (void)result.ShouldLoginAgain();
    (void)result.IsTimedOut();
    (void)result.ShouldDisplayDialog();
    (void)result.ShouldShowWifiIcon();
    (void)result.GetMainErrorCode();
    (void)result.GetLocalizedHeader();
    (void)result.GetLocalizedDisplayMessage();
    (void)result.GetErrorDetails();
    (void)result.ErrorEventName();
    ReadAsCaller(result);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterGameKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto request = std::make_shared<QueuedPlayFabRequest>();
    request->Name = size > 0 && (data[0] & 1) ? "connectFriends" : "finishLevel";
    request->m_Tries = size > 1 ? data[1] % 8 : 1;
    request->m_MaxRetries = 5;

    sdk::playfab::ExecuteFunctionResult answer;
    answer.FunctionResult = text;
    Ask(LVCallResult(request, answer));

    sdk::playfab::PlayFabError error("Failure", text, size > 3 ? static_cast<std::int32_t>(data[2] | data[3] << 8) + 1000 : 0,
                                     size > 4 ? 200 + data[4] : 400);
    Ask(LVCallResult(request, error));

    // The developer's direct form: the status and body as the function host answered them, or the text of a
    // call that got no answer.
    LVCallResult direct(request);
    direct.SetHttpCode(size > 5 ? 100 + data[5] * 2 : 200);
    direct.SetFunctionResult(serial::Json(text));
    Ask(direct);
    LVCallResult unanswered(request);
    unanswered.OnClientException(text, size > 6 ? static_cast<LVCallResult::ClientFailure>(data[6] % 3)
                                                : LVCallResult::ClientFailure::Exception);
    Ask(unanswered);
    return 0;
}

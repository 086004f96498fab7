/*
 * Posts JSON to the backend and turns what comes back into data or a PlayFabError. Call builds on
 * PostRaw and adds the reading of the envelope. PostRaw treats any HTTP status as an answer and
 * reports only failed transfers as errors, so a status such as 500 becomes an error in Call alone.
 */
#include "Platform/Backend/RestClient.h"

#include <variant>

#include "Platform/Backend/RestForm.h"

namespace sdk::playfab {

RestClient::RestClient(std::string baseUrl, HttpTimeouts timeouts)
    : baseUrl_(std::move(baseUrl)), transport_(timeouts) {
    // Paths are appended as they are and begin with a slash, so a base ending in "//" loses both
    // and the joined URL has a single slash at the seam.
    while (!baseUrl_.empty() && baseUrl_.back() == '/') {
        baseUrl_.pop_back();
    }
}

PlayFabError RestClient::TransferError(const HttpResponse& response) {
    // There is no usable status here; the 0 makes UnreadableAnswer report 503.
    if (response.failure == HttpResponse::Failure::TooLarge) {
        return rest::UnreadableAnswer(0, "The backend's answer was refused: " + response.failureText);
    }
    if (response.failure == HttpResponse::Failure::Timeout) {
        return PlayFabError("RequestTimeout", "The backend did not answer in time: " + response.failureText,
                            kNoAnswerErrorCode, 408);
    }
    return PlayFabError("ServiceUnavailable", "The backend cannot be reached: " + response.failureText,
                        kNoAnswerErrorCode, 503);
}

void RestClient::Call(const std::string& path, const nlohmann::json& body, Headers headers, OnData onData,
                      OnError onError) {
    // onError is needed twice, for an envelope that carries an error and for a failed transfer. A
    // response takes only one of these ways, so it is called at most once per response.
    PostRaw(
        baseUrl_ + path, body, std::move(headers),
        [onData = std::move(onData), onError](long status, const std::string& text) {
            rest::Reply reply = rest::ReadEnvelope(status, text);
            if (const auto* data = std::get_if<nlohmann::json>(&reply)) {
                if (onData) {
                    onData(*data);
                }
            } else if (onError) {
                onError(std::get<PlayFabError>(reply));
            }
        },
        onError);
}

void RestClient::PostRaw(const std::string& url, const nlohmann::json& body, Headers headers,
                         std::function<void(long status, const std::string& body)> onAnswer, OnError onError) {
    // With the replace handler, invalid UTF-8 in a body is sent as the replacement character; the
    // default handler would throw out of dump.
    HttpRequest request{url, std::move(headers),
                        body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    transport_.Post(std::move(request),
                    [onAnswer = std::move(onAnswer), onError = std::move(onError)](const HttpResponse& response) {
                        if (response.failure != HttpResponse::Failure::None) {
                            if (onError) {
                                onError(TransferError(response));
                            }
                        } else if (onAnswer) {
                            onAnswer(response.status, response.body);
                        }
                    });
}

}  // namespace sdk::playfab

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Backend/HttpTransport.h"
#include "Platform/Backend/ProfileService.h"

namespace sdk::playfab {

// The backend's REST form over HTTP(S) at one base URL ("https://TITLE.example.com" or
// "http://127.0.0.1:PORT"): each call POSTs its body to base + path and hands the envelope's data, or the
// error it carries, to the main thread in a later frame. A transfer that fails is an error result too:
// a timeout answers HTTP 408, no connection 503, both with error 1123 so that the caller may try again; an
// answer beyond the transport's size limit, or one nested deeper than the wire's depth, does not read (1123,
// HTTP 503) and is never held whole.
class RestClient {
public:
    using OnData = std::function<void(const nlohmann::json& data)>;
    using OnError = std::function<void(const PlayFabError&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit RestClient(std::string baseUrl, HttpTimeouts timeouts = {});

    const std::string& BaseUrl() const { return baseUrl_; }

    void Call(const std::string& path, const nlohmann::json& body, Headers headers, OnData onData, OnError onError);
    // Posts to a full URL and answers the status and body as they came.
    void PostRaw(const std::string& url, const nlohmann::json& body, Headers headers,
                 std::function<void(long status, const std::string& body)> onAnswer, OnError onError);

    // The backend error code of a transfer that got no answer (service unavailable).
    static constexpr std::int32_t kNoAnswerErrorCode = 1123;
    // The error of a transfer that got no answer.
    static PlayFabError TransferError(const HttpResponse& response);

private:
    std::string baseUrl_;
    HttpTransport transport_;
};

}  // namespace sdk::playfab

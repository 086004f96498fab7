#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Sdk/ScriptedOutcomes.h"

namespace sdk::web {

// One download by GET. It finishes as the network answers: at once, unless a test holds the answers.
class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    int timeout = 0;
    int redirectLimit = -1;

    void Send();
    bool isDone() const { return done_; }
    // Empty on success; the network's or the server's error otherwise.
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    const std::string& bytes() const { return bytes_; }
    // Runs once the request finishes; callbacks run in the order they were added.
    void OnFinished(std::function<void()> callback) { onFinished_.push_back(std::move(callback)); }

private:
    friend class WebRequestTesting;
    void Finish();

    std::string url_;
    bool sent_ = false;
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::string bytes_;
    std::vector<std::function<void()>> onFinished_;
};

// What tests script of the network.
class WebRequestTesting {
public:
    // What the server answers for the URL; other URLs answer 404.
    static void SetResponse(const std::string& url, std::string bytes);
    // The next downloads' network errors, in order.
    static ScriptedOutcomes<std::string>& Failures();
    // While held, sent requests stay running until FinishHeld.
    static void Hold(bool held);
    // Finishes the oldest held requests; returns how many finished.
    static int FinishHeld(int count);
    static int RequestsSent();
};

}  // namespace sdk::web

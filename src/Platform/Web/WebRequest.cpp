/*
 * Plays the network for WebRequest from scripted answers. A sent request finishes inside Send or,
 * while answers are held, joins a queue that FinishHeld drains oldest first; both ways end in
 * Finish, which picks the outcome and then runs the callbacks. The WebRequestTesting functions
 * fill and read the one Network state that the requests share.
 */
#include "Platform/Web/WebRequest.h"

#include <deque>
#include <map>

#include "Platform/Engine/StaticState.h"

namespace sdk::web {

namespace {

struct Network {
    std::map<std::string, std::string> responses;
    ScriptedOutcomes<std::string> failures;
    bool held = false;
    // Plain pointers, not owned: a held request has to stay alive until FinishHeld reaches it.
    std::deque<WebRequest*> waiting;
    int sent = 0;
};

Network& State() { return engine::StaticState::Fresh<Network>(); }

}  // namespace

void WebRequest::Send() {
    if (sent_) {
        return;
    }
    sent_ = true;
    ++State().sent;
    if (State().held) {
        State().waiting.push_back(this);
        return;
    }
    Finish();
}

void WebRequest::Finish() {
    Network& network = State();
    // A scripted failure wins even over a URL that has a response, and leaves the response code at
    // 0.
    if (auto failure = network.failures.Take()) {
        error_ = *failure;
    } else if (const auto found = network.responses.find(url_); found != network.responses.end()) {
        responseCode_ = 200;
        bytes_ = found->second;
    } else {
        responseCode_ = 404;
        error_ = "HTTP/1.1 404 Not Found";
    }
    done_ = true;
    // Moved out first, so that a callback which adds another one does not change the list being
    // walked.
    const auto callbacks = std::move(onFinished_);
    for (const auto& callback : callbacks) {
        callback();
    }
}

void WebRequestTesting::SetResponse(const std::string& url, std::string bytes) {
    State().responses[url] = std::move(bytes);
}

ScriptedOutcomes<std::string>& WebRequestTesting::Failures() { return State().failures; }

void WebRequestTesting::Hold(bool held) { State().held = held; }

int WebRequestTesting::FinishHeld(int count) {
    int finished = 0;
    while (finished < count && !State().waiting.empty()) {
        WebRequest* request = State().waiting.front();
        State().waiting.pop_front();
        request->Finish();
        ++finished;
    }
    return finished;
}

int WebRequestTesting::RequestsSent() { return State().sent; }

}  // namespace sdk::web

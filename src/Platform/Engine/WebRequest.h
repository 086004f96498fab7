#pragma once

#include <string>

namespace engine {

// A web request as the engine hands it out: done once its transport has an answer, with the kind of result.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // What the transport calls with the outcome; later calls do nothing.
    void Finish(Result result) {
        if (!isDone()) {
            result_ = result;
        }
    }

private:
    std::string url_;
    Result result_ = Result::InProgress;
};

}  // namespace engine

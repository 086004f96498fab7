#include "Platform/Backend/HttpTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "Platform/Engine/MainThread.h"

namespace sdk::playfab {

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct AnswerBody {
    std::string& bytes;
    std::size_t most;
    bool tooLarge = false;
};

// Taking fewer bytes than were handed over ends the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* into) {
    auto& body = *static_cast<AnswerBody*>(into);
    const std::size_t bytes = size * count;
    if (bytes > body.most - body.bytes.size()) {
        body.tooLarge = true;
        return 0;
    }
    body.bytes.append(data, bytes);
    return bytes;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void Add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

// Aborts the transfer once the transport stops, so that closing the game never waits out a slow answer.
int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpResponse Transfer(CURL* curl, const HttpRequest& request, const HttpTimeouts& timeouts, std::size_t mostAnswerBytes,
                      const std::atomic<bool>& stopping) {
    HttpResponse response;
    if (!curl) {
        response.failure = HttpResponse::Failure::Connection;
        response.failureText = "The HTTP client cannot start";
        return response;
    }
    AnswerBody body{response.body, mostAnswerBytes};
    HeaderList headers;
    headers.Add("Content-Type: application/json");
    for (const auto& [name, value] : request.headers) {
        headers.Add(name + ": " + value);
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostAnswerBytes));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        if (response.status >= 100 && response.status <= 599) {
            return response;
        }
        code = CURLE_WEIRD_SERVER_REPLY;
    }
    response.body.clear();
    response.body.shrink_to_fit();
    const bool tooLarge = body.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    response.failure = tooLarge ? HttpResponse::Failure::TooLarge
                       : code == CURLE_OPERATION_TIMEDOUT ? HttpResponse::Failure::Timeout
                                                          : HttpResponse::Failure::Connection;
    response.failureText = tooLarge ? "the answer is larger than " + std::to_string(mostAnswerBytes) + " bytes"
                                    : curl_easy_strerror(code);
    return response;
}

}  // namespace

HttpTransport::HttpTransport(HttpTimeouts timeouts, std::size_t mostAnswerBytes)
    : timeouts_(timeouts), mostAnswerBytes_(mostAnswerBytes) {
    InitialiseCurlOnce();
    worker_ = std::thread([this] { Work(); });
}

HttpTransport::~HttpTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    worker_.join();
}

void HttpTransport::Post(HttpRequest request, OnAnswer onAnswer) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(onAnswer)});
    }
    wake_.notify_one();
}

// A transfer of its own for every request, its connections kept in a cache they share, so that a request
// still goes out over the kept-alive connection and nothing of one transfer's state reaches the next (libcurl
// 7.88 unfolds a first header line into the previous transfer's freed last header when a handle is reused).
void HttpTransport::Work() {
    const std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> connections(curl_share_init(), curl_share_cleanup);
    curl_share_setopt(connections.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(connections.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        if (curl) {
            curl_easy_setopt(curl.get(), CURLOPT_SHARE, connections.get());
        }
        HttpResponse response = Transfer(curl.get(), job.request, timeouts_, mostAnswerBytes_, stopping_);
        lock.lock();
        if (stopping_) {
            return;
        }
        engine::MainThread::Post([onAnswer = std::move(job.onAnswer), response = std::move(response)] {
            if (onAnswer) {
                onAnswer(response);
            }
        });
    }
}

}  // namespace sdk::playfab

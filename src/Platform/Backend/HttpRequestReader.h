#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk::playfab::http {

// How much of a request the server reads before it refuses it.
struct Limits {
    std::size_t lineBytes = 8 * 1024;      // the request line, and each header line
    std::size_t headerCount = 100;
    std::size_t headerBytes = 32 * 1024;   // the request line and the headers together
    std::size_t bodyBytes = std::size_t{1} << 20;
};

struct Request {
    std::string method;
    std::string target;
    std::string path;  // the target without its query
    // Names in lower case, values without the blanks around them, in the order they came.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool keepAlive = true;

    // The first value of the header, its name in any case; empty when it is missing.
    const std::string& Header(std::string_view name) const;
};

// What the server sends back. `drop` ends the connection without an answer.
struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool drop = false;
};

// The text of an answer on the wire; `keepAlive` tells the client whether the connection stays open.
std::string AnswerText(const Answer& answer, bool keepAlive);
const char* StatusText(int status);

// Reads HTTP/1.x requests from the bytes of one connection as they arrive. Framing the server does not take
// is refused with the status to answer before the connection closes: 400 for a malformed request line, header
// or Content-Length, 413 for a body beyond the limit (known from its Content-Length, before any of it is
// read), 414 for a request line beyond the line limit, 431 for a header line, header count or header section
// beyond theirs, 501 for a body in any framing but Content-Length, 505 for another HTTP version. Nothing
// before the end of a request's headers is looked at twice, so a request that trickles in byte by byte costs
// no more than one that comes at once.
class RequestReader {
public:
    enum class State { NeedMore, Complete, Refused };

    explicit RequestReader(Limits limits = {}) : limits_(limits) {}

    // Reads from the front of `input`. On Complete, `Take` gives the request and its bytes leave `input`, so
    // that the next request on the connection starts there.
    State Read(std::string& input);
    Request Take();
    // The status to answer a refused request with, and why.
    int RefusalStatus() const { return refusalStatus_; }
    const std::string& RefusalReason() const { return refusalReason_; }
    // The headers are read, the client waits for a "100 Continue" before it sends the body, and it has not
    // had one yet; the caller sends it and calls ContinueSent.
    bool WantsContinue() const { return wantsContinue_ && !continueSent_; }
    void ContinueSent() { continueSent_ = true; }
    // Some of a request has arrived but not all of it.
    bool Started(const std::string& input) const { return !input.empty() || headersRead_; }

private:
    State Refuse(int status, std::string reason);
    State FindHeadersEnd(const std::string& input);
    State ReadHeaders(std::string_view section);
    State ReadRequestLine(std::string_view line);
    State ReadHeaderLine(std::string_view line);
    State ReadFraming();

    Limits limits_;
    // How far the search for the headers' end has looked, and where the line it is in starts.
    std::size_t scanned_ = 0;
    std::size_t lineStart_ = 0;
    bool headersRead_ = false;
    std::size_t headersEnd_ = 0;
    std::size_t bodyLength_ = 0;
    bool wantsContinue_ = false;
    bool continueSent_ = false;
    Request request_;
    int refusalStatus_ = 0;
    std::string refusalReason_;
};

}  // namespace sdk::playfab::http

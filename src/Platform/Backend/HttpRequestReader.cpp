/*
 * Turns the bytes of a connection into one HTTP/1.x request at a time, and an answer into its
 * text. Read is called again with the same buffer as it grows: it looks for the end of the
 * headers, checks the request line, headers and framing in that order, then waits for the body's
 * length. The offsets kept between calls count from the buffer's start, so its front must stay
 * untouched until Read returns Complete and removes the request itself. Take then hands the
 * request over and resets the reader for the next one.
 */
#include "Platform/Backend/HttpRequestReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sdk::playfab::http {

namespace {

constexpr std::string_view kTokenPunctuation = "!#$%&'*+-.^_`|~";
// More digits than a 64-bit length has: the number is beyond any limit.
constexpr std::size_t kMostLengthDigits = 19;

// The cast matters: std::isalnum is undefined for a negative char, which a byte from 0x80 can be.
bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || kTokenPunctuation.find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar); }

// Tab passes, and so do bytes from 0x80 up.
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " the first kept index is 1 and the last 2, so 2 - 1 + 1 = 2 characters remain.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return lower;
}

// A line without its ending ("\r\n" or a bare "\n").
std::string_view WithoutCarriageReturn(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// Only the list's entries are lowered, so `token` must be given in lower case; "Upgrade, Close"
// holds "close".
bool HasListToken(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (Lower(Trimmed(list.substr(0, comma))) == token) {
            return true;
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

}  // namespace

// Gives the first header of that name. An absent header and an empty one both read as an empty
// string. Stored names are compared as they stand, so they must be in lower case, as
// ReadHeaderLine leaves them.
const std::string& Request::Header(std::string_view name) const {
    static const std::string kNone;
    const std::string lowerName = Lower(name);
    const auto found = std::find_if(headers.begin(), headers.end(), [&](const auto& header) { return header.first == lowerName; });
    return found == headers.end() ? kNone : found->second;
}

const char* StatusText(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Content Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return "Status";
    }
}

// On a kept connection the Content-Length, counted in bytes, tells the client where this answer
// ends.
std::string AnswerText(const Answer& answer, bool keepAlive) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                       answer.status, StatusText(answer.status), answer.contentType, answer.body.size(),
                       keepAlive ? "keep-alive" : "close", answer.body);
}

// A status other than 0 is what marks the reader as refused, so 0 must not be passed here.
RequestReader::State RequestReader::Refuse(int status, std::string reason) {
    refusalStatus_ = status;
    refusalReason_ = std::move(reason);
    return State::Refused;
}

RequestReader::State RequestReader::Read(std::string& input) {
    // A refusal sticks: further input is not looked at, nor removed from the buffer.
    if (refusalStatus_ != 0) {
        return State::Refused;
    }
    if (!headersRead_) {
        if (const State state = FindHeadersEnd(input); state != State::Complete) {
            return state;
        }
    }
    // With headers ending at 60 and a body of 10, a buffer of 65 holds 5 body bytes and waits for
    // more.
    if (input.size() - headersEnd_ < bodyLength_) {
        return State::NeedMore;
    }
    request_.body = input.substr(headersEnd_, bodyLength_);
    // Bytes past the body stay, as they may begin the next request.
    input.erase(0, headersEnd_ + bodyLength_);
    return State::Complete;
}

Request RequestReader::Take() {
    Request taken = std::move(request_);
    *this = RequestReader(limits_);
    return taken;
}

// Complete once the empty line that ends the headers is found and they read.
RequestReader::State RequestReader::FindHeadersEnd(const std::string& input) {
    // Resumes where the last call stopped, so a request arriving in small pieces is not scanned
    // from its start each time.
    for (std::size_t at = scanned_; at < input.size(); ++at) {
        if (input[at] != '\n') {
            continue;
        }
        const std::string_view line = WithoutCarriageReturn(std::string_view(input).substr(lineStart_, at - lineStart_));
        if (line.size() > limits_.lineBytes) {
            // While lineStart_ is 0 the line is the request line, hence 414; a later line is a
            // header, hence 431.
            return Refuse(lineStart_ == 0 ? 414 : 431, "a line of the request is too long");
        }
        // An empty line at the very start does not end the headers; it is later read as the
        // request line and refused with 400.
        if (line.empty() && lineStart_ > 0) {
            headersEnd_ = at + 1;
            headersRead_ = true;
            return ReadHeaders(std::string_view(input).substr(0, lineStart_));
        }
        lineStart_ = at + 1;
    }
    scanned_ = input.size();
    // The unfinished line is measured too, or input without a newline would keep growing the
    // buffer.
    if (input.size() - lineStart_ > limits_.lineBytes) {
        return Refuse(lineStart_ == 0 ? 414 : 431, "a line of the request is too long");
    }
    if (input.size() > limits_.headerBytes) {
        return Refuse(431, "the request's headers are too long");
    }
    return State::NeedMore;
}

RequestReader::State RequestReader::ReadHeaders(std::string_view section) {
    // Checked again here because the end of the headers may arrive in the same piece that passes
    // the limit, and the scan then returns before its own check.
    if (section.size() > limits_.headerBytes) {
        return Refuse(431, "the request's headers are too long");
    }
    bool first = true;
    while (!section.empty()) {
        const auto end = section.find('\n');
        const std::string_view line = WithoutCarriageReturn(section.substr(0, end));
        // Each line of the section still has its '\n', so `end` is found; without it `end + 1`
        // would wrap to 0 and the loop would not end.
        section = section.substr(end + 1);
        // For a single line NeedMore means it was accepted, not that input is missing.
        const State state = first ? ReadRequestLine(line) : ReadHeaderLine(line);
        if (state == State::Refused) {
            return state;
        }
        first = false;
    }
    return ReadFraming();
}

RequestReader::State RequestReader::ReadRequestLine(std::string_view line) {
    const auto firstSpace = line.find(' ');
    const auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    // Exactly two spaces are accepted, so a target holding a space is refused.
    if (secondSpace == std::string_view::npos || line.find(' ', secondSpace + 1) != std::string_view::npos) {
        return Refuse(400, "the request line is not a method, a target and a version");
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = line.substr(secondSpace + 1);
    if (!IsToken(method) || !target.starts_with('/') || std::any_of(target.begin(), target.end(), IsControl)) {
        return Refuse(400, "the request line is malformed");
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // A well-formed but unsupported version such as "HTTP/2.0" gets 505, while "HTTP/2" has 6
        // characters and gets 400. The size test comes first and keeps the indexing in range.
        const bool http = version.size() == 8 && version.starts_with("HTTP/") && std::isdigit(static_cast<unsigned char>(version[5])) &&
                          version[6] == '.' && std::isdigit(static_cast<unsigned char>(version[7]));
        return http ? Refuse(505, "only HTTP/1.0 and HTTP/1.1 are spoken here") : Refuse(400, "the request line is malformed");
    }
    request_.method = method;
    request_.target = target;
    // "/a?b=1" gives the path "/a"; without a '?' the path is the whole target.
    request_.path = target.substr(0, target.find('?'));
    // The version sets the default only; a Connection header can change it in ReadFraming.
    request_.keepAlive = version == "HTTP/1.1";
    return State::NeedMore;
}

RequestReader::State RequestReader::ReadHeaderLine(std::string_view line) {
    if (request_.headers.size() >= limits_.headerCount) {
        return Refuse(431, "the request has too many headers");
    }
    const auto colon = line.find(':');
    // The name must be a token right up to the colon, so "Host : x" and a continuation line
    // starting with a space are refused.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
        return Refuse(400, "a header line is malformed");
    }
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (std::any_of(value.begin(), value.end(), IsControl)) {
        return Refuse(400, "a header holds a control character");
    }
    request_.headers.emplace_back(Lower(line.substr(0, colon)), value);
    return State::NeedMore;
}

// The body's length from Content-Length alone: every one the request carries says the same number of digits.
RequestReader::State RequestReader::ReadFraming() {
    std::string_view length;
    for (const auto& [name, value] : request_.headers) {
        // Refused whatever its value, since the body's end is found by Content-Length alone.
        if (name == "transfer-encoding") {
            return Refuse(501, "a body is taken only with a Content-Length");
        }
        if (name == "content-length") {
            // Repeats are compared as text: "5" twice is accepted, "5" and "05" are not.
            if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
                (!length.empty() && length != value)) {
                return Refuse(400, "the Content-Length is malformed");
            }
            length = value;
        } else if (name == "connection") {
            // Within one header value "close" wins over "keep-alive".
            if (HasListToken(value, "close")) {
                request_.keepAlive = false;
            } else if (HasListToken(value, "keep-alive")) {
                request_.keepAlive = true;
            }
        }
    }
    std::uint64_t bytes = 0;
    // The digit count is tested before parsing; 19 digits always fit in 64 bits. Without a
    // Content-Length `bytes` stays 0 and the request has no body.
    if (length.size() > kMostLengthDigits ||
        (!length.empty() && std::from_chars(length.data(), length.data() + length.size(), bytes).ec != std::errc()) ||
        bytes > limits_.bodyBytes) {
        return Refuse(413, fmt::format("the body is larger than {} bytes", limits_.bodyBytes));
    }
    bodyLength_ = static_cast<std::size_t>(bytes);
    // Set only when a body is due, as there is otherwise nothing for the client to hold back.
    wantsContinue_ = bodyLength_ > 0 && HasListToken(request_.Header("expect"), "100-continue");
    return State::Complete;
}

}  // namespace sdk::playfab::http

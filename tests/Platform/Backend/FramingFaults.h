/*
 * Builds raw request texts that each break one framing rule or limit, paired with the status
 * expected back. A test can send each request as it stands, compare the status and use the
 * description to name the row that failed.
 */
#pragma once

#include <string>
#include <vector>

// Requests whose framing the backend's server does not take, each with the status it is answered with.
struct FramingFault {
    const char* what;
    std::string request;
    int status;
};

// Leaves out the blank line that ends the headers, so the caller decides whether the request is
// complete. Five lines of 7000 make 5 * 7014 = 35070 bytes, beyond 32 KiB though each line stays
// under 8 KiB.
inline std::string HeaderLines(int count, std::size_t length) {
    std::string headers;
    for (int n = 0; n < count; ++n) {
        headers += "X-Header-" + std::to_string(n) + ": " + std::string(length, 'a') + "\r\n";
    }
    return headers;
}

inline std::vector<FramingFault> FramingFaults() {
    const std::string line = "POST /x HTTP/1.1\r\n";
    // Some rows stop early, so the refusal cannot wait for the rest: the 2 MiB body is only
    // declared and never follows. The literal in the last row is split because \x01b would be read
    // as one character.
    return {
        {"an 8 KiB header line", line + "X-Long: " + std::string(8192, 'a') + "\r\n\r\n", 431},
        {"an 8 KiB header line still coming", line + "X-Long: " + std::string(8192, 'a'), 431},
        {"10,000 headers", line + HeaderLines(10000, 1) + "\r\n", 431},
        {"101 headers", line + HeaderLines(101, 1) + "\r\n", 431},
        {"headers beyond 32 KiB", line + HeaderLines(5, 7000), 431},
        {"a request line beyond the line limit", "POST /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"a Content-Length that is no number", line + "Content-Length: 12x\r\n\r\n", 400},
        {"a negative Content-Length", line + "Content-Length: -1\r\n\r\n", 400},
        {"a list of lengths", line + "Content-Length: 1, 1\r\n\r\n", 400},
        {"two lengths that differ", line + "Content-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"a body of 2 MiB", line + "Content-Length: 2097152\r\n\r\n", 413},
        {"a length beyond 64 bits", line + "Content-Length: 99999999999999999999999\r\n\r\n", 413},
        {"a chunked body", line + "Transfer-Encoding: chunked\r\n\r\n", 501},
        {"another HTTP version", "POST /x HTTP/2.0\r\n\r\n", 505},
        {"no request line", "hello\r\n\r\n", 400},
        {"a target that is no path", "POST x HTTP/1.1\r\n\r\n", 400},
        {"a header without a colon", line + "Broken\r\n\r\n", 400},
        {"a folded header", line + "X-A: 1\r\n continued\r\n\r\n", 400},
        {"a control character in a value", line + "X-A: a\x01" "b\r\n\r\n", 400},
    };
}

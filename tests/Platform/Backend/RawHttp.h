#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// A client on a socket of its own for what the game's HTTP client never sends: bytes exactly as given, idle
// connections, requests that trickle in. Every wait is bounded.
class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RawConnection() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }

    // False once the server no longer takes what is sent.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // The status of the next answer (0 when none came within `wait`), its body in `body`.
    int Answer(std::string* body = nullptr, std::chrono::milliseconds wait = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (true) {
            const auto end = read_.find("\r\n\r\n");
            if (end != std::string::npos) {
                const auto length = read_.find("Content-Length: ");
                const std::size_t size = length < end ? std::stoul(read_.substr(length + 16)) : 0;
                if (read_.size() >= end + 4 + size) {
                    const int status = std::stoi(read_.substr(9, 3));
                    if (body) {
                        *body = read_.substr(end + 4, size);
                    }
                    read_.erase(0, end + 4 + size);
                    return status;
                }
            }
            if (!ReadMore(until)) {
                return 0;
            }
        }
    }

    // Whether the server has closed the connection (or reset it) within `wait`.
    bool ClosedByServer(std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (ReadMore(until)) {
        }
        return closed_;
    }

    // Whether the connection is still open, with nothing from the server waiting on it.
    bool StillOpenAndQuiet() const {
        pollfd watch{fd_, POLLIN, 0};
        return ::poll(&watch, 1, 0) == 0;
    }

private:
    bool ReadMore(std::chrono::steady_clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd watch{fd_, POLLIN, 0};
        if (closed_ || left.count() <= 0 || ::poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[65536];
        const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
        if (got <= 0) {
            closed_ = true;
            return false;
        }
        read_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    int fd_ = -1;
    std::string read_;
    bool closed_ = false;
};

// Room for `connections` more open sockets in this process, both of their ends included.
inline bool RoomForSockets(std::size_t connections) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t wanted = 2 * connections + 256;
    if (limit.rlim_cur >= wanted) {
        return true;
    }
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= wanted;
}

inline std::string Post(std::string_view path, std::string_view body, std::string_view type = "application/json",
                        std::string_view headers = "") {
    return "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + std::string(type) +
           "\r\n" + std::string(headers) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

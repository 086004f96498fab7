#include "Platform/Backend/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "Platform/Engine/SecureRandom.h"

namespace sdk::playfab::http {

namespace {

constexpr std::uint64_t kListenerId = 0;
constexpr std::uint64_t kWakeId = 1;
constexpr auto kSweepEvery = std::chrono::milliseconds(100);
// After an answer that closes the connection, what the client still sends is read and dropped for this long,
// so that closing with unread bytes does not reset the connection before the client has read the answer.
constexpr auto kDrainTime = std::chrono::milliseconds(1000);
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

Answer PlainRefusal(int status, const std::string& reason) {
    return {status, "{\"error\":\"" + reason + "\"}", "application/json", false};
}

}  // namespace

struct Server::Connection {
    enum class Phase { Reading, Working, Writing, Draining };

    Connection(int socket, std::uint64_t connectionId, Limits limits) : fd(socket), id(connectionId), reader(limits) {}

    int fd;
    std::uint64_t id;
    RequestReader reader;
    std::string input;
    std::size_t counted = 0;
    std::string output;
    std::size_t written = 0;
    Phase phase = Phase::Reading;
    bool closeAfterWrite = false;
    bool closed = false;
    std::uint32_t watched = EPOLLIN;
    Clock::time_point since = Clock::now();
    std::optional<Clock::time_point> requestStarted;
};

Server::Server(Options options, Handler handler, FailureLog log)
    : options_(std::move(options)), handler_(std::move(handler)), log_(std::move(log)) {
    if (!options_.refusal) {
        options_.refusal = PlainRefusal;
    }
}

Server::~Server() {
    for (const int fd : {listener_, epoll_, wake_, spare_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

int Server::Bind(int port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, options_.backlog) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return -1;
    }
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event listening{EPOLLIN, {.u64 = kListenerId}};
    epoll_event waking{EPOLLIN, {.u64 = kWakeId}};
    if (epoll_ < 0 || wake_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, listener_, &listening) != 0 ||
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &waking) != 0) {
        return -1;
    }
    return ntohs(address.sin_port);
}

void Server::Stop() {
    stopping_ = true;
    if (wake_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
    }
}

void Server::Serve() {
    for (std::size_t n = 0; n < options_.workers; ++n) {
        workers_.emplace_back([this] { Work(); });
    }
    epoll_event events[256];
    auto lastSweep = Clock::now();
    while (!stopping_) {
        const int count = ::epoll_wait(epoll_, events, 256, static_cast<int>(kSweepEvery.count()));
        for (int n = 0; n < count; ++n) {
            const std::uint64_t id = events[n].data.u64;
            if (id == kListenerId) {
                Accept();
            } else if (id == kWakeId) {
                std::uint64_t ignored = 0;
                [[maybe_unused]] const ssize_t read = ::read(wake_, &ignored, sizeof(ignored));
                TakeDone();
            } else {
                OnEvent(id, events[n].events);
            }
        }
        if (Clock::now() - lastSweep >= kSweepEvery) {
            Sweep();
            lastSweep = Clock::now();
        }
        std::erase_if(connections_, [this](const auto& entry) {
            if (entry.second->closed) {
                bufferedBytes_ -= entry.second->counted;
            }
            return entry.second->closed;
        });
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
    }
    wakeWorkers_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
    workers_.clear();
    for (auto& [id, connection] : connections_) {
        ::close(connection->fd);
    }
    connections_.clear();
}

void Server::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wakeWorkers_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Answer answer;
        try {
            answer = handler_(job.request);
        } catch (const std::exception& failure) {
            const std::string id = engine::SecureRandom::Hex(8);
            if (log_) {
                log_(id, failure.what());
            }
            answer = options_.refusal(500, "internal error " + id);
        }
        lock.lock();
        done_.push_back({job.connection, std::move(answer), job.request.keepAlive});
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
    }
}

// Out of descriptors, a waiting connection could be neither taken nor left (the listener would wake the loop
// at once, again and again): the spare descriptor is let go to take it and close it, then held again.
void Server::Accept() {
    while (true) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE) && spare_ >= 0) {
            ::close(spare_);
            ::close(::accept(listener_, nullptr, nullptr));
            spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            continue;
        }
        if (fd < 0) {
            return;
        }
        if (connections_.size() >= options_.mostConnections) {
            const std::string busy = AnswerText(options_.refusal(503, "the server has no room for another connection"), false);
            [[maybe_unused]] const ssize_t sent = ::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
            ::close(fd);
            continue;
        }
        // Small answers go out at once: waiting to fill a segment would add the peer's delayed
        // acknowledgement (tens of ms) to every call.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        const std::uint64_t id = nextId_++;
        auto connection = std::make_unique<Connection>(fd, id, options_.limits);
        epoll_event watching{EPOLLIN, {.u64 = id}};
        if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &watching) != 0) {
            ::close(fd);
            continue;
        }
        connections_.emplace(id, std::move(connection));
    }
}

void Server::OnEvent(std::uint64_t id, std::uint32_t events) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second->closed) {
        return;
    }
    Connection& connection = *found->second;
    if ((events & (EPOLLERR | EPOLLHUP)) && !(events & EPOLLIN)) {
        Close(id);
        return;
    }
    if (events & EPOLLIN) {
        ReadFrom(connection);
    }
    if (!connection.closed && (events & EPOLLOUT) && connection.phase == Connection::Phase::Writing) {
        WriteTo(connection);
    }
}

void Server::ReadFrom(Connection& connection) {
    char buffer[kReadChunk];
    while (!connection.closed &&
           (connection.phase == Connection::Phase::Reading || connection.phase == Connection::Phase::Draining)) {
        const ssize_t got = ::read(connection.fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (got <= 0) {
            Close(connection.id);
            return;
        }
        if (connection.phase == Connection::Phase::Draining) {
            continue;
        }
        connection.input.append(buffer, static_cast<std::size_t>(got));
        Recount(connection);
        if (!connection.requestStarted) {
            connection.requestStarted = Clock::now();
        }
        if (bufferedBytes_ > options_.mostBufferedBytes) {
            Refuse(connection, 503, "the server is busy");
            return;
        }
        ReadRequests(connection);
    }
}

// Every request the connection's bytes hold, one at a time: the next is read once the last is answered.
void Server::ReadRequests(Connection& connection) {
    while (!connection.closed && connection.phase == Connection::Phase::Reading) {
        const RequestReader::State state = connection.reader.Read(connection.input);
        if (state == RequestReader::State::Refused) {
            Refuse(connection, connection.reader.RefusalStatus(), connection.reader.RefusalReason());
            return;
        }
        if (state == RequestReader::State::NeedMore) {
            if (connection.reader.WantsContinue()) {
                connection.reader.ContinueSent();
                if (::send(connection.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) !=
                    static_cast<ssize_t>(kContinue.size())) {
                    Close(connection.id);
                }
            }
            if (!connection.reader.Started(connection.input)) {
                connection.requestStarted.reset();
            }
            return;
        }
        Request request = connection.reader.Take();
        Recount(connection);
        connection.requestStarted = connection.input.empty() ? std::nullopt : std::optional(Clock::now());
        connection.phase = Connection::Phase::Working;
        Watch(connection, 0);
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({connection.id, std::move(request)});
        }
        wakeWorkers_.notify_one();
    }
}

void Server::Refuse(Connection& connection, int status, const std::string& reason) {
    Send(connection, AnswerText(options_.refusal(status, reason), false), true);
}

void Server::Send(Connection& connection, std::string bytes, bool thenClose) {
    connection.output = std::move(bytes);
    connection.written = 0;
    connection.phase = Connection::Phase::Writing;
    connection.closeAfterWrite = thenClose;
    connection.since = Clock::now();
    WriteTo(connection);
}

void Server::WriteTo(Connection& connection) {
    while (connection.written < connection.output.size()) {
        const ssize_t sent = ::send(connection.fd, connection.output.data() + connection.written,
                                    connection.output.size() - connection.written, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Watch(connection, EPOLLOUT);
            return;
        }
        if (sent <= 0) {
            Close(connection.id);
            return;
        }
        connection.written += static_cast<std::size_t>(sent);
    }
    Finish(connection);
}

void Server::Finish(Connection& connection) {
    connection.output.clear();
    connection.since = Clock::now();
    if (connection.closeAfterWrite) {
        ::shutdown(connection.fd, SHUT_WR);
        connection.phase = Connection::Phase::Draining;
        connection.input.clear();
        Recount(connection);
        Watch(connection, EPOLLIN);
        return;
    }
    connection.phase = Connection::Phase::Reading;
    Watch(connection, EPOLLIN);
    ReadRequests(connection);
}

void Server::Close(std::uint64_t id) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second->closed) {
        return;
    }
    found->second->closed = true;
    ::close(found->second->fd);
}

void Server::TakeDone() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (Done& finished : done) {
        const auto found = connections_.find(finished.connection);
        if (found == connections_.end() || found->second->closed) {
            continue;
        }
        if (finished.answer.drop) {
            Close(finished.connection);
            continue;
        }
        const bool keepAlive = finished.keepAlive && !stopping_;
        Send(*found->second, AnswerText(finished.answer, keepAlive), !keepAlive);
    }
}

void Server::Sweep() {
    const auto now = Clock::now();
    for (auto& [id, connection] : connections_) {
        if (connection->closed) {
            continue;
        }
        switch (connection->phase) {
            case Connection::Phase::Reading:
                if (connection->requestStarted && now - *connection->requestStarted > options_.readTime) {
                    Refuse(*connection, 408, "the request did not arrive in time");
                } else if (!connection->requestStarted && now - connection->since > options_.keepAlive) {
                    Close(id);
                }
                break;
            case Connection::Phase::Writing:
                if (now - connection->since > options_.writeTime) {
                    Close(id);
                }
                break;
            case Connection::Phase::Draining:
                if (now - connection->since > kDrainTime) {
                    Close(id);
                }
                break;
            case Connection::Phase::Working:
                break;
        }
    }
}

void Server::Recount(Connection& connection) {
    bufferedBytes_ = bufferedBytes_ - connection.counted + connection.input.size();
    connection.counted = connection.input.size();
}

void Server::Watch(Connection& connection, std::uint32_t events) {
    if (connection.watched == events) {
        return;
    }
    epoll_event watching{events, {.u64 = connection.id}};
    if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.fd, &watching) == 0) {
        connection.watched = events;
    }
}

}  // namespace sdk::playfab::http

#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace apptest {

// Deadlines for what the game does in real time, far beyond what it needs (a sanitizer build on a busy
// machine included).
inline constexpr std::chrono::seconds kBootDeadline{180};
inline constexpr std::chrono::seconds kWordDeadline{60};
inline constexpr std::chrono::seconds kQuitDeadline{60};

// The environment of this process with `set` put in ("NAME=value" each), replacing what had those names; the
// leak check of a sanitizer build is left out, as the display's libraries keep allocations to the end of the
// process, which it would report as the game's.
inline std::vector<std::string> GameEnvironment(std::vector<std::string> set) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    set.push_back("ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0");
    set.push_back("RINGWORD_BACKEND=");
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const bool replaced = std::any_of(set.begin(), set.end(), [variable](const std::string& ours) {
            return variable.substr(0, variable.find('=') + 1) == ours.substr(0, ours.find('=') + 1);
        });
        if (!replaced) {
            environment.emplace_back(variable);
        }
    }
    environment.insert(environment.end(), set.begin(), set.end());
    return environment;
}

// The pointers execve takes, into `strings`, which must outlive them.
inline std::vector<char*> PointersInto(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The game as a child process whose output (the terminal's screen, or its log) is read as it is written, from
// `output`, which it owns.
class GameProcess {
public:
    GameProcess() = default;
    ~GameProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Everything read so far.
    const std::string& output() const { return text_; }

    // The first line not read before that holds `part`, once the game has written it; none when the game
    // ends or the deadline passes first.
    std::optional<std::string> LineWith(std::string_view part, std::chrono::seconds deadline) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (true) {
            for (std::size_t end = text_.find('\n', read_); end != std::string::npos;
                 end = text_.find('\n', read_)) {
                std::string line = text_.substr(read_, end - read_);
                read_ = end + 1;
                if (line.find(part) != std::string::npos) {
                    return line;
                }
            }
            if (!ReadMore(until)) {
                return std::nullopt;
            }
        }
    }

    // Reads what the game writes for `span`.
    void ReadFor(std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        while (ReadMore(until)) {
        }
    }

    // Sends the signal and reads the output to its end; the game's exit status, or -1 when it did not end by
    // the deadline or ended by a signal.
    int EndWith(int signal, std::chrono::seconds deadline) {
        if (signal != 0) {
            kill(pid_, signal);
        }
        const auto until = std::chrono::steady_clock::now() + deadline;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= until) {
                return -1;
            }
            ReadMore(std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(100)));
        }
        pid_ = -1;
        ReadFor(std::chrono::milliseconds(100));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

protected:
    // Starts `executable` with the arguments and the environment, its standard output and error the output
    // read, its standard input empty.
    void Spawn(const std::string& executable, std::vector<std::string> arguments, std::vector<std::string> environment) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        arguments.insert(arguments.begin(), executable);
        std::vector<char*> argv = PointersInto(arguments);
        std::vector<char*> variables = PointersInto(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        if (posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), variables.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
    }

    // Waits for more of the output until `until`; false at its end or the deadline.
    bool ReadMore(std::chrono::steady_clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            // A pseudo-terminal whose other side closed reads as an error, not as an end of file.
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
            return false;
        }
        text_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;

private:
    std::string text_;
    std::size_t read_ = 0;
};

// One of the project's executables as a person starts it, its output read as it is written.
class Program : public GameProcess {
public:
    Program(const std::string& executable, std::vector<std::string> arguments, std::vector<std::string> environment) {
        Spawn(executable, std::move(arguments), GameEnvironment(std::move(environment)));
    }
    const std::string& Log() const { return output(); }
    int Wait(std::chrono::seconds deadline, int signal = 0) { return EndWith(signal, deadline); }
};

}  // namespace apptest

#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace apptest {

// One of the project's executables run as a person runs it, with variables of the environment set or
// replaced; its standard output and error are read as one log while it runs. Every wait has a deadline, and a
// process still running at the end is killed.
class SpawnedProcess {
public:
    SpawnedProcess(const std::string& executable, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& setEnvironment) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<std::string> environment = Environment(setEnvironment);
        std::vector<char*> variables;
        for (std::string& variable : environment) {
            variables.push_back(variable.data());
        }
        variables.push_back(nullptr);
        std::vector<std::string> words{executable};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        if (::posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), variables.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output_ = ends[0];
    }
    ~SpawnedProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    pid_t Pid() const { return pid_; }
    const std::string& Log() const { return log_; }

    // The first line not read before that holds `part`, once the process has written it; none when the
    // process ends or the deadline passes first.
    std::optional<std::string> LineWith(std::string_view part, std::chrono::seconds deadline) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (true) {
            for (std::size_t end = log_.find('\n', read_); end != std::string::npos; end = log_.find('\n', read_)) {
                std::string line = log_.substr(read_, end - read_);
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

    // Sends `signal` (none: lets the process end by itself), reads the log to its end and returns the exit
    // status; -1 when it did not end by the deadline or ended by a signal.
    int Wait(std::chrono::seconds deadline, std::optional<int> signal = std::nullopt) {
        if (signal) {
            ::kill(pid_, *signal);
        }
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (ReadMore(until)) {
        }
        int status = 0;
        if (std::chrono::steady_clock::now() >= until || ::waitpid(pid_, &status, 0) != pid_) {
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The process's peak resident memory in bytes, as the system counts it.
    std::size_t PeakMemory() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stoul(line.substr(6)) * 1024;
            }
        }
        return 0;
    }

private:
    static std::vector<std::string> Environment(const std::vector<std::string>& set) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            bool replaced = false;
            for (const std::string& ours : set) {
                replaced = replaced || variable.substr(0, variable.find('=') + 1) == ours.substr(0, ours.find('=') + 1);
            }
            if (!replaced) {
                environment.emplace_back(variable);
            }
        }
        environment.insert(environment.end(), set.begin(), set.end());
        return environment;
    }

    bool ReadMore(std::chrono::steady_clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd waiting{output_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        log_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string log_;
    std::size_t read_ = 0;
};

}  // namespace apptest

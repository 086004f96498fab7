#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define RINGWORD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RINGWORD_LEAK_CHECKED 1
#endif
#endif
#ifdef RINGWORD_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace apptest {

inline constexpr const char* kXvfb = "/usr/bin/Xvfb";
inline constexpr const char* kXdotool = "/usr/bin/xdotool";

// The display's own libraries (the desktop bus, the X client's loaded modules) keep allocations to the end of
// the process, which the leak checker of a sanitizer build would report as the test's.
#ifdef RINGWORD_LEAK_CHECKED
using SystemLibraryLeaksIgnored = __lsan::ScopedDisabler;
#else
struct SystemLibraryLeaksIgnored {};
#endif

// An X server of its own for the test's lifetime, on a display number it picks itself (it answers once it
// has said which).
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (access(kXvfb, X_OK) != 0) {
            return;
        }
        int ready[2];
        if (pipe(ready) != 0) {
            return;
        }
        const std::string readyFd = std::to_string(ready[1]);
        const char* arguments[] = {kXvfb, "-displayfd", readyFd.c_str(), "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp", nullptr};
        if (posix_spawn(&pid_, kXvfb, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            pid_ = -1;
        }
        close(ready[1]);
        char number[16] = {};
        const ssize_t count = pid_ > 0 ? read(ready[0], number, sizeof number - 1) : 0;
        close(ready[0]);
        if (count > 0) {
            name_ = ":" + std::string(number, static_cast<std::size_t>(count));
            name_.erase(name_.find_last_not_of("\n") + 1);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Skips the test where Xvfb or xdotool is missing or the server did not start, and fails it instead under CI
// (where $CI is set), which must run it. The caller returns when the test was skipped or failed.
inline void RequireXServer(const VirtualDisplay& display) {
    std::string missing;
    if (access(kXvfb, X_OK) != 0 || access(kXdotool, X_OK) != 0) {
        missing = "needs the X server Xvfb and xdotool (Debian xvfb, xdotool; scripts/setup installs them)";
    } else if (display.name().empty()) {
        missing = "Xvfb did not start";
    }
    if (missing.empty()) {
        return;
    }
    const char* ci = std::getenv("CI");
    if (ci != nullptr && *ci != '\0') {
        FAIL() << missing;
    }
    GTEST_SKIP() << missing;
}

// The test's own X server as DISPLAY while it lives, the DISPLAY named before back afterwards.
class DisplayForTheTest {
public:
    DisplayForTheTest() {
        if (const char* named = std::getenv("DISPLAY")) {
            previous_ = named;
        }
    }
    ~DisplayForTheTest() {
        if (previous_.empty()) {
            unsetenv("DISPLAY");
        } else {
            setenv("DISPLAY", previous_.c_str(), 1);
        }
    }
    DisplayForTheTest(const DisplayForTheTest&) = delete;
    DisplayForTheTest& operator=(const DisplayForTheTest&) = delete;

    // Points DISPLAY at the server; skips or fails the test as RequireXServer does where there is none (the
    // caller returns when the test was skipped or failed).
    void Use() {
        RequireXServer(server_);
        if (!::testing::Test::IsSkipped() && !::testing::Test::HasFatalFailure()) {
            setenv("DISPLAY", server_.name().c_str(), 1);
        }
    }

private:
    VirtualDisplay server_;
    std::string previous_;
};

// The first line a shell command prints.
inline std::string FirstLineOf(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[128];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        pclose(pipe);
    }
    return output.substr(0, output.find('\n'));
}

}  // namespace apptest

#include "WindowClient.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "FrontEndFixture.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"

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

namespace {

// The display's own libraries (the desktop bus, the X client's loaded modules) keep allocations to the end of
// the process, which the leak checker of a sanitizer build would report as the test's.
#ifdef RINGWORD_LEAK_CHECKED
using SystemLibraryLeaksIgnored = __lsan::ScopedDisabler;
#else
struct SystemLibraryLeaksIgnored {};
#endif

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kXdotool = "/usr/bin/xdotool";
// Frames to wait for the X server to deliver an event; far more than it needs.
constexpr int kFramesForTheEvents = 500;
constexpr int kSettlingFrames = 5;

// An X server of its own for the test's lifetime, on a display number it picks itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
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

std::string Output(const std::string& command) {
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

class WindowClientTest : public apptest::FrontEndTest {
protected:
    void SetUp() override {
        if (const char* display = std::getenv("DISPLAY")) {
            previousDisplay_ = display;
        }
        if (access(kXvfb, X_OK) != 0 || access(kXdotool, X_OK) != 0) {
            GTEST_SKIP() << "needs the X server Xvfb and xdotool (Debian xvfb, xdotool; scripts/setup installs them)";
        }
        if (display_.name().empty()) {
            GTEST_SKIP() << "Xvfb did not start";
        }
        setenv("DISPLAY", display_.name().c_str(), 1);
    }
    void TearDown() override {
        if (previousDisplay_.empty()) {
            unsetenv("DISPLAY");
        } else {
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        }
    }

    // Runs frames, a little apart so that the X server's events come in, until `done` (at most
    // kFramesForTheEvents).
    void FramesUntil(WindowClient& client, const std::function<bool()>& done) {
        for (int frame = 0; frame < kFramesForTheEvents && !done(); ++frame) {
            Frame(client);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void Frame(WindowClient& client) {
        client.BeforeFrame();
        Frames(1);
        client.AfterFrame();
    }

    VirtualDisplay display_;
    std::string previousDisplay_;
};

TEST_F(WindowClientTest, ARealClickPressesTheButtonUnderItAndEscapeIsTheBackKey) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    WindowClient client;
    Frame(client);
    const std::string window = Output(std::string(kXdotool) + " search --sync --name '^ringword$'");
    ASSERT_FALSE(window.empty());

    const engine::Vector2 button = ui::ScreenCenterOf(*play_->gameObject());
    const int x = static_cast<int>(button.x * client.windowScale());
    const int y = static_cast<int>((static_cast<float>(engine::Screen::height()) - button.y) * client.windowScale());
    const std::string move = std::string(kXdotool) + " mousemove --window " + window + " " + std::to_string(x) +
                             " " + std::to_string(y);
    ASSERT_EQ(std::system(move.c_str()), 0);
    // The pointer entering the window gives it the focus, and the window takes no click that comes within
    // a few milliseconds of the focus: the click goes once the engine has seen the pointer arrive.
    FramesUntil(client, [&] { return engine::Vector2(engine::Input::mousePosition()).x > 0; });
    FramesUntil(client, [frames = 0]() mutable { return ++frames > kSettlingFrames; });
    ASSERT_EQ(std::system((std::string(kXdotool) + " click 1").c_str()), 0);
    FramesUntil(client, [&] { return clicks_ > 0; });
    EXPECT_EQ(clicks_, 1);

    ASSERT_EQ(std::system((std::string(kXdotool) + " key Escape").c_str()), 0);
    // The window lets one key change through a frame, so the key held after a frame is the press that frame saw.
    FramesUntil(client, [] { return engine::Input::GetKey(engine::KeyCode::Escape); });
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape)) << "Escape is the back key";
}

}  // namespace

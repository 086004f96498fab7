#include "GameLoop.h"

#include <csignal>

#include "FrameHost.h"
#include "FramePacer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Runtime.h"
#include "QuitRequest.h"

namespace {

// The signal that asked the run to end, or 0. The handler does nothing but set it: anything more (logging,
// saving) is not safe inside a signal handler, and the frame it interrupted must finish first anyway.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void NoteQuitSignal(int signal) { quitSignal = signal; }

// The quit signals' handlers for the time of one run; the actions found before come back afterwards.
class QuitSignalHandlers {
public:
    QuitSignalHandlers() {
        quitSignal = 0;
        struct sigaction action {};
        action.sa_handler = NoteQuitSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND: a signal puts its default action back, so that a second Ctrl-C still ends a quit that
        // hangs. SA_RESTART: the system calls it interrupts go on instead of failing with EINTR.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(SIGINT, &action, &previousInt_);
        sigaction(SIGTERM, &action, &previousTerm_);
    }
    ~QuitSignalHandlers() {
        sigaction(SIGINT, &previousInt_, nullptr);
        sigaction(SIGTERM, &previousTerm_, nullptr);
    }
    QuitSignalHandlers(const QuitSignalHandlers&) = delete;
    QuitSignalHandlers& operator=(const QuitSignalHandlers&) = delete;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

// When a signal has come since the last check: says so in the log and asks the application to quit, a request
// that stands until the game takes it (as the player's own quit does), so that what the game still sends on
// its way out (the queued backend calls) leaves first.
void QuitOnSignal(QuitRequest& request) {
    const int signal = quitSignal;
    if (signal == 0 || request.asked()) {
        return;
    }
    engine::Debug::Log(signal == SIGINT ? "SIGINT: quitting" : "SIGTERM: quitting");
    request.Ask();
}

// A run cut by its frame limit ends as the player's own quit does: a quit the game refuses while it still has
// calls queued is asked again each frame until the calls have left, within a bound so that a backend that
// never answers cannot hold the run forever.
constexpr int kMostFramesToLeave = 600;

void LeaveAsThePlayerWould(FrameHost* host) {
    for (int frame = 0; !engine::Runtime::TryQuit(); ++frame) {
        if (frame == kMostFramesToLeave) {
            engine::Debug::LogWarning("the game did not take the quit: what it still had queued stays for the next run");
            return;
        }
        if (host != nullptr) {
            host->BeforeFrame();
        }
        engine::Runtime::Step(GameLoop::kFixedStep);
        if (host != nullptr) {
            host->AfterFrame();
        }
    }
}

}  // namespace

int GameLoop::Run(const Options& options) {
    const QuitSignalHandlers handlers;
    QuitRequest signalled;
    int framesRun = 0;
    const auto stopped = [&options] { return options.host != nullptr && options.host->Stopped(); };
    while ((options.frames < 0 || framesRun < options.frames) && !engine::Application::quitRequested() && !stopped()) {
        QuitOnSignal(signalled);
        const float step = options.pacer != nullptr ? options.pacer->WaitForNextFrame() : kFixedStep;
        if (options.host != nullptr) {
            options.host->BeforeFrame();
        }
        signalled.BeforeFrame();
        engine::Runtime::Step(step);
        ++framesRun;
        if (options.host != nullptr) {
            options.host->AfterFrame();
        }
    }
    if (!engine::Application::quitRequested() && !stopped()) {
        LeaveAsThePlayerWould(options.host);
    }
    engine::Runtime::Shutdown();
    return framesRun;
}

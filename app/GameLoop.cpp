#include "GameLoop.h"

#include <csignal>
#include <string>

#include "FrameHost.h"
#include "FramePacer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Runtime.h"
#include "QuitRequest.h"

namespace {

// The signal that asked the run to end, or 0, and how many came. The handler does nothing else (logging,
// saving are not safe inside a signal handler, and the frame it interrupted must finish first anyway), but
// for the second one: that puts the default action back, so that a third ends even a run stuck inside a
// frame.
volatile std::sig_atomic_t quitSignal = 0;
volatile std::sig_atomic_t quitSignals = 0;

extern "C" void NoteQuitSignal(int signal) {
    quitSignal = signal;
    quitSignals = quitSignals + 1;
    if (quitSignals >= 2) {
        std::signal(signal, SIG_DFL);
    }
}

// The quit signals' handlers for the time of one run; the actions found before come back afterwards.
class QuitSignalHandlers {
public:
    QuitSignalHandlers() {
        quitSignal = 0;
        quitSignals = 0;
        struct sigaction action {};
        action.sa_handler = NoteQuitSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART: the system calls it interrupts go on instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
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

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

// When a signal has come since the last check: says so in the log and asks the application to quit, a request
// that stands until the game takes it (as the player's own quit does), so that what the game still sends on
// its way out (the queued backend calls) leaves first.
void QuitOnSignal(QuitRequest& request) {
    const int signal = quitSignal;
    if (signal == 0 || request.asked()) {
        return;
    }
    engine::Debug::Log(std::string(SignalName(signal)) + ": quitting");
    request.Ask();
}

// A second signal, or a game that still refuses the quit past its bound: the run ends now, the game's quit run
// without asking it (what it could not deliver is still kept for the next start). True when the run ends.
bool EndsNow() {
    if (quitSignals >= 2) {
        engine::Debug::Log(std::string(SignalName(quitSignal)) + " again: ending now");
        QuitRequest::Force();
        return true;
    }
    if (QuitRequest::PastBound()) {
        engine::Debug::LogWarning("the game did not take the quit in time: it ends without waiting for it");
        QuitRequest::Force();
        return true;
    }
    return false;
}

// The step of the next frame. A run that is not paced runs its frames back to back, except while a quit waits:
// the calls the game still sends answer in real time, so those frames come at the paced rate instead of
// spinning.
float NextStep(FramePacer* pacer, FramePacer& waitingForQuit) {
    if (pacer != nullptr) {
        return pacer->WaitForNextFrame();
    }
    if (QuitRequest::Current() == QuitRequest::Outcome::Waiting) {
        waitingForQuit.WaitForNextFrame();
    }
    return GameLoop::kFixedStep;
}

void RunFrame(FrameHost* host, float step) {
    if (host != nullptr) {
        host->BeforeFrame();
    }
    QuitRequest::AskAgain();
    engine::Runtime::Step(step);
    if (host != nullptr) {
        host->AfterFrame();
    }
}

// A run cut by its frame limit ends as the player's own quit does: asked at once, and, refused while the game
// still has calls queued, asked again each frame until the game takes it or its bound is over.
void LeaveAsThePlayerWould(FrameHost* host, FramePacer* pacer, FramePacer& waitingForQuit) {
    QuitRequest leave;
    leave.Ask();
    engine::Runtime::TryQuit();
    while (!engine::Application::quitTaken() && !EndsNow()) {
        RunFrame(host, NextStep(pacer, waitingForQuit));
    }
}

}  // namespace

int GameLoop::Run(const Options& options) {
    const QuitSignalHandlers handlers;
    QuitRequest signalled;
    FramePacer waitingForQuit;
    int framesRun = 0;
    while ((options.frames < 0 || framesRun < options.frames) && !engine::Application::quitTaken()) {
        QuitOnSignal(signalled);
        if (EndsNow()) {
            break;
        }
        RunFrame(options.host, NextStep(options.pacer, waitingForQuit));
        ++framesRun;
    }
    if (!engine::Application::quitTaken()) {
        LeaveAsThePlayerWould(options.host, options.pacer, waitingForQuit);
    }
    QuitRequest::Settle();
    engine::Runtime::Shutdown();
    return framesRun;
}

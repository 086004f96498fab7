#pragma once

#include <chrono>

// A quit the player asked for (closing the window, "quit", the end of a session, a signal, the end of a run's
// frames) stands until the game lets it go: the game refuses a quit while backend calls are still on their
// way, so the request is made again each frame until one is taken. The game bounds that wait itself (two
// seconds of trying to deliver; what is left then waits in the outbox for the next start); should it still
// refuse past kBound, the frame loop ends the run without asking it (GameLoop). Every front end's request is
// one quit of the run: the first ask starts the bound.
class QuitRequest {
public:
    // What became of the run's quit.
    enum class Outcome {
        NotAsked,
        // Asked and not taken yet.
        Waiting,
        // Taken with every backend call delivered.
        Delivered,
        // Taken when the time to deliver was over: calls wait in the outbox for the next start.
        KeptInOutbox,
        // The game still refused it at kBound, and the frame loop ended the run.
        Forced,
    };

    // Real time from the first ask after which the frame loop ends the run whatever the game answers.
    static constexpr std::chrono::milliseconds kBound{2500};

    void Ask(int exitCode = 0);
    // Before each frame: asks again while a request stands and none is pending.
    void BeforeFrame() const { AskAgain(); }
    bool asked() const { return asked_; }

    // Before each frame (the frame loop does it for every front end): the run's quit, once asked and while not
    // taken, is asked again when no request is pending.
    static void AskAgain();

    // While the run goes on, and once it has ended (Settle).
    static Outcome Current();
    // A quit was asked and the game has refused it for longer than kBound.
    static bool PastBound();
    // Ends the run's quit without asking the game (past the bound, or a second signal).
    static void Force();
    // The run is over: its quit's outcome stands as it is, for whoever asks after the world has gone.
    static void Settle();

private:
    bool asked_ = false;
};

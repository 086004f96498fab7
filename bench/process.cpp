// The game executable as a player starts it, whole processes from exec to exit, in ms: "ringword --help"
// (target 8 ms), a new player's run until the first screen after boot (the main menu) shows its Play, and
// until the first level is on screen through that Play (scripted sessions that fail unless the screen or the
// level came; target 25 ms), each with a data folder
// of its own in memory (tmpfs). Beside them, in the same run, the baseline of starting any process at all
// (/bin/true), and the help and the first level with the libraries the game now loads only when it needs them
// (SDL2, SDL2_ttf and libpng for a window or a screenshot, libcurl to talk HTTP, and what they need) loaded at
// the start, as a program linked to them loads them: what loading them late saves. Each figure is the mean over
// the iterations of a repetition, "_min" the least of five repetitions, and "best_ms" the quickest single run,
// which a busy machine disturbs least.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/RunTiming.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game lands on the main menu; its Play leads into the first level. Each session fails, and its figure is
// refused, when what it waits for does not come within the session's frame limits.
constexpr const char* kFirstScreenSession = "wait until Play\n";
constexpr const char* kFirstLevelSession = "wait until Play\ntap Play\nwait level\nexpect ring\n";

fs::path Scratch() { return fs::path("/dev/shm") / ("ringword-bench-process-" + std::to_string(::getpid())); }

// The runs' data folders and session go when the program ends.
struct ScratchRemover {
    ~ScratchRemover() {
        std::error_code ignored;
        fs::remove_all(Scratch(), ignored);
    }
} removeScratch;

// Runs the program with its standard output and error thrown away, RINGWORD_DATA at a new empty folder and the
// libraries `preload` names loaded first; its exit status, or -1 when it could not start or ended by a signal.
int Run(const std::vector<std::string>& arguments, const std::string& preload) {
    const fs::path data = Scratch() / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    std::vector<std::string> environment = {"RINGWORD_DATA=" + data.string(), "RINGWORD_BACKEND="};
    if (!preload.empty()) {
        environment.push_back("LD_PRELOAD=" + preload);
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        if (variable.rfind("RINGWORD_DATA=", 0) != 0 && variable.rfind("RINGWORD_BACKEND=", 0) != 0) {
            environment.push_back(variable);
        }
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

constexpr const char* kLateLibraries = "libSDL2-2.0.so.0:libSDL2_ttf-2.0.so.0:libpng16.so.16:libcurl.so.4";

void TimeProcess(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& preload = {}) {
    RunTiming timing;
    double best = 0.0;
    for (auto _ : state) {
        int status = 0;
        const auto begin = std::chrono::steady_clock::now();
        timing.Time(state, [&] { status = Run(arguments, preload); });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        best = best == 0.0 ? ms : std::min(best, ms);
        if (status != 0) {
            state.SkipWithError(("exit status " + std::to_string(status) + " of " + arguments.front()).c_str());
            break;
        }
    }
    timing.Report(state);
    state.counters["best_ms"] = best;
}

std::string SessionFile(const std::string& name, const char* steps) {
    const fs::path session = Scratch() / name;
    fs::create_directories(session.parent_path());
    std::ofstream(session) << steps;
    return session.string();
}

std::string FirstLevelSession() { return SessionFile("first-level.session", kFirstLevelSession); }

void BM_Process_StartAnyBaseline(benchmark::State& state) { TimeProcess(state, {"/bin/true"}); }
void BM_Process_Help(benchmark::State& state) { TimeProcess(state, {RINGWORD_EXECUTABLE, "--help"}); }
void BM_Process_FirstScreenOnScreen(benchmark::State& state) {
    TimeProcess(state, {RINGWORD_EXECUTABLE, "--script", SessionFile("first-screen.session", kFirstScreenSession)});
}
void BM_Process_FirstLevelOnScreen(benchmark::State& state) {
    TimeProcess(state, {RINGWORD_EXECUTABLE, "--script", FirstLevelSession()});
}
void BM_Process_HelpWithLateLibrariesBaseline(benchmark::State& state) {
    TimeProcess(state, {RINGWORD_EXECUTABLE, "--help"}, kLateLibraries);
}
void BM_Process_FirstLevelWithLateLibrariesBaseline(benchmark::State& state) {
    TimeProcess(state, {RINGWORD_EXECUTABLE, "--script", FirstLevelSession()}, kLateLibraries);
}

double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

#define RINGWORD_PROCESS_RUN(function)                                                                            \
    BENCHMARK(function)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", \
                                                                                                           Least)

RINGWORD_PROCESS_RUN(BM_Process_StartAnyBaseline);
RINGWORD_PROCESS_RUN(BM_Process_Help);
RINGWORD_PROCESS_RUN(BM_Process_FirstScreenOnScreen);
RINGWORD_PROCESS_RUN(BM_Process_FirstLevelOnScreen);
RINGWORD_PROCESS_RUN(BM_Process_HelpWithLateLibrariesBaseline);
RINGWORD_PROCESS_RUN(BM_Process_FirstLevelWithLateLibrariesBaseline);

}  // namespace

#include "LogTranscript.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"

namespace {

// A stream into a pipe is fully buffered, as stdout is when the game's output goes to a pipe or a file; the
// other end must still read each line as soon as it is logged.
class Pipe {
public:
    Pipe() {
        EXPECT_EQ(::pipe(ends_), 0);
        EXPECT_EQ(::fcntl(ends_[0], F_SETFL, O_NONBLOCK), 0);
        stream_ = ::fdopen(ends_[1], "w");
    }
    ~Pipe() {
        std::fclose(stream_);
        ::close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    std::FILE* Stream() const { return stream_; }
    std::string ReadAll() const {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(ends_[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    int ends_[2] = {-1, -1};
    std::FILE* stream_ = nullptr;
};

TEST(LogTranscript, OrdinaryLinesAndProblemsGoToTheirOwnStreamsMarkedAndAtOnce) {
    engine::TestHost host;
    const Pipe lines;
    const Pipe problems;
    LogTranscript::WriteTo(lines.Stream(), problems.Stream());

    engine::Debug::Log("ringword booted");
    EXPECT_EQ(lines.ReadAll(), "ringword booted\n");
    engine::Debug::LogError("a failure");
    engine::Debug::LogWarning("a warning");
    engine::Debug::LogException(std::runtime_error("thrown"));
    EXPECT_EQ(problems.ReadAll(), "error: a failure\nwarning: a warning\nerror: std::runtime_error: thrown\n");
    EXPECT_EQ(lines.ReadAll(), "");

    engine::Debug::MessageReceived().Clear();
}

// Without --verbose the ordinary lines go to the log file alone; a later call takes the place of the first,
// so no line is written twice.
TEST(LogTranscript, EveryLineGoesToTheLogFileAndALaterCallReplacesTheStreams) {
    engine::TestHost host;
    const Pipe early;
    const Pipe problems;
    const Pipe file;
    LogTranscript::WriteTo(early.Stream(), early.Stream());
    LogTranscript::WriteTo(nullptr, problems.Stream(), file.Stream());

    engine::Debug::Log("app_launch_2");
    engine::Debug::LogWarning("slow");
    EXPECT_EQ(early.ReadAll(), "");
    EXPECT_EQ(problems.ReadAll(), "warning: slow\n");
    EXPECT_EQ(file.ReadAll(), "app_launch_2\nwarning: slow\n");

    engine::Debug::MessageReceived().Clear();
}

}  // namespace

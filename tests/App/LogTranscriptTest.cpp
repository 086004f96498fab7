#include "LogTranscript.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"

namespace {

// A stream into a pipe is fully buffered, as stdout is when the game's output goes to a pipe or a file; the
// other end must still read each line as soon as it is logged.
TEST(LogTranscript, EachLineReachesTheStreamAsItIsLogged) {
    engine::TestHost host;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
    std::FILE* stream = ::fdopen(ends[1], "w");
    ASSERT_NE(stream, nullptr);
    LogTranscript::WriteTo(stream);

    const auto readAll = [&ends] {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    };
    engine::Debug::Log("ringword booted");
    EXPECT_EQ(readAll(), "ringword booted\n");
    engine::Debug::LogError("a failure");
    engine::Debug::LogWarning("a warning");
    EXPECT_EQ(readAll(), "a failure\na warning\n") << "every level, in the one transcript";

    engine::Debug::MessageReceived().Clear();
    std::fclose(stream);
    ::close(ends[0]);
}

}  // namespace

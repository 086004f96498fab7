/*
 * Sends each message of the engine's log to C streams, tagged by its level: ordinary lines to one
 * stream, the rest to another, and all of them to a third. One subscription does the work. A new
 * call drops the old token before it subscribes, so two calls never print a line twice.
 */
#include "LogTranscript.h"

#include <string>
#include <string_view>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace {

std::string_view MarkOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log:
            return "";
        case engine::LogType::Warning:
            return "warning: ";
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception:
            return "error: ";
    }
    // A value outside the enumerators ends up here and is marked as an error.
    return "error: ";
}

void Write(std::FILE* stream, std::string_view mark, const std::string& line) {
    if (stream == nullptr) {
        return;
    }
    std::fwrite(mark.data(), 1, mark.size(), stream);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Fresh with the log's own event, so that a token never names another world's subscriber.
engine::Event<engine::LogType, const std::string&>::Token& Subscription() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<engine::LogType, const std::string&>::Token, Tag>();
}

}  // namespace

void LogTranscript::WriteTo(std::FILE* lines, std::FILE* problems, std::FILE* everything) {
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::MessageReceived().Unsubscribe(Subscription());
    // The lambda keeps bare pointers and closes nothing, so the streams must stay open for as long
    // as this subscription stands.
    Subscription() = engine::Debug::MessageReceived().Subscribe(
        [lines, problems, everything](engine::LogType type, const std::string& line) {
            const std::string_view mark = MarkOf(type);
            Write(type == engine::LogType::Log ? lines : problems, mark, line);
            Write(everything, mark, line);
        });
}

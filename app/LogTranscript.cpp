#include "LogTranscript.h"

#include <string>
#include <string_view>

#include "Platform/Engine/Debug.h"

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
    return "error: ";
}

}  // namespace

void LogTranscript::WriteTo(std::FILE* lines, std::FILE* problems) {
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::MessageReceived().Subscribe([lines, problems](engine::LogType type, const std::string& line) {
        std::FILE* stream = type == engine::LogType::Log ? lines : problems;
        const std::string_view mark = MarkOf(type);
        std::fwrite(mark.data(), 1, mark.size(), stream);
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    });
}

#include "LogTranscript.h"

#include <string>

#include "Platform/Engine/Debug.h"

void LogTranscript::WriteTo(std::FILE* stream) {
    engine::Debug::SetConsoleEcho(false);
    engine::Debug::MessageReceived().Subscribe([stream](engine::LogType, const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    });
}

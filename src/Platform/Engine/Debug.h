#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine's log. Every line goes to the subscribers of `MessageReceived` (the test host records them)
// and, while echo is on, to the console: information to stdout, the rest to stderr.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs "<exception type>: <what>" at exception level.
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    static void Write(LogType type, std::string_view message);

    static Event<LogType, const std::string&>& MessageReceived();
    static void SetConsoleEcho(bool echo);
    static bool ConsoleEcho();
};

// The readable type name of an exception object ("std::runtime_error", "MyError").
std::string ExceptionTypeName(const std::exception& exception);

}  // namespace engine

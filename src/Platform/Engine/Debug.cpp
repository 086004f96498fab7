/*
 * Sends log messages and exceptions to the console and to subscribers. The public log calls all
 * end in `Write`, which echoes the line if echo is on and then raises the event. Exceptions are
 * first turned into a line with their type name and text.
 */
#include "Platform/Engine/Debug.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

struct LogState {
    Event<LogType, const std::string&> received;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    // The static makes the registration happen once. The callback clears the subscribers but
    // leaves the echo setting alone.
    static const bool registered = StaticState::Register([] { State().received.Clear(); });
    (void)registered;
    return state;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, ExceptionTypeName(exception) + ": " + exception.what());
}

void Debug::LogException(std::exception_ptr exception) {
    // Rethrowing a null exception pointer is undefined, so it is turned away first.
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    const std::string line(message);
    if (state.echo) {
        std::FILE* stream = type == LogType::Log ? stdout : stderr;
        // Written by length, so a null character inside the message doesn't cut it short.
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fputc('\n', stream);
    }
    state.received.Invoke(type, line);
}

Event<LogType, const std::string&>& Debug::MessageReceived() { return State().received; }
void Debug::SetConsoleEcho(bool echo) { State().echo = echo; }
bool Debug::ConsoleEcho() { return State().echo; }

std::string ExceptionTypeName(const std::exception& exception) {
    // `typeid` on a reference gives the dynamic type, so a `std::runtime_error` passed as its base
    // is still named as such.
    const char* mangled = typeid(exception).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence `std::free` as the deleter. If demangling
    // fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace engine

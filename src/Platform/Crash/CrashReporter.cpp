/*
 * Keeps log lines, exceptions and a user id in one in-memory Recorder; the reading calls return
 * references into it, not copies.
 */
#include "Platform/Crash/CrashReporter.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::crash {
namespace {

struct Recorder {
    std::vector<std::string> lines;
    std::vector<NonFatalException> exceptions;
    std::string userId;
};

Recorder& TheRecorder() {
    return engine::StaticState::Fresh<Recorder>();
}

}  // namespace

// The text is copied into a string, so the caller's buffer need not outlive the call.
void Log(std::string_view message) { TheRecorder().lines.emplace_back(message); }

void RecordException(const std::exception& exception) {
    // Type name and message are stored as strings, independent of the exception's lifetime.
    TheRecorder().exceptions.push_back({engine::ExceptionTypeName(exception), exception.what()});
}

void SetUserId(std::string_view userId) { TheRecorder().userId = std::string(userId); }
const std::string& UserId() { return TheRecorder().userId; }

const std::vector<std::string>& LogLines() { return TheRecorder().lines; }
const std::vector<NonFatalException>& NonFatalExceptions() { return TheRecorder().exceptions; }

}  // namespace sdk::crash

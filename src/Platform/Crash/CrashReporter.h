#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The crash reporter's two calls as the game uses them, recorded so that tests (and a person at the
// console) can read what would have reached the service.
namespace sdk::crash {

struct NonFatalException {
    std::string type;     // the exception's readable type name
    std::string message;  // its what() text
};

// Adds one line to the log that the service attaches to the next report.
void Log(std::string_view message);
// Records a caught exception as a non-fatal crash report.
void RecordException(const std::exception& exception);
// The user the next reports are filed under.
void SetUserId(std::string_view userId);
const std::string& UserId();

const std::vector<std::string>& LogLines();
const std::vector<NonFatalException>& NonFatalExceptions();

}  // namespace sdk::crash

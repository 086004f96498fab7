#pragma once

#include <stdexcept>
#include <string>

namespace serial {

// A JSON text or value that cannot be read into (or written from) the requested type. `what()` is the full
// message; `Path()` is where in the document it happened ("tasks[2].s.a", empty for the document itself).
class Error : public std::runtime_error {
public:
    Error(const std::string& message, std::string path);

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace serial

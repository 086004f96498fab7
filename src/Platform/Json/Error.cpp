#include "Platform/Json/Error.h"

#include <utility>

namespace serial {

Error::Error(const std::string& message, std::string path) : std::runtime_error(message), path_(std::move(path)) {}

}  // namespace serial

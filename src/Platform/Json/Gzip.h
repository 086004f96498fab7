#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace serial {

// gzip streams (RFC 1952) of byte texts, as the backend accepts for long call parameters.
std::string GzipCompress(std::string_view bytes);

// Throws Error for anything but one complete gzip stream, and for output beyond maxSize bytes (a small
// corrupt or hostile stream must not be able to claim unbounded memory).
std::string GzipDecompress(std::string_view stream, std::size_t maxSize = std::size_t{64} << 20);

}  // namespace serial

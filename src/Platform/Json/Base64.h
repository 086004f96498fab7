#pragma once

#include <string>
#include <string_view>

namespace serial {

// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);

// Throws Error for characters outside the alphabet, missing or misplaced padding and non-zero spare bits.
std::string Base64Decode(std::string_view text);

}  // namespace serial

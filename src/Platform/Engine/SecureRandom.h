#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The system's cryptographic random source (getrandom), for whatever must not be guessed or predicted:
// session tickets, account ids, secrets, device ids. It never falls back to a weaker source: when the system
// cannot give random bytes it throws std::system_error.
class SecureRandom {
public:
    static void Fill(void* bytes, std::size_t count);
    static std::string Bytes(std::size_t count);
    // `count` random bytes as lower-case hexadecimal (two characters a byte).
    static std::string Hex(std::size_t count);
};

}  // namespace engine

/*
 * Reads random bytes from the kernel into a buffer; the string forms build on that one loop, so a
 * failure there reaches their callers as an exception.
 */
#include "Platform/Engine/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace engine {

void SecureRandom::Fill(void* bytes, std::size_t count) {
    auto* at = static_cast<unsigned char*>(bytes);
    while (count > 0) {
        const ssize_t got = ::getrandom(at, count, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "the system's random source");
        }
        // A call may give fewer bytes than asked for, so the loop goes on behind what it already
        // has.
        at += got;
        count -= static_cast<std::size_t>(got);
    }
}

std::string SecureRandom::Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    Fill(bytes.data(), count);
    return bytes;
}

std::string SecureRandom::Hex(std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::string bytes = Bytes(count);
    std::string text;
    text.reserve(count * 2);
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xa7 would otherwise shift to a negative index; as
        // 167 it gives the digits a and 7.
        const auto value = static_cast<unsigned char>(byte);
        text += kDigits[value >> 4];
        text += kDigits[value & 0x0f];
    }
    return text;
}

}  // namespace engine

// Arbitrary text read as base64: decoding may fail only with serial::Error, and whatever decodes is the only
// text of its bytes, so encoding them again gives the input back. Any bytes survive encoding and decoding.
#include "FuzzWorld.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/Error.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    if (serial::Base64Decode(serial::Base64Encode(input)) != input) {
        fuzz::Fail("bytes changed by encoding and decoding");
    }
    std::string decoded;
    try {
        decoded = serial::Base64Decode(input);
    } catch (const serial::Error&) {
        return 0;
    }
    if (serial::Base64Encode(decoded) != input) {
        fuzz::Fail("a decoded text does not encode back to itself");
    }
    return 0;
}

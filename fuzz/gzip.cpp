// Arbitrary bytes read as a gzip stream, with a small output limit so that the limit is reached too:
// decompressing may fail only with serial::Error, never gives more than the limit, and what it gives
// survives compressing and decompressing. Any bytes survive compressing and decompressing.
#include "FuzzWorld.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Gzip.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t kOutputLimit = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    if (serial::GzipDecompress(serial::GzipCompress(input)) != input) {
        fuzz::Fail("bytes changed by compressing and decompressing");
    }
    std::string output;
    try {
        output = serial::GzipDecompress(input, kOutputLimit);
    } catch (const serial::Error&) {
        return 0;
    }
    if (output.size() > kOutputLimit) {
        fuzz::Fail("decompressed beyond the limit");
    }
    if (serial::GzipDecompress(serial::GzipCompress(output)) != output) {
        fuzz::Fail("decompressed bytes changed by compressing again");
    }
    return 0;
}

#include "Platform/Json/Gzip.h"

#include "Platform/Json/Error.h"

#include <array>
#include <limits>

#include <fmt/format.h>
#include <zlib.h>

namespace serial {
namespace {

// zlib's window bits for a gzip wrapper instead of a zlib one.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 16384;

[[noreturn]] void Fail(const std::string& what) { throw Error("gzip: " + what, ""); }

// Feeds `input` through a zlib stream (deflate or inflate), appending everything it produces to `output`.
template <class Step>
int Pump(z_stream& stream, std::string_view input, std::string& output, std::size_t maxSize, Step step) {
    if (input.size() > std::numeric_limits<uInt>::max()) {
        Fail("input too large");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<char, kChunk> buffer;
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = step(stream);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            return result;
        }
        const std::size_t produced = buffer.size() - stream.avail_out;
        if (output.size() + produced > maxSize) {
            Fail(fmt::format("more than {} bytes", maxSize));
        }
        output.append(buffer.data(), produced);
    } while (result != Z_STREAM_END && (stream.avail_out == 0 || stream.avail_in > 0));
    return result;
}

}  // namespace

std::string GzipCompress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        Fail("cannot start compressing");
    }
    std::string output;
    const int result = Pump(stream, bytes, output, std::numeric_limits<std::size_t>::max(),
                            [](z_stream& s) { return deflate(&s, Z_FINISH); });
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        Fail("compression failed");
    }
    return output;
}

std::string GzipDecompress(std::string_view stream, std::size_t maxSize) {
    z_stream inflater{};
    if (inflateInit2(&inflater, kGzipWindowBits) != Z_OK) {
        Fail("cannot start decompressing");
    }
    std::string output;
    int result = Z_OK;
    try {
        result = Pump(inflater, stream, output, maxSize, [](z_stream& s) { return inflate(&s, Z_NO_FLUSH); });
    } catch (...) {
        inflateEnd(&inflater);
        throw;
    }
    const bool trailingBytes = inflater.avail_in > 0;
    inflateEnd(&inflater);
    if (result != Z_STREAM_END) {
        Fail(result == Z_DATA_ERROR                             ? "corrupt stream"
             : result == Z_OK || result == Z_BUF_ERROR ? "truncated stream"
                                                        : "decompression failed");
    }
    if (trailingBytes) {
        Fail("bytes after the end of the stream");
    }
    return output;
}

}  // namespace serial

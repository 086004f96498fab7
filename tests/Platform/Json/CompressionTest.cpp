/*
 * Checks the Base64 and gzip helpers against known outputs, round trips and damaged input, which
 * must raise serial::Error rather than yield partial data. AllByteValues feeds both groups, so
 * zero bytes and bytes above 127 are covered.
 */
#include "Platform/Json/Base64.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Gzip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the string byte by byte because it starts with a zero byte, which would end a C string at
// once.
std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    return bytes;
}

TEST(Base64, KnownVectors) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const Case& c : cases) {
        EXPECT_EQ(serial::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(serial::Base64Decode(c.text), c.bytes);
    }
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
    const std::string bytes = AllByteValues();
    for (std::size_t length = 0; length <= 6; ++length) {
        // Taking the tail from 250 - length gives 6 + length bytes, so 6 to 12 bytes: every
        // remainder modulo 3, and thus every padding form, occurs.
        const std::string part = bytes.substr(250 - length);
        EXPECT_EQ(serial::Base64Decode(serial::Base64Encode(part)), part);
    }
    EXPECT_EQ(serial::Base64Decode(serial::Base64Encode(bytes)), bytes);
}

TEST(Base64, MalformedTextsAreErrors) {
    // Some of these have a valid shape but stray bits: "Zg==" encodes "f", while "Zh==" sets a bit
    // that belongs to no byte.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zh==", "Zm9=", "Zm8=Zm8=", "Zm 9", "Zm9v\n", "Zm-v", "=Zm9", "Zm=v"}) {
        EXPECT_THROW(serial::Base64Decode(text), serial::Error) << text;
    }
}

TEST(Gzip, RoundTripsOfEmptySmallAndLargeTexts) {
    std::string large;
    for (int i = 0; i < 20000; ++i) {
        large += "{\"CO\":" + std::to_string(i) + "},";
    }
    for (const std::string& bytes : {std::string(), std::string("a"), AllByteValues(), large}) {
        const std::string stream = serial::GzipCompress(bytes);
        // A gzip stream has at least a 10-byte header and an 8-byte trailer.
        ASSERT_GE(stream.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x1f) << "a gzip header";
        EXPECT_EQ(static_cast<unsigned char>(stream[1]), 0x8b);
        EXPECT_EQ(serial::GzipDecompress(stream), bytes);
    }
    EXPECT_LT(serial::GzipCompress(large).size(), large.size() / 4);
}

TEST(Gzip, CorruptTruncatedAndOversizedStreamsAreErrors) {
    const std::string stream = serial::GzipCompress(std::string(5000, 'x') + "tail");
    std::string flipped = stream;
    flipped[stream.size() / 2] = static_cast<char>(flipped[stream.size() / 2] ^ 0x55);
    std::string badChecksum = stream;
    // The last eight bytes are the CRC-32 and then the length, so the sixth byte from the end
    // belongs to the checksum.
    badChecksum[stream.size() - 6] = static_cast<char>(badChecksum[stream.size() - 6] ^ 1);
    for (const std::string& bad : {std::string(), std::string("not gzip at all"), stream.substr(0, 10),
                                   stream.substr(0, stream.size() - 1), flipped, badChecksum, stream + "extra"}) {
        EXPECT_THROW(serial::GzipDecompress(bad), serial::Error) << bad.size();
    }
    // The text is 5000 + 4 bytes long: a limit of 4096 is exceeded, while a limit of exactly 5004
    // is still allowed.
    EXPECT_THROW(serial::GzipDecompress(stream, 4096), serial::Error);
    EXPECT_EQ(serial::GzipDecompress(stream, 5004).size(), 5004u);
}

}  // namespace

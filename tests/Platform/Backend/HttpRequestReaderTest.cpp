#include "Platform/Backend/HttpRequestReader.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Backend/FramingFaults.h"

namespace {

using sdk::playfab::http::Request;
using sdk::playfab::http::RequestReader;
using State = RequestReader::State;

TEST(HttpRequestReaderTest, ReadsRequestsWholeOneAfterAnotherHoweverTheyArrive) {
    const std::string two = "POST /Client/Login?x=1 HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}"
                            "POST /second HTTP/1.1\nContent-Length: 0\nConnection: close\n\n";
    RequestReader reader;
    std::string input;
    for (std::size_t at = 0; at + 1 < two.find("POST /second"); ++at) {
        input += two[at];
        ASSERT_EQ(reader.Read(input), State::NeedMore) << at;
    }
    input += two.substr(input.size());
    ASSERT_EQ(reader.Read(input), State::Complete);
    const Request first = reader.Take();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/Client/Login");
    EXPECT_EQ(first.target, "/Client/Login?x=1");
    EXPECT_EQ(first.Header("CONTENT-type"), "application/json");
    EXPECT_EQ(first.body, "{}");
    EXPECT_TRUE(first.keepAlive);
    ASSERT_EQ(reader.Read(input), State::Complete) << "bare line ends are read too";
    const Request second = reader.Take();
    EXPECT_EQ(second.path, "/second");
    EXPECT_FALSE(second.keepAlive);
    EXPECT_TRUE(input.empty());
}

TEST(HttpRequestReaderTest, FramingItDoesNotTakeIsRefusedWithItsStatus) {
    for (const FramingFault& fault : FramingFaults()) {
        RequestReader reader;
        std::string input = fault.request;
        EXPECT_EQ(reader.Read(input), State::Refused) << fault.what;
        EXPECT_EQ(reader.RefusalStatus(), fault.status) << fault.what;
    }
}

TEST(HttpRequestReaderTest, AClientThatWaitsForContinueIsToldOnceAndTheVersionSetsTheConnection) {
    RequestReader reader;
    std::string input = "POST /x HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    ASSERT_EQ(reader.Read(input), State::NeedMore);
    EXPECT_TRUE(reader.WantsContinue());
    reader.ContinueSent();
    EXPECT_FALSE(reader.WantsContinue());
    input += "abc";
    ASSERT_EQ(reader.Read(input), State::Complete);
    EXPECT_FALSE(reader.Take().keepAlive) << "HTTP/1.0 closes unless asked otherwise";
    input = "POST /x HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n";
    ASSERT_EQ(reader.Read(input), State::Complete);
    EXPECT_TRUE(reader.Take().keepAlive);
}

}  // namespace

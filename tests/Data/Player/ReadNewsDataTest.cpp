/*
 * Checks that read marks are held in milliseconds but saved in whole minutes, that an older list
 * form is converted on loading, and that bad texts are handled. Loading replaces the marks held,
 * and GetJson(true) clears the class's dirty flag.
 */
#include "Data/Player/ReadNewsData.h"

#include <gtest/gtest.h>

#include <limits>

#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class ReadNewsDataTest : public ::testing::Test {
protected:
    // Declared before the data, so the host is made first and destroyed last.
    engine::TestHost host_;
    ReadNewsData news_;
};

TEST_F(ReadNewsDataTest, MarksAreSavedInWholeMinutes) {
    news_.FromJson(R"({"spring":28493700,"summer":1})");
    EXPECT_EQ(news_.m_ReadNews.at("spring"), 28493700LL * 60'000);
    EXPECT_FALSE(ReadNewsData::IsDirty());
    // One millisecond short of two minutes is saved as 1, as the division rounds down.
    news_.m_ReadNews["autumn"] = 119'999;
    EXPECT_EQ(news_.GetJson(false), R"({"autumn":1,"spring":28493700,"summer":1})");
}

TEST_F(ReadNewsDataTest, TheOlderFormIsConvertedKeepingTheLatestMarkAndSavedAnew) {
    news_.m_ReadNews["stale"] = 5;
    news_.FromJson(R"({"readNewsIds":[{"id":"a","t":10},{"id":"a","t":7},{"id":"b","t":3}]})");
    // Of the two marks for a, 10 minutes wins over the later listed 7, giving 600,000 ms; the
    // stale mark is gone.
    EXPECT_EQ(news_.m_ReadNews, (std::map<std::string, std::int64_t>{{"a", 600'000}, {"b", 180'000}}));
    EXPECT_EQ(ReadNewsData::TitleDataFlag(), 8192);
    EXPECT_EQ(news_.GetJson(true), R"({"a":10,"b":3})");
    EXPECT_EQ(ReadNewsData::TitleDataFlag(), 0);
}

TEST_F(ReadNewsDataTest, BadTextsNeitherCrashNorOverflow) {
    news_.FromJson("[1,2]");
    EXPECT_TRUE(news_.m_ReadNews.empty());
    news_.m_ReadNews["kept"] = 60'000;
    EXPECT_THROW(news_.FromJson(R"({"a":"soon"})"), serial::Error);
    EXPECT_THROW(news_.FromJson("{oops"), serial::Error);
    // A load that throws leaves the earlier marks untouched.
    EXPECT_EQ(news_.m_ReadNews.size(), 1u);
    // This many minutes times 60,000 exceeds 64 bits, and the mark must still come out positive.
    news_.FromJson(R"({"far":9223372036854775807})");
    EXPECT_GT(news_.m_ReadNews.at("far"), 0);
    EXPECT_LE(news_.m_ReadNews.at("far"), std::numeric_limits<std::int64_t>::max());
}

}  // namespace

/*
 * Checks the game's core services on a test host: the MD5 digest behind the vendor id, the stored
 * id itself, the factory that makes server objects by name, the settings parser and the JSON
 * encoder. The settings and the vendor id are reached through Rivoviro's static accessors, so what
 * one step of a test stores is what its later steps read.
 */
#include "GameSetup/HXCore/Rivoviro.h"

#include <gtest/gtest.h>

#include "GameSetup/HXCore/GameSettings.h"
#include "GameSetup/HXCore/Md5.h"
#include "GameSetup/HXCore/ServerObjectFactory.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Json.h"

namespace {

class RivoviroTest : public ::testing::Test, protected engine::TestHost {};

TEST(Md5Test, KnownDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // The 64 characters fill one MD5 block exactly, so the end marker and the 8-byte length need a
    // second one; the 43-character sentence above still fits in a single block with them.
    EXPECT_EQ(Md5Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367") << "a whole extra block of padding";
}

TEST_F(RivoviroTest, TheVendorIdIsTheDevicesDigestAndStaysOnceStored) {
    const std::string expected = Md5Hex(engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(VendorID::get(), expected);
    // A value that is no digest shows that the stored string wins over a newly computed one.
    Rivoviro::Core().SetString(VendorID::StoreKey, "kept-id");
    EXPECT_EQ(VendorID::get(), "kept-id");
    Relaunch();
    EXPECT_EQ(VendorID::get(), "kept-id") << "the stored id survives the run";
}

TEST_F(RivoviroTest, TheFirstRegistrationOfANameStays) {
    struct Other : ServerObject {
        bool Read(std::string_view) override { return true; }
    };
    ServerObjectFactory factory;
    ProjectServerInterface::RegisterServerObjects(factory);
    // The refused registration must also leave the first type in place, which the cast on the next
    // line proves.
    EXPECT_FALSE(factory.RegisterType<Other>("game"));
    EXPECT_NE(dynamic_cast<ProjectGameSettings*>(factory.Create("game").get()), nullptr);
    EXPECT_EQ(factory.Create("GameSettings"), nullptr) << "an unregistered name makes nothing";
}

TEST_F(RivoviroTest, TheSettingsMapTheGamesKeysAndKeepTheOldOnesForABadDocument) {
    EXPECT_EQ(Rivoviro::GameSettings().GetGameSettings(), nullptr);
    // Two keys arrive under other names than the sections they fill: "analyticsSampling" is read
    // back as "analitycsSamplingSettings" and "crossPromotionGlobalSettings" as
    // "crossPromotionSettings". The document has no AB group, so that takes its default, and the
    // text "soon" for attributionWindow is the one problem counted.
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(
        R"({"gameID":"rw","analyticsSampling":{"rate":2},"crossPromotionGlobalSettings":{"on":true},)"
        R"("appsFlyerAttributionSettings":{"sendRevenueToAppsFlyer":true,"attributionWindow":"soon"}})"));
    const GameSettings* settings = Rivoviro::GameSettings().GetGameSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->gameID, "rw");
    EXPECT_EQ(settings->abGroup, "default");
    EXPECT_EQ(settings->Section("analitycsSamplingSettings")["rate"], 2);
    EXPECT_EQ(settings->Section("crossPromotionSettings")["on"], true);
    EXPECT_TRUE(settings->appsFlyerAttributionSettings.sendRevenueToAppsFlyer) << "a bad member spoils no other";
    EXPECT_EQ(settings->Problems().size(), 1u);
    // The last two are valid JSON but not objects. The pointer comparison shows that a refused
    // document does not even replace the settings object.
    for (const char* bad : {"", "{", "[1,2]", "\"text\""}) {
        EXPECT_FALSE(Rivoviro::GameSettings().Receive(bad)) << bad;
        EXPECT_EQ(Rivoviro::GameSettings().GetGameSettings(), settings);
    }
}

TEST(JsonSerializerTest, CompactPrettyAndUnencodable) {
    serial::Doc value = {{"a", 1}, {"b", {true, "x"}}};
    EXPECT_EQ(JsonSerializer::JsonEncode(value, false), R"({"a":1,"b":[true,"x"]})");
    EXPECT_NE(JsonSerializer::JsonEncode(value, true)->find('\n'), std::string::npos);
    // The byte 0xFF can't occur in UTF-8, so the encoder gives no text at all.
    EXPECT_EQ(JsonSerializer::JsonEncode(serial::Doc("\xff"), false), std::nullopt);
}

}  // namespace

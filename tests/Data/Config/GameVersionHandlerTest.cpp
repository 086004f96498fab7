/*
 * Checks the local store of title data: cached copies written under LocalData, and the built-in
 * copies that stand in when a cached one is missing or unusable. The first tests pin the byte
 * format and what happens to damaged files, killed writes and unsuitable paths. The later ones
 * cover version comparison and the clean-up that UpateLocalVersions and FixIfBroken do, which
 * decides by the versions file and the catalogue pair what may stay cached. Tests put files in
 * place first, then look at what is left on disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

namespace fs = std::filesystem;

class GameVersionHandlerTest : public ::testing::Test, public engine::TestHost {
protected:
    // Takes the same relative path as CacheLocalData does, so a test can name a file once and look
    // at it on disk.
    static fs::path Cached(const std::string& path) { return GameVersionHandler::GetCachePathFor("LocalData/" + path); }

    // Returns the stored bytes undecoded, or an empty string when the file can't be opened.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(Cached(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Goes around the encoder, so a test can plant contents that CacheLocalData would never write.
    static void WriteRaw(const std::string& path, const std::string& bytes) {
        fs::create_directories(Cached(path).parent_path());
        std::ofstream(Cached(path), std::ios::binary) << bytes;
    }

    // Throws serial::Error when the text isn't a valid version map, which the version test relies
    // on.
    static std::shared_ptr<TitleDataVersionMap> Map(const std::string& json) {
        return serial::FromText<std::shared_ptr<TitleDataVersionMap>>(json);
    }
};

TEST_F(GameVersionHandlerTest, AShortTextIsStoredAsASingleStringStream) {
    ASSERT_TRUE(GameVersionHandler::CacheLocalData("catalogVersion", "\"v1\""));
    // The length is given because the bytes contain zeros, at which a plain C string would end. It
    // adds up as 22 bytes before the length, 1 for the length, 4 for the text with its quotes and
    // 1 at the end: 28.
    const std::string expected("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
                               "\x06\x01\x00\x00\x00\x04\"v1\"\x0b",
                               28);
    EXPECT_EQ(Bytes("catalogVersion"), expected);
}

TEST_F(GameVersionHandlerTest, LongTextsCarryASevenBitLengthLowGroupFirst) {
    // Each length byte carries seven bits, and its top bit says that another follows. 300 is 2 *
    // 128 + 44, so the low group 44 becomes 0xac with the top bit set, then comes 0x02. The
    // lengths sit on both sides of the step from one byte to two, and 16384 is the first to need
    // three.
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {127, "\x7f"}, {128, "\x80\x01"}, {300, "\xac\x02"}, {16384, std::string("\x80\x80\x01")}};
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        const std::string bytes = GameVersionHandler::EncodeCacheText(text);
        // The length starts at offset 22, and one closing byte follows the text.
        EXPECT_EQ(bytes.substr(22, prefix.size()), prefix) << length;
        EXPECT_EQ(bytes.size(), 22 + prefix.size() + length + 1) << length;
        EXPECT_EQ(GameVersionHandler::DecodeCacheText(bytes), text) << length;
    }
}

TEST_F(GameVersionHandlerTest, ARewrittenShorterTextReadsBackExactly) {
    GameVersionHandler::CacheLocalData("TitleData/shop", std::string(500, 'a'));
    // Had the second write left the tail of the first in place, the file would no longer decode to
    // these two characters.
    GameVersionHandler::CacheLocalData("TitleData/shop", "{}");
    EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/shop"), "{}");
    // No temporary file may stay behind beside the finished one.
    EXPECT_FALSE(fs::exists(Cached("TitleData/shop.tmp")));
}

TEST_F(GameVersionHandlerTest, UnreadableCacheFilesCountAsMissingAndAreDeleted) {
    const std::string good = GameVersionHandler::EncodeCacheText("hello");
    // The cases are an empty file, bytes without the framing, a cut before the length, a lost
    // closing byte, an extra byte after the end, and a length byte that claims 127 characters
    // where only 5 follow.
    const std::vector<std::string> broken = {"", "garbage", good.substr(0, 20), good.substr(0, good.size() - 1),
                                             good + "x", std::string(good).replace(22, 1, "\x7f")};
    for (const auto& bytes : broken) {
        WriteRaw("TitleData/regionsConfig", bytes);
        EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/regionsConfig"), "");
        EXPECT_FALSE(fs::exists(Cached("TitleData/regionsConfig")));
    }
}

// A file framed as a cache file whose text is broken would otherwise be trusted on every start.
TEST_F(GameVersionHandlerTest, ACachedTextThatIsNotJsonGivesWayToTheBuiltInCopyAndIsDeleted) {
    const std::string builtIn = GameVersionHandler::ReadLocalDataFromBuild("TitleData/server");
    // Without this check, two empty strings would compare equal below and prove nothing.
    ASSERT_NE(builtIn, "");
    // These are stored with correct framing, so only the JSON check can catch them. The last is a
    // complete value followed by a second one, which is refused as well.
    for (const char* broken : {"{\"languages\":[", "not json", "{} {}"}) {
        GameVersionHandler::CacheLocalData("TitleData/server", broken);
        EXPECT_EQ(GameVersionHandler::GetLocalDataFromFile("TitleData/server"), builtIn) << broken;
        EXPECT_FALSE(fs::exists(Cached("TitleData/server"))) << broken;
        EXPECT_TRUE(Logged(engine::LogType::Error, "is not JSON")) << broken;
    }
}

// A folder or a named pipe where a cache file belongs: reported, treated as missing, never waited on.
TEST_F(GameVersionHandlerTest, SomethingOtherThanAFileCountsAsMissingAndStopsNothing) {
    // Opening a named pipe for reading normally waits until somebody opens it for writing, so a
    // reader that doesn't check the file type first would hang here.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> blockers = {
        {"a folder", [](const fs::path& path) { fs::create_directories(path); }},
        {"a named pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    const auto current = Map(GameVersionHandler::ReadLocalDataFromBuild("versions"));
    for (const auto& [what, block] : blockers) {
        for (const char* path : {"versions", "catalog", "catalogVersion", "TitleData/server"}) {
            // Each round starts with an empty log and an empty cache folder, so the error found
            // below belongs to this path and this blocker.
            ClearLogs();
            GameVersionHandler::ClearDirectory(Cached(""));
            fs::create_directories(Cached("TitleData"));
            block(Cached(path));
            EXPECT_EQ(GameVersionHandler::GetLocalDataFromFile(path), GameVersionHandler::ReadLocalDataFromBuild(path))
                << what << " at " << path;
            EXPECT_TRUE(Logged(engine::LogType::Error, "Unreadable cache file")) << what << " at " << path;
            // The blocker may still be in place here, so repair and update must cope with it
            // without throwing.
            EXPECT_NO_THROW(GameVersionHandler::FixIfBroken()) << what << " at " << path;
            EXPECT_NO_THROW(GameVersionHandler::UpateLocalVersions(current, "catalog-13")) << what << " at " << path;
        }
    }
}

// The child is killed by the file-size limit in the middle of writing the new copy.
TEST_F(GameVersionHandlerTest, AWriteKilledHalfwayLeavesTheOldFileWhole) {
    // The old text with its framing takes 3025 bytes and fits under the 4096-byte limit set below,
    // while the new one is far over it.
    const std::string old(3000, 'o');
    ASSERT_TRUE(GameVersionHandler::CacheLocalData("TitleData/regionsConfig", old));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, so the limit binds the child alone. Going over it raises SIGXFSZ,
        // whose default action ends the process.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        GameVersionHandler::CacheLocalData("TitleData/regionsConfig", std::string(100000, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the child had ended in any other way, the old text would prove nothing about an
    // interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not cut short";
    EXPECT_EQ(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/regionsConfig"), old);
}

TEST_F(GameVersionHandlerTest, KeysThatWouldLeaveTheFolderAreRefused) {
    // Refused are parent steps, absolute paths, spaces, empty parts, backslashes and the empty
    // path. The first would climb out of LocalData and land beside it.
    for (const char* path : {"TitleData/../../prefs", "TitleData/..", "/etc/passwd", "TitleData/a b", "TitleData/",
                             "TitleData//x", "TitleData/x\\y", ""}) {
        EXPECT_FALSE(GameVersionHandler::IsSafeRelativePath(path)) << path;
        EXPECT_FALSE(GameVersionHandler::CacheLocalData(path, "x")) << path;
    }
    // Hyphens, underscores, dots inside a name and capitals are allowed, since real keys use them.
    EXPECT_TRUE(GameVersionHandler::IsSafeRelativePath("TitleData/en-US_localizedShopItems.v2"));
    EXPECT_FALSE(fs::exists(DataPath() / "prefs"));
}

TEST_F(GameVersionHandlerTest, CachedTextWinsOverTheBuiltInCopy) {
    EXPECT_NE(GameVersionHandler::GetLocalDataFromFile("TitleData/server"), "");
    GameVersionHandler::CacheLocalData("TitleData/server", R"({"languages":[]})");
    EXPECT_EQ(GameVersionHandler::GetLocalDataFromFile("TitleData/server"), R"({"languages":[]})");
    // A name with no built-in file gives an empty string, not an error.
    EXPECT_EQ(GameVersionHandler::ReadLocalDataFromBuild("TitleData/none"), "");
}

// The neighbours share the name as a prefix or as the last part of their path, so matching by
// either would delete too much.
TEST_F(GameVersionHandlerTest, ClearingOneFileDeletesExactlyThatPath) {
    GameVersionHandler::CacheLocalData("catalog", "[]");
    GameVersionHandler::CacheLocalData("catalogVersion", "\"v\"");
    GameVersionHandler::CacheLocalData("TitleData/catalog", "{}");
    GameVersionHandler::ClearCachedLocalDataFile("catalog");
    EXPECT_FALSE(fs::exists(Cached("catalog")));
    EXPECT_TRUE(fs::exists(Cached("catalogVersion")));
    EXPECT_TRUE(fs::exists(Cached("TitleData/catalog")));
}

TEST_F(GameVersionHandlerTest, NoVersionListIsReported) {
    EXPECT_EQ(GameVersionHandler::GetCurrentVersionMap(nullptr), nullptr);
    const std::vector<std::shared_ptr<TitleDataVersionMap>> none;
    EXPECT_EQ(GameVersionHandler::GetCurrentVersionMap(&none), nullptr);
    const std::vector<std::shared_ptr<TitleDataVersionMap>> two = {Map(R"({"version":"1.0.0.1"})"), Map("{}")};
    // An entry without a version doesn't win over one that has it.
    EXPECT_EQ(GameVersionHandler::GetCurrentVersionMap(&two), two[0]);
}

TEST_F(GameVersionHandlerTest, VersionsCompareByPartsAndReadBack) {
    const auto a = Map(R"({"version":"1.4.2.9"})");
    const auto b = Map(R"({"version":"1.4.2.3"})");
    EXPECT_GT(a->CompareTo(*b), 0);
    EXPECT_EQ(TitleDataVersionMap::CompareVersions(*a, *b, true), 0);
    // The second part decides, 3 against 4, although "1.3" has fewer parts.
    EXPECT_LT(Map(R"({"version":"1.3"})")->CompareTo(*b), 0);
    EXPECT_EQ(serial::ToText(*a, serial::Mode::Lean), R"({"version":"1.4.2.9"})");
    // A part that isn't a number, a fifth part and a version that isn't a string are each refused.
    for (const char* bad : {R"({"version":"1.x"})", R"({"version":"1.2.3.4.5"})", R"({"version":7})"}) {
        EXPECT_THROW(Map(bad), serial::Error) << bad;
    }
}

// Built-in: configValues cv-3, server sv-2 (content/TitleData/versions).
TEST_F(GameVersionHandlerTest, EveryKeyCurrentInTheBuildClearsTheWholeTitleDataCache) {
    GameVersionHandler::CacheLocalData("versions", R"({"keys":{"server":{"key":"server","tagVersion":"old"}}})");
    GameVersionHandler::CacheLocalData("TitleData/server", "{}");
    // Both tags match the built-in ones, so no cached copy is needed, whatever the cached list
    // says.
    GameVersionHandler::UpateLocalVersions(
        Map(R"({"version":"2.0.0.0","keys":{"configValues":{"key":"configValues","tagVersion":"cv-3"},"server":{"key":"server","tagVersion":"sv-2"}}})"),
        "catalog-12");
    EXPECT_FALSE(fs::exists(Cached("versions")));
    EXPECT_FALSE(fs::exists(Cached("TitleData/server")));
    EXPECT_TRUE(fs::exists(Cached("TitleData"))) << "the folder itself stays";
}

TEST_F(GameVersionHandlerTest, AKeyWhoseFileIsGoneIsFetchedAgain) {
    // Three situations in one list: shop has the current tag but no file, events has both the tag
    // and its file, and server has a file with an outdated tag.
    GameVersionHandler::CacheLocalData(
        "versions",
        R"({"keys":{"shop":{"key":"shop_v2","tagVersion":"s2"},"events":{"key":"events","tagVersion":"e1"},"server":{"key":"server","tagVersion":"old"}}})");
    GameVersionHandler::CacheLocalData("TitleData/events", "{}");
    GameVersionHandler::CacheLocalData("TitleData/server", "{}");
    GameVersionHandler::UpateLocalVersions(
        Map(R"({"version":"2.1.0.0","keys":{"shop":{"key":"shop_v2","tagVersion":"s2"},"events":{"key":"events","tagVersion":"e1"},"server":{"key":"server","tagVersion":"sv-2"}}})"),
        "other");
    const auto cached = Map(GameVersionHandler::ReadLocalDataFromCachedFile("versions"));
    // The placeholder matches no real tag, so shop counts as outdated although s2 was current in
    // both lists.
    EXPECT_EQ(cached->keys.at("shop").tagVersion, "--");
    EXPECT_EQ(cached->keys.at("events").tagVersion, "e1");
    EXPECT_EQ(cached->keys.at("server").tagVersion, "sv-2") << "the built-in copy is current";
    EXPECT_FALSE(fs::exists(Cached("TitleData/server")));
    EXPECT_EQ(cached->VersionText(), "2.1.0.0");
}

TEST_F(GameVersionHandlerTest, AMissingEmptyOrBrokenVersionsFileClearsTheTitleDataCache) {
    const auto current = Map(R"({"version":"1.0.0.0","keys":{"shop":{"key":"shop","tagVersion":"s"}}})");
    // The empty string stands for no file at all. The last text parses but lists no keys, and is
    // treated like the broken one.
    for (const char* versions : {"", "{broken", R"({"version":"1.0.0.0"})"}) {
        GameVersionHandler::CacheLocalData("TitleData/shop", "{}");
        if (*versions) {
            GameVersionHandler::CacheLocalData("versions", versions);
        } else {
            GameVersionHandler::ClearCachedLocalDataFile("versions");
        }
        EXPECT_NO_THROW(GameVersionHandler::UpateLocalVersions(current, "x")) << versions;
        EXPECT_FALSE(fs::exists(Cached("TitleData/shop"))) << versions;
        EXPECT_FALSE(fs::exists(Cached("versions"))) << versions;
    }
}

TEST_F(GameVersionHandlerTest, TheCatalogueCacheGoesWhenTheBuiltInOneIsCurrent) {
    // The cached version stays catalog-13 in both rounds; only the current version passed in
    // changes. Where that is catalog-12, the built-in catalogue serves and the cached pair goes.
    for (const auto& [version, kept] : std::vector<std::pair<std::string, bool>>{{"catalog-12", false}, {"catalog-13", true}}) {
        GameVersionHandler::CacheLocalData("catalog", "[]");
        GameVersionHandler::CacheLocalData("catalogVersion", "\"catalog-13\"");
        // A null version map is accepted, and the catalogue is still dealt with.
        GameVersionHandler::UpateLocalVersions(nullptr, version);
        EXPECT_EQ(fs::exists(Cached("catalog")), kept) << version;
        EXPECT_EQ(fs::exists(Cached("catalogVersion")), kept) << version;
    }
}

TEST_F(GameVersionHandlerTest, RepairDropsHalfACatalogue) {
    GameVersionHandler::CacheLocalData("catalog", "[]");
    GameVersionHandler::CacheLocalData("TitleData/shop", "{}");
    // The catalogue was cached without its catalogVersion, so nothing tells which version it is,
    // and it is dropped.
    GameVersionHandler::FixIfBroken();
    EXPECT_FALSE(fs::exists(Cached("catalog")));
    EXPECT_FALSE(fs::exists(Cached("TitleData/shop"))) << "no versions file: the title-data cache goes";
}

}  // namespace

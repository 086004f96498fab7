// The developer menu's rules that need no screen: which environments take the cheats, which cached files the
// files panel lists, and that each of its buttons deletes its own file and nothing outside the cache folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Developer/HiddenMenu.h"
#include "Platform/Engine/TestHost.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(HiddenMenuCheatsTest, OnlyTheTestEnvironmentsTakeTheCheats) {
    struct Case {
        const char* environment;
        bool allowed;
    };
    // The name must match exactly. The refused rows are near misses: another case, a trailing
    // space, a different number, two allowed names run together, and a longer name that begins
    // with PROD.
    const Case cases[] = {{"DEV", true},    {"DEV1", true},   {"QA", true},   {"PROD", false}, {"PRODS", false},
                          {"", false},      {"qa", false},    {"QA ", false}, {"DEV2", false}, {"STAGING", false},
                          {"PROD2", false}, {"DEVQA", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(HiddenMenu::CheatsAllowedIn(c.environment), c.allowed) << '"' << c.environment << '"';
    }
}

class HiddenMenuFilesTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The host is a base class and so is built before the members, which lets both paths be taken
    // from its data folder here. The outside folder lies beside the cache, so that a path or a
    // link leading out has something to reach.
    HiddenMenuFilesTest() : cache_(DataPath() / "LocalData"), outside_(DataPath() / "Outside") {
        fs::create_directories(cache_ / "TitleData" / "deeper");
        fs::create_directories(outside_);
    }

    static void Write(const fs::path& file) { std::ofstream(file) << "cached"; }

    const fs::path cache_;
    const fs::path outside_;
};

TEST_F(HiddenMenuFilesTest, AFoldersFilesComeBeforeItsSubFoldersAndLinksAreNeitherListedNorFollowed) {
    Write(cache_ / "versions");
    Write(cache_ / "catalog");
    Write(cache_ / "TitleData" / "catalog");
    Write(cache_ / "TitleData" / "deeper" / "news");
    Write(outside_ / "secret");
    fs::create_directory_symlink(outside_, cache_ / "Linked");
    fs::create_symlink(outside_ / "secret", cache_ / "secret");

    // The files were written in another order, so the expected list shows sorting by name within a
    // folder. "versions" comes before "TitleData/catalog" because a folder's own files go first.
    // Neither link appears, and nor does the file behind the linked folder.
    EXPECT_THAT(HiddenMenu::CachedFiles(cache_),
                ElementsAre("catalog", "versions", "TitleData/catalog", "TitleData/deeper/news"));
}

TEST_F(HiddenMenuFilesTest, NoCacheFolderListsNothing) {
    EXPECT_THAT(HiddenMenu::CachedFiles(DataPath() / "Missing"), IsEmpty());
}

TEST_F(HiddenMenuFilesTest, ASubFoldersFileDeletesItselfAndNotItsNamesake) {
    Write(cache_ / "catalog");
    Write(cache_ / "TitleData" / "catalog");

    HiddenMenu::DeleteCachedFile("TitleData/catalog");

    EXPECT_FALSE(fs::exists(cache_ / "TitleData" / "catalog"));
    EXPECT_TRUE(fs::exists(cache_ / "catalog"));
}

TEST_F(HiddenMenuFilesTest, NoPathReachesOutsideTheCacheFolder) {
    Write(outside_ / "secret");
    Write(DataPath() / "prefs");
    fs::create_directory_symlink(outside_, cache_ / "Linked");
    fs::create_symlink(outside_ / "secret", cache_ / "secret");
    // The paths try different ways out: climbing with "..", going through a linked folder, naming
    // a link, an absolute path, and climbing from inside a real sub-folder. The last ones name no
    // file at all, being empty or a folder.
    for (const char* path : {"../prefs", "Linked/secret", "secret", "/etc/hostname", "TitleData/../../prefs", "",
                             "TitleData", "TitleData/"}) {
        HiddenMenu::DeleteCachedFile(path);
    }
    EXPECT_TRUE(fs::exists(outside_ / "secret"));
    EXPECT_TRUE(fs::exists(DataPath() / "prefs"));
    // The check looks at the link itself and does not follow it, so it would notice the link being
    // removed even though its target still stands.
    EXPECT_TRUE(fs::is_symlink(cache_ / "secret")) << "a link in the folder is not a cached file";
    EXPECT_TRUE(fs::is_directory(cache_ / "TitleData"));
}

}  // namespace

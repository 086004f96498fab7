/*
 * Checks that credentials last across relaunches in a file of their own, which only its owner can
 * read, and that a damaged file costs no more than it must. Values go in through SecureStore, and
 * Relaunch separates writing from reading, so that what is read afterwards has to come from the
 * file. Other tests go behind the store's back and plant a stray temporary file or broken content
 * before using it again.
 */
#include "Platform/Credentials/SecureStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::credentials::SecureStore;

class SecureStoreTest : public ::testing::Test, public engine::TestHost {
protected:
    // Replaces the whole file without SecureStore's knowledge; the temporary stream closes at the
    // end of the statement, so the content is there on return.
    static void WriteFile(const std::string& content) {
        std::ofstream(SecureStore::FilePath(), std::ios::binary | std::ios::trunc) << content;
    }
    bool LogMentions(const std::string& text) const {
        for (const auto& line : Logs()) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SecureStoreTest, ValuesSurviveARestartWithoutASaveAndStayOutOfThePreferences) {
    SecureStore::Set("AppleIdentityToken", "secret-token");
    SecureStore::Set("fullName", "Zoë Brontë");
    SecureStore::Set("gone", "x");
    SecureStore::Delete("gone");
    // Nothing is saved explicitly before this, so each Set and Delete must have reached the file
    // by itself.
    Relaunch();
    EXPECT_EQ(SecureStore::Get("AppleIdentityToken"), "secret-token");
    EXPECT_EQ(SecureStore::Get("fullName"), "Zoë Brontë");
    EXPECT_EQ(SecureStore::Get("gone"), std::nullopt);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AppleIdentityToken"));
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    EXPECT_EQ(SecureStore::Get("AppleIdentityToken"), "secret-token") << "clearing the preferences keeps the keychain";
}

TEST_F(SecureStoreTest, OnlyTheAppsUserMayReadTheFile) {
    SecureStore::Set("AppleUserId", "001.abc");
    using std::filesystem::perms;
    const perms granted = std::filesystem::status(SecureStore::FilePath()).permissions();
    // One leftover bit is enough to fail: mode 0640 would leave group_read after the mask. The
    // owner's own bits are not judged.
    EXPECT_EQ(granted & (perms::group_all | perms::others_all), perms::none);
}

TEST_F(SecureStoreTest, ACredentialIsStoredWholeAndALeftoverTemporaryFileNeverWidensTheMode) {
    SecureStore::Set("AppleUserId", "old");
    const std::filesystem::path leftover = SecureStore::FilePath().string() + ".tmp";
    std::ofstream(leftover) << "from a crash";
    // Were this open file reused with its mode and renamed into place, the credentials would end
    // up readable by everyone.
    std::filesystem::permissions(leftover, std::filesystem::perms::all);
    SecureStore::SetAll({{"AppleUserId", "001.abc"}, {"AppleIdentityToken", "token"}, {"fullName", "Ada"}});
    using std::filesystem::perms;
    const perms granted = std::filesystem::status(SecureStore::FilePath()).permissions();
    EXPECT_EQ(granted & (perms::group_all | perms::others_all), perms::none);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    Relaunch();
    EXPECT_EQ(SecureStore::Get("AppleUserId"), "001.abc");
    EXPECT_EQ(SecureStore::Get("AppleIdentityToken"), "token");
    EXPECT_EQ(SecureStore::Get("fullName"), "Ada");
    // A key that was never stored must not hinder the removal of the others, and the token, not
    // named here, has to stay.
    SecureStore::DeleteAll({"AppleUserId", "fullName", "never-stored"});
    Relaunch();
    EXPECT_EQ(SecureStore::Get("AppleUserId"), std::nullopt);
    EXPECT_EQ(SecureStore::Get("AppleIdentityToken"), "token");
}

struct DamagedCase {
    const char* content;
    const char* kept;  // the key still readable, or empty
};

TEST_F(SecureStoreTest, ADamagedFileIsSetAsideWithItsReadableEntriesAndNoValueIsLogged) {
    // The first file is a valid object with one value that is no string, so its good entry
    // survives. The second is an array and the third lacks its closing brace; both yield nothing,
    // even though the third shows the key.
    const DamagedCase cases[] = {
        {R"({"AppleUserId":"secret-1","broken":{"x":1}})", "AppleUserId"},
        {R"(["secret-1"])", ""},
        {"{\"AppleUserId\":\"secret-1\"", ""},
    };
    for (const auto& c : cases) {
        Relaunch();
        // Without this, the file set aside by the previous case would satisfy the check below.
        std::filesystem::remove(SecureStore::FilePath().string() + ".bad");
        WriteFile(c.content);
        ClearLogs();
        // The read has to come before the checks, as it is what makes the store meet the damaged
        // file.
        const bool kept = SecureStore::Get("AppleUserId").has_value();
        EXPECT_EQ(kept, std::string(c.kept) == "AppleUserId") << c.content;
        EXPECT_TRUE(std::filesystem::exists(SecureStore::FilePath().string() + ".bad")) << c.content;
        EXPECT_FALSE(LogMentions("secret-1")) << c.content;
        // Silence is not enough: the damage must be reported under the store's name, but without
        // the secret.
        EXPECT_TRUE(LogMentions("SecureStore")) << c.content;
        SecureStore::Set("fresh", "1");
        EXPECT_EQ(SecureStore::Get("fresh"), "1") << "the store works on after a damaged file";
    }
}

}  // namespace

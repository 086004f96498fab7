/*
 * Checks that platform tokens are accepted only with a valid signature, the right audience and
 * time left, and that the signing secret is kept in a file private to its owner. Tests sign claims
 * with Secret(), change the token or its claims, and compare the outcome of Verify as text. The
 * secret lives in the host's data folder, so calls within one test share it until the file is
 * replaced. Most token cases use a fixed time, while tokens from Issue are checked against the
 * system clock.
 */
#include "Platform/SignIn/PlatformTokens.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Base64.h"

namespace {

using sdk::signin::Platform;
using sdk::signin::PlatformTokens;
using sdk::signin::TokenClaims;
using sdk::signin::TokenRefusal;

constexpr std::int64_t kNow = 1'700'000'000;

class PlatformTokensTest : public ::testing::Test, public engine::TestHost {
protected:
    // Loads the secret anew on each call and makes one if none is usable, so calling it is also
    // how the file tests trigger creation and replacement.
    std::string Secret() { return PlatformTokens::LoadOrMakeSecret(PlatformTokens::SecretFile()); }

    std::variant<TokenClaims, TokenRefusal> Verify(Platform platform, const std::string& token) {
        return PlatformTokens::Verify(Secret(), platform, token, PlatformTokens::kAppId, kNow);
    }

    // By default the claims have 60 seconds left at the time Verify uses, so a refusal in the
    // table has to come from something other than expiry.
    static TokenClaims Claims(std::string user, std::int64_t expiresAt = kNow + 60) {
        return {std::move(user), std::string(PlatformTokens::kAppId), expiresAt, "token-1"};
    }

    // Turns either outcome into text, so a wrongly accepted token shows up in the failure message
    // with the user it was taken for.
    static std::string Why(const std::variant<TokenClaims, TokenRefusal>& verified) {
        if (const auto* claims = std::get_if<TokenClaims>(&verified)) {
            return "taken for " + claims->userId;
        }
        return PlatformTokens::Describe(std::get<TokenRefusal>(verified));
    }

    static mode_t ModeOf(const std::filesystem::path& file) {
        struct stat status {};
        ::stat(file.c_str(), &status);
        // The mask drops the file type bits and keeps the permissions. The struct starts zeroed,
        // so a missing file reads as mode 0 and fails a comparison with 0600.
        return status.st_mode & 0777;
    }
};

TEST_F(PlatformTokensTest, EachPlatformsTokenStandsForItsUserUntilItExpires) {
    for (const Platform platform : {Platform::Facebook, Platform::Apple, Platform::Google}) {
        const std::string token = PlatformTokens::Issue(platform, "user-1");
        // Read after the token is issued, so adding the lifetime below reaches the expiry even if
        // the clock moves to the next second in between.
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        const auto verified = PlatformTokens::Verify(Secret(), platform, token, PlatformTokens::kAppId, now.count());
        EXPECT_EQ(Why(verified), "taken for user-1");
        const auto expiry = PlatformTokens::Lifetime(platform).count() + now.count();
        EXPECT_EQ(Why(PlatformTokens::Verify(Secret(), platform, token, PlatformTokens::kAppId, expiry)),
                  PlatformTokens::Describe(TokenRefusal::Expired));
        EXPECT_NE(PlatformTokens::Issue(platform, "user-1"), token) << "every token is new";
    }
}

// What an attacker who knows a victim's platform id could hand the backend.
TEST_F(PlatformTokensTest, ForgedTamperedForeignAndStaleTokensAreRefused) {
    const std::string genuine = PlatformTokens::Sign(Secret(), Platform::Facebook, Claims("attacker"));
    // Keeps the last dot with the signature, so it can be appended directly to other encoded
    // claims.
    const std::string signature = genuine.substr(genuine.rfind('.'));
    // The expiry is kNow + 60 and the audience and issuer fit, which leaves the signature as the
    // only reason to refuse these claims.
    const std::string victimClaims =
        serial::Base64Encode(R"({"aud":"ringword","exp":1700000060,"iss":"facebook","jti":"x","sub":"victim"})");
    TokenClaims otherApp = Claims("victim");
    otherApp.audience = "another-game";
    // The exact refusal is compared, not just that there is one. Altered tokens stop at the
    // signature, while properly signed ones get as far as the audience or expiry check. Claims
    // that expire exactly at kNow are already expired. For the Google case, substr(4) cuts the
    // four characters of "EAAG", so only the prefix differs from the genuine token.
    const struct {
        const char* what;
        Platform platform;
        std::string token;
        TokenRefusal refusal;
    } cases[] = {
        {"signed with another secret", Platform::Facebook,
         PlatformTokens::Sign(std::string(32, 'k'), Platform::Facebook, Claims("victim")), TokenRefusal::Unsigned},
        {"claims without a signature", Platform::Facebook, "EAAG" + victimClaims + ".", TokenRefusal::Unsigned},
        {"a genuine signature over other claims", Platform::Facebook, "EAAG" + victimClaims + signature,
         TokenRefusal::Unsigned},
        {"another platform's token", Platform::Google,
         "4/" + genuine.substr(4), TokenRefusal::Unsigned},
        {"issued to another app", Platform::Apple, PlatformTokens::Sign(Secret(), Platform::Apple, otherApp),
         TokenRefusal::OtherAudience},
        {"expired", Platform::Google, PlatformTokens::Sign(Secret(), Platform::Google, Claims("victim", kNow)),
         TokenRefusal::Expired},
        {"empty", Platform::Apple, "", TokenRefusal::Malformed},
        {"prefix alone", Platform::Facebook, "EAAG", TokenRefusal::Malformed},
        {"no claims", Platform::Google, "4/.", TokenRefusal::Unsigned},
        {"far too long", Platform::Facebook, "EAAG" + std::string(5000, 'A') + signature, TokenRefusal::Malformed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Why(Verify(c.platform, c.token)), PlatformTokens::Describe(c.refusal)) << c.what;
    }
}

TEST_F(PlatformTokensTest, TheSecretIsMadeOnceForItsOwnerAlone) {
    const std::filesystem::path file = PlatformTokens::SecretFile();
    const std::string secret = Secret();
    EXPECT_EQ(secret.size(), PlatformTokens::kSecretSize);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(Secret(), secret) << "the same secret at the next start";
    // The secret's folder holds just the one file, so creating it must leave no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "nothing else stays";
}

TEST_F(PlatformTokensTest, ASecretOthersMayReadOrThatIsDamagedIsMovedAsideAndReplaced) {
    const std::filesystem::path file = PlatformTokens::SecretFile();
    const std::string first = Secret();
    ::chmod(file.c_str(), 0644);
    // The file is now readable by others, so its content is not reused even though it is intact: a
    // new secret is made and the old file is kept under ".bad".
    const std::string second = Secret();
    EXPECT_NE(second, first);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));

    std::filesystem::remove(file);
    // A directory can't be read as a secret, so this forces the replacement path again. The name
    // ".bad" is already taken by the first file, so the directory ends up as ".bad-2".
    std::filesystem::create_directory(file);
    EXPECT_EQ(Secret().size(), PlatformTokens::kSecretSize) << "a folder in its place";
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".bad-2"));
}

}  // namespace

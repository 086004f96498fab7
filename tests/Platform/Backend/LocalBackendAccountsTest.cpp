#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Backend/LocalBackendFixture.h"
#include "Platform/Backend/StoreRows.h"
#include "Platform/Json/Base64.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace {

using sdk::playfab::BackendFault;
using sdk::playfab::ExecuteFunctionResult;
using sdk::playfab::LocalBackend;
using sdk::playfab::LoginResult;
using sdk::playfab::PlayFabError;
using sdk::signin::Platform;
using sdk::signin::PlatformTokens;

TEST_F(LocalBackendTest, AnExpiredTicketAnswersOnceThenEveryCallIsRefusedUntilANewSignIn) {
    const auto expired = Run(Call("{}", "a"), BackendFault::Of(BackendFault::Kind::ExpiredSignIn));
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(expired));
    EXPECT_EQ(std::get<ExecuteFunctionResult>(expired).FunctionResult["Result"], "EntityTokenExpired");
    const auto refused = Run(Call("{}", "a"));
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(refused));
    EXPECT_EQ(std::get<PlayFabError>(refused).ErrorCode, 1100);
    const auto again = backend_->LoginWithDevice("device-1");
    EXPECT_EQ(again.PlayFabId, login_.PlayFabId) << "the device keeps its account";
    EXPECT_FALSE(again.NewlyCreated);
    login_ = again;
    EXPECT_TRUE(std::holds_alternative<ExecuteFunctionResult>(Run(Call("{}", "a"))));
}

// What an attacker who saw a run of a 64-bit Mersenne Twister's outputs expects next: its state is its last 312
// outputs with their tempering undone, so 312 outputs tell every later one.
class TwisterForecast {
public:
    static std::vector<std::uint64_t> Next(const std::vector<std::uint64_t>& seen, std::size_t count) {
        std::stringstream state;
        for (std::size_t at = seen.size() - kStateWords; at < seen.size(); ++at) {
            state << Untempered(seen[at]) << ' ';
        }
        state << kStateWords;
        std::mt19937_64 twin;
        state >> twin;
        std::vector<std::uint64_t> next(count);
        for (auto& word : next) {
            word = twin();
        }
        return next;
    }

    static constexpr std::size_t kStateWords = 312;

private:
    static std::uint64_t UndoRight(std::uint64_t y, int shift, std::uint64_t mask) {
        std::uint64_t x = y;
        for (int round = 0; round < 64; ++round) {
            x = y ^ ((x >> shift) & mask);
        }
        return x;
    }
    static std::uint64_t UndoLeft(std::uint64_t y, int shift, std::uint64_t mask) {
        std::uint64_t x = y;
        for (int round = 0; round < 64; ++round) {
            x = y ^ ((x << shift) & mask);
        }
        return x;
    }
    static std::uint64_t Untempered(std::uint64_t y) {
        y = UndoRight(y, 43, ~std::uint64_t{0});
        y = UndoLeft(y, 37, 0xFFF7EEE000000000ULL);
        y = UndoLeft(y, 17, 0x71D67FFFEDA60000ULL);
        return UndoRight(y, 29, 0x5555555555555555ULL);
    }
};

// The 64-bit words of a hexadecimal text, sixteen digits each.
void AppendWords(const std::string& hex, std::vector<std::uint64_t>& words) {
    for (std::size_t at = 0; at + 16 <= hex.size(); at += 16) {
        words.push_back(std::stoull(hex.substr(at, 16), nullptr, 16));
    }
}

std::string HexOf(const std::vector<std::uint64_t>& words, std::size_t first, std::size_t count, bool upper) {
    std::string text;
    for (std::size_t at = first; at < first + count; ++at) {
        char word[17];
        std::snprintf(word, sizeof word, upper ? "%016llX" : "%016llx", static_cast<unsigned long long>(words[at]));
        text += word;
    }
    return text;
}

// New devices sign in one after another, each making an account id and a ticket; the attacker forecasts the
// next ones as if they came from a seeded generator, and none of the forecasts is a ticket or an id.
TEST_F(LocalBackendTest, NoTicketOrAccountIdCanBeForetoldFromTheOnesBefore) {
    std::mt19937_64 twister(20240305);
    std::vector<std::uint64_t> given(TwisterForecast::kStateWords);
    for (auto& word : given) {
        word = twister();
    }
    ASSERT_EQ(TwisterForecast::Next(given, 2), (std::vector<std::uint64_t>{twister(), twister()}))
        << "the forecast foretells a seeded generator";

    std::vector<std::uint64_t> seen;
    std::set<std::string> tickets{login_.SessionTicket};
    std::set<std::string> ids{login_.PlayFabId};
    for (int device = 0; seen.size() < TwisterForecast::kStateWords; ++device) {
        const LoginResult login = backend_->LoginWithDevice("new-device-" + std::to_string(device));
        ASSERT_EQ(login.PlayFabId.size(), 32u) << "128 bits";
        ASSERT_EQ(login.SessionTicket.size(), 64u) << "128 bits to look it up by and 128 bits of secret";
        AppendWords(login.PlayFabId, seen);
        AppendWords(login.SessionTicket, seen);
        tickets.insert(login.SessionTicket);
        ids.insert(login.PlayFabId);
    }
    EXPECT_EQ(tickets.size(), ids.size());
    const std::vector<std::uint64_t> next = TwisterForecast::Next(seen, 10);
    const std::string foretoldId = HexOf(next, 0, 2, true);
    const std::string foretoldTicket = HexOf(next, 2, 4, false);
    const std::string foretoldVictimTicket = HexOf(next, 6, 4, false);
    EXPECT_FALSE(backend_->PlayerIdOfTicket(foretoldTicket));
    const LoginResult newcomer = backend_->LoginWithDevice("newcomer");
    EXPECT_NE(newcomer.PlayFabId, foretoldId);
    EXPECT_NE(newcomer.SessionTicket, foretoldTicket);
    const LoginResult victim = backend_->LoginWithDevice("device-1");
    EXPECT_NE(victim.SessionTicket, foretoldVictimTicket);
    EXPECT_FALSE(backend_->PlayerIdOfTicket(foretoldVictimTicket));
    EXPECT_FALSE(backend_->PlayerIdOfTicket(victim.SessionTicket.substr(0, 32) + std::string(32, '0')))
        << "the half a ticket is looked up by is not enough";
}

// The second device signs in with the Facebook account the first one linked; the calls of both go on.
TEST_F(LocalBackendTest, AnAccountSignedInOnTwoDevicesKeepsBothTicketsAndEveryCallOfEach) {
    const auto user = backend_->UserOfCredential("facebook", PlatformTokens::Issue(Platform::Facebook, "fb-1"));
    ASSERT_EQ(std::get<std::string>(user), "fb-1");
    ASSERT_FALSE(backend_->LinkIdentity(login_.SessionTicket, "facebook", "fb-1", false));
    const auto second = backend_->LoginWithIdentity("facebook", "fb-1");
    ASSERT_TRUE(std::holds_alternative<LoginResult>(second));
    const std::string secondTicket = std::get<LoginResult>(second).SessionTicket;
    EXPECT_EQ(std::get<LoginResult>(second).PlayFabId, login_.PlayFabId);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto first = Call(R"({"rewards":[{"CO":1}]})", "first-" + std::to_string(round));
        first.FunctionParameter["progress"] = "first " + std::to_string(round);
        auto other = Call(R"({"rewards":[{"CO":1}]})", "second-" + std::to_string(round));
        other.FunctionParameter["regionsData"] = "second " + std::to_string(round);
        other.SessionTicket = secondTicket;
        EXPECT_EQ(Outcome(Run(first)), "applied");
        EXPECT_EQ(Outcome(Run(other)), "applied");
    }
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 10);
    EXPECT_EQ(backend_->Sections(login_.PlayFabId).at("progress"), "first 4");
    EXPECT_EQ(backend_->Sections(login_.PlayFabId).at("regionsData"), "second 4");

    const LoginResult again = backend_->LoginWithDevice("device-1");
    EXPECT_FALSE(backend_->PlayerIdOfTicket(login_.SessionTicket)) << "the first device's earlier ticket ends";
    EXPECT_EQ(backend_->PlayerIdOfTicket(again.SessionTicket), login_.PlayFabId);
    EXPECT_EQ(backend_->PlayerIdOfTicket(secondTicket), login_.PlayFabId) << "the other device's stays";
}

TEST_F(LocalBackendTest, ATicketPastItsDayAnswersThatItExpiredThenIsRefused) {
    StoreRows(File(), "UPDATE tickets SET expires = 0");
    EXPECT_EQ(Apply("{}", "late"), "EntityTokenExpired");
    EXPECT_EQ(Apply("{}", "late"), "InvalidSessionTicket");
    EXPECT_FALSE(backend_->PlayerIdOfTicket(login_.SessionTicket));
}

// What an attacker who knows a victim's platform ids could hand the backend, beside what the platforms issue.
TEST_F(LocalBackendTest, OnlyCredentialsThePlatformSignedForThisGameAndThatHoldAreTaken) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string secret = PlatformTokens::LoadOrMakeSecret(PlatformTokens::SecretFile());
    const auto signedWith = [&](const std::string& key, Platform platform, std::string audience, std::int64_t expiry) {
        return PlatformTokens::Sign(key, platform, {"victim", std::move(audience), expiry, "id-1"});
    };
    const std::string app(PlatformTokens::kAppId);
    const struct {
        const char* what;
        const char* service;
        std::string credential;
        const char* refusal;
    } cases[] = {
        {"forged", "facebook", signedWith(std::string(32, 'x'), Platform::Facebook, app, now + 60), "InvalidFacebookToken"},
        {"unsigned", "apple", "eyJhbGciOiJSUzI1NiJ9." + serial::Base64Encode(R"({"sub":"victim"})") + ".signature",
         "InvalidAppleToken"},
        {"expired", "google", signedWith(secret, Platform::Google, app, now - 1), "GoogleOAuthError"},
        {"for another game", "apple", signedWith(secret, Platform::Apple, "other-game", now + 60), "InvalidAppleToken"},
        {"another platform's", "facebook", PlatformTokens::Issue(Platform::Google, "victim"), "InvalidFacebookToken"},
        {"a service without tokens", "myspace", PlatformTokens::Issue(Platform::Facebook, "victim"), "InvalidFacebookToken"},
    };
    for (const auto& c : cases) {
        const auto user = backend_->UserOfCredential(c.service, c.credential);
        ASSERT_TRUE(std::holds_alternative<PlayFabError>(user)) << c.what;
        EXPECT_EQ(std::get<PlayFabError>(user).Error, c.refusal) << c.what;
    }
    const std::string token = PlatformTokens::Issue(Platform::Facebook, "fb-1");
    EXPECT_EQ(std::get<std::string>(backend_->UserOfCredential("facebook", token)), "fb-1");
    EXPECT_EQ(std::get<std::string>(backend_->UserOfCredential("facebook", token)), "fb-1") << "an access token holds";
}

TEST_F(LocalBackendTest, AServerAuthCodeIsRedeemedOnceEvenAcrossARestart) {
    const std::string code = PlatformTokens::Issue(Platform::Google, "g-1");
    const std::string other = PlatformTokens::Issue(Platform::Google, "g-1");
    EXPECT_EQ(std::get<std::string>(backend_->UserOfCredential("google", code)), "g-1");
    const auto replayed = backend_->UserOfCredential("google", code);
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(replayed));
    EXPECT_NE(std::get<PlayFabError>(replayed).ErrorMessage.find("redeemed before"), std::string::npos);
    backend_ = std::make_unique<LocalBackend>(File());
    EXPECT_TRUE(std::holds_alternative<PlayFabError>(backend_->UserOfCredential("google", code)));
    EXPECT_EQ(std::get<std::string>(backend_->UserOfCredential("google", other)), "g-1") << "each code once";
}

// The profile's name and avatar stay with the account: the next sign-ins answer them, even after a restart of
// the store; a name the backend does not take, an avatar beyond its bound and an unknown ticket change nothing.
TEST_F(LocalBackendTest, TheProfilesNameAndAvatarAreKeptForTheNextSignInsAndBadOnesRefused) {
    using sdk::playfab::ProfileField;
    struct Case {
        ProfileField field;
        std::string value;
        bool ticketKnown;
        const char* refusal;
    };
    const Case cases[] = {
        {ProfileField::DisplayName, "Ada", true, nullptr},
        {ProfileField::DisplayName, "Al", true, "InvalidParams"},
        {ProfileField::DisplayName, std::string(26, 'n'), true, "InvalidParams"},
        {ProfileField::DisplayName, "Grace", false, "InvalidSessionTicket"},
        {ProfileField::AvatarUrl, "avatar_conductor", true, nullptr},
        {ProfileField::AvatarUrl, std::string(LocalBackend::kMostAvatarUrlBytes + 1, 'a'), true, "InvalidParams"},
    };
    for (const Case& c : cases) {
        const auto refused =
            backend_->UpdateProfile(c.ticketKnown ? login_.SessionTicket : "unknown-ticket", c.field, c.value);
        EXPECT_EQ(refused ? refused->Error : std::string(), c.refusal ? c.refusal : "") << c.value.substr(0, 30);
    }
    backend_ = std::make_unique<LocalBackend>(File());
    const LoginResult again = backend_->LoginWithDevice("device-1");
    ASSERT_TRUE(again.PlayerProfile);
    EXPECT_EQ(again.PlayerProfile->DisplayName, "Ada");
    EXPECT_EQ(again.PlayerProfile->AvatarUrl, "avatar_conductor");
    const auto other = backend_->LoginWithDevice("device-2");
    EXPECT_EQ(other.PlayerProfile->DisplayName, "") << "another account has its own profile";
}

}  // namespace

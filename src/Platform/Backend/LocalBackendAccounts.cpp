#include "Platform/Backend/LocalBackend.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "Platform/Backend/LocalBackendParts.h"
#include "Platform/Backend/RestForm.h"
#include "Platform/Backend/SignInPlatforms.h"
#include "Platform/Backend/SqliteStatement.h"
#include "Platform/Engine/SecureRandom.h"
#include "Platform/SignIn/PlatformTokens.h"
#include "Platform/Text/Unicode.h"

// The accounts of the embedded backend: sign-ins and their session tickets, platform identities and their
// credentials, linked devices, account info and segments.
namespace sdk::playfab {

namespace {

using local::Guarded;
using local::InvalidTicket;
using local::NowSeconds;
using local::Refusal;

// A ticket is this many random bytes of lookup half, then as many of secret half, both in hexadecimal.
constexpr std::size_t kTicketHalfBytes = 16;

std::string NewPlayerId() {
    std::string id = engine::SecureRandom::Hex(16);
    std::transform(id.begin(), id.end(), id.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

std::string Sha256(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::optional<signin::Platform> PlatformOfService(const std::string& service) {
    const playfab::rest::SignInPlatform* platform = playfab::rest::SignInPlatformOf(service);
    return platform == nullptr ? std::nullopt : std::optional<signin::Platform>(platform->platform);
}

}  // namespace

std::string LocalBackend::IssueTicket(const std::string& playerId, const std::string& device) {
    const std::string selector = engine::SecureRandom::Hex(kTicketHalfBytes);
    const std::string verifier = engine::SecureRandom::Hex(kTicketHalfBytes);
    const std::int64_t now = NowSeconds();
    SqliteStatement stale(*statements_,
                          "DELETE FROM tickets WHERE player_id = ?1 AND ((device = ?2 AND ?2 <> '') OR expires <= ?3)");
    stale.Bind(1, playerId).Bind(2, device).Bind(3, now).Step();
    SqliteStatement store(*statements_,
                          "INSERT INTO tickets (selector, verifier, player_id, device, expires) VALUES (?1, ?2, ?3, ?4, ?5)");
    store.Bind(1, selector).Bind(2, Sha256(verifier)).Bind(3, playerId).Bind(4, device).Bind(5, now + kTicketLifetimeSeconds);
    store.Step();
    return selector + verifier;
}

// Looked up by its first half alone, so that the time the lookup takes says nothing of the secret half.
LocalBackend::TicketCheck LocalBackend::CheckTicket(const std::string& ticket) {
    if (ticket.size() != 4 * kTicketHalfBytes || !IsHex(ticket)) {
        return {};
    }
    SqliteStatement find(*statements_, "SELECT verifier, player_id, expires FROM tickets WHERE selector = ?1");
    find.Bind(1, std::string_view(ticket).substr(0, 2 * kTicketHalfBytes));
    if (!find.Step()) {
        return {};
    }
    const std::string expected = find.Bytes(0);
    const std::string presented = Sha256(std::string_view(ticket).substr(2 * kTicketHalfBytes));
    if (expected.size() != presented.size() || CRYPTO_memcmp(expected.data(), presented.data(), presented.size()) != 0) {
        return {};
    }
    return {find.Int(2) > NowSeconds() ? TicketState::Valid : TicketState::Expired, find.Text(1)};
}

void LocalBackend::RevokeTicket(const std::string& ticket) {
    SqliteStatement revoke(*statements_, "DELETE FROM tickets WHERE selector = ?1");
    revoke.Bind(1, std::string_view(ticket).substr(0, std::min(ticket.size(), 2 * kTicketHalfBytes))).Step();
}

std::optional<PlayFabError> LocalBackend::RefusalOfTicket(const std::string& ticket, std::string& playerId) {
    TicketCheck check = CheckTicket(ticket);
    if (check.state != TicketState::Valid) {
        return InvalidTicket();
    }
    playerId = std::move(check.playerId);
    return std::nullopt;
}

std::optional<std::string> LocalBackend::PlayerIdOfTicket(const std::string& ticket) {
    TicketCheck check = CheckTicket(ticket);
    return check.state == TicketState::Valid ? std::optional<std::string>(std::move(check.playerId)) : std::nullopt;
}

LoginResult LocalBackend::LoginWithDevice(const std::string& deviceId) {
    Transaction transaction(*this);
    LoginResult result;
    SqliteStatement find(*statements_, "SELECT player_id FROM accounts WHERE device_id = ?1");
    find.Bind(1, deviceId);
    if (find.Step()) {
        result.PlayFabId = find.Text(0);
    } else {
        result.PlayFabId = NewPlayerId();
        result.NewlyCreated = true;
        SqliteStatement store(*statements_, "INSERT INTO accounts (player_id, device_id) VALUES (?1, ?2)");
        store.Bind(1, result.PlayFabId).Bind(2, deviceId).Step();
    }
    result.SessionTicket = IssueTicket(result.PlayFabId, "device:" + deviceId);
    AddCombinedInfo(result);
    transaction.Commit();
    return result;
}

UserAccountInfo LocalBackend::AccountInfo(const std::string& playerId) {
    UserAccountInfo account;
    account.PlayFabId = playerId;
    account.TitleInfo.emplace().TitlePlayerAccount = EntityKey{playerId, "title_player_account"};
    SqliteStatement device(*statements_, "SELECT device_id FROM accounts WHERE player_id = ?1");
    device.Bind(1, playerId);
    if (device.Step()) {
        account.AndroidDeviceId = device.Text(0);
    }
    SqliteStatement identities(*statements_,
                               "SELECT service, user_id FROM identities WHERE player_id = ?1 ORDER BY user_id");
    identities.Bind(1, playerId);
    while (identities.Step()) {
        account.PlatformUserIds.emplace(identities.Text(0), identities.Text(1));
    }
    return account;
}

std::variant<UserAccountInfo, PlayFabError> LocalBackend::GetAccountInfo(const std::string& ticket) {
    return Guarded<std::variant<UserAccountInfo, PlayFabError>>(*this, [&]() -> std::variant<UserAccountInfo, PlayFabError> {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return *refused;
        }
        return AccountInfo(playerId);
    });
}

std::optional<PlayFabError> LocalBackend::UnlinkIdentity(const std::string& ticket, const std::string& service) {
    return Guarded<std::optional<PlayFabError>>(*this, [&]() -> std::optional<PlayFabError> {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return refused;
        }
        Transaction transaction(*this);
        SqliteStatement unlink(*statements_, "DELETE FROM identities WHERE player_id = ?1 AND service = ?2");
        unlink.Bind(1, playerId).Bind(2, service).Step();
        if (sqlite3_changes(db_) == 0) {
            return Refusal(1014, 400, "AccountNotLinked", "No identity of that service is linked to the account");
        }
        transaction.Commit();
        return std::nullopt;
    });
}

namespace {

std::optional<PlayFabError> RefusalOfProfile(ProfileField field, const std::string& value) {
    if (field == ProfileField::DisplayName) {
        const std::size_t length = engine::text::Utf16Length(value);
        if (length < 3 || length > 25) {
            return PlayFabError{"InvalidParams", "Display name must be between 3 and 25 characters", 1000};
        }
    } else if (value.size() > LocalBackend::kMostAvatarUrlBytes) {
        return PlayFabError{"InvalidParams", "The avatar URL is too long", 1000};
    }
    return std::nullopt;
}

}  // namespace

std::optional<PlayFabError> LocalBackend::UpdateProfile(const std::string& ticket, ProfileField field,
                                                        const std::string& value) {
    return Guarded<std::optional<PlayFabError>>(*this, [&]() -> std::optional<PlayFabError> {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return refused;
        }
        if (auto refused = RefusalOfProfile(field, value)) {
            return refused;
        }
        Transaction transaction(*this);
        SqliteStatement update(*statements_, field == ProfileField::DisplayName
                                                 ? "INSERT INTO profiles (player_id, display_name) VALUES (?1, ?2) "
                                                   "ON CONFLICT (player_id) DO UPDATE SET display_name = excluded.display_name"
                                                 : "INSERT INTO profiles (player_id, avatar_url) VALUES (?1, ?2) "
                                                   "ON CONFLICT (player_id) DO UPDATE SET avatar_url = excluded.avatar_url");
        update.Bind(1, playerId).Bind(2, value).Step();
        transaction.Commit();
        return std::nullopt;
    });
}

void LocalBackend::AddCombinedInfo(LoginResult& login) {
    login.AccountInfo = AccountInfo(login.PlayFabId);
    PlayerProfileModel& profile = login.PlayerProfile.emplace();
    SqliteStatement names(*statements_, "SELECT display_name, avatar_url FROM profiles WHERE player_id = ?1");
    names.Bind(1, login.PlayFabId);
    if (names.Step()) {
        profile.DisplayName = names.Text(0);
        profile.AvatarUrl = names.Text(1);
    }
    SqliteStatement tags(*statements_, "SELECT tag FROM tags WHERE player_id = ?1 ORDER BY tag");
    tags.Bind(1, login.PlayFabId);
    while (tags.Step()) {
        profile.Tags.push_back({"title.ringword." + tags.Text(0)});
    }
    SqliteStatement statistics(*statements_, "SELECT name, value FROM statistics WHERE player_id = ?1 ORDER BY name");
    statistics.Bind(1, login.PlayFabId);
    while (statistics.Step()) {
        profile.Statistics.push_back({statistics.Text(0), static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                              statistics.Int(1), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max())),
                                      0});
    }
}

std::variant<GetPlayerSegmentsResult, PlayFabError> LocalBackend::GetPlayerSegments(const std::string& ticket) {
    using Result = std::variant<GetPlayerSegmentsResult, PlayFabError>;
    return Guarded<Result>(*this, [&]() -> Result {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return *refused;
        }
        std::vector<std::string> names{"All Players"};
        SqliteStatement tags(*statements_, "SELECT tag FROM tags WHERE player_id = ?1 ORDER BY tag");
        tags.Bind(1, playerId);
        while (tags.Step()) {
            names.push_back(tags.Text(0));
        }
        return GetPlayerSegmentsResult{std::move(names)};
    });
}

std::variant<LoginResult, PlayFabError> LocalBackend::LoginWithIdentity(const std::string& service, const std::string& userId) {
    using Result = std::variant<LoginResult, PlayFabError>;
    return Guarded<Result>(*this, [&]() -> Result {
        Transaction transaction(*this);
        SqliteStatement find(*statements_, "SELECT player_id FROM identities WHERE service = ?1 AND user_id = ?2");
        find.Bind(1, service).Bind(2, userId);
        if (!find.Step()) {
            return Refusal(1001, 400, "AccountNotFound", "No account is linked to that identity");
        }
        LoginResult result;
        result.PlayFabId = find.Text(0);
        // Not tied to a device: the same identity signed in on another device must not end this one's ticket.
        result.SessionTicket = IssueTicket(result.PlayFabId, "");
        AddCombinedInfo(result);
        transaction.Commit();
        return result;
    });
}

// The redemption is committed with the call that made it (at once outside a group), so a code is good once
// even across a restart; redemptions past their code's expiry are forgotten.
std::optional<PlayFabError> LocalBackend::Redeem(const std::string& tokenId, std::int64_t expiresAt) {
    SqliteStatement forget(*statements_, "DELETE FROM redeemed_tokens WHERE expires <= ?1");
    forget.Bind(1, NowSeconds()).Step();
    SqliteStatement redeem(*statements_, "INSERT OR IGNORE INTO redeemed_tokens (token_id, expires) VALUES (?1, ?2)");
    redeem.Bind(1, tokenId).Bind(2, expiresAt).Step();
    if (sqlite3_changes(db_) == 0) {
        PlayFabError refused = rest::CredentialRefused("google");
        refused.ErrorMessage += ": it was redeemed before";
        return refused;
    }
    return std::nullopt;
}

std::variant<std::string, PlayFabError> LocalBackend::UserOfCredential(const std::string& service,
                                                                       const std::string& credential) {
    using Result = std::variant<std::string, PlayFabError>;
    return Guarded<Result>(*this, [&]() -> Result {
        const std::optional<signin::Platform> platform = PlatformOfService(service);
        if (!platform) {
            return rest::CredentialRefused(service);
        }
        const auto verified = signin::PlatformTokens::Verify(platformSecret_, *platform, credential,
                                                             signin::PlatformTokens::kAppId, NowSeconds());
        if (const auto* refusal = std::get_if<signin::TokenRefusal>(&verified)) {
            PlayFabError refused = rest::CredentialRefused(service);
            refused.ErrorMessage += std::string(": ") + signin::PlatformTokens::Describe(*refusal);
            return refused;
        }
        const auto& claims = std::get<signin::TokenClaims>(verified);
        if (*platform == signin::Platform::Google) {
            if (auto refused = Redeem(claims.tokenId, claims.expiresAt)) {
                return *refused;
            }
        }
        return claims.userId;
    });
}

std::optional<PlayFabError> LocalBackend::LinkIdentity(const std::string& ticket, const std::string& service,
                                                       const std::string& userId, bool force) {
    return Guarded<std::optional<PlayFabError>>(*this, [&]() -> std::optional<PlayFabError> {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return refused;
        }
        Transaction transaction(*this);
        SqliteStatement holder(*statements_, "SELECT player_id FROM identities WHERE service = ?1 AND user_id = ?2");
        holder.Bind(1, service).Bind(2, userId);
        if (holder.Step() && holder.Text(0) != playerId && !force) {
            return Refusal(1011, 400, "LinkedAccountAlreadyClaimed", "The identity belongs to another account");
        }
        SqliteStatement link(*statements_,
                             "INSERT INTO identities (service, user_id, player_id) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT(service, user_id) DO UPDATE SET player_id = excluded.player_id");
        link.Bind(1, service).Bind(2, userId).Bind(3, playerId).Step();
        transaction.Commit();
        return std::nullopt;
    });
}

std::optional<PlayFabError> LocalBackend::LinkDevice(const std::string& ticket, const std::string& deviceId, bool force) {
    return Guarded<std::optional<PlayFabError>>(*this, [&]() -> std::optional<PlayFabError> {
        std::string playerId;
        if (auto refused = RefusalOfTicket(ticket, playerId)) {
            return refused;
        }
        Transaction transaction(*this);
        SqliteStatement holder(*statements_, "SELECT player_id FROM accounts WHERE device_id = ?1");
        holder.Bind(1, deviceId);
        if (holder.Step() && holder.Text(0) != playerId) {
            if (!force) {
                return Refusal(1012, 400, "LinkedDeviceAlreadyClaimed", "The device id belongs to another account");
            }
            // The other account keeps a device id of its own that no device signs in with.
            SqliteStatement release(*statements_, "UPDATE accounts SET device_id = ?1 WHERE player_id = ?2");
            release.Bind(1, "released-" + engine::SecureRandom::Hex(16)).Bind(2, holder.Text(0)).Step();
        }
        SqliteStatement link(*statements_, "UPDATE accounts SET device_id = ?1 WHERE player_id = ?2");
        link.Bind(1, deviceId).Bind(2, playerId).Step();
        transaction.Commit();
        return std::nullopt;
    });
}

}  // namespace sdk::playfab

/*
 * Turns the backend's JSON answers into AuthenticateResult and PlayerDataResult. Small readers
 * take one member each and throw Malformed with a member's name when the form is wrong; the two
 * public readers catch it, fill in the reason and return nothing. An absent or null member leaves
 * a default value or an empty optional, except that an inventory item must have its ItemId. Each
 * result is built in a local and returned at the end, so a caller does not see a half-filled one.
 * CacheCurrentVersions is a separate step for a result whose versions are already read.
 */
#include "PlayFab/AuthenticateResult.h"

#include <fmt/format.h>

#include "Data/Config/GameVersionHandler.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"

namespace {

// A member of the wrong form: the whole answer is refused, as half a player is worse than none.
struct Malformed {
    std::string member;
};

// Treats null like an absent member, so the readers test for one case only. The pointer leads into
// the object and holds only as long as that JSON does.
const serial::Json* Member(const serial::Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::int64_t ReadInteger(const serial::Json& object, const char* key) {
    const serial::Json* value = Member(object, key);
    if (!value) {
        return 0;
    }
    // Tests how the number is stored, not its value: 5 passes, 5.0 is refused.
    if (!value->is_number_integer()) {
        throw Malformed{key};
    }
    return value->get<std::int64_t>();
}

std::string ReadText(const serial::Json& object, const char* key) {
    const serial::Json* value = Member(object, key);
    if (value && !value->is_string()) {
        throw Malformed{key};
    }
    return value ? value->get<std::string>() : std::string();
}

std::optional<AppVersion> ReadVersion(const serial::Json& object, const char* key) {
    const serial::Json* value = Member(object, key);
    if (!value) {
        return std::nullopt;
    }
    auto version = value->is_string() ? AppVersion::Parse(value->get_ref<const std::string&>()) : std::nullopt;
    if (!version) {
        throw Malformed{key};
    }
    return version;
}

template <class V>
V ReadRecord(const serial::Json& value, const char* key) {
    try {
        return serial::FromJson<V>(value);
    } catch (const serial::Error&) {
        // Replaces the decoder's error with the outer member's name: a bad field inside one friend
        // is reported as "friends".
        throw Malformed{key};
    }
}

// Entry texts as the backend stores them; an entry given as JSON is taken as its text.
std::map<std::string, std::string> ReadEntries(const serial::Json& object) {
    std::map<std::string, std::string> entries;
    const serial::Json* value = Member(object, "readOnlyEntries");
    if (!value) {
        return entries;
    }
    if (!value->is_object()) {
        throw Malformed{"readOnlyEntries"};
    }
    for (const auto& [key, entry] : value->items()) {
        // dump() would put quotes and escapes around a string, so strings are taken directly. The
        // number 5 becomes the text 5, and a null entry becomes the text null.
        entries[key] = entry.is_string() ? entry.get<std::string>() : entry.dump();
    }
    return entries;
}

std::shared_ptr<sdk::playfab::ItemInstance> ReadItem(const serial::Json& item) {
    if (!item.is_object()) {
        throw Malformed{"inventory"};
    }
    auto instance = std::make_shared<sdk::playfab::ItemInstance>();
    instance->ItemId = ReadText(item, "ItemId");
    instance->ItemInstanceId = ReadText(item, "ItemInstanceId");
    instance->ItemClass = ReadText(item, "ItemClass");
    instance->CatalogVersion = ReadText(item, "CatalogVersion");
    if (const serial::Json* uses = Member(item, "RemainingUses")) {
        // Compared as 64 bits before the narrowing below, so 2147483648 is refused instead of
        // turning into another number.
        if (!uses->is_number_integer() || uses->get<std::int64_t>() < INT32_MIN || uses->get<std::int64_t>() > INT32_MAX) {
            throw Malformed{"RemainingUses"};
        }
        instance->RemainingUses = uses->get<std::int32_t>();
    }
    // ReadText gives an empty text for an absent member, so this check is what makes ItemId
    // required. The other texts may be missing.
    if (instance->ItemId.empty()) {
        throw Malformed{"ItemId"};
    }
    return instance;
}

PlayerDataResult ReadPlayerData(const serial::Json& data) {
    if (!data.is_object()) {
        throw Malformed{"playerData"};
    }
    PlayerDataResult player;
    player.firstLoginTime = ReadInteger(data, "firstLoginTime");
    if (const serial::Json* keys = Member(data, "additionalReadOnlyKeys")) {
        player.additionalReadOnlyKeys = ReadRecord<std::vector<std::string>>(*keys, "additionalReadOnlyKeys");
    }
    player.readOnlyEntries = ReadEntries(data);
    if (const serial::Json* inventory = Member(data, "inventory")) {
        if (!inventory->is_array()) {
            throw Malformed{"inventory"};
        }
        // Created before the loop, so an empty array gives an empty list, which stays distinct
        // from an answer without an inventory.
        player.inventory.emplace();
        for (const auto& item : *inventory) {
            player.inventory->push_back(ReadItem(item));
        }
    }
    if (const serial::Json* currencies = Member(data, "virtualCurrency")) {
        player.virtualCurrency = ReadRecord<std::map<std::string, std::int32_t>>(*currencies, "virtualCurrency");
    }
    if (const serial::Json* friends = Member(data, "friends")) {
        player.friends = ReadRecord<std::vector<std::shared_ptr<MiniPlayerStats>>>(*friends, "friends");
    }
    if (const serial::Json* games = Member(data, "friendGames")) {
        if (!games->is_array()) {
            throw Malformed{"friendGames"};
        }
        // The games are copied as raw JSON. Only the array itself is checked here, not the form of
        // its elements.
        player.friendGames = std::vector<serial::Json>(games->begin(), games->end());
    }
    return player;
}

void Explain(std::string* reason, const std::string& member) {
    // The reason is optional; without it the caller learns of the failure only from the empty
    // result.
    if (reason) {
        *reason = fmt::format("\"{}\" is not of its form", member);
    }
}

}  // namespace

// Shares ReadPlayerData with AuthenticateResult::Read, so player data that arrives alone is held
// to the same rules as player data inside a whole answer.
std::optional<PlayerDataResult> ReadPlayerDataResult(const serial::Json& data, std::string* reason) {
    try {
        return ReadPlayerData(data);
    } catch (const Malformed& malformed) {
        Explain(reason, malformed.member);
        return std::nullopt;
    }
}

std::optional<AuthenticateResult> AuthenticateResult::Read(const serial::Json& data, std::string* reason) {
    try {
        if (!data.is_object()) {
            // Thrown inside the try, so an answer that is no object takes the same way out as a
            // bad member, with "authenticate" as the name in the reason.
            throw Malformed{"authenticate"};
        }
        AuthenticateResult result;
        if (const serial::Json* player = Member(data, "playerData")) {
            // A fault deep in the player data, such as one item without an ItemId, throws through
            // here and refuses the whole answer, server time and versions included.
            result.playerData = ReadPlayerData(*player);
        }
        result.serverTime = ReadInteger(data, "serverTime");
        result.catalogVersion = ReadText(data, "catalogVersion");
        if (const serial::Json* versions = Member(data, "versions")) {
            result.versions = ReadRecord<std::vector<std::shared_ptr<TitleDataVersionMap>>>(*versions, "versions");
        }
        if (const serial::Json* apps = Member(data, "appVersions")) {
            if (!apps->is_object()) {
                throw Malformed{"appVersions"};
            }
            // Each of the two versions may be missing on its own and then stays empty.
            result.appVersions.minimumAppVersion = ReadVersion(*apps, "minimumAppVersion");
            result.appVersions.currentAppVersion = ReadVersion(*apps, "currentAppVersion");
        }
        result.prevVersion = ReadVersion(data, "prevVersion");
        if (const serial::Json* settings = Member(data, "settings")) {
            result.settings = ReadRecord<ServerSettings>(*settings, "settings");
        }
        return result;
    } catch (const Malformed& malformed) {
        Explain(reason, malformed.member);
        return std::nullopt;
    }
}

void AuthenticateResult::CacheCurrentVersions() {
    // A map once chosen is kept, even if versions changes afterwards, so versions has to be filled
    // before the first call. If the choice gave null, the next call tries again.
    if (!CurrentVersions) {
        CurrentVersions = GameVersionHandler::GetCurrentVersionMap(&versions);
    }
}

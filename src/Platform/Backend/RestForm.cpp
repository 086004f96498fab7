/*
 * Translates the client's requests and results to the JSON of the REST form and back, with the
 * writer and the reader of a message kept side by side so that they agree on the member names.
 * Readers look members up through small helpers that answer a missing or mistyped member with null
 * or a fallback instead of throwing. A reader that cannot do without a member returns none.
 * Answers enter as text through ReadEnvelope, which separates data from error before a reader sees
 * them. The sign-in platform table supplies the names that differ between services.
 */
#include "Platform/Backend/RestForm.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <utility>

#include "Platform/Backend/SignInPlatforms.h"
#include "Platform/Json/BoundedParse.h"

namespace sdk::playfab::rest {

namespace {

using nlohmann::json;

// The text of `key` in `object`, or `fallback` when it is missing or not text.
std::string TextOf(const json& object, const char* key, std::string fallback = {}) {
    // On a value that is not an object, find gives end(). That is why nested lookups, such as the
    // text of a member of Member(...), need no check of the outer value.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

// Only a JSON true counts: a missing member, 1 and "true" all read as false.
bool FlagOf(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// The value as a whole number that fits 32 bits, else none.
std::optional<std::int32_t> Int32Of(const json& value) {
    // A number written as 4.0 is parsed as floating point and is refused, although its value is
    // whole.
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // The parser stores non-negative numbers as unsigned. Read as signed, 18446744073709551615
    // would turn into -1 and pass the range check further down, so this case is compared unsigned.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? std::nullopt
                   : std::optional<std::int32_t>(static_cast<std::int32_t>(number));
    }
    const auto number = value.get<std::int64_t>();
    return number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()
               ? std::nullopt
               : std::optional<std::int32_t>(static_cast<std::int32_t>(number));
}

// A whole number of `key` that fits 32 bits, else `fallback`.
std::int32_t CodeOf(const json& object, const char* key, std::int32_t fallback) {
    const auto found = object.find(key);
    // A number out of range gives the fallback too: 2147483648 is not wrapped to a negative value.
    return found == object.end() ? fallback : Int32Of(*found).value_or(fallback);
}

// A code without a case, 429 for example, is written as "Error".
const char* StatusName(std::int32_t httpCode) {
    switch (httpCode) {
        case 200: return "OK";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 404: return "NotFound";
        case 408: return "RequestTimeout";
        case 500: return "InternalServerError";
        case 503: return "ServiceUnavailable";
        default: return "Error";
    }
}

// The answer's HTTP status is the error's, unless the transfer said 200 and the envelope names another.
PlayFabError ReadError(const json& envelope, long httpStatus) {
    // The details may be any JSON value and are kept as its text; missing or null they become an
    // empty string. ErrorEnvelope parses that text again when it writes the error.
    const auto details = envelope.find("errorDetails");
    // With HTTP 200 and "code" 400 the error's HttpCode is 400; with HTTP 500 and "code" 400 it is
    // 500.
    return PlayFabError(TextOf(envelope, "error", "UnknownError"), TextOf(envelope, "errorMessage"),
                        CodeOf(envelope, "errorCode", 0),
                        httpStatus != 200 ? static_cast<std::int32_t>(httpStatus)
                                          : CodeOf(envelope, "code", static_cast<std::int32_t>(httpStatus)),
                        details == envelope.end() || details->is_null() ? std::string() : details->dump());
}

// Returns a reference, either into object or to one shared null that lives as long as the program.
// Callers may bind the result without a copy, but only while object itself is alive, so it must
// not be a temporary.
const json& Member(const json& object, const char* key) {
    static const json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

// The avatar's key in an update is "ImageUrl", whereas the profile in a login answer names it
// "AvatarUrl". ReadProfile therefore cannot use this function.
const char* ProfileKey(ProfileField field) { return field == ProfileField::DisplayName ? "DisplayName" : "ImageUrl"; }

}  // namespace

// The error code is the same number as RestClient::kNoAnswerErrorCode, and the two must stay
// equal. A status of 200 or 0 tells nothing about the failure and becomes 503; a status such as
// 502 is kept.
PlayFabError UnreadableAnswer(long httpStatus, std::string message) {
    return PlayFabError("ServiceUnavailable", std::move(message), 1123,
                        httpStatus == 200 || httpStatus <= 0 ? 503 : static_cast<std::int32_t>(httpStatus));
}

Reply ReadEnvelope(long httpStatus, std::string_view body) {
    json envelope = serial::ParseBounded(body);
    if (!envelope.is_object()) {
        return UnreadableAnswer(httpStatus, "The backend's answer is not an envelope");
    }
    // One sign is enough to make the answer an error. The "error" member counts by its presence,
    // even when it is null, and every status but 200 counts, 204 included. A missing or unreadable
    // "code" is taken as 200.
    if (envelope.contains("error") || httpStatus != 200 || CodeOf(envelope, "code", 200) != 200) {
        return ReadError(envelope, httpStatus);
    }
    // A success whose "data" is missing or not an object is still a success and gives {}, so
    // callers receive an object in every case.
    json data = Member(envelope, "data");
    return data.is_object() ? std::move(data) : json::object();
}

// Writes what ReadEnvelope takes for a success: code 200 and no "error" member.
std::string DataEnvelope(const json& data) {
    return json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump();
}

std::string ErrorEnvelope(const PlayFabError& error) {
    json envelope{{"code", error.HttpCode},
                  {"status", StatusName(error.HttpCode)},
                  {"error", error.Error},
                  {"errorCode", error.ErrorCode},
                  {"errorMessage", error.ErrorMessage}};
    // Parsed so that the details nest as JSON. Put in as text they would arrive quoted, and
    // ReadError would keep the quotes and escapes.
    if (!error.ErrorDetails.empty()) {
        envelope["errorDetails"] = serial::ParseBounded(error.ErrorDetails);
    }
    return envelope.dump();
}

json LoginBody(const std::string& titleId, const std::string& deviceId) {
    return {{"TitleId", titleId},
            {"AndroidDeviceId", deviceId},
            {"AndroidDevice", "ringword"},
            {"CreateAccount", true},
            {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}};
}

// Asks for no new account, unlike LoginBody: "CreateAccount" is false here and true for the device
// sign-in. The key of the credential is given at run time, since each platform names it
// differently.
json CredentialLoginBody(const std::string& titleId, const char* field, const std::string& credential) {
    return {{"TitleId", titleId},
            {field, credential},
            {"CreateAccount", false},
            {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}};
}

json CredentialLinkBody(const char* field, const std::string& credential, bool force) {
    return {{field, credential}, {"ForceLink", force}};
}

// Only the credential is required, and an empty text still counts as one. "ForceLink" must be a
// JSON true to force; missing or mistyped, it reads as false.
std::optional<CredentialBody> ReadCredentialBody(const json& body, const char* field) {
    const json& credential = Member(body, field);
    const json& force = Member(body, "ForceLink");
    if (!credential.is_string()) {
        return std::nullopt;
    }
    return CredentialBody{credential.get<std::string>(), force.is_boolean() && force.get<bool>()};
}

// Whatever is not DisplayName is treated as the avatar, here and in ProfileKey. A further
// ProfileField needs its own case in both, or its value would be sent as the avatar.
const char* ProfilePath(ProfileField field) {
    return field == ProfileField::DisplayName ? "/Client/UpdateUserTitleDisplayName" : "/Client/UpdateAvatarUrl";
}

json ProfileBody(ProfileField field, const std::string& value) { return json{{ProfileKey(field), value}}; }

std::optional<std::string> ReadProfileBody(const json& body, ProfileField field) {
    const json& value = Member(body, ProfileKey(field));
    // An empty text is a value and is returned; only a missing or mistyped member gives none.
    return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

json GoogleLoginBody(const std::string& titleId, const std::string& serverAuthCode) {
    return CredentialLoginBody(titleId, kServerAuthCode, serverAuthCode);
}

json GoogleLinkBody(const std::string& serverAuthCode, bool force) {
    return CredentialLinkBody(kServerAuthCode, serverAuthCode, force);
}

// Goes through ReadCredentialBody, so the rules for an empty code and for a missing "ForceLink"
// are the same as there.
std::optional<GoogleCodeBody> ReadGoogleCodeBody(const json& body) {
    const auto code = ReadCredentialBody(body, kServerAuthCode);
    if (!code) {
        return std::nullopt;
    }
    return GoogleCodeBody{code->credential, code->force};
}

PlayFabError CredentialRefused(const std::string& service) {
    const SignInPlatform* platform = SignInPlatformOf(service);
    // A service without a row is answered with Facebook's refusal. The pointer read below thus
    // depends on the table keeping its "facebook" row.
    if (platform == nullptr) {
        platform = SignInPlatformOf("facebook");
    }
    return PlayFabError(platform->refusalCode, platform->refusalMessage, 0, 400);
}

// Gives null for a service without a row, so callers must check the result before they use it as a
// path.
const char* UnlinkPath(const std::string& service) {
    const SignInPlatform* platform = SignInPlatformOf(service);
    return platform == nullptr ? nullptr : platform->unlink;
}

PlayFabError NotLinked() {
    return PlayFabError("AccountNotLinked", "No identity of that service is linked to the account", 1014, 400);
}

namespace {

json AccountInfoJson(const UserAccountInfo& account) {
    json info{{"PlayFabId", account.PlayFabId}, {"Created", account.Created}};
    // Optional parts are left out rather than written as null or empty. ReadAccountInfo turns a
    // missing part back into an absent or empty field, so the difference survives the round trip.
    if (const auto& title = account.TitleInfo) {
        info["TitleInfo"] = {{"Created", title->Created}};
        if (title->TitlePlayerAccount) {
            info["TitleInfo"]["TitlePlayerAccount"] = {{"Id", title->TitlePlayerAccount->Id},
                                                       {"Type", title->TitlePlayerAccount->Type}};
        }
    }
    if (!account.AndroidDeviceId.empty()) {
        info["AndroidDeviceInfo"] = {{"AndroidDeviceId", account.AndroidDeviceId}};
    }
    // Goes by the table and not by the account's map: an id stored under a service that has no row
    // is not written.
    for (const SignInPlatform& platform : SignInPlatforms()) {
        if (const auto linked = account.PlatformUserIds.find(platform.service); linked != account.PlatformUserIds.end()) {
            info[platform.infoMember] = {{platform.idField, linked->second}};
        }
    }
    return info;
}

// Epoch milliseconds do not fit 32 bits, so CodeOf cannot read them: 1700000000000 would give its
// fallback. Missing or not whole, the time is 0.
std::int64_t MillisOf(const json& object, const char* key) {
    const json& value = Member(object, key);
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

// fallbackId stands in when the info names no id of its own. ReadLoginData passes the id of the
// login; ReadAccountInfoData passes an empty one, having already refused info without an id.
UserAccountInfo ReadAccountInfo(const json& info, const std::string& fallbackId) {
    UserAccountInfo account;
    account.PlayFabId = TextOf(info, "PlayFabId", fallbackId);
    account.Created = MillisOf(info, "Created");
    if (const json& title = Member(info, "TitleInfo"); title.is_object()) {
        UserTitleInfo& read = account.TitleInfo.emplace();
        read.Created = MillisOf(title, "Created");
        if (const json& entity = Member(title, "TitlePlayerAccount"); entity.is_object()) {
            read.TitlePlayerAccount = EntityKey{TextOf(entity, "Id"), TextOf(entity, "Type")};
        }
    }
    account.AndroidDeviceId = TextOf(Member(info, "AndroidDeviceInfo"), "AndroidDeviceId");
    for (const SignInPlatform& platform : SignInPlatforms()) {
        // An empty id counts as not linked, so a service found in PlatformUserIds after reading
        // has an id that is not empty.
        if (std::string id = TextOf(Member(info, platform.infoMember), platform.idField); !id.empty()) {
            account.PlatformUserIds.emplace(platform.service, std::move(id));
        }
    }
    return account;
}

// With neither account info nor profile the payload is {}, not null.
json InfoPayload(const LoginResult& login) {
    json payload = json::object();
    if (login.AccountInfo) {
        payload["AccountInfo"] = AccountInfoJson(*login.AccountInfo);
    }
    if (const auto& profile = login.PlayerProfile) {
        json tags = json::array();
        for (const TagModel& tag : profile->Tags) {
            tags.push_back({{"TagValue", tag.TagValue}});
        }
        json statistics = json::array();
        for (const StatisticModel& statistic : profile->Statistics) {
            statistics.push_back({{"Name", statistic.Name}, {"Value", statistic.Value}, {"Version", statistic.Version}});
        }
        payload["PlayerProfile"] = {{"DisplayName", profile->DisplayName},
                                    {"AvatarUrl", profile->AvatarUrl},
                                    {"Tags", std::move(tags)},
                                    {"Statistics", std::move(statistics)}};
    }
    return payload;
}

// Reads leniently: a tag without a value or a statistic without a name is dropped and the others
// are kept, and a number that does not read becomes 0. ReadItemList is stricter and gives up the
// whole list for one bad entry.
PlayerProfileModel ReadProfile(const json& data) {
    PlayerProfileModel profile;
    profile.DisplayName = TextOf(data, "DisplayName");
    profile.AvatarUrl = TextOf(data, "AvatarUrl");
    if (const json& tags = Member(data, "Tags"); tags.is_array()) {
        for (const json& tag : tags) {
            if (const std::string value = TextOf(tag, "TagValue"); !value.empty()) {
                profile.Tags.push_back({value});
            }
        }
    }
    if (const json& statistics = Member(data, "Statistics"); statistics.is_array()) {
        for (const json& statistic : statistics) {
            if (const std::string name = TextOf(statistic, "Name"); !name.empty()) {
                profile.Statistics.push_back({name, CodeOf(statistic, "Value", 0), CodeOf(statistic, "Version", 0)});
            }
        }
    }
    return profile;
}

}  // namespace

// The session ticket also serves as the entity token, and PlayFabId as the id of the entity.
// ReadLoginData reads only the outer members and ignores "EntityToken".
json LoginData(const LoginResult& login) {
    return {{"PlayFabId", login.PlayFabId},
            {"SessionTicket", login.SessionTicket},
            {"NewlyCreated", login.NewlyCreated},
            {"EntityToken", {{"EntityToken", login.SessionTicket}, {"Entity", {{"Id", login.PlayFabId}, {"Type", "title_player_account"}}}}},
            {"InfoResultPayload", InfoPayload(login)}};
}

std::optional<LoginResult> ReadLoginData(const json& data) {
    LoginResult login;
    login.PlayFabId = TextOf(data, "PlayFabId");
    login.SessionTicket = TextOf(data, "SessionTicket");
    login.NewlyCreated = FlagOf(data, "NewlyCreated");
    // Id and ticket are the two members a login must have. Trouble in the payload, by contrast,
    // leaves AccountInfo or PlayerProfile absent and the login stands.
    if (login.PlayFabId.empty() || login.SessionTicket.empty()) {
        return std::nullopt;
    }
    const json& payload = Member(data, "InfoResultPayload");
    if (const json& account = Member(payload, "AccountInfo"); account.is_object()) {
        login.AccountInfo = ReadAccountInfo(account, login.PlayFabId);
    }
    if (const json& profile = Member(payload, "PlayerProfile"); profile.is_object()) {
        login.PlayerProfile = ReadProfile(profile);
    }
    return login;
}

json AccountInfoData(const UserAccountInfo& account) { return {{"AccountInfo", AccountInfoJson(account)}}; }

std::optional<UserAccountInfo> ReadAccountInfoData(const json& data) {
    const json& info = Member(data, "AccountInfo");
    // The id is checked here because ReadAccountInfo would accept info without one and fill in its
    // fallback.
    if (!info.is_object() || TextOf(info, "PlayFabId").empty()) {
        return std::nullopt;
    }
    return ReadAccountInfo(info, {});
}

json ExecuteFunctionBody(const ExecuteFunctionRequest& request, const std::string& entityId) {
    json body{{"FunctionName", request.FunctionName},
              {"FunctionParameter", request.FunctionParameter},
              {"GeneratePlayStreamEvent", request.GeneratePlayStreamEvent},
              {"Entity", {{"Id", entityId}, {"Type", "title_player_account"}}}};
    // The call id travels among the custom tags and only when there is one. The reader gives an
    // empty CallId when the tag is missing, so both ends agree on "no id".
    if (!request.CallId.empty()) {
        body["CustomTags"] = {{"CallId", request.CallId}};
    }
    return body;
}

std::optional<ExecuteFunctionRequest> ReadExecuteFunctionBody(const json& body, const std::string& ticket) {
    ExecuteFunctionRequest request;
    request.FunctionName = TextOf(body, "FunctionName");
    if (request.FunctionName.empty()) {
        return std::nullopt;
    }
    // A parameter that is missing and one sent as null both become JSON null and cannot be told
    // apart afterwards.
    request.FunctionParameter = Member(body, "FunctionParameter");
    request.GeneratePlayStreamEvent = FlagOf(body, "GeneratePlayStreamEvent");
    request.CallId = TextOf(Member(body, "CustomTags"), "CallId");
    // The ticket is not part of the body; the caller supplies it.
    request.SessionTicket = ticket;
    return request;
}

json ExecuteFunctionData(const ExecuteFunctionResult& result) {
    json data{{"FunctionName", result.FunctionName},
              {"FunctionResult", result.FunctionResult},
              {"FunctionResultTooLarge", result.FunctionResultTooLarge}};
    // A function that failed was still called and answered. Its error goes inside the data, not
    // beside it, so ReadEnvelope sees a success and the caller finds the failure in the result.
    if (result.Error) {
        data["Error"] = {{"Error", result.Error->Error},
                         {"Message", result.Error->Message},
                         {"StackTrace", result.Error->StackTrace}};
    }
    return data;
}

// No member is required here: {} reads as a result with an empty name, a null FunctionResult and
// no error.
std::optional<ExecuteFunctionResult> ReadExecuteFunctionData(const json& data) {
    ExecuteFunctionResult result;
    result.FunctionName = TextOf(data, "FunctionName");
    result.FunctionResult = Member(data, "FunctionResult");
    result.FunctionResultTooLarge = FlagOf(data, "FunctionResultTooLarge");
    if (const json& error = Member(data, "Error"); error.is_object()) {
        result.Error = FunctionExecutionError{TextOf(error, "Error"), TextOf(error, "Message"), TextOf(error, "StackTrace")};
    }
    return result;
}

std::string DirectFunctionUrl(const std::string& host, const std::string& functionName) {
    // The name is cut at its first dash, so "GrantReward-v2" calls /api/GrantReward. Without a
    // dash find gives npos, and substr keeps the whole name.
    return "http://" + host + "/api/" + functionName.substr(0, functionName.find('-'));
}

json DirectFunctionBody(const DirectFunctionRequest& request) {
    json body{{"IsDirectAzureCall", true},
              {"TitleAuthenticationContext", {{"Id", request.TitleId}}},
              {"CallerEntityProfile",
               {{"Lineage",
                 {{"MasterPlayerAccountId", request.MasterPlayerAccountId},
                  {"TitlePlayerAccountId", request.TitlePlayerAccountId}}}}},
              {"FunctionArgument", request.FunctionParameter}};
    // The key is written even when the option is unset, then as null, which lets the receiver tell
    // "not given" from false.
    body["GeneratePlayStreamEvent"] = request.GeneratePlayStreamEvent ? json(*request.GeneratePlayStreamEvent) : json();
    return body;
}

json WritePlayerEventBody(const WriteClientPlayerEventRequest& request) {
    return {{"EventName", request.EventName}, {"Body", request.Body}};
}

std::optional<WriteClientPlayerEventRequest> ReadWritePlayerEventBody(const json& body, const std::string& ticket) {
    WriteClientPlayerEventRequest request;
    request.EventName = TextOf(body, "EventName");
    if (request.EventName.empty()) {
        return std::nullopt;
    }
    const json& eventBody = Member(body, "Body");
    // Only the event's name is required; a missing body, or one that is not an object, becomes {}.
    request.Body = eventBody.is_object() ? eventBody : json::object();
    request.SessionTicket = ticket;
    return request;
}

json TitleDataBody(const std::vector<std::string>& keys) { return {{"Keys", keys}}; }

// Entries that are not text are skipped. A missing list and an empty one both give an empty
// vector, so the result does not show which it was.
std::vector<std::string> ReadTitleDataKeys(const json& body) {
    std::vector<std::string> keys;
    if (const json& list = Member(body, "Keys"); list.is_array()) {
        for (const json& key : list) {
            if (key.is_string()) {
                keys.push_back(key.get<std::string>());
            }
        }
    }
    return keys;
}

json TitleData(const std::map<std::string, std::string>& values) { return {{"Data", values}}; }

// The map itself must be present, but values in it that are not text are dropped one by one:
// {"Data": {"a": "1", "b": 2}} gives just "a", and {} gives none.
std::optional<std::map<std::string, std::string>> ReadTitleData(const json& data) {
    const json& values = Member(data, "Data");
    if (!values.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> read;
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) {
            read.emplace(key, value.get<std::string>());
        }
    }
    return read;
}

std::string IsoTime(DateTime time) {
    // Rounds down, not toward zero, which matters before 1970: one millisecond before the epoch
    // belongs to 1969-12-31 and leaves 23:59:59.999. A plain cast would give 1970-01-01 and a
    // negative time of day.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    // subseconds() counts in the tick of DateTime, so the three-digit field below relies on that
    // tick being a millisecond.
    const std::chrono::hh_mm_ss clock(time - day);
    // A four-digit year makes 24 characters, which leaves room for the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

namespace {

// The digits at `text[at]` as a number of exactly `count` digits.
std::optional<int> DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // Checked before any character is read, so a text that ends early gives none. The loop takes
    // digits only; a sign or a space fails.
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool CharAt(std::string_view text, std::size_t at, char expected) { return at < text.size() && text[at] == expected; }

}  // namespace

std::optional<DateTime> ReadIsoTime(std::string_view text) {
    // Each part has a fixed place in YYYY-MM-DDTHH:MM:SS, so leading zeros are required: in
    // "2024-5-1" the month's two places hold "5-" and the text is refused.
    const auto year = DigitsAt(text, 0, 4);
    const auto month = DigitsAt(text, 5, 2);
    const auto day = DigitsAt(text, 8, 2);
    const auto hour = DigitsAt(text, 11, 2);
    const auto minute = DigitsAt(text, 14, 2);
    const auto second = DigitsAt(text, 17, 2);
    // The separators are checked here because DigitsAt looks only at its own places. A second of
    // 60 is refused, so a leap second does not read. Month and day are left to the calendar check
    // that follows.
    if (!year || !month || !day || !hour || !minute || !second || !CharAt(text, 4, '-') || !CharAt(text, 7, '-') ||
        !CharAt(text, 10, 'T') || !CharAt(text, 13, ':') || !CharAt(text, 16, ':') || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses days the calendar does not have, such as month 13 or 2023-02-29.
    if (!date.ok()) {
        return std::nullopt;
    }
    // The date and time up to the seconds take places 0 to 18, so a fraction can begin at 19.
    std::size_t at = 19;
    int milliseconds = 0;
    if (CharAt(text, at, '.')) {
        std::size_t digits = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // Further digits are counted but not used, which cuts the fraction instead of rounding
            // it: ".1239" gives 123 ms.
            if (digits < 3) {
                milliseconds = milliseconds * 10 + (text[at] - '0');
            }
        }
        // A dot must be followed by one to seven digits.
        if (digits == 0 || digits > 7) {
            return std::nullopt;
        }
        // Scales a short fraction up to milliseconds: ".5" was read as 5 and becomes 50, then 500.
        for (; digits < 3; ++digits) {
            milliseconds *= 10;
        }
    }
    // The Z may be missing, and the time is taken as UTC either way. An offset such as "+02:00" is
    // left over and fails the check for the end of the text.
    if (CharAt(text, at, 'Z')) {
        ++at;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return DateTime(std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(*hour) +
                    std::chrono::minutes(*minute) + std::chrono::seconds(*second) +
                    std::chrono::milliseconds(milliseconds));
}

namespace {

json ItemInstanceJson(const ItemInstance& item) {
    json entry{{"ItemId", item.ItemId},
               {"ItemInstanceId", item.ItemInstanceId},
               {"ItemClass", item.ItemClass},
               {"CatalogVersion", item.CatalogVersion},
               {"BundleContents", item.BundleContents},
               {"CustomData", item.CustomData}};
    // The three optional members are written only when set; the reader takes a missing one as
    // none.
    if (item.RemainingUses) {
        entry["RemainingUses"] = *item.RemainingUses;
    }
    if (item.Expiration) {
        entry["Expiration"] = IsoTime(*item.Expiration);
    }
    if (item.PurchaseDate) {
        entry["PurchaseDate"] = IsoTime(*item.PurchaseDate);
    }
    return entry;
}

// Absent stays none; present, the member must read as a date.
bool ReadOptionalTime(const json& object, const char* key, std::optional<DateTime>& time) {
    const json& member = Member(object, key);
    if (member.is_null()) {
        return true;
    }
    time = member.is_string() ? ReadIsoTime(member.get<std::string>()) : std::nullopt;
    return time.has_value();
}

// Each entry of `key`, when present, must be text; absent, the list stays empty.
bool ReadTextList(const json& object, const char* key, std::vector<std::string>& list) {
    const json& member = Member(object, key);
    if (member.is_null()) {
        return true;
    }
    if (!member.is_array()) {
        return false;
    }
    // Entries read before a bad one are already in the list when this returns false, so the caller
    // must discard it, as ReadItemInstance does with the whole item.
    for (const json& entry : member) {
        if (!entry.is_string()) {
            return false;
        }
        list.push_back(entry.get<std::string>());
    }
    return true;
}

// Follows ReadTextList: missing or null leaves the map empty, and one value that is not text fails
// the whole member.
bool ReadTextMap(const json& object, const char* key, std::map<std::string, std::string>& map) {
    const json& member = Member(object, key);
    if (member.is_null()) {
        return true;
    }
    if (!member.is_object()) {
        return false;
    }
    for (const auto& [name, value] : member.items()) {
        if (!value.is_string()) {
            return false;
        }
        map.emplace(name, value.get<std::string>());
    }
    return true;
}

std::shared_ptr<ItemInstance> ReadItemInstance(const json& entry) {
    if (!entry.is_object()) {
        return nullptr;
    }
    auto item = std::make_shared<ItemInstance>();
    item->ItemId = TextOf(entry, "ItemId");
    item->ItemInstanceId = TextOf(entry, "ItemInstanceId");
    item->ItemClass = TextOf(entry, "ItemClass");
    item->CatalogVersion = TextOf(entry, "CatalogVersion");
    // A missing count means the item has none. A count that is there but does not read, 1.5 for
    // example, fails the item, since leaving it unset would look the same as an item without a
    // count.
    if (const json& uses = Member(entry, "RemainingUses"); !uses.is_null()) {
        item->RemainingUses = Int32Of(uses);
        if (!item->RemainingUses) {
            return nullptr;
        }
    }
    // ItemId is the only required text; the other three are empty when missing. A date, list or
    // map that is present but malformed fails the item.
    if (item->ItemId.empty() || !ReadOptionalTime(entry, "Expiration", item->Expiration) ||
        !ReadOptionalTime(entry, "PurchaseDate", item->PurchaseDate) ||
        !ReadTextList(entry, "BundleContents", item->BundleContents) ||
        !ReadTextMap(entry, "CustomData", item->CustomData)) {
        return nullptr;
    }
    return item;
}

json ItemListJson(const std::vector<std::shared_ptr<ItemInstance>>& items) {
    json list = json::array();
    for (const auto& item : items) {
        // Null entries are skipped, so the written list can be shorter than the one passed in.
        if (item) {
            list.push_back(ItemInstanceJson(*item));
        }
    }
    return list;
}

// A missing list reads as empty; a list that is not one, or holds an item that does not read, reads as none.
bool ReadItemList(const json& items, std::vector<std::shared_ptr<ItemInstance>>& into) {
    if (items.is_null()) {
        return true;
    }
    if (!items.is_array()) {
        return false;
    }
    for (const json& entry : items) {
        auto item = ReadItemInstance(entry);
        if (!item) {
            return false;
        }
        into.push_back(std::move(item));
    }
    return true;
}

}  // namespace

// The recharge times are written as an empty object, and ReadUserInventoryData does not look at
// them.
json UserInventoryData(const UserInventoryResult& inventory) {
    return {{"Inventory", ItemListJson(inventory.Inventory)},
            {"VirtualCurrency", inventory.VirtualCurrency},
            {"VirtualCurrencyRechargeTimes", json::object()}};
}

std::optional<UserInventoryResult> ReadUserInventoryData(const json& data) {
    UserInventoryResult inventory;
    if (!ReadItemList(Member(data, "Inventory"), inventory.Inventory)) {
        return std::nullopt;
    }
    if (const json& currencies = Member(data, "VirtualCurrency"); !currencies.is_null()) {
        if (!currencies.is_object()) {
            return std::nullopt;
        }
        for (const auto& [code, amount] : currencies.items()) {
            const std::optional<std::int32_t> read = Int32Of(amount);
            // One amount that is not a whole 32-bit number fails the whole inventory: 2147483648
            // gives none rather than an inventory that lacks this currency.
            if (!read) {
                return std::nullopt;
            }
            inventory.VirtualCurrency.emplace(code, *read);
        }
    }
    return inventory;
}

json PurchaseItemBody(const PurchaseItemRequest& request) {
    return {{"ItemId", request.ItemId}, {"VirtualCurrency", request.VirtualCurrency}, {"Price", request.Price}};
}

// All three members are required, and only their types are checked: a price of 100 reads, while
// 100.0 and "100" do not.
std::optional<PurchaseItemRequest> ReadPurchaseItemBody(const json& body) {
    const json& itemId = Member(body, "ItemId");
    const json& currency = Member(body, "VirtualCurrency");
    const json& price = Member(body, "Price");
    if (!itemId.is_string() || !currency.is_string() || !price.is_number_integer()) {
        return std::nullopt;
    }
    return PurchaseItemRequest{itemId.get<std::string>(), currency.get<std::string>(), price.get<std::int64_t>()};
}

json PurchaseItemData(const PurchaseItemResult& result) { return {{"Items", ItemListJson(result.Items)}}; }

std::optional<PurchaseItemResult> ReadPurchaseItemData(const json& data) {
    PurchaseItemResult result;
    // The object check is needed because Member answers null for anything else, and ReadItemList
    // takes null as an empty list. So {} is a purchase without items, but data that is an array or
    // text is none.
    if (!data.is_object() || !ReadItemList(Member(data, "Items"), result.Items)) {
        return std::nullopt;
    }
    return result;
}

json CatalogData(const std::string& itemsText) {
    json items = serial::ParseBounded(itemsText);
    // Text that does not hold an array gives an empty catalogue, so "Catalog" is an array in every
    // case and ReadCatalogData accepts it.
    return {{"Catalog", items.is_array() ? std::move(items) : json::array()}};
}

std::optional<std::string> ReadCatalogData(const json& data) {
    const json& items = Member(data, "Catalog");
    if (!items.is_array()) {
        return std::nullopt;
    }
    // The text is written anew from the parsed items: spacing is gone and object keys come out
    // sorted, so it need not match the text CatalogData was given.
    return items.dump();
}

json PlayerSegmentsData(const GetPlayerSegmentsResult& result) {
    // An absent list is written as no "Segments" member and an empty one as []. The reader keeps
    // the two apart.
    if (!result.SegmentNames) {
        return json::object();
    }
    json segments = json::array();
    for (const std::string& name : *result.SegmentNames) {
        // The result holds names only, so the name serves as the id as well; the reader uses just
        // "Name".
        segments.push_back({{"Id", name}, {"Name", name}});
    }
    return {{"Segments", std::move(segments)}};
}

GetPlayerSegmentsResult ReadPlayerSegmentsData(const json& data) {
    GetPlayerSegmentsResult result;
    const json& segments = Member(data, "Segments");
    if (!segments.is_array()) {
        return result;
    }
    // Set before the loop, so that an empty array reads as a list with no segments and not as an
    // absent list.
    result.SegmentNames.emplace();
    for (const json& segment : segments) {
        if (const json& name = Member(segment, "Name"); name.is_string()) {
            result.SegmentNames->push_back(name.get<std::string>());
        }
    }
    return result;
}

std::string FaultHeaderValue(const BackendFault& fault) {
    return json{{"kind", static_cast<int>(fault.kind)},
                {"errorCode", fault.errorCode},
                {"httpCode", fault.httpCode},
                {"text", fault.text},
                {"seconds", fault.seconds}}
        .dump(-1, ' ', true, json::error_handler_t::replace);
}

std::optional<BackendFault> ReadFaultHeader(std::string_view value) {
    const json fields = serial::ParseBounded(value);
    // -1 covers both a value that is not an object and a kind that is missing or not a whole
    // number.
    const std::int32_t kind = fields.is_object() ? CodeOf(fields, "kind", -1) : -1;
    // The cast below needs a number that has an enumerator. CrashAfterApplying must remain the
    // last kind, because one added after it would be refused here.
    if (kind < 0 || kind > static_cast<int>(BackendFault::Kind::CrashAfterApplying)) {
        return std::nullopt;
    }
    const json& seconds = Member(fields, "seconds");
    BackendFault fault;
    fault.kind = static_cast<BackendFault::Kind>(kind);
    fault.errorCode = CodeOf(fields, "errorCode", 0);
    fault.httpCode = CodeOf(fields, "httpCode", 0);
    fault.text = TextOf(fields, "text");
    // Held between 0 and 60: 90 becomes 60 and -1 becomes 0. A missing or mistyped value is 0.
    fault.seconds = seconds.is_number() ? std::clamp(seconds.get<float>(), 0.0f, 60.0f) : 0.0f;
    return fault;
}

}  // namespace sdk::playfab::rest

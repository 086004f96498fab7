/*
 * Checks the translation between the backend's structs and the JSON that carries them, in both
 * directions. Most tests write a struct with one `rest::` function, read the result back with its
 * partner and compare the fields; others hand a reader literal JSON with missing, mistyped or
 * out-of-range members. Readers report unusable input through an empty result, so tests assert
 * presence before they dereference, and an ASSERT ends the test where going on would touch
 * nothing. How strict a reader is differs by answer: an inventory fails as a whole over one bad
 * member, while a sign-in skips the bad member and keeps the rest.
 */
#include "Platform/Backend/RestForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace rest = sdk::playfab::rest;
using sdk::playfab::PlayFabError;

// One answer and what it must read as. `data` picks the branch: when it is set, the three error
// fields are not looked at; when it is null, they are the whole expectation.
struct EnvelopeCase {
    // Becomes the last part of the test's name through the lambda at the end of the suite, so it
    // has to be unique and made of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    // The HTTP status the answer came with, which may disagree with the `code` inside the body.
    long status;
    const char* body;
    // Expected: the data's dump, or else the error's name, code and HTTP code.
    const char* data;
    const char* error;
    // 0 where the body gives no usable number, as when `errorCode` is the string "1".
    int errorCode;
    // Can differ from `status`: a body with code 401 under HTTP 200 expects 401, and unreadable
    // text under HTTP 200 expects 503.
    int httpCode;
};

// Adds nothing to the GoogleTest base; it exists to tie the parameter type to the suite's name.
class EnvelopeTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeTest, ReadsDataOrTheErrorItCarries) {
    const EnvelopeCase& c = GetParam();
    const rest::Reply reply = rest::ReadEnvelope(c.status, c.body);
    if (c.data) {
        // Has to be an ASSERT: `std::get` on the other alternative throws, which would hide the
        // real mismatch.
        ASSERT_TRUE(std::holds_alternative<nlohmann::json>(reply));
        // Compares compact text, so the expected string is written without spaces.
        EXPECT_EQ(std::get<nlohmann::json>(reply).dump(), c.data);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(reply));
    const auto& error = std::get<PlayFabError>(reply);
    EXPECT_EQ(error.Error, c.error);
    EXPECT_EQ(error.ErrorCode, c.errorCode);
    EXPECT_EQ(error.HttpCode, c.httpCode);
}

// The cases fall into three groups. A body without an error under 200 gives its data, or `{}` when
// the data is absent or not an object. A JSON object with an error, or under another status, gives
// an error: code 200 under HTTP 502 becomes UnknownError with 502. Text that is cut off, empty,
// nested too deeply or not an object becomes ServiceUnavailable 1123, keeping a failing status
// such as 502 but turning 200 into 503. In the last case 99999999999 does not fit 32 bits, so the
// HTTP code falls back to the status, 200.
INSTANTIATE_TEST_SUITE_P(
    Envelopes, EnvelopeTest,
    ::testing::Values(
        EnvelopeCase{"Data", 200, R"({"code":200,"status":"OK","data":{"A":1}})", R"({"A":1})", nullptr, 0, 0},
        EnvelopeCase{"UnknownFieldsIgnored", 200, R"({"code":200,"status":"OK","data":{"A":1},"extra":[1]})",
                     R"({"A":1})", nullptr, 0, 0},
        EnvelopeCase{"NoDataIsEmpty", 200, R"({"code":200,"status":"OK"})", "{}", nullptr, 0, 0},
        EnvelopeCase{"DataNotAnObjectIsEmpty", 200, R"({"code":200,"data":[1,2]})", "{}", nullptr, 0, 0},
        EnvelopeCase{"ErrorEnvelope", 400,
                     R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,)"
                     R"("errorMessage":"bad","errorDetails":{"Keys":["x"]}})",
                     nullptr, "InvalidParams", 1000, 400},
        EnvelopeCase{"ErrorUnder200Status", 200, R"({"code":401,"error":"NotAuthenticated","errorCode":1074})",
                     nullptr, "NotAuthenticated", 1074, 401},
        EnvelopeCase{"Non200WithoutError", 502, R"({"code":200,"data":{}})", nullptr, "UnknownError", 0, 502},
        EnvelopeCase{"Non200NotJson", 502, "<html>Bad gateway</html>", nullptr, "ServiceUnavailable", 1123, 502},
        EnvelopeCase{"Truncated", 200, R"({"code":200,"status":"OK","data":{"A")", nullptr, "ServiceUnavailable",
                     1123, 503},
        EnvelopeCase{"Empty", 200, "", nullptr, "ServiceUnavailable", 1123, 503},
        EnvelopeCase{"NotAnObject", 200, "[1]", nullptr, "ServiceUnavailable", 1123, 503},
        EnvelopeCase{"NestedTooDeeply", 200,
                     R"({"code":200,"data":{"A":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}})",
                     nullptr, "ServiceUnavailable", 1123, 503},
        EnvelopeCase{"CodeOutOfRange", 200, R"({"code":99999999999,"error":"X","errorCode":"1"})", nullptr, "X", 0,
                     200}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the writer of error envelopes to the reader, so a field renamed in just one of them fails
// here.
TEST(RestFormTest, ErrorEnvelopeReadsBackAsTheSameError) {
    const PlayFabError sent("EntityTokenExpired", "expired", 1336, 401, R"({"Why":"old"})");
    const rest::Reply reply = rest::ReadEnvelope(401, rest::ErrorEnvelope(sent));
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(reply));
    const auto& read = std::get<PlayFabError>(reply);
    EXPECT_EQ(read.Error, sent.Error);
    EXPECT_EQ(read.ErrorMessage, sent.ErrorMessage);
    EXPECT_EQ(read.ErrorCode, sent.ErrorCode);
    EXPECT_EQ(read.HttpCode, sent.HttpCode);
    // The details are JSON held as text. Parsing both sides lets spacing and member order differ
    // without failing the test.
    EXPECT_EQ(nlohmann::json::parse(read.ErrorDetails), nlohmann::json::parse(sent.ErrorDetails));
}

// Compares whole JSON objects, so an extra field fails just as a missing one does. The line breaks
// inside the raw strings are plain JSON whitespace and do not count.
TEST(RestFormTest, RequestsCarryTheReferenceFields) {
    sdk::playfab::ExecuteFunctionRequest call;
    call.FunctionName = "finishLevel";
    call.FunctionParameter = {{"level", 3}};
    call.GeneratePlayStreamEvent = true;
    // Has no top-level field in the body: it travels as `CustomTags.CallId`, and the reader puts
    // it back into `CallId`.
    call.CallId = "call-7";
    // Stays out of the body: the exact comparison below has no place for it, and the reader is
    // given the ticket as an argument of its own.
    call.SessionTicket = "secret";
    const nlohmann::json body = rest::ExecuteFunctionBody(call, "P1");
    EXPECT_EQ(body, nlohmann::json::parse(R"({"FunctionName":"finishLevel","FunctionParameter":{"level":3},
        "GeneratePlayStreamEvent":true,"Entity":{"Id":"P1","Type":"title_player_account"},
        "CustomTags":{"CallId":"call-7"}})"));
    const auto read = rest::ReadExecuteFunctionBody(body, "secret");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CallId, "call-7");
    EXPECT_EQ(read->FunctionParameter, call.FunctionParameter);

    EXPECT_EQ(rest::LoginBody("RW", "device-1"), nlohmann::json::parse(R"({"TitleId":"RW","AndroidDeviceId":"device-1",
        "AndroidDevice":"ringword","CreateAccount":true,"InfoRequestParameters":{"GetUserAccountInfo":true}})"));

    rest::DirectFunctionRequest direct;
    // The dash and what follows it must not reach the URL: finishLevel-alice is called at
    // /api/finishLevel.
    direct.FunctionName = "finishLevel-alice";
    direct.FunctionParameter = {{"level", 3}};
    direct.TitleId = "RW";
    direct.MasterPlayerAccountId = "M1";
    direct.TitlePlayerAccountId = "T1";
    EXPECT_EQ(rest::DirectFunctionUrl("localhost:7071", direct.FunctionName), "http://localhost:7071/api/finishLevel");
    // A null member and an absent one are unequal in this comparison, so the body must spell out
    // GeneratePlayStreamEvent as null.
    EXPECT_EQ(rest::DirectFunctionBody(direct), nlohmann::json::parse(R"({"GeneratePlayStreamEvent":null,
        "IsDirectAzureCall":true,"TitleAuthenticationContext":{"Id":"RW"},
        "CallerEntityProfile":{"Lineage":{"MasterPlayerAccountId":"M1","TitlePlayerAccountId":"T1"}},
        "FunctionArgument":{"level":3}})"));
}

// Covers required members that are absent or of the wrong type. A session ticket given as the
// number 7 is refused, not turned into text.
TEST(RestFormTest, AnswersThatLackWhatTheyMustHoldDoNotRead) {
    EXPECT_FALSE(rest::ReadLoginData(nlohmann::json::parse(R"({"PlayFabId":"P1"})")));
    EXPECT_FALSE(rest::ReadLoginData(nlohmann::json::parse(R"({"PlayFabId":"P1","SessionTicket":7})")));
    EXPECT_FALSE(rest::ReadTitleData(nlohmann::json::parse(R"({"Data":"x"})")));
    EXPECT_FALSE(rest::ReadCatalogData(nlohmann::json::parse(R"({"Catalog":{}})")));
    EXPECT_FALSE(rest::ReadExecuteFunctionBody(nlohmann::json::parse(R"({"FunctionParameter":{}})"), "t"));
    // One bad value does not spoil title data: `b` is a number and is dropped, while `a` is kept.
    const auto values = rest::ReadTitleData(nlohmann::json::parse(R"({"Data":{"a":"1","b":2}})"));
    ASSERT_TRUE(values);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the comma between the template arguments.
    EXPECT_EQ(*values, (std::map<std::string, std::string>{{"a", "1"}}));
}

TEST(RestFormTest, FaultHeaderReadsBackAndRefusesUnknownKinds) {
    const auto fault = sdk::playfab::BackendFault::WithError(1123, 503, "ServiceUnavailable");
    const auto read = rest::ReadFaultHeader(rest::FaultHeaderValue(fault));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, fault.kind);
    EXPECT_EQ(read->errorCode, 1123);
    EXPECT_EQ(read->httpCode, 503);
    EXPECT_EQ(read->text, "ServiceUnavailable");
    // Well-formed JSON, so it is the kind that gets refused; the next line covers text that does
    // not parse.
    EXPECT_FALSE(rest::ReadFaultHeader(R"({"kind":99})"));
    EXPECT_FALSE(rest::ReadFaultHeader("not json"));
}

// Reads a full item and checks it member by member, then checks that writing and reading again
// loses nothing the writer puts out.
TEST(RestFormTest, AnInventoryAnswerReadsFieldByFieldAndWritesBackTheSame) {
    const nlohmann::json data = nlohmann::json::parse(R"({"Inventory":[{"ItemId":"H1","ItemInstanceId":"i1",
        "ItemClass":"Hint","CatalogVersion":"v2","RemainingUses":3,"Expiration":"2024-03-05T07:00:00.250Z",
        "PurchaseDate":"2024-02-29T23:59:59Z","BundleContents":["a","b"],"CustomData":{"k":"v"},"UnitPrice":0}],
        "VirtualCurrency":{"CO":120,"DI":-3},"VirtualCurrencyRechargeTimes":{}})");
    const auto read = rest::ReadUserInventoryData(data);
    ASSERT_TRUE(read);
    // Guards the index into the list on the next line.
    ASSERT_EQ(read->Inventory.size(), 1u);
    const sdk::playfab::ItemInstance& item = *read->Inventory[0];
    EXPECT_EQ(item.ItemId, "H1");
    EXPECT_EQ(item.ItemInstanceId, "i1");
    EXPECT_EQ(item.ItemClass, "Hint");
    EXPECT_EQ(item.CatalogVersion, "v2");
    EXPECT_EQ(item.RemainingUses, 3);
    ASSERT_TRUE(item.Expiration && item.PurchaseDate);
    // Counts milliseconds since 1970, so the fraction .250 shows up as the last three digits.
    EXPECT_EQ(item.Expiration->time_since_epoch().count(), 1'709'622'000'250);
    // The last second of a leap day, one second before 1 March 2024 begins at 1'709'251'200'000.
    EXPECT_EQ(item.PurchaseDate->time_since_epoch().count(), 1'709'251'199'000);
    EXPECT_EQ(item.BundleContents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(item.CustomData, (std::map<std::string, std::string>{{"k", "v"}}));
    // Balances are signed: -3 must come through as it is.
    EXPECT_EQ(read->VirtualCurrency, (std::map<std::string, std::int32_t>{{"CO", 120}, {"DI", -3}}));

    // Two written forms are compared, not a written form with `data`, so the check does not depend
    // on how the writer treats members such as UnitPrice.
    const auto again = rest::ReadUserInventoryData(rest::UserInventoryData(*read));
    ASSERT_TRUE(again);
    EXPECT_EQ(rest::UserInventoryData(*again), rest::UserInventoryData(*read));
    // Absent members count as an empty inventory; members that are present with the wrong type are
    // refused, as the next test shows.
    EXPECT_TRUE(rest::ReadUserInventoryData(nlohmann::json::object())) << "nothing held";
}

// Each text spoils a single thing, and the reader must refuse the whole answer instead of
// returning a shortened inventory. Among them are an item without an ItemId, 3000000000 uses,
// which exceeds the 32-bit maximum of 2147483647, a 30 February, and a balance of 1.5, which is
// not rounded.
TEST(RestFormTest, AnInventoryWithAnythingUnreadableIsUnreadableAsAWhole) {
    const char* unreadable[] = {
        R"({"Inventory":{}})",
        R"({"Inventory":[{"ItemInstanceId":"i1"}]})",
        R"({"Inventory":[{"ItemId":"H1","RemainingUses":3000000000}]})",
        R"({"Inventory":[{"ItemId":"H1","RemainingUses":"3"}]})",
        R"({"Inventory":[{"ItemId":"H1","Expiration":"2024-02-30T00:00:00Z"}]})",
        R"({"Inventory":[{"ItemId":"H1","PurchaseDate":"yesterday"}]})",
        R"({"Inventory":[{"ItemId":"H1","CustomData":{"k":1}}]})",
        R"({"Inventory":[{"ItemId":"H1","BundleContents":"a"}]})",
        R"({"Inventory":[7]})",
        R"({"VirtualCurrency":{"CO":1.5}})",
        R"({"VirtualCurrency":[]})",
    };
    for (const char* text : unreadable) {
        // Adds the text to a failure's message, since the checks in the loop share one source
        // line.
        SCOPED_TRACE(text);
        // `parse` throws on malformed JSON, so these texts must stay valid for the refusal to come
        // from the reader.
        EXPECT_FALSE(rest::ReadUserInventoryData(nlohmann::json::parse(text)));
    }
}

// Covers the request and its answer. ItemId, VirtualCurrency and Price are each required with the
// right type, so a price of 30.5 or "30" gives no purchase at all.
TEST(RestFormTest, APurchaseTravelsBothWaysAndAnythingUnreadableAsksForNothing) {
    const auto body = rest::ReadPurchaseItemBody(rest::PurchaseItemBody({"frame", "DI", 30}));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->ItemId, "frame");
    EXPECT_EQ(body->VirtualCurrency, "DI");
    EXPECT_EQ(body->Price, 30);
    const char* unreadableBodies[] = {
        R"({"VirtualCurrency":"DI","Price":30})",
        R"({"ItemId":"frame","Price":30})",
        R"({"ItemId":"frame","VirtualCurrency":"DI","Price":30.5})",
        R"({"ItemId":"frame","VirtualCurrency":"DI","Price":"30"})",
        R"({"ItemId":7,"VirtualCurrency":"DI","Price":30})",
        R"([])",
    };
    for (const char* text : unreadableBodies) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(rest::ReadPurchaseItemBody(nlohmann::json::parse(text)));
    }

    auto item = std::make_shared<sdk::playfab::ItemInstance>();
    item->ItemId = "frame";
    item->ItemInstanceId = "frame-1";
    // The outer braces build the answer and the inner ones its item list, here with one shared
    // item.
    const auto bought = rest::ReadPurchaseItemData(rest::PurchaseItemData({{item}}));
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->Items.size(), 1u);
    EXPECT_EQ(bought->Items[0]->ItemInstanceId, "frame-1");
    // In order: a list of the wrong type, an item without its ItemId, an item that is not an
    // object, and an answer that is a bare string.
    const char* unreadableAnswers[] = {R"({"Items":{}})", R"({"Items":[{"ItemInstanceId":"i1"}]})", R"({"Items":[7]})",
                                       R"("Items")"};
    for (const char* text : unreadableAnswers) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(rest::ReadPurchaseItemData(nlohmann::json::parse(text)));
    }
}

TEST(RestFormTest, TimesReadAsTheReferenceWritesThem) {
    struct Case {
        const char* text;
        // Empty when the text must not read. Negative before 1970: one millisecond before the
        // epoch is -1.
        std::optional<std::int64_t> epochMs;
    };
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2024-03-05T07:00:00.1234567Z", 1'709'622'000'123},
        {"2024-03-05T07:00:00.5", 1'709'622'000'500},
        {"2024-03-05T07:00:00", 1'709'622'000'000},
        {"1969-12-31T23:59:59.999Z", -1},
        {"2024-03-05T24:00:00Z", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-03-05T07:00:00.Z", std::nullopt},
        {"2024-03-05T07:00:00.12345678Z", std::nullopt},
        {"2024-03-05T07:00:00Zjunk", std::nullopt},
        {"2024-3-5T07:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = rest::ReadIsoTime(c.text);
        // Must stop the test on a mismatch, because the block below dereferences both optionals
        // after testing just one.
        ASSERT_EQ(read.has_value(), c.epochMs.has_value());
        if (read) {
            EXPECT_EQ(read->time_since_epoch().count(), *c.epochMs);
            // Uses the time already read, not the original text, since digits beyond the
            // millisecond are gone by then.
            EXPECT_EQ(rest::ReadIsoTime(rest::IsoTime(*read)), read) << rest::IsoTime(*read);
        }
    }
}

}  // namespace

namespace {

// The sign-in is read leniently: the account and profile are extras, and bad members in them must
// not cost the player the sign-in itself.
TEST(RestFormTest, TheSignInsAccountAndProfileReadBackAndOddMembersArePassedOver) {
    sdk::playfab::LoginResult login;
    login.PlayFabId = "P1";
    login.SessionTicket = "T1";
    // `emplace` creates the optional's value and returns it; without that there would be no
    // account to write to.
    login.AccountInfo.emplace().PlayFabId = "P1";
    login.PlayerProfile.emplace();
    login.PlayerProfile->AvatarUrl = "avatar_zavuz";
    login.PlayerProfile->Tags = {{"title.RW.PAYER"}};
    login.PlayerProfile->Statistics = {{"levels", 12, 3}};
    const auto read = rest::ReadLoginData(rest::LoginData(login));
    ASSERT_TRUE(read && read->AccountInfo && read->PlayerProfile);
    EXPECT_EQ(read->AccountInfo->PlayFabId, "P1");
    EXPECT_EQ(read->PlayerProfile->AvatarUrl, "avatar_zavuz");
    ASSERT_EQ(read->PlayerProfile->Tags.size(), 1u);
    EXPECT_EQ(read->PlayerProfile->Tags[0].TagValue, "title.RW.PAYER");
    ASSERT_EQ(read->PlayerProfile->Statistics.size(), 1u);
    EXPECT_EQ(read->PlayerProfile->Statistics[0].Value, 12);
    EXPECT_EQ(read->PlayerProfile->Statistics[0].Version, 3);

    // Of three tags, the number and the empty one are dropped, which leaves one. Of two
    // statistics, the one without a name is dropped, while "x" stays although its value is
    // unusable.
    const auto odd = rest::ReadLoginData(nlohmann::json::parse(R"({"PlayFabId":"P1","SessionTicket":"T1",
        "InfoResultPayload":{"PlayerProfile":{"Tags":[7,{"TagValue":""},{"TagValue":"title.RW.AI"}],
        "Statistics":[{"Name":"x","Value":99999999999},{"Value":1}]}}})"));
    ASSERT_TRUE(odd && odd->PlayerProfile);
    EXPECT_FALSE(odd->AccountInfo);
    ASSERT_EQ(odd->PlayerProfile->Tags.size(), 1u);
    ASSERT_EQ(odd->PlayerProfile->Statistics.size(), 1u);
    EXPECT_EQ(odd->PlayerProfile->Statistics[0].Value, 0) << "a value beyond 32 bits is no value";
    // Only the two required strings are given, and the sign-in still reads, with no profile.
    EXPECT_FALSE(rest::ReadLoginData(nlohmann::json::parse(R"({"PlayFabId":"P1","SessionTicket":"T1"})"))->PlayerProfile);
}

struct SegmentsCase {
    const char* data;
    // No value means the answer held no list, which is distinct from a list with no names in it.
    std::optional<std::vector<std::string>> names;
};

// Entries without a text name are skipped and the rest keep their order, so four entries give "All
// Players" and "PAYER". A missing or mistyped `Segments` gives no list.
TEST(RestFormTest, ASegmentAnswerGivesItsNamesOrNoList) {
    const SegmentsCase cases[] = {
        {R"({"Segments":[{"Id":"a","Name":"All Players"},{"Name":3},"x",{"Name":"PAYER"}]})",
         std::vector<std::string>{"All Players", "PAYER"}},
        {R"({"Segments":[]})", std::vector<std::string>{}},
        {R"({})", std::nullopt},
        {R"({"Segments":{"Name":"x"}})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = rest::ReadPlayerSegmentsData(nlohmann::json::parse(c.data));
        EXPECT_EQ(read.SegmentNames, c.names) << c.data;
        // A second trip through the writer must keep "no list" and "empty list" apart.
        EXPECT_EQ(rest::ReadPlayerSegmentsData(rest::PlayerSegmentsData(read)).SegmentNames, c.names) << c.data;
    }
}

TEST(RestFormTest, AGoogleCodeTravelsWithItsForceAndABodyWithoutOneAsksForNothing) {
    const auto link = rest::ReadGoogleCodeBody(rest::GoogleLinkBody("4/code.1", true));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->serverAuthCode, "4/code.1");
    EXPECT_TRUE(link->force);
    // The same reader serves link and login bodies; a login body reads as not forced.
    const auto login = rest::ReadGoogleCodeBody(rest::GoogleLoginBody("title", "4/code.2"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->serverAuthCode, "4/code.2");
    EXPECT_FALSE(login->force);
    // If the field were left out, the lookup would give null, which does not equal false, so the
    // body must state it.
    EXPECT_EQ(rest::GoogleLoginBody("title", "c")["CreateAccount"], false) << "a Google sign-in never creates";
    for (const char* text : {R"({})", R"({"ServerAuthCode":7})", R"({"ServerAuthCode":null,"ForceLink":true})", "[]"}) {
        EXPECT_FALSE(rest::ReadGoogleCodeBody(nlohmann::json::parse(text))) << text;
    }
    // A mistyped flag does not invalidate the code: the body still reads, and "yes" counts as no
    // force.
    const auto oddForce = rest::ReadGoogleCodeBody(nlohmann::json::parse(R"({"ServerAuthCode":"c","ForceLink":"yes"})"));
    ASSERT_TRUE(oddForce);
    EXPECT_FALSE(oddForce->force) << "only a true force forces";
}

}  // namespace

namespace {

// Follows the account through two carriers, its own answer and the sign-in, then reads one where
// nearly every member is mistyped.
TEST(RestFormTest, TheAccountInfoReadsBackWholeAndOddMembersArePassedOver) {
    sdk::playfab::UserAccountInfo account;
    account.PlayFabId = "P1";
    // Ends in 123 so that a trip which keeps whole seconds only would fail.
    account.Created = 1700000000123;
    account.TitleInfo.emplace().TitlePlayerAccount = sdk::playfab::EntityKey{"P1", "title_player_account"};
    account.AndroidDeviceId = "device-1";
    account.PlatformUserIds = {{"apple", "apple-1"}, {"facebook", "fb-1"}, {"google", "g-1"}};
    const auto read = rest::ReadAccountInfoData(rest::AccountInfoData(account));
    ASSERT_TRUE(read && read->TitleInfo && read->TitleInfo->TitlePlayerAccount);
    EXPECT_EQ(read->PlayFabId, "P1");
    EXPECT_EQ(read->Created, 1700000000123);
    EXPECT_EQ(read->TitleInfo->TitlePlayerAccount->Id, "P1");
    EXPECT_EQ(read->TitleInfo->TitlePlayerAccount->Type, "title_player_account");
    EXPECT_EQ(read->AndroidDeviceId, "device-1");
    EXPECT_EQ(read->PlatformUserIds, account.PlatformUserIds);

    sdk::playfab::LoginResult login;
    login.PlayFabId = "P1";
    login.SessionTicket = "T1";
    login.AccountInfo = account;
    const auto signedIn = rest::ReadLoginData(rest::LoginData(login));
    ASSERT_TRUE(signedIn && signedIn->AccountInfo);
    EXPECT_EQ(signedIn->AccountInfo->PlatformUserIds, account.PlatformUserIds) << "the sign-in carries the same info";
    EXPECT_TRUE(signedIn->AccountInfo->TitleInfo);

    // Bad members fall back one by one: the date to 0, the title info to none, the device id to
    // empty text. The empty Facebook id and the numeric Google id leave no entry, so the map holds
    // just the Apple one.
    const auto odd = rest::ReadAccountInfoData(nlohmann::json::parse(R"({"AccountInfo":{"PlayFabId":"P2",
        "Created":"yesterday","TitleInfo":7,"AndroidDeviceInfo":[],"FacebookInfo":{"FacebookId":""},
        "GoogleInfo":{"GoogleId":5},"AppleAccountInfo":{"AppleSubjectId":"apple-2"}}})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Created, 0);
    EXPECT_FALSE(odd->TitleInfo);
    EXPECT_EQ(odd->AndroidDeviceId, "");
    EXPECT_EQ(odd->PlatformUserIds, (std::map<std::string, std::string>{{"apple", "apple-2"}}));
    // The player's id is the exception to that leniency: without an account object holding a
    // non-empty one, nothing is returned.
    for (const char* text : {R"({})", R"({"AccountInfo":[]})", R"({"AccountInfo":{"PlayFabId":""}})", "[]"}) {
        EXPECT_FALSE(rest::ReadAccountInfoData(nlohmann::json::parse(text))) << text;
    }
}

// Runs the same checks for each field name, since the writer and the reader are both told which
// field holds the credential.
TEST(RestFormTest, EachPlatformsCredentialTravelsInItsOwnField) {
    for (const char* field : {rest::kAccessToken, rest::kIdentityToken, rest::kAndroidDeviceId}) {
        SCOPED_TRACE(field);
        const auto link = rest::ReadCredentialBody(rest::CredentialLinkBody(field, "secret", true), field);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->credential, "secret");
        EXPECT_TRUE(link->force);
        const nlohmann::json login = rest::CredentialLoginBody("RW", field, "secret");
        EXPECT_EQ(login["CreateAccount"], false) << "a platform sign-in never creates";
        EXPECT_EQ(login["TitleId"], "RW");
        EXPECT_FALSE(rest::ReadCredentialBody(login, field)->force);
        // The body holds a credential under a different field name, and the reader must not pick
        // it up.
        EXPECT_FALSE(rest::ReadCredentialBody(rest::CredentialLinkBody(rest::kServerAuthCode, "c", true), field))
            << "another platform's field";
    }
    // Wrapping the expected path in `std::string` compares the characters; two plain C strings
    // would be compared by address.
    EXPECT_EQ(rest::UnlinkPath("facebook"), std::string("/Client/UnlinkFacebookAccount"));
    // An unknown platform gives a null pointer, so a caller has to check before using the path.
    EXPECT_EQ(rest::UnlinkPath("myspace"), nullptr);
}

}  // namespace

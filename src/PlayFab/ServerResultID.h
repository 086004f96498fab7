/*
 * Defines the numeric result codes and, beside them, the table that ties each code to its text
 * name. The two lists are kept in step by hand: a code added to the enum needs its own row in the
 * table, with the name spelled as the cloud functions send it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Platform/Engine/EnumNames.h"

// The result codes of the game's own call protocol; the cloud functions answer with these names in their
// "Result" member. Codes 0 to 7 are answers for the caller to interpret, 8 and up are failures.
enum class ServerResultID : std::int32_t {
    // As this is zero, a value-initialised ServerResultID already reads as OK.
    OK = 0,
    CouponCodeAlreadyUsed = 1,
    NoCouponCodeProvided = 2,
    UnknownCouponCode = 3,
    CouponCodeUsedUp = 4,
    CouponCodeDateExpired = 5,
    FriendAccountNotFound = 6,
    InvalidFriendPlayFabID = 7,
    // The first failure code. The numbers 0 to 7 are all taken, so a new failure can be appended
    // as 32, but a new answer for the caller cannot join its group without moving this boundary.
    EntityTokenExpired = 8,
    DeviceNotCurrent = 9,
    EconomyDiscrepancy = 10,
    OutOfMemory = 11,
    PlayerDataReadError = 12,
    DataUnavailable = 13,
    InternalError = 14,
    DependencyError = 15,
    TooManyRequests = 16,
    NGROKNotRunning = 17,
    AzureServerAppNotRunning = 18,
    ServerNotResponding = 19,
    TaskCanceled = 20,
    Timeout = 21,
    Error = 22,
    HttpError = 23,
    VersionStringMalformed = 24,
    BadRequest = 25,
    FunctionArgumentTooLarge = 26,
    GameVersionNotSupported = 27,
    ClientException = 28,
    InvalidResultCode = 29,
    FunctionResultTooLarge = 30,
    CloudScriptAzureFunctionsHTTPRequestError = 31,
};

// The parameter has no name because only its type matters: it selects this overload among the
// tables of other enums. Being constexpr, the table can also be built at compile time.
constexpr auto EnumTable(ServerResultID) {
    using R = ServerResultID;
    // The array's length is deduced from the rows, 32 for the codes 0 to 31, so adding a row needs
    // no count changed. A forgotten row compiles just as well and leaves its code without a name.
    // The strings are separate from the enumerators, so renaming an enumerator does not alter the
    // text matched here.
    return std::to_array<engine::EnumEntry<R>>({
        {R::OK, "OK"},
        {R::CouponCodeAlreadyUsed, "CouponCodeAlreadyUsed"},
        {R::NoCouponCodeProvided, "NoCouponCodeProvided"},
        {R::UnknownCouponCode, "UnknownCouponCode"},
        {R::CouponCodeUsedUp, "CouponCodeUsedUp"},
        {R::CouponCodeDateExpired, "CouponCodeDateExpired"},
        {R::FriendAccountNotFound, "FriendAccountNotFound"},
        {R::InvalidFriendPlayFabID, "InvalidFriendPlayFabID"},
        {R::EntityTokenExpired, "EntityTokenExpired"},
        {R::DeviceNotCurrent, "DeviceNotCurrent"},
        {R::EconomyDiscrepancy, "EconomyDiscrepancy"},
        {R::OutOfMemory, "OutOfMemory"},
        {R::PlayerDataReadError, "PlayerDataReadError"},
        {R::DataUnavailable, "DataUnavailable"},
        {R::InternalError, "InternalError"},
        {R::DependencyError, "DependencyError"},
        {R::TooManyRequests, "TooManyRequests"},
        {R::NGROKNotRunning, "NGROKNotRunning"},
        {R::AzureServerAppNotRunning, "AzureServerAppNotRunning"},
        {R::ServerNotResponding, "ServerNotResponding"},
        {R::TaskCanceled, "TaskCanceled"},
        {R::Timeout, "Timeout"},
        {R::Error, "Error"},
        {R::HttpError, "HttpError"},
        {R::VersionStringMalformed, "VersionStringMalformed"},
        {R::BadRequest, "BadRequest"},
        {R::FunctionArgumentTooLarge, "FunctionArgumentTooLarge"},
        {R::GameVersionNotSupported, "GameVersionNotSupported"},
        {R::ClientException, "ClientException"},
        {R::InvalidResultCode, "InvalidResultCode"},
        {R::FunctionResultTooLarge, "FunctionResultTooLarge"},
        {R::CloudScriptAzureFunctionsHTTPRequestError, "CloudScriptAzureFunctionsHTTPRequestError"},
    });
}

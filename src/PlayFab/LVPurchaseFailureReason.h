/*
 * Gives each reason a purchase or rewarded ad can fail a fixed number and a text name, so one
 * value can carry a store reason or a game reason. The enum holds the numbers and the table below
 * it pairs them with names, so both lists have to change together.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Platform/Engine/EnumNames.h"

// Why a purchase or a rewarded ad did not go through: the store's own reasons with the store's numbers,
// then the game's codes.
enum class LVPurchaseFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCanceled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
    // The game's codes start at 1001, clear of the store's 0 to 7, so the number alone tells which
    // group a reason belongs to.
    PurchasesNotInitialized = 1001,
    PurchaseProductEmpty = 1002,
    NoReceipt = 1003,
    InternalError = 1004,
    UnspecifiedServerError = 1005,
    AdsNotInitialized = 1006,
    AdUnavailable = 1007,
    NoInternet = 1008,
    InsufficientFunds = 1009,
    NeedsSubscription = 1010,
};

constexpr auto EnumTable(LVPurchaseFailureReason) {
    using R = LVPurchaseFailureReason;
    // The array takes its length from the list, so a reason added to the enum without a row here
    // still compiles but has no name in the table.
    return std::to_array<engine::EnumEntry<R>>({
        {R::PurchasingUnavailable, "PurchasingUnavailable"},
        {R::ExistingPurchasePending, "ExistingPurchasePending"},
        {R::ProductUnavailable, "ProductUnavailable"},
        {R::SignatureInvalid, "SignatureInvalid"},
        {R::UserCanceled, "UserCanceled"},
        {R::PaymentDeclined, "PaymentDeclined"},
        {R::DuplicateTransaction, "DuplicateTransaction"},
        {R::Unknown, "Unknown"},
        {R::PurchasesNotInitialized, "PurchasesNotInitialized"},
        {R::PurchaseProductEmpty, "PurchaseProductEmpty"},
        {R::NoReceipt, "NoReceipt"},
        {R::InternalError, "InternalError"},
        {R::UnspecifiedServerError, "UnspecifiedServerError"},
        {R::AdsNotInitialized, "AdsNotInitialized"},
        {R::AdUnavailable, "AdUnavailable"},
        {R::NoInternet, "NoInternet"},
        {R::InsufficientFunds, "InsufficientFunds"},
        {R::NeedsSubscription, "NeedsSubscription"},
    });
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The store receipt a bought product carries, read level by level: the unified receipt names its store and
// transaction and holds the store's payload as JSON text, the payload holds its signature and the order as
// JSON text again. A level that is not a JSON object, or a member of the wrong kind, reads as absent.
struct PurchaseJsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string purchaseToken;
};

struct PurchasePayloadData {
    std::string signature;
    std::string json;
    std::optional<PurchaseJsonData> JsonData;

    static std::optional<PurchasePayloadData> FromJson(std::string_view text);
};

struct GooglePurchase {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
    std::optional<PurchasePayloadData> PayloadData;

    static std::optional<GooglePurchase> FromJson(std::string_view text);
};

// The order id of a receipt: its order's "orderId", or a top-level "orderId"; none when it has neither.
std::optional<std::string> ReceiptOrderId(std::string_view receipt);

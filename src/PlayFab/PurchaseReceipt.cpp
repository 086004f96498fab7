/*
 * Digs the order id out of a store receipt whose inner levels are JSON written as strings inside
 * JSON. Each FromJson parses its own level, copies the members it knows and hands the text held
 * inside to the next one, so a single call on the outer receipt fills the whole chain. A broken
 * inner level leaves only its own optional empty and the outer levels stay readable.
 */
#include "PlayFab/PurchaseReceipt.h"

#include "Platform/Json/Json.h"

namespace {

// Parsing runs with exceptions turned off, so malformed text yields a discarded value; that is not
// an object either, and the one check covers bad syntax as well as arrays, numbers and null.
std::optional<serial::Json> ObjectOf(std::string_view text) {
    serial::Json parsed = serial::Json::parse(text.begin(), text.end(), nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

template <class T>
T MemberOr(const serial::Json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->template get<std::string>() : fallback;
    } else {
        return found->is_number_integer() ? found->template get<T>() : fallback;
    }
}

std::optional<PurchaseJsonData> OrderFromJson(std::string_view text) {
    const auto object = ObjectOf(text);
    if (!object) {
        return std::nullopt;
    }
    PurchaseJsonData order;
    order.orderId = MemberOr<std::string>(*object, "orderId", "");
    order.packageName = MemberOr<std::string>(*object, "packageName", "");
    order.productId = MemberOr<std::string>(*object, "productId", "");
    order.purchaseTime = MemberOr<std::int64_t>(*object, "purchaseTime", 0);
    order.purchaseState = MemberOr<std::int32_t>(*object, "purchaseState", 0);
    order.purchaseToken = MemberOr<std::string>(*object, "purchaseToken", "");
    return order;
}

}  // namespace

std::optional<PurchasePayloadData> PurchasePayloadData::FromJson(std::string_view text) {
    const auto object = ObjectOf(text);
    if (!object) {
        return std::nullopt;
    }
    PurchasePayloadData payload;
    payload.signature = MemberOr<std::string>(*object, "signature", "");
    payload.json = MemberOr<std::string>(*object, "json", "");
    // The order stays optional here, so a payload whose inner text does not parse still keeps its
    // signature and raw text.
    payload.JsonData = OrderFromJson(payload.json);
    return payload;
}

std::optional<GooglePurchase> GooglePurchase::FromJson(std::string_view text) {
    const auto object = ObjectOf(text);
    if (!object) {
        return std::nullopt;
    }
    GooglePurchase purchase;
    purchase.Store = MemberOr<std::string>(*object, "Store", "");
    purchase.TransactionID = MemberOr<std::string>(*object, "TransactionID", "");
    purchase.Payload = MemberOr<std::string>(*object, "Payload", "");
    purchase.PayloadData = PurchasePayloadData::FromJson(purchase.Payload);
    return purchase;
}

std::optional<std::string> ReceiptOrderId(std::string_view receipt) {
    const auto object = ObjectOf(receipt);
    if (!object) {
        return std::nullopt;
    }
    // A top-level id ends the search, and the nested levels are parsed only without one.
    if (const auto top = object->find("orderId"); top != object->end() && top->is_string()) {
        return top->get<std::string>();
    }
    const auto purchase = GooglePurchase::FromJson(receipt);
    // The checks run from the outside in, because each optional may be read only once the one
    // around it is known to hold a value.
    if (purchase && purchase->PayloadData && purchase->PayloadData->JsonData &&
        !purchase->PayloadData->JsonData->orderId.empty()) {
        return purchase->PayloadData->JsonData->orderId;
    }
    return std::nullopt;
}

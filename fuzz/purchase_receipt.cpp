// Arbitrary bytes as the receipt text the store attaches to a bought product, read the way the purchase log
// reads it: the unified receipt, its payload and its order, and the order id. Nothing may crash or throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "PlayFab/PurchaseReceipt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ReceiptOrderId(text);
    if (const auto purchase = GooglePurchase::FromJson(text); purchase && purchase->PayloadData) {
        (void)PurchasePayloadData::FromJson(purchase->PayloadData->json);
    }
    (void)PurchasePayloadData::FromJson(text);
    return 0;
}

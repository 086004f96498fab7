/*
 * Product families come from a fixed table, while both state queries forward to whichever function
 * was last assigned through the reference ActiveSource or StoreSource returns. An unassigned
 * source makes its query answer false.
 */
#include "Data/Economy/Subscriptions.h"

#include <algorithm>

// The list is static, so the returned pointer stays valid; test it for nullptr before use.
const std::vector<std::string>* Subscriptions::FamilyOf(std::string_view familyKey) {
    static const std::vector<std::string> goldenTicket = {"lt.subscription.goldenticket",
                                                          "lt.subscription.goldenticket.monthly",
                                                          "lt.subscription.goldenticket.yearly"};
    return familyKey == GoldenTicketKey ? &goldenTicket : nullptr;
}

bool Subscriptions::IsInFamily(std::string_view familyKey, std::string_view productId) {
    const auto* family = FamilyOf(familyKey);
    return family && std::find(family->begin(), family->end(), productId) != family->end();
}

// The key is passed on as given, so matching a family key to its products is left to the source.
bool Subscriptions::IsActive(std::string_view key) {
    const auto& source = ActiveSource();
    return source && source(key);
}

bool Subscriptions::IsRunningInStore(std::string_view productId) {
    const auto& source = StoreSource();
    return source && source(productId);
}

// Not fresh state: the purchase manager sets these once at start-up and every test world keeps them.
std::function<bool(std::string_view)>& Subscriptions::ActiveSource() {
    static std::function<bool(std::string_view)> source;
    return source;
}

std::function<bool(std::string_view)>& Subscriptions::StoreSource() {
    static std::function<bool(std::string_view)> source;
    return source;
}

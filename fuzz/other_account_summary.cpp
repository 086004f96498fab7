// Any answer to "getLinkedPlayerInfo" read as the other account's summary for the compare screen: it never
// throws; a member whose key holds a whole number shows that number held to the member's range, and any other
// member keeps its default; the same answer reads the same each time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzWorld.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Json/BoundedParse.h"
#include "Platform/Json/Json.h"
#include "PlayFab/LoginManager.h"

namespace {

// What the member should read as: the whole number under `key` held to T, or `fallback`.
template <class T>
T Expected(const serial::Json& data, const char* key, T fallback) {
    if (!data.is_object()) {
        return fallback;
    }
    const auto found = data.find(key);
    if (found == data.end() || !found->is_number_integer()) {
        return fallback;
    }
    if (found->is_number_unsigned()) {
        const std::uint64_t value = found->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                                  : static_cast<T>(value);
    }
    const std::int64_t value = found->get<std::int64_t>();
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    const serial::Json answer = serial::ParseBounded(fuzz::AsText(data, size));
    const MiniPlayerStats summary = LoginManager::OtherAccountSummary(answer);
    const MiniPlayerStats fresh;
    if (summary.coins != Expected(answer, "coins", fresh.coins) ||
        summary.diamonds != Expected(answer, "diamonds", fresh.diamonds) ||
        summary.distance != Expected(answer, "distance", fresh.distance) ||
        summary.levels != Expected(answer, "levels", fresh.levels) ||
        summary.vizurLevel != Expected(answer, "vizurLevel", fresh.vizurLevel) ||
        summary.createdDate != Expected(answer, "createdDate", fresh.createdDate)) {
        fuzz::Fail("a member that does not show its number held to its range");
    }
    const bool playedIsWhole = answer.is_object() && answer.contains("lastPlayed") && answer["lastPlayed"].is_number_integer();
    if (summary.lastPlayed.has_value() != playedIsWhole) {
        fuzz::Fail("a last-played date read from what is no whole number, or one dropped");
    }
    const MiniPlayerStats again = LoginManager::OtherAccountSummary(answer);
    if (again.coins != summary.coins || again.createdDate != summary.createdDate || again.lastPlayed != summary.lastPlayed) {
        fuzz::Fail("the same answer read differently");
    }
    return 0;
}

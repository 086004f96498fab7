/*
 * Holds the player's segment and experiment lists and offers the steps to fill and order them. Set
 * only appends, so Sort has to follow it before the order can be relied on.
 */
#include "Data/Config/PlayFabSegments.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "Platform/Engine/StaticState.h"
#include "Utilities/Strings.h"

std::vector<std::string>& PlayFabSegments::UserSegments() {
    // A local type differs per function, which keeps this list apart from the other one of the
    // same vector type.
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::string>, Tag>();
}

std::vector<std::string>& PlayFabSegments::UserExperiments() {
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::string>, Tag>();
}

// Duplicates are kept. A null `values` with `clear` just empties the list.
void PlayFabSegments::Set(std::vector<std::string>& target, const std::vector<std::string>* values, bool clear) {
    if (clear) {
        target.clear();
    }
    if (values) {
        target.insert(target.end(), values->begin(), values->end());
    }
}

void PlayFabSegments::Sort(std::vector<std::string>& target, const std::vector<std::string>* order) {
    constexpr std::int32_t kUnlisted = std::numeric_limits<std::int32_t>::max();
    std::unordered_map<std::string, std::int32_t> positions;
    if (order) {
        for (std::size_t i = 0; i < order->size(); ++i) {
            // emplace keeps the first position of a name listed twice.
            positions.emplace((*order)[i], static_cast<std::int32_t>(i));
        }
    }
    const auto position = [&](const std::string& name) {
        const auto found = positions.find(name);
        return found == positions.end() ? kUnlisted : found->second;
    };
    // With order {b, a}, the list {a, x, b} becomes {b, a, x}: x is unlisted and gets the largest
    // position.
    std::stable_sort(target.begin(), target.end(), [&](const std::string& a, const std::string& b) {
        const std::int32_t pa = position(a);
        const std::int32_t pb = position(b);
        return pa != pb ? pa < pb : Strings::AlphaNumericCompare(a, b) < 0;
    });
}

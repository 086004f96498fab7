#pragma once

#include <string>
#include <vector>

// The backend segments and experiments the signed-in player belongs to. Segment values pick their
// value from these lists in list order, so the lists are kept sorted by the configured segment order.
class PlayFabSegments {
public:
    static std::vector<std::string>& UserSegments();
    static std::vector<std::string>& UserExperiments();

    // With `clear`, empties the list first; then appends the values when there are any.
    static void Set(std::vector<std::string>& target, const std::vector<std::string>* values, bool clear);
    // Names listed in `order` come first, in its order; unlisted names follow. Ties (two unlisted names,
    // or no order at all) go by the natural alphanumeric order.
    static void Sort(std::vector<std::string>& target, const std::vector<std::string>* order);
};

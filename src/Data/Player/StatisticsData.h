#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/Record.h"

// The saved section "stats": ads watched, purchases, campaign events already sent, one-off markers.
// Its dirty flag is one for the whole program.
class StatisticsData {
public:
    std::int32_t numAdsWatched = 0;
    std::int32_t numPurchasesMade = 0;
    std::vector<std::string> campaignEventsSend;  // each name once
    std::vector<std::string> flags;               // each marker once

    static bool IsDirty();
    static void SetDirty();
    // 131072 while the statistics are dirty.
    static int TitleDataFlag();
    std::string GetJson(bool clearDirtyFlag);

    // Adds a name to one of the sets; false when it was there already.
    static bool AddOnce(std::vector<std::string>& set, std::string_view name);
    static bool Holds(const std::vector<std::string>& set, std::string_view name);
    // A count one higher, stopping at the largest count rather than wrapping.
    static std::int32_t SaturatingIncrement(std::int32_t count);

    // A saved set that repeats a name keeps it once.
    void PostDeserialization();

    static auto SerialMembers() {
        using C = StatisticsData;
        return serial::Members(serial::Field("numAdsWatched", &C::numAdsWatched),
                               serial::Field("numPurchasesMade", &C::numPurchasesMade),
                               serial::Field("campaignEventsSend", &C::campaignEventsSend),
                               serial::Field("flags", &C::flags));
    }
    SERIAL_RECORD(StatisticsData);
};

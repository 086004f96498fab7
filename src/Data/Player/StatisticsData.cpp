/*
 * Keeps the player's purchase and ad counts with two lists of names, and turns them into the
 * section's text. AddOnce is the one place where a name is tested and appended; tidying after a
 * load goes through it too.
 */
#include "Data/Player/StatisticsData.h"

#include <limits>

#include <algorithm>

#include "Data/SharedDirtyFlag.h"
#include "Data/TitleData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

namespace {

// Order is kept and the first of equal names stays, so a, b, a becomes a, b.
void KeepFirstOfEach(std::vector<std::string>& names) {
    std::vector<std::string> unique;
    for (auto& name : names) {
        StatisticsData::AddOnce(unique, name);
    }
    names = std::move(unique);
}

}  // namespace

bool StatisticsData::IsDirty() { return SharedDirtyFlag<StatisticsData>().IsSet(); }
void StatisticsData::SetDirty() { SharedDirtyFlag<StatisticsData>().Set(); }
int StatisticsData::TitleDataFlag() { return IsDirty() ? static_cast<int>(TitleData::Stats) : 0; }

std::string StatisticsData::GetJson(bool clearDirtyFlag) {
    if (clearDirtyFlag) {
        SharedDirtyFlag<StatisticsData>().Clear();
    }
    return serial::ToText(*this, serial::Mode::Sparse);
}

bool StatisticsData::Holds(const std::vector<std::string>& set, std::string_view name) {
    return std::find(set.begin(), set.end(), name) != set.end();
}

bool StatisticsData::AddOnce(std::vector<std::string>& set, std::string_view name) {
    if (Holds(set, name)) {
        return false;
    }
    set.emplace_back(name);
    return true;
}

void StatisticsData::PostDeserialization() {
    KeepFirstOfEach(campaignEventsSend);
    KeepFirstOfEach(flags);
}

std::int32_t StatisticsData::SaturatingIncrement(std::int32_t count) {
    // At 2147483647 the count comes back unchanged, because adding one to the largest signed value
    // is undefined behaviour.
    return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

SERIAL_DEFINE(StatisticsData)
